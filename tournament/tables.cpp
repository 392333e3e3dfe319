// The tournament's screens and mini-games, as the main loop, handleEvents
// and drawScene reach them.
#include "engine/tables.h"
#include "tournament/break_screen.h"
#include "tournament/goldrush.h"
#include "tournament/round.h"
#include "tournament/tournament_menu.h"
#include "tournament/victory.h"

void fillTournamentTables(Tables& tables)
{
    ScreenEntry& setup = tables.screens[STATE_TOURNAMENT_SETUP];
    setup.run = runTournamentMenu;
    setup.events = eventsTournamentMenu;

    // The players' handlers of a round are the engine's.
    tables.screens[STATE_TOURNAMENT_ROUND].run = runRound;

    ScreenEntry& roundBreak = tables.screens[STATE_BREAK];
    roundBreak.run = runBreak;
    roundBreak.events = eventsBreak;

    ScreenEntry& victory = tables.screens[STATE_VICTORY];
    victory.run = runVictory;
    victory.events = eventsVictory;

    tables.miniGames[MINI_GAME_GOLD_RUSH] = goldRushMode();
    // The empty slot: nothing runs, and the stick turns the players
    // without setting their speed.
    tables.miniGames[MINI_GAME_LOG_RUSH] = PlayMode{.loop = runLogRush, .stickKeepsSpeed = true};
}

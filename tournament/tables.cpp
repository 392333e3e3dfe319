// The tournament's screens and mini-games, as the main loop, handleEvents
// and drawScene reach them.
#include "engine/tables.h"
#include "tournament/break_screen.h"
#include "tournament/chaserush.h"
#include "tournament/colorrush.h"
#include "tournament/faderush.h"
#include "tournament/fightrush.h"
#include "tournament/goldrush.h"
#include "tournament/laserrush.h"
#include "tournament/picpic.h"
#include "tournament/round.h"
#include "tournament/tournament_setup.h"
#include "tournament/victory.h"
#include "tournament/xtremdodgerush.h"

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
    tables.miniGames[MINI_GAME_COLOR_RUSH] = colorRushMode();
    tables.miniGames[MINI_GAME_LASER_RUSH] = laserRushMode();
    tables.miniGames[MINI_GAME_CHASE_RUSH] = chaseRushMode();
    tables.miniGames[MINI_GAME_PICPIC] = picpicMode();
    tables.miniGames[MINI_GAME_FIGHT_RUSH] = fightRushMode();
    tables.miniGames[MINI_GAME_XTREM_DODGE_RUSH] = xtremDodgeRushMode();
    tables.miniGames[MINI_GAME_FADE_RUSH] = fadeRushMode();
    // The empty slot: nothing runs, and the stick turns the players
    // without setting their speed.
    tables.miniGames[MINI_GAME_LOG_RUSH] = PlayMode{.loop = runLogRush, .stickKeepsSpeed = true};
}

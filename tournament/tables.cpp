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
    // The set-up screen keeps its own clock, reads its events before its
    // rules and draws over the last frame, under the bare wipe.
    tables.screens[STATE_TOURNAMENT_SETUP] = ScreenEntry{.init = initTournamentMenu,
                                                         .loop = loopTournamentMenu,
                                                         .display = displayTournamentMenu,
                                                         .destroy = destroyTournamentMenu,
                                                         .frame = {.time = FrameTime::ClockOnly,
                                                                   .readsPads = false,
                                                                   .eventsFirst = true,
                                                                   .clears = false,
                                                                   .layer = SharedLayer::Wipe},
                                                         .events = eventsTournamentMenu};

    // The players' handlers of a round are the engine's.
    tables.screens[STATE_TOURNAMENT_ROUND].run = runRound;

    // Once the frame is shown, the break may start the next round.
    tables.screens[STATE_BREAK] = ScreenEntry{.init = initBreak,
                                              .loop = loopBreak,
                                              .display = displayBreak,
                                              .afterDisplay = endBreak,
                                              .destroy = destroyBreak,
                                              .events = eventsBreak};

    // The podium reads no controller but its events and draws over the last frame.
    tables.screens[STATE_VICTORY] = ScreenEntry{.init = initVictory,
                                                .loop = loopVictory,
                                                .display = displayVictory,
                                                .destroy = destroyVictory,
                                                .frame = {.readsPads = false, .clears = false},
                                                .events = eventsVictory};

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

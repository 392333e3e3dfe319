#pragma once
// FightRush: traps that hold a player for a second, under the bombs of the
// bomb machinery (gameplay/bombs.h); the last player standing wins.

#include "engine/tables.h"

struct Game;

void initFightRush(Game& game);
void destroyFightRush(Game& game);
// Lays trap `trap` on a block top, away from every player in play.
void placeTrapFightRush(Game& game, int trap);
void checkTrapsFightRush(Game& game);
int isPlayerOnTrapFightRush(Game& game, int player, int trap);
void holdTrappedPlayersFightRush(Game& game);
void carryTrapsFightRush(Game& game);
// Traps and landing markers ride their platforms, on every frame but paused ones.
void rideMovingPlatformsFightRush(Game& game);
void updateBombsFightRush(Game& game);
// One rule frame once the countdown is over, end of round included.
void rulesFightRush(Game& game);
// The overlay drawScene draws in mini-game 4.
void drawBombsFightRush(Game& game);
const PlayMode& fightRushMode();

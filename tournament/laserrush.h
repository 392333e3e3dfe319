#pragma once
// LaserRush: the laser lanes (gameplay/lasers.h), their cycle speeding up
// after every firing; the last player standing wins.

#include "engine/tables.h"
#include "gameplay/lasers.h"

struct Game;

inline constexpr LaserRules kLaserRushRules{};

// The mode's entry in the mini-game table.
const PlayMode& laserRushMode();

void initLaserRush(Game& game);
void destroyLaserRush(Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesLaserRush(Game& game);
// The overlay drawScene draws in mini-game 6, over the players.
void drawLasersLaserRush(Game& game);

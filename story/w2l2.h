#pragma once
// Act 2, level 2: six chickens full of the sand of time into the sack within
// twenty seconds, all players together. One chicken per player; they are the
// ChaseRush chickens, pickups of Game.collect, without any stealing.

#include "engine/tables.h"

struct Game;

inline constexpr int kW2L2Goal = 6;

// The level's entry in the story level table.
const PlayMode& w2l2Mode();

void initW2L2(Game& game);
// One frame of rules while no dialogue is open, end tests included.
void rulesW2L2(Game& game);
// Catch and delivery, each told on the console with the chicken's number.
void collectChickensW2L2(Game& game);
// Every chicken rides its platform, also under a dialogue, not in the pause.
void everyFrameW2L2(Game& game);
void drawW2L2(Game& game);
void destroyW2L2(Game& game);
// What the counter shows: the chickens still to bring, never below 0.
int chickensLeftW2L2(const Game& game);

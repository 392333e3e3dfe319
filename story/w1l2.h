#pragma once
// Act 1, level 2: energy cells carried to the robot, 15 within 20 seconds,
// all players together. A member of the collect family (the cells are
// Pickups of Game.collect).

#include "engine/groups/w1l2.h"
#include "engine/tables.h"

#include <array>

struct Game;

inline constexpr int kW1L2Goal = 15;

// The level's entry in the story level table.
const PlayMode& w1l2Mode();

void initW1L2(Game& game);
void destroyW1L2(Game& game);

// One frame of rules while no dialogue is open.
void rulesW1L2(Game& game);
// Every frame after the rules: the cells ride their platforms, end tests.
void everyFrameW1L2(Game& game);
// The cells, the robot and the counter, over the map and under the scene.
void drawW1L2(Game& game);
void collectItemsW1L2(Game& game);
void animateItemsW1L2(Game& game);
// The sum of the cells the players in play have delivered.
int deliveredTotalW1L2(const Game& game);
// What the counter shows: the cells still to bring, never below 0.
int cellsLeftW1L2(const Game& game);

#pragma once
// Act 1, level 5: keys that appear on the map are carried to the temple's
// door while spikes rain ever harder; 15 keys open it and end the act. No
// time limit: only losing every player loses the level.

#include "engine/tables.h"

struct Game;

inline constexpr int kW1L5Goal = 15;

const PlayMode& w1l5Mode();

void initW1L5(Game& game);
void destroyW1L5(Game& game);
void rulesW1L5(Game& game);
void everyFrameW1L5(Game& game);

// The keys' pick-up and delivery boxes.
void collectItemsW1L5(Game& game);
// How many padlocks still show: one per key not yet delivered.
int padlocksLeftW1L5(const Game& game);

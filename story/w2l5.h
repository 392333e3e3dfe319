#pragma once
// Act 2, level 5: the drone zone of Game.drone, larger here, captured three
// times within thirty seconds by any player alone inside it, while the bombs
// of Game.fight fall. Winning completes the act.

#include "engine/tables.h"

struct Game;

inline constexpr int kW2L5Goal = 3;
inline constexpr int kW2L5GaugeBars = 28;

// The level's entry in the story level table.
const PlayMode& w2l5Mode();

void initW2L5(Game& game);
// One frame of rules while no dialogue is open, end tests included.
void rulesW2L5(Game& game);
// The bomb markers ride their platforms, on every frame but paused ones.
void everyFrameW2L5(Game& game);
void drawW2L5(Game& game);
void destroyW2L5(Game& game);
// What the counter shows: the captures still needed; -1 after a fourth.
int capturesLeftW2L5(const Game& game);

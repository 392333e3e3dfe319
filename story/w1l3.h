#pragma once
// Act 1, level 3: the cooperative drone zone. Whoever stays alone under the
// drone for 1.5 s captures the zone for everyone; two captures by the end of
// the 20 seconds win.

#include "engine/tables.h"

struct Game;

inline constexpr int kW1L3Captures = 2;
inline constexpr int kW1L3GaugeBars = 28;

// The level's entry in the story level table.
const PlayMode& w1l3Mode();

void initW1L3(Game& game);
void destroyW1L3(Game& game);

void rulesW1L3(Game& game);
// The end tests, on every frame (a dialogue or the pause open too).
void everyFrameW1L3(Game& game);
// What the counter shows: the captures still needed, never below 0.
int capturesLeftW1L3(const Game& game);

#pragma once
// Act 3, level 3: fifteen energy cells fed to the station's door machine
// within thirty seconds, all players together, while the laser lanes fire
// (two lanes or one at a time). The cells are pickups of Game.collect, the
// lanes those of Game.laser, the pictures Game.w3l3.

#include "engine/tables.h"
#include "gameplay/lasers.h"

struct Game;

inline constexpr int kW3L3Goal = 15;
// Beam picture 3 kills; a warning picks two lanes or one, never three.
inline constexpr LaserRules kW3L3Lasers{.killPicture = 3, .mostLanes = 2};
// Whatever collect mode ran before, the first cell comes a second into the
// play, then one a second.
inline constexpr float kW3L3CellInterval = 1.0f;

// The level's entry in the story level table.
const PlayMode& w3l3Mode();

void initW3L3(Game& game);
// One frame of rules while no dialogue is open, end tests included.
void rulesW3L3(Game& game);
void drawW3L3(Game& game);
void destroyW3L3(Game& game);
// Take and delivery, the cells' looks, then the next cell when it is due.
void updateItemsW3L3(Game& game);
// What the counter shows: the cells still to bring, never below 0.
int cellsLeftW3L3(const Game& game);

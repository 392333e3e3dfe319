#pragma once
// Act 3, level 2: thirty seconds on the station under the five laser lanes
// of Game.laser, their cycle without LaserRush's speed-up.

#include "engine/tables.h"
#include "gameplay/lasers.h"

struct Game;

// Beam picture 3 kills; a warning picks three lanes, two or one.
inline constexpr LaserRules kW3L2Lasers{.killPicture = 3, .mostLanes = 3};

// The level's entry in the story level table.
const PlayMode& w3l2Mode();

void initW3L2(Game& game);
// One frame of rules while no dialogue is open, end tests included.
void rulesW3L2(Game& game);
void drawW3L2(Game& game);
void destroyW3L2(Game& game);
// The beam animates under a dialogue too, but not in the pause.
void advanceStoryBeam(Game& game);

#pragma once
// Act 2, level 3: thirty seconds under the rocks of the time corridors.
// The rocks are the falling objects of Game.fall, with a wave table of
// their own.

#include "engine/tables.h"

struct Game;

// The level's entry in the story level table.
const PlayMode& w2l3Mode();

void initW2L3(Game& game);
void rulesW2L3(Game& game);
void drawW2L3(Game& game);
void destroyW2L3(Game& game);

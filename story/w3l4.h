#pragma once
// Act 3, level 4: twenty seconds on the glitch map's platforms, which scroll
// to the left ever faster and wrap round, under falling spikes.

#include "engine/tables.h"

struct Game;

const PlayMode& w3l4Mode();

void initW3L4(Game& game);
void rulesW3L4(Game& game);
void drawW3L4(Game& game);
void destroyW3L4(Game& game);

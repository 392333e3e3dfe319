#pragma once
// XtremDodgeRush: spikes rain in growing waves and break every block they
// fall into, so the floor wears away; the last player standing wins.

#include "engine/tables.h"

struct Game;

void initXtremDodgeRush(Game& game);
void rulesXtremDodgeRush(Game& game);
void destroyXtremDodgeRush(Game& game);
// The overlay drawScene draws in mini-game 5.
void drawSpikesXtremDodgeRush(Game& game);
const PlayMode& xtremDodgeRushMode();

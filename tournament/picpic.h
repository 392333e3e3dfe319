#pragma once
// picpic: the spikes of XtremDodgeRush, passing through the map; the last
// player standing wins.

#include "engine/tables.h"

struct Game;

void initPicpic(Game& game);
void rulesPicpic(Game& game);
void destroyPicpic(Game& game);
// The overlay drawScene draws in mini-game 2.
void drawSpikesPicpic(Game& game);
const PlayMode& picpicMode();

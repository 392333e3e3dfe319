#pragma once
// Act 3, level 1: thirty seconds on the station's platforms, which scroll to
// the left ever faster and wrap round, under the bombs of Game.fight.

#include "engine/tables.h"

struct Game;

const PlayMode& w3l1Mode();

void initW3L1(Game& game);
void rulesW3L1(Game& game);
void everyFrameW3L1(Game& game);
// The bomb step of every rule frame; it says so on the console.
void updateBombsW3L1(Game& game);
// The bombs' markers, under the players; their bodies are drawn over them.
void drawW3L1(Game& game);
void destroyW3L1(Game& game);

#pragma once
// Act 1, level 1: 20 seconds of falling spikes on the adventure map. The win
// and the closing follow the level's own timer: 2 s without new spikes once
// the time is out, then the outro, and the closing one second after it.

#include "engine/tables.h"

struct Game;

const PlayMode& w1l1Mode();

void initW1L1(Game& game);
void destroyW1L1(Game& game);
// The rules of one frame, end tests included (they follow the level timer).
void rulesW1L1(Game& game);

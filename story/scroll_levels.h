#pragma once
// Levels W1L4 and W2L4: the platforms scroll left, ever faster, and come back
// on the right; whoever leaves the screen sideways is out; surviving until
// the time runs out wins. One design, two sets of values.

#include "engine/tables.h"

struct Game;

struct ScrollLevel {
    int world = 0;
    int theme = 0;
    int startShift = 0;  // px/s, every platform's first speed
    float change = 0.0f; // px/s gained each second
    float time = 0.0f;   // seconds to survive
};

const ScrollLevel& w1l4Level();
const ScrollLevel& w2l4Level();
const PlayMode& w1l4Mode();
const PlayMode& w2l4Mode();

void initScrollLevel(Game& game, const ScrollLevel& level);
// The rules of one frame, end tests included.
void rulesScrollLevel(Game& game, const ScrollLevel& level);
void destroyScrollLevel(Game& game);

#pragma once
// What XtremDodgeRush and picpic share: falling spikes (gameplay/falling.h)
// in the same waves, the last player standing wins.

#include "gameplay/falling.h"

struct Game;

inline constexpr FallWaveTable kSpikeRushWaves{
    {{5, 2.0f}, {8, 4.0f}, {10, 6.0f}, {12, 0.0f}, {14, 8.0f}, {18, 10.0f}}};

// The two spike mini-games share everything but the blocks and the start.
// Reseeds, loads the four spike frames and sets the objects up.
void setUpSpikeRush(Game& game);
// One rule frame: the wave, the objects (breaking blocks or not), the end.
void rulesSpikeRush(Game& game, bool breakBlocks);
// Every frame, paused or not: the spikes' animation clock.
void turnSpikeRush(Game& game);
// The overlay of mini-games 2 and 5.
void drawSpikeRush(Game& game);

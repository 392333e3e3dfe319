#pragma once
// Stand-in for the shared play frame until it lands: the mini-game frame of
// the round runner around a mode's rule step.

struct Game;

// `timeLeft` (may be null) drives the end countdown from 5 s left.
void runRushFrames(Game& game, void (*rules)(Game&), const float* timeLeft);

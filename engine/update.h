#pragma once

struct Game;

// First game step of each loop iteration: rules, dt, per-state step, title.
void updateFrame(Game& game);

// Shows the frame rate of a frame lasting dt seconds in the window title.
void showFrameRate(Game& game);

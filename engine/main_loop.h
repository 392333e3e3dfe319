#pragma once

struct Game;

// Runs the screen that `state` names, again and again, until the process ends.
// A state without an entry is an empty black screen on the screen frame that
// waits for the state to change, still answering the window's close button.
void runMainLoop(Game& game);

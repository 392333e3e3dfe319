#pragma once

struct Game;

// Runs the screen that `state` names, again and again, until the process ends.
void runMainLoop(Game& game);

// A screen that is not there yet: a black frame that waits for the state to
// change, still answering the window's close button.
void runEmptyScreen(Game& game);

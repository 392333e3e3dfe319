#pragma once
// Event dispatch: the window's queue is read once a frame, here, and each
// controller event goes decoded to the one handler that should see it.

#include "engine/tables.h"

struct Game;

// Hands this frame's events to the handler of the moment: none during a
// transition, the dialogue box, the options over the pause, or the screen
// of the current state (then that screen's polled input).
void handleEvents(Game& game);

// Reads the queue: a window-close ends the game, every controller event
// goes to `handler` (which may be empty). Stops after a handler changed the
// state or started a transition; the rest waits for the next frame.
void pollEvents(Game& game, EventHandler handler, bool everyEvent = false);

#pragma once
// The one frame of every screen that is not a round or a level (those run
// on the play frame, engine/play_frame.h). A screen's ScreenEntry
// (engine/tables.h) gives its steps; the frame runs them in the order all
// screens share, with the departures its ScreenFrame names:
//
//   [frame step] pads, frame step (updateFrame, or dt only), [events],
//   loop, clear, display, shared layer (drawScene or the wipe), overScene,
//   show, afterDisplay, events, endOfFrame.

#include "engine/tables.h"

struct Game;

// Whether the entry's screen runs: its own test, else `state` holds.
bool screenHolds(const Game& game, const ScreenEntry& screen, int state);
// One iteration.
void screenFrame(Game& game, const ScreenEntry& screen, int state);
// The loop entry (the opening wipe, dt from now), then frames while the
// screen holds.
void runScreenLoop(Game& game, const ScreenEntry& screen, int state);
// init, loop, destroy: what the main loop runs for `state`.
void runScreen(Game& game, const ScreenEntry& screen, int state);

// The closing wipe: frames of `display` (a copy of the screen as it was
// left) under the scene or the bare wipe, until the wipe covers the screen.
void runClosingWipe(Game& game, GameStep display, SharedLayer layer);

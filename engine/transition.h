#pragma once
// The 13-picture wipe between screens.

#include "engine/cell_atlas.h"

#include <array>

struct Game;

inline constexpr short TRANSITION_OPENING = 0;
inline constexpr short TRANSITION_CLOSING = 1;
inline constexpr int kTransitionPictures = 13;
// The wipe covers the screen on this picture.
inline constexpr short kLastTransitionPicture = kTransitionPictures - 1;
inline constexpr float kTransitionSeconds = 0.5f;

struct Transition {
    short transitionFrame = 0;
    CellAtlas transitionPictures; // picture i is the wipe's frame i + 1
    short transitionClosing = 0;
    float transitionTimer = 0.0f;
    short transitionActive = 0;
};

// The pictures stay loaded once made: every transition shows the same ones,
// and screen changes do not wait for 13 full-screen decodes. Made while the
// game loads, their packing's copies (twice the atlas for a moment) come
// before any screen's pictures rather than on top of them.
void loadTransitionPictures(Game& game);
void startTransition(Game& game, short closing);
void drawTransition(Game& game);
void endTransition(Game& game);

// Covers the screen with the closing wipe, then writes `newState`. Screens
// that draw without the shared scene pass useScene = false.
void runClosingSequence(Game& game, int newState, bool useScene = true);

// Loop entry of every screen: release the closing wipe, start the opening one.
void openScreen(Game& game);
// openScreen, and dt measured from now: loading time never counts as a frame.
void beginScreenLoop(Game& game);

// Index of the picture drawn at `timer` seconds into a transition.
short transitionFrameAt(float timer);

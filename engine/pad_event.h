#pragma once
// A controller event as the screens' handlers see it: which pad, which button
// by name, and whether a stick stepped to the end of its X or Y axis.

#include <SFML/Window/Event.h>

#include <optional>

// Buttons by name; Other is any button the game gives no name (Back, the
// stick clicks), which still counts as a press where any button does.
enum class PadButton : int { None, A, B, X, Y, LB, RB, Start, Other };

struct PadEvent {
    unsigned pad = 0;
    PadButton button = PadButton::None; // the button pressed, None for a move
    // -1 or +1 when axis X (or Y) moved to exactly -100 or +100, else 0:
    // menus step on these.
    int stepX = 0;
    int stepY = 0;
    // The moved axis as reported (-1 for a press): the hub's D-pad sequence
    // also needs the way back to rest.
    int axis = -1;
    float position = 0.0f;
    // Neither a press nor a move (a release, a window event): only a screen
    // that asks for every polled event is handed these.
    bool other = false;
};

PadButton padButtonNamed(unsigned button);
// The controller's number of a named button (for polling it held).
unsigned padButtonNumber(PadButton button);

// A button press or an axis move; nothing for every other event.
std::optional<PadEvent> decodePadEvent(const sfEvent& event);

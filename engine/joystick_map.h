#pragma once
// The game reads controllers with the Windows axis numbering: triggers share
// axis Z (LT toward +100, RT toward -100, 0 at rest) and D-pad up is PovY +100.
// Linux pads on the xpad driver report LT on Z and RT on R, each resting at
// -100, and D-pad up as -100. These functions translate one to the other.

#include <array>

enum class PadLayout {
    WindowsLike,  // axes already as the game expects them
    SplitTriggers // xpad: LT on Z, RT on R, both resting at -100
};

// Raw axis positions as the driver reports them, indexed by sfJoystickAxis.
using AxisArray = std::array<float, 8>;

// Which layout a connected pad has, from the axes it exposes.
PadLayout detectPadLayout(bool hasZ, bool hasR);

// The whole axis set in the game's numbering.
AxisArray mapAxes(PadLayout layout, const AxisArray& raw);

struct MappedMove {
    bool emit; // false: the move has no counterpart the game would see
    int axis;  // the game's axis number
    float position;
};

// A joystick-moved event on raw axis `axis`; `raw` already holds the new
// position of that axis (the combined trigger axis needs both triggers).
MappedMove mapMoveEvent(PadLayout layout, int axis, const AxisArray& raw);

/*
 * Translates raw pad axes into one layout, in which both triggers share the Z axis.
 * detectPadLayout picks the layout from the axes a pad has; mapAxes then converts a full reading
 * and mapMoveEvent a single move, by the same rules.
 */
#include "engine/joystick_map.h"

#include <SFML/Window/Joystick.h>

namespace {

// A split trigger runs -100 (released) .. +100 (pulled): 0..1 of a pull.
float pull(float raw)
{
    return (raw + 100.0f) / 200.0f;
}

float combinedTriggers(const AxisArray& raw)
{
    // Z pulled alone gives 100, R alone -100, and both pulled equally cancel to 0.
    return (pull(raw[sfJoystickZ]) - pull(raw[sfJoystickR])) * 100.0f;
}

} // namespace

PadLayout detectPadLayout(bool hasZ, bool hasR)
{
    return hasZ && hasR ? PadLayout::SplitTriggers : PadLayout::WindowsLike;
}

AxisArray mapAxes(PadLayout layout, const AxisArray& raw)
{
    if (layout == PadLayout::WindowsLike) {
        return raw;
    }
    AxisArray out = raw;
    out[sfJoystickZ] = combinedTriggers(raw);
    // The right stick sits on U/V under Linux and on R/U under Windows.
    out[sfJoystickR] = raw[sfJoystickU];
    out[sfJoystickU] = raw[sfJoystickV];
    out[sfJoystickV] = 0.0f;
    out[sfJoystickPovY] = -raw[sfJoystickPovY];
    return out;
}

MappedMove mapMoveEvent(PadLayout layout, int axis, const AxisArray& raw)
{
    if (layout == PadLayout::WindowsLike) {
        return {true, axis, raw[static_cast<unsigned>(axis)]};
    }
    switch (axis) {
    case sfJoystickZ:
    // Either trigger reports the combined value, which is why the whole raw array is needed and
    // not just the moved axis.
    case sfJoystickR:
        return {true, sfJoystickZ, combinedTriggers(raw)};
    case sfJoystickU:
        return {true, sfJoystickR, raw[sfJoystickU]};
    case sfJoystickV:
        return {true, sfJoystickU, raw[sfJoystickV]};
    case sfJoystickPovY:
        return {true, sfJoystickPovY, -raw[sfJoystickPovY]};
    default:
        return {true, axis, raw[static_cast<unsigned>(axis)]};
    }
}

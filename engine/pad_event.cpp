#include "engine/pad_event.h"

PadButton padButtonNamed(unsigned button)
{
    switch (button) {
    case 0:
        return PadButton::A;
    case 1:
        return PadButton::B;
    case 2:
        return PadButton::X;
    case 3:
        return PadButton::Y;
    case 4:
        return PadButton::LB;
    case 5:
        return PadButton::RB;
    case 7:
        return PadButton::Start;
    default:
        return PadButton::Other;
    }
}

unsigned padButtonNumber(PadButton button)
{
    switch (button) {
    case PadButton::A:
        return 0;
    case PadButton::B:
        return 1;
    case PadButton::X:
        return 2;
    case PadButton::Y:
        return 3;
    case PadButton::LB:
        return 4;
    case PadButton::RB:
        return 5;
    case PadButton::Start:
        return 7;
    default:
        return 6;
    }
}

namespace {

int stepOf(float position)
{
    if (position == 100.0f) {
        return 1;
    }
    return position == -100.0f ? -1 : 0;
}

} // namespace

std::optional<PadEvent> decodePadEvent(const sfEvent& event)
{
    PadEvent decoded;
    if (event.type == sfEvtJoystickButtonPressed) {
        decoded.pad = event.joystickButton.joystickId;
        decoded.button = padButtonNamed(event.joystickButton.button);
        return decoded;
    }
    if (event.type == sfEvtJoystickMoved) {
        const sfJoystickMoveEvent& move = event.joystickMove;
        decoded.pad = move.joystickId;
        decoded.axis = static_cast<int>(move.axis);
        decoded.position = move.position;
        if (move.axis == sfJoystickX) {
            decoded.stepX = stepOf(move.position);
        } else if (move.axis == sfJoystickY) {
            decoded.stepY = stepOf(move.position);
        }
        return decoded;
    }
    return std::nullopt;
}

/*
 * Turns raw SFML joystick events into the PadEvent that screens handle, and translates button
 * names to controller numbers and back. One table serves both directions, so a button added there
 * is known to each lookup. An event yields either a button or an axis move, and everything else
 * yields nothing.
 */
#include "engine/pad_event.h"

#include <array>
#include <utility>

namespace {

// The controller's numbers of the named buttons (6 is Back, unnamed).
constexpr std::array<std::pair<unsigned, PadButton>, 7> kNamedButtons{{{0, PadButton::A},
                                                                       {1, PadButton::B},
                                                                       {2, PadButton::X},
                                                                       {3, PadButton::Y},
                                                                       {4, PadButton::LB},
                                                                       {5, PadButton::RB},
                                                                       {7, PadButton::Start}}};

} // namespace

PadButton padButtonNamed(unsigned button)
{
    for (const auto& [number, name] : kNamedButtons) {
        if (number == button) {
            return name;
        }
    }
    // Unlisted numbers still report a press, as Other rather than None.
    return PadButton::Other;
}

unsigned padButtonNumber(PadButton button)
{
    for (const auto& [number, name] : kNamedButtons) {
        if (name == button) {
            return number;
        }
    }
    // None and Other are absent from the table, so both come out as 6.
    return 6;
}

namespace {

int stepOf(float position)
{
    // The comparison is exact: 99.9 gives 0, so a partial push does not step a menu.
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
        // Moves on other axes leave both steps at 0 but still carry their axis and position.
        if (move.axis == sfJoystickX) {
            decoded.stepX = stepOf(move.position);
        } else if (move.axis == sfJoystickY) {
            decoded.stepY = stepOf(move.position);
        }
        return decoded;
    }
    return std::nullopt;
}

#pragma once
// The options screen's member group.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

// The knob runs along x from the left end to the right end.
inline constexpr float kKnobLeft = 708.0f;
inline constexpr float kKnobRight = 1365.0f;
inline constexpr float kFullscreenSwitchDelay = 0.5f;

// What one visit loads.
struct OptionsPictures {
    Sprite optionsBackground;
    Sprite optionsPanel;
    Sprite buttonOn;
    Sprite buttonOff;
    Sprite sliderLeftEnd;
    Sprite sliderKnob;
    Sprite sliderBar;
    Sprite optionsCursor;
    Sprite controlsPicture;
};

struct Options {
    OptionsPictures pictures;
    sfVector2f sliderLeftPos{};
    sfVector2f knobPos{};
    sfVector2f barPos{};
    sfVector2f barScale{};
    sfVector2f buttonPos{};
    sfVector2f cursorPos{};
    sfVector2f cursorHalfSize{};
    float fullscreenToggleTimer = 0.0f; // time run here since the last switch
    float masterVolume = 0.0f;
    short optionsRow = 0; // 0 volume, 1 fullscreen, 2 controls
    int fullscreen = 0;   // the window's real mode, kept across visits
    int optionsPage = 0;  // 0 options, 1 controls picture
};

#pragma once
// The scrolling-platforms family's member group (gameplay/scroll_platforms.h).

#include "engine/handles.h"

#include <vector>

struct ScrollPlatforms {
    // One entry per platform of the loaded map: the x speed, px/s, handed to
    // movePlatformX each frame. Sized from the map at set-up.
    std::vector<float> platformShift;
    std::vector<float> platformShiftY; // the vertical speeds set at set-up
    Sprite screenCorners;              // the top-left corner, mirrored for the others
    float fadeTimer = 0.0f;            // seconds left in the round
};

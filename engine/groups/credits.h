#pragma once
// The credits screen's member group.

#include "engine/handles.h"

struct CreditsPicture {
    Sprite creditsBackground;
};

#pragma once
// The values of one run of a story level of acts 2 and 3 that no shared
// family keeps.

#include "engine/groups/story_counter.h"

struct StoryRun {
    float timeLeft = 0.0f; // seconds, what the HUD timer shows
    StoryCounter counter;  // what is still to be done, for the levels that count
};

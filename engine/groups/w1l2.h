#pragma once
// Level W1L2's own pictures (its cells are pickups of the collect group).

#include "engine/groups/story_counter.h"
#include "engine/handles.h"

#include <array>

inline constexpr int kRobotFrames = 11;
inline constexpr int kCellTakeFrames = 8;
inline constexpr int kCellPopFrames = 5;
inline constexpr int kCellIdleFrames = 6;

struct W1L2Art {
    std::array<Sprite, kRobotFrames> robotFrames;
    std::array<Sprite, kCellTakeFrames> takeFrames;
    std::array<Sprite, kCellPopFrames> popFrames;
    std::array<Sprite, kCellIdleFrames> idleFrames;
    std::array<Sprite, 6> stackFrames; // picture k for k cells carried
    StoryCounter counter;
};

#pragma once
// Level W3L3's own pictures (its cells are pickups of the collect group, its
// lanes those of the laser group).

#include "engine/handles.h"

#include <array>

inline constexpr int kMachineFrames = 11;
inline constexpr int kW3L3TakeFrames = 8; // the first six are shown
inline constexpr int kW3L3ShownTakeFrames = 6;
inline constexpr int kW3L3PopFrames = 5;
inline constexpr int kW3L3IdleFrames = 6;

struct W3L3Art {
    std::array<Sprite, kMachineFrames> machineFrames;
    std::array<Sprite, kW3L3TakeFrames> takeFrames;
    std::array<Sprite, kW3L3PopFrames> popFrames;
    std::array<Sprite, kW3L3IdleFrames> idleFrames;
    std::array<Sprite, 6> stackFrames; // picture k for k cells carried
};

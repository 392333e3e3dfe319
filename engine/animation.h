#pragma once
// A player's animation set: the frame sprites and the named entries that
// say which frames an animation plays and for how long.

#include "engine/handles.h"

#include <array>
#include <string>
#include <vector>

struct AnimEntry {
    std::string name;
    int firstFrame = 0;
    int lastFrame = 0;
    float duration = 0.0f;
};

inline constexpr int kMaxAnimEntries = 11;

struct AnimSet {
    std::vector<Sprite> frames;
    std::array<AnimEntry, kMaxAnimEntries> entries{};
    int entryCount = 0;
};

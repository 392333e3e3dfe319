#pragma once
// The twenty achievements: rules, pop-ups and their save file.

#include "engine/handles.h"

struct Game;

inline constexpr int kAchievementCount = 20;

struct Achievement {
    int unlocked = 0;
    int pending = 0;
};

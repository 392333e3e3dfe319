/*
 * Plain data without methods: three sprites and a cursor position that starts at (0, 0).
 */
#pragma once
// The achievements board's member group.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

struct AchievementScreen {
    Sprite achievementBackground;
    Sprite achievementFrame;
    Sprite achievementCursorSprite;
    sfVector2f achievementCursorPos{};
};

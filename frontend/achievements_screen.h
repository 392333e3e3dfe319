#pragma once
// The board of the twenty achievements: a grid of icons, controller 0's
// cursor over it and the description of the one under the cursor.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

struct Game;

struct AchievementScreen {
    Sprite achievementBackground;
    Sprite achievementFrame;
    Sprite achievementCursorSprite;
    sfVector2f achievementCursorPos{};
};

void runAchievementsScreen(Game& game);
void initAchievementsScreen(Game& game);
void loopAchievementsScreen(Game& game);
void destroyAchievementsScreen(Game& game);
void eventsAchievementsScreen(Game& game);

// The grid place of achievement k.
sfVector2f achievementGridPos(int k);
// Controller 0's stick on the board: the cursor after a move.
int moveAchievementCursor(int cursor, unsigned axis, float position);

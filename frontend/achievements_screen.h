#pragma once
// The board of the twenty achievements: a grid of icons, controller 0's
// cursor over it and the description of the one under the cursor.

#include "engine/groups/achievement_screen.h"
#include "engine/pad_event.h"

struct Game;

void initAchievementsScreen(Game& game);
void loopAchievementsScreen(Game& game);
void displayAchievementsScreen(Game& game);
void destroyAchievementsScreen(Game& game);
void eventsAchievementsScreen(Game& game, const PadEvent& event);

// The grid place of achievement k.
sfVector2f achievementGridPos(int k);
// Controller 0's stick step on the board: the cursor after it.
int moveAchievementCursor(int cursor, int stepX, int stepY);

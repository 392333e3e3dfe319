#pragma once
// The twenty achievements: rules, pop-ups and their save file.

#include "engine/handles.h"
#include "engine/savings.h"

#include <string>
#include <string_view>

struct Game;

inline constexpr int kAchievementCount = 20;
inline constexpr const char* kSuccessPath = "../Save/Success.txt";

// Index into Game.achievements; the names are the keys of the save file.
enum AchievementId : int {
    ACH_WALK = 0,
    ACH_FIRST_WALK = 1,
    ACH_FIRST_ACT = 2,
    ACH_SECOND_ACT = 3,
    ACH_THIRD_ACT = 4,
    ACH_POWER = 5,
    ACH_DIE = 6,
    ACH_END_TOURNAMENT = 7,
    ACH_COOP = 8,
    ACH_VEXO = 9,
    ACH_EYE = 10,
    ACH_CREDITS = 11,
    ACH_SOUND = 12,
    ACH_ALL_POWERS = 13,
    ACH_EQUALITY = 14,
    ACH_GOLD = 15,
    ACH_ALL_PLAYERS = 16,
    ACH_CHICKEN = 17,
    ACH_COMEBACK = 18,
    ACH_KONAMI = 19,
};

struct Achievement {
    int unlocked = 0; // saved
    int pending = 0;  // unlocked during this run: announced, never cleared
    Sprite iconUnlocked;
    Sprite iconLocked;
    Sprite popupIcon;
    Text description;
    float iconX = 0.0f;
    float iconY = 0.0f;
    float popupY = -100.0f; // centre of the pop-up
    float textX = 0.0f;
    float textY = 0.0f;
    float popupWidth = 0.0f;
    float popupHeight = 0.0f;
    float popupTimer = 0.0f; // fifths of a second shown; drawn while at most 10
    // The digit "../Save/Success.txt" holds for it (-1: not known), so that a
    // pass whose text equals the file's skips the write.
    int savedDigit = -1;
};

// The French description the board shows (UTF-8).
const char* achievementText(AchievementId id);

// Pop-up pictures, then the flags from the file.
void loadAchievements(Game& game);
// The rule pass: unlocks, slides the pending pop-ups, saves once if needed.
void checkAchievements(Game& game);
// Rewrites the file unless it already holds the current flags.
void writeSuccessFile(Game& game);
void drawAchievementPopups(Game& game);
// The unlock points outside the rule pass.
void unlockAchievement(Game& game, AchievementId id);

// The file's twenty lines for the current flags.
std::string renderSuccessText(const Game& game);
// Sets every achievement whose key is followed by 1 in the file (as stored,
// engine/text_file.h); nothing is cleared.
SaveParse parseSuccessText(Game& game, std::string_view bytes);

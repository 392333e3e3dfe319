#pragma once
// The story's act and level selection: an act row, then the level row of
// the chosen act. Only controller 0 acts here.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

struct Game;

inline constexpr int kStoryWorlds = 3;
inline constexpr int kStoryLevels = 5;
inline constexpr int kActRow = 5; // storyWorld while the act row shows

struct StorySelect {
    int storyWorld = 0; // kActRow, or the act shown 0..2
    int storyLevel = 0; // level under the cursor in the level row
    int worldCursor = 0;
    std::array<std::array<Sprite, 2>, kStoryWorlds> actPanels; // [normal, highlighted]
    std::array<std::array<Sprite, 2>, kStoryLevels> levelButtons;
    Sprite lockedButton;
    Sprite storyFrame;
    Sprite storyBackground;
    Sprite storyCursor;
    std::array<Sprite, kStoryWorlds + 1> titlePanels;
    Sprite buttonHintA;
    Sprite buttonHintB;
    Text missionLabel;
    sfVector2f storyFramePos{};
    std::array<sfVector2f, kStoryWorlds> actPos{};
    std::array<sfVector2f, kStoryLevels> levelPos{};
    sfVector2f actPanelHalfSize{};
    sfVector2f storyCursorPos{};
    Sound errorSound;
    Sound selectSound;
};

void runStorySelect(Game& game);
void initStorySelect(Game& game);
void loopStorySelect(Game& game);
void destroyStorySelect(Game& game);
void displayStorySelect(Game& game);
void eventsStorySelect(Game& game);

// The rules behind the events, for one controller-0 input each.
void storyCursorRight(Game& game);
void storyCursorLeft(Game& game);
void storyButtonA(Game& game);
void storyButtonB(Game& game);

bool storyLevelOpen(const Game& game, int world, int level);
// Puts the cursors back on open items: the act cursor on an open act and,
// in the level row, the level cursor on the nearest open level at or below it.
void settleStoryCursors(Game& game);

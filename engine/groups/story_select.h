#pragma once
// The story selection's member group, with the story's act and level counts.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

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

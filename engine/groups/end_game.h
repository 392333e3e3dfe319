#pragma once
// The end-of-story sequence's member group: a long floor, the credits rising,
// a flock of chickens along the bottom and the exit door.

#include "engine/handles.h"

#include <array>

inline constexpr int kEndChickens = 20;
inline constexpr int kEndChickenFrames = 20;
inline constexpr int kCreditPictures = 13;
inline constexpr int kEndFloorTiles = 10;

struct EndChicken {
    float phase = 0.0f; // seconds of animation
    int xOffset = 0;    // place on the screen, px from the view's left edge
};

// What one sequence loads; released whole by its destroy.
struct EndGamePictures {
    RectangleHandle fadeRect;
    Sprite congratulationPicture;
    std::array<Sprite, kEndChickenFrames> chickenFrames;
    std::array<Sprite, kEndChickenFrames> bigChickenFrames;
    std::array<Sprite, kCreditPictures> creditPictures;
    std::array<Sprite, 2> exitDoor; // [0] behind the players, [1] in front
    Sprite endPlatform;
    ViewHandle camera; // the window's view, scrolled right
};

struct EndGame {
    short endGameDue = 0; // the won boss level hands over: the main loop runs it next
    short endGameRunning = 0;
    short bigChickenIndex = 0;
    short endFading = 0;
    int endPushCount = 0;
    float creditsY = 0.0f;
    float fadeTime = 0.0f;
    std::array<EndChicken, kEndChickens> endChickens{};
    EndGamePictures pictures;
};

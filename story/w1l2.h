#pragma once
// Act 1, level 2: energy cells carried to the robot, 15 within 20 seconds,
// all players together. A member of the collect family (the cells are
// Pickups of Game.collect).

#include "engine/handles.h"

#include <array>

struct Game;

inline constexpr int kW1L2Goal = 15;
inline constexpr int kRobotFrames = 11;
inline constexpr int kCellTakeFrames = 8;
inline constexpr int kCellPopFrames = 5;
inline constexpr int kCellIdleFrames = 6;

struct W1L2Art {
    std::array<Sprite, kRobotFrames> robotFrames;
    std::array<Sprite, kCellTakeFrames> takeFrames;
    std::array<Sprite, kCellPopFrames> popFrames;
    std::array<Sprite, kCellIdleFrames> idleFrames;
    std::array<Sprite, 6> stackFrames; // picture k for k cells carried
    Sprite scoreFrame;
    Text countText;
};

void runW1L2(Game& game);
void initW1L2(Game& game);
void loopW1L2(Game& game);
void destroyW1L2(Game& game);

void collectItemsW1L2(Game& game);
void animateItemsW1L2(Game& game);
// The sum of the cells the players in play have delivered.
int deliveredTotalW1L2(const Game& game);
// What the counter shows: the cells still to bring, never below 0.
int cellsLeftW1L2(const Game& game);

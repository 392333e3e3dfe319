#pragma once
// The 3-2-1 start digits and the 5-to-1 end digits of the mini-games.

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>

struct Game;

// Mini-games open behind a 4-second countdown; timed ones close with the
// last 5 seconds counted down.
inline constexpr float kStartCountdownSeconds = 4.0f;
inline constexpr float kEndCountdownSeconds = 5.0f;

inline constexpr int kStartDigitCount = 3;
inline constexpr int kEndDigitCount = 5;
// digitDone, digitScale and digitColour: the start digits, then the end digits.
inline constexpr int kFirstEndDigit = kStartDigitCount;
inline constexpr int kCountdownDigits = kStartDigitCount + kEndDigitCount;

struct Countdown {
    int mapId = 0;
    std::array<Sprite, kStartDigitCount> startDigits;
    int startDigitCount = 0;
    std::array<Sprite, kEndDigitCount> endDigits;
    int endDigitCount = 0;
    std::array<int, kCountdownDigits> digitDone{};
    float startElapsed = 0.0f;
    float endElapsed = 0.0f;
    std::array<sfVector2f, kCountdownDigits> digitScale{};
    std::array<sfColor, kCountdownDigits> digitColour{};
};

void initStartCountdown(Game& game);
void initEndCountdown(Game& game);
// Advance the digits from startElapsed / endElapsed, then draw them.
void drawStartCountdown(Game& game);
void drawEndCountdown(Game& game);
// Releases both digit sets (end of a round).
void destroyCountdowns(Game& game);

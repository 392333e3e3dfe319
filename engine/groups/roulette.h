#pragma once
// The break screen's member group.

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>
#include <string>

inline constexpr int kRevealFrameCount = 9;

// What one break loads; leaving it releases them at once.
struct RoulettePictures {
    std::array<Text, 4> breakScoreTexts;
    Sprite breakBackground;
    Sprite breakScreenFrame;
    Sprite breakPlatform;
    Sprite rouletteBar;
    std::array<Sprite, 2> binaryOverlay; // lit, unlit
    Sprite rouletteOverlay;
    std::array<Sprite, kRevealFrameCount> revealFrames;
    Sprite pickedGamePicture;
    Sprite pickedGameRules;
};

struct Roulette {
    float breakTime = 0.0f;
    RoulettePictures pictures; // one visit
    std::array<std::string, 4> breakScoreBuffers;
    std::array<sfVector2f, 4> breakScorePos{};
    std::array<sfVector2f, 4> podiumPos{};
    std::array<sfVector2f, 4> rouletteBarPos{};

    // Live only while the break's loop runs.
    sfColor tempColor{255, 255, 255, 255};
    std::array<int, 4> defaultPosY{};
    std::array<short, 4> goUp{};
    float scrollSpeed = 0.0f;
    float spinTime = 0.0f;
    float flickerTimer = 0.0f;
    float revealTime = 0.0f;
    short flickerIndex = 0;
    short flickerOn = 0;
    short decelerating = 0;
    short revealing = 0;
    short revealFrame = 0;
    // Set while loopBreak runs: only then may the break's buttons act.
    bool loopRunning = false;
};

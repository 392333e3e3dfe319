#pragma once
// The falling-objects family's member group: spikes (or rocks) raining in
// waves, and the debris of the blocks they break (gameplay/falling.h).

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

inline constexpr int kMaxFallObjects = 100;
inline constexpr int kMaxDebris = 15;

struct FallingObject {
    float x = 0.0f; // the sprite's origin: (w / 2, 3h / 4) of the picture
    float y = 0.0f;
};

struct Debris {
    float x = 0.0f;
    float y = 0.0f;
    int frame = 0;
    float timer = 0.0f;
};

struct Fall {
    std::array<FallingObject, kMaxFallObjects> fallObjects{}; // 0..fallActiveCount-1 fall
    std::array<Sprite, 8> fallSprites;
    std::array<Sprite, 5> debrisFrames;
    std::array<Debris, kMaxDebris> debris{};
    int debrisCount = 0;
    int debrisFrameCount = 0;
    int fallActiveCount = 0;
    sfVector2f fallScale{};
    float fallSpeed = 0.0f; // an object falls 100 x fallSpeed px/s
    sfVector2f fallHitSize{};
    int fallWave = 0;
    float fallAnimClock = 0.0f;
};

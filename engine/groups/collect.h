#pragma once
// The collect family's member group: carried pickups and a drop point.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

inline constexpr int kMaxPickups = 100;
inline constexpr int kCarryLimit = 5;
inline constexpr int kCollectPlayers = 4;

inline constexpr int kChickenFrames = 20;
inline constexpr int kSackFrames = 12;

// The chicken part of the collect group (ChaseRush and the story levels
// with chickens).
struct Chickens {
    std::array<unsigned char, 4> carriedIndex{}; // the chicken each player holds
    std::array<float, 4> stealCooldown{};        // no stealing either way while above 0
    std::array<Sprite, kChickenFrames> chickenFrames;
    std::array<Sprite, kSackFrames> sackFrames;
    Sprite carrySprite; // a carried chicken
};

// One carryable item: coin, cell, key, chicken or chicken bomb.
struct Pickup {
    float x = 0.0f; // centre, world pixels
    float y = 0.0f;
    int collected = 0; // coins: from the pick-up until the take animation has played
    int popping = 0;   // the pop-in after a spawn is playing
    float animTimer = 0.0f;
    int frame = 0;
    int carried = 0; // no longer free
    int walkRight = 0;
    unsigned char carrier = 0;
};

struct Collect {
    std::array<Pickup, kMaxPickups> pickups{};
    int pickupCount = 0;
    sfVector2f dropPoint{};                       // the chest
    std::array<int, kCollectPlayers> delivered{}; // the round's score
    std::array<int, kCollectPlayers> carried{};   // 0 to kCarryLimit
    float roundTimer = 0.0f;                      // seconds left
    float spawnTimer = 0.0f;                      // seconds to the next coin
    int dropAnimOn = 0;
    float dropAnimTimer = 0.0f;
    int dropFrameCount = 0;
    int pickupFrameCount = 0;
    int popFrameCount = 0;
    std::array<Sprite, 8> coinFrames; // the take animation
    std::array<Sprite, 8> idleFrames; // a free coin
    std::array<Sprite, 6> chestFrames;
    std::array<Sprite, 6> stackFrames; // picture k for k coins carried
    std::array<Sprite, 5> popFrames;
    Text collectText;
    Chickens chickens;
};

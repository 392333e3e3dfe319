#pragma once
// The boss fight's member group (story/w3l5.h): the run state of the fight
// against Dralo, his pictures and the levers. The chicken bombs are pickups
// of the collect group; the hazards use the fall, laser and fight groups.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

inline constexpr int kBossPictureCount = 53;
inline constexpr int kLeverBlastFrames = 5;
inline constexpr int kBossLevers = 3;

enum BossAnim : int {
    BOSS_IDLE = 0,
    BOSS_ANGRY = 1,
    BOSS_PULL = 2, // pulls the next lever
    BOSS_HIT = 3,
};

enum BossFlight : short {
    FLIGHT_CENTRE = 0, // back toward the middle; deliveries are taken
    FLIGHT_LEFT = 1,
    FLIGHT_RIGHT = 2,
};

struct BossFight {
    short bossPhase = 1;       // 1 to 4; 5 once the escape is over
    float escapeTimer = 15.0f; // seconds of the escape left
    sfVector2f bossPos{960.0f, 540.0f};
    int animBoss = BOSS_IDLE;
    float bossTimer = 0.0f; // seconds into the current animation
    short transitionPhase = FLIGHT_CENTRE;
    // Where each lever stood, the middle one as the ground placed it.
    std::array<sfVector2f, kBossLevers> leverSpots{};
    std::array<Sprite, kBossPictureCount> bossSprites;
    Sprite lever;
    Sprite brokenLever;
    std::array<Sprite, kLeverBlastFrames> leverBlast;
};

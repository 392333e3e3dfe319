#pragma once
// The bombs-and-traps family's member group: traps that hold a player
// (FightRush), and bombs that fall on the players and explode (gameplay/bombs.h).

#include "engine/handles.h"

#include <array>

inline constexpr int kMaxTraps = 50;
inline constexpr int kMaxBombs = 50;
inline constexpr int kFightTrapCount = 5;
inline constexpr int kFightSpriteCount = 27;

// Slots of fightSprites.
inline constexpr int kBombFrame = 0;       // 8 falling-bomb frames
inline constexpr int kTrapOpen = 8;        // the open trap
inline constexpr int kTrapClosing = 9;     // 4 closing frames
inline constexpr int kWarningSign = 13;    // hangs from the top edge
inline constexpr int kExplosionFrame = 14; // 6 explosion frames
inline constexpr int kMarkerRing = 20;     // 3 landing rings

struct Trap {
    short triggered = 0; // closed on a victim
    short victim = 0;
    float timer = 0.0f; // seconds of play since it was laid
    float x = 0.0f;     // centre
    float y = 0.0f;     // 6 px above the block top it lies on
    float holdTimer = 0.0f;
};

struct Bomb {
    short exploding = 0;
    short platformsToPass = 0; // surfaces still to fall through
    float timer = 0.0f;        // since the spawn, then since the explosion began
    float x = 0.0f;            // centre
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float targetX = 0.0f; // the landing marker
    float targetY = 0.0f;
};

struct Fight {
    std::array<Sprite, kFightSpriteCount> fightSprites;
    std::array<Trap, kMaxTraps> traps{};
    int trapCount = 0;
    std::array<Bomb, kMaxBombs> bombs{};
    int bombCount = 0;
    float bombSpawnTimer = 0.0f;
    float bombInterval = 0.0f;
};

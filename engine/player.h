/*
 * Holds one player's state as plain fields: place and motion, animation, guard and attack, and the
 * powers with their timers. Particles live in fixed arrays inside the record, so adding one
 * allocates nothing. The unique_ptr member means a Player cannot be copied.
 */
#pragma once
// One player's record; Game holds four, indexed by controller number.

#include "engine/animation.h"
#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <memory>
#include <string>

struct DustPuff {
    float x = 0.0f;
    float y = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

struct SprintParticle {
    float x = 0.0f;
    float y = 0.0f;
    float age = 0.0f;
    float life = 0.0f;
};

inline constexpr int kMaxDust = 5;
// updatePowers stops adding at this number, well inside the 100 slots of sprintParticles.
inline constexpr int kMaxSprintParticles = 30;

struct Player {
    std::array<sfVector2f, 2> selectCursorPos{};
    int arrowLeftLit = 0;
    int arrowRightLit = 0;
    int skin = 0;
    int selectedPower = 0;
    int selectionRow = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int facingRight = 0;
    short dead = 0;
    std::string animName;
    int spriteCount = 0;
    int frame = 0;
    float animTimer = 0.0f;
    std::unique_ptr<AnimSet> anims;
    Clock animClock;
    int spriteFacingRight = 0;
    int animState = 0;
    int impulse = 0;
    short guardState = 0;
    short attacking = 0;
    float guardTime = 0.0f;
    float attackTimer = 0.0f;
    short dropThrough = 0;
    short jumpsLeft = 0;
    float speed = 0.0f;
    int dustCount = 0;
    float vx = 0.0f;
    float vy = 0.0f;
    float knockX = 0.0f;
    float knockY = 0.0f;
    std::array<DustPuff, kMaxDust> dust{};
    short shieldOn = 0;
    short doubleJumpOn = 0;
    // usePower does nothing unless this is exactly 1.
    short powerReady = 0;
    // The entries below this count are live; a removal moves the last one into the gap, so their
    // order is not kept.
    int sprintParticleCount = 0;
    int powerType = 0;
    // Seconds left; updatePowers ends the power at 0.
    float powerTimer = 0.0f;
    float powerDuration = 0.0f;
    float jumpEffectTimer = 0.0f;
    float shockwaveAnimTimer = 0.0f;
    float shieldAnimTimer = 0.0f;
    float wingsAnimTimer = 0.0f;
    int shieldAnimOn = 0;
    int jumpEffectOn = 0;
    int shockwaveAnimOn = 0;
    int sprintOn = 0;
    int wingsAnimOn = 0;
    std::array<SprintParticle, 100> sprintParticles{};
};

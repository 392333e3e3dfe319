#pragma once
// The small state of the act 1 levels that run on shared families: W1L1's
// level timer, W1L3's end of time, W1L5's door, padlocks and keys.

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>

inline constexpr int kW1L5Padlocks = 15;

// The HUD's clock is the story run's; W1L1 also keeps a timer of its own.
struct W1L1State {
    float levelTimer = 0.0f; // goes on to -3 s after the 20 s of play
    short parked = 0;        // the time is out: spikes leave for good
};

struct W1L3State {
    short timeUp = 0; // the 20 seconds have run out
};

struct Padlock {
    sfVector2f pos{};
    sfColor colour{};
};

struct W1L5State {
    Sprite door;
    Sprite padlock;
    std::array<Sprite, 6> keyTake;
    std::array<Sprite, 6> keyIdle;
    std::array<Sprite, 6> keyPop;
    std::array<Sprite, 6> stackFrames; // picture k for k keys carried
    std::array<Padlock, kW1L5Padlocks> padlocks{};
};

struct StoryLevelStates {
    W1L1State w1l1;
    W1L3State w1l3;
    W1L5State w1l5;
};

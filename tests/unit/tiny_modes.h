#pragma once
// A mini-game and a story level that exist in the tests alone, made the way
// a new mode of the game is: a record of their own in Game's mode slot, an
// entry with their facts, and one table line where the test registers them.

#include "engine/handles.h"
#include "engine/tables.h"

// The empty slot of the mini-game table: no mode of the game plays it.
inline constexpr int MINI_GAME_TINY_RUSH = 8;
inline constexpr const char* kTinyRushCard = "Chasse.png"; // borrowed cards
inline constexpr const char* kTinyRushRules = "TutoChasse.png";
inline constexpr const char* kTinyLevelMission = "Touchez le sol trois fois.";

// What one round of the tiny mini-game keeps; pictures included.
struct TinyRush {
    Sprite card;
    int winner = -1;
    int rulesRun = 0;
};

// What one run of the tiny level keeps.
struct TinyLevel {
    int rulesRun = 0;
};

// Its rules end the round after three frames, with the point for player 1.
const PlayMode& tinyRushMode();
// Its rules finish the level after three frames; it then goes back to the
// story selection.
const PlayMode& tinyLevelMode();

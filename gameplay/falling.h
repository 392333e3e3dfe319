#pragma once
// Falling objects: spikes (or rocks) that rain from above the screen in waves
// growing in number and speed, kill the players they touch and, for some
// users, break the blocks they fall into, with block debris. XtremDodgeRush
// and picpic use it, and so do the story levels that drop spikes or rocks.
//
// A user calls, in this order:
//   loadFallFrames, setUpFallingObjects      at its start;
//   applyFallWave (its own wave table), stepFallingObjects   on each rule frame;
//   drawFallingObjects (and drawDebris)       on each frame it draws;
//   releaseFallFrames                         at its end.

#include "engine/groups/fall.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <string>

struct Game;

inline constexpr int kFallWaveCount = 6;
inline constexpr int kSpikeFrameCount = 4;
inline constexpr float kSpikeFrameRate = 20.0f;
// Hit-box insets of the spike pictures: the box is (w - 170, h - 240) x 0.5.
inline constexpr sfVector2f kSpikeInset{170.0f, 240.0f};

// One wave: how many objects fall and their speed factor (x 100 px/s); a
// speed of 0 keeps the speed of the wave before.
struct FallWave {
    int count = 0;
    float speed = 0.0f;
};
using FallWaveTable = std::array<FallWave, kFallWaveCount>;

// How the objects of a user behave once they pass the bottom of the screen
// and what they do to the map.
struct FallRules {
    bool parked = false;      // the outcome is decided: objects leave for good
    bool breakBlocks = false; // objects break the blocks they fall into
    bool withDebris = false;  // ... and throw debris from each break
};

// Creates `count` frames "<folder>1.png".. with their origin at (w/2, 3h/4).
void loadFallFrames(Game& game, const std::string& folder, int count);
// Scale (0.5, 0.5) on the frames, the hit box from the first frame less
// `inset`, wave 0, and all objects waiting above the screen.
void setUpFallingObjects(Game& game, sfVector2f inset);
// The count and speed of the current wave; waves past the table keep both.
void applyFallWave(Game& game, const FallWaveTable& table);
// One rule step of every active object: fall, next wave, restart (or park),
// blocks, kills.
void stepFallingObjects(Game& game, const FallRules& rules);
// The active objects, frame (clock x rate) mod frameCount.
void drawFallingObjects(Game& game, int frameCount, float rate);
// Back to wave 0, every object of the last active wave waiting just above
// the screen where it was across.
void restartFallWaves(Game& game);
// The five block debris pictures, centred, at scale 0.7; no particle live.
void loadDebrisFrames(Game& game);
// A debris particle at (x, y); none when the table is full.
void addDebris(Game& game, float x, float y);
// Ages, draws and retires the debris particles (each lives 0.5 s).
void drawDebris(Game& game);
void releaseFallFrames(Game& game);

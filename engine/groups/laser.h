#pragma once
// The laser lanes' member group (LaserRush and the story levels with
// lasers): five horizontal lanes and the cycle that warns and fires them.

#include "engine/handles.h"

#include <array>

enum LaserState : short {
    LASER_OFF = 0,
    LASER_WARNING = 1, // the indicator shows
    LASER_FIRING = 2,  // the beam shows and may kill
};

inline constexpr int kLaserLanes = 5;
inline constexpr int kBeamPictures = 7;
inline constexpr int kWarningPicture = kBeamPictures;
inline constexpr float kFiringSeconds = 0.73f;

struct LaserLane {
    short state = LASER_OFF;
    float y = 0.0f; // the lane's centre line
};

struct Laser {
    float beamTimer = 0.0f; // seconds of beam animation since the lanes started firing
    int beamFrame = 0;      // the beam picture on show, set by the drawing
    std::array<Sprite, kBeamPictures + 1> laserSprites; // the beam, then the warning
    std::array<LaserLane, kLaserLanes> laserLanes{};
    float laserTimer = 0.0f; // seconds left in the current phase
    int laserPhase = 0;      // a LaserState: pause, warning, firing
    // Kept across the frames of one run.
    float laserSpeedUp = 0.0f; // extra seconds the cycle advances each frame
    float beamChecked = 0.0f;  // beam time up to which this firing's kills are tested
};

#pragma once
// The drone zone's member group (ColorRush and the story levels with a drone
// zone): a capture rectangle carried by a drone, and the players' gauges.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

enum ZoneState : short {
    ZONE_FREE = 0,      // nobody inside
    ZONE_TAKEN = 1,     // exactly one player inside
    ZONE_CONTESTED = 2, // two or more
};

inline constexpr int kGaugeBars = 30;

struct DroneZone {
    // The zone record the in-zone test receives.
    std::array<Sprite, 3> zoneSprites; // by zoneState, centred on zonePos
    short zoneState = ZONE_FREE;
    sfVector2f zonePos{}; // top-left corner of the capture rectangle
    float directionTimer = 0.0f;
    sfVector2i zoneSize{};

    int droneDirection = 0;             // 0 left, 1 right, 2 up, 3 down
    std::array<Sprite, 2> droneSprites; // idle look, capturing look
    int capturing = 0;
    sfVector2f dronePos{}; // top-left corner of the drone picture
    signed char cornerIndex = 0;
    float droneSpeed = 0.0f;
    std::array<float, 4> zonePoints{}; // captures per player
    std::array<sfVector2f, 4> zoneCorners{};
    std::array<Sprite, 2> gaugeSprites; // frame, one bar
    float hudTimer = 0.0f;              // seconds left
    float captureTime = 0.0f;
    std::array<float, 4> captureTimers{}; // seconds alone inside since the last capture
    signed char playersInZone = 0;
    // Kept across the frames of one run.
    int playerInZoneNum = 0;  // the last player found inside
    float changeTimer = 0.0f; // seconds to the next random direction
};

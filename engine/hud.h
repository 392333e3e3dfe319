#pragma once
// The strip of player slots along the bottom of rounds and levels.

#include "engine/handles.h"

#include <array>

struct Game;

struct Hud {
    std::array<Sprite, 4> playerMarkers;
};

#pragma once
// The podium's member group: what one visit loads, and the crowd's bobbing.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

struct VictoryPictures {
    Sprite background;
    Sprite crowd;
    std::array<Sprite, 4> platforms;
};

struct Victory {
    VictoryPictures pictures;
    std::array<sfVector2f, 2> publicPos{}; // the two halves of the crowd
    short crowdUp = 0;
};

#pragma once
// The count some story levels show at the top (cells, captures still needed).

#include "engine/handles.h"

struct StoryCounter {
    Sprite frame;
    Text text;
};

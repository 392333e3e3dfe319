#pragma once
// The shop of skins and chests.

#include "engine/groups/shop.h"

#include <array>

struct Game;

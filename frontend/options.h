#pragma once
// The options screen.

#include "engine/groups/options.h"

#include "engine/pad_event.h"

struct Game;

void runOptions(Game& game);
void eventsOptions(Game& game, const PadEvent& event);

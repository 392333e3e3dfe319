#pragma once
// The credits: one full-screen picture until B is pressed.

#include "engine/groups/credits.h"

#include "engine/handles.h"

#include "engine/pad_event.h"

struct Game;

void initCredits(Game& game);
void loopCredits(Game& game);
void displayCredits(Game& game);
void destroyCredits(Game& game);
void eventsCredits(Game& game, const PadEvent& event);

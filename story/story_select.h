#pragma once
// The story's act and level selection: an act row, then the level row of
// the chosen act. Only controller 0 acts here.

#include "engine/groups/story_select.h"
#include "engine/pad_event.h"

#include <SFML/System/Vector2.h>

#include <array>

struct Game;

void initStorySelect(Game& game);
void loopStorySelect(Game& game);
void destroyStorySelect(Game& game);
void displayStorySelect(Game& game);
void eventsStorySelect(Game& game, const PadEvent& event);

// The rules behind the events, for one controller-0 input each.
void storyCursorRight(Game& game);
void storyCursorLeft(Game& game);
void storyButtonA(Game& game);
void storyButtonB(Game& game);

bool storyLevelOpen(const Game& game, int world, int level);
// Puts the cursors back on open items: the act cursor on an open act and,
// in the level row, the level cursor on the nearest open level at or below it.
void settleStoryCursors(Game& game);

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
// Puts a cursor found outside its row back on the row's first item.
void settleStoryCursors(Game& game);

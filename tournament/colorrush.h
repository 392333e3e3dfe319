#pragma once
// ColorRush: the drone zone (gameplay/drone_zone.h) captured by whoever
// stays alone inside it; the most captures when the time runs out win.

#include "engine/tables.h"

struct Game;

// The mode's entry in the mini-game table.
const PlayMode& colorRushMode();

void initColorRush(Game& game);
void destroyColorRush(Game& game);

// The strict top of zonePoints among the players in play, else -1.
int zoneWinnerColorRush(const Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesColorRush(Game& game);
float timeLeftColorRush(const Game& game);

// The overlay drawScene draws in mini-game 3, under the players.
void drawZoneColorRush(Game& game);

#pragma once
// FadeRush: the scrolling platforms (gameplay/scroll_platforms.h) from the
// end of the start countdown; the last player left on the screen wins.

#include "engine/tables.h"

struct Game;

void initFadeRush(Game& game);
void destroyFadeRush(Game& game);
// One rule frame once the countdown is over, end of round included.
void rulesFadeRush(Game& game);
// Every frame: the shift stays 0 through the start countdown.
void holdScrollFadeRush(Game& game);
float timeLeftFadeRush(const Game& game);
const PlayMode& fadeRushMode();
// The overlay drawScene draws in mini-game 7.
void drawScreenCornerFadeRush(Game& game);

#pragma once
// The scrolling platforms: every platform of the map scrolls to the left,
// ever faster, wrapping round to the right edge; a player whose centre
// leaves the screen sideways is out. FadeRush and the scrolling story levels
// use the same group and the same functions:
//   setUpScrollPlatforms   at the start (speeds and starting shift);
//   scrollPlatforms        on each rule frame (shift grows, platforms move);
//   stopScrollPlatforms    when the scroll must stand still;
//   drawScreenCorners      the dark vignette over the screen's corners.

#include "engine/groups/scroll_platforms.h"

struct Game;

// Every platform gets (speedX, speedY) and the starting shift speedX.
void setUpScrollPlatforms(Game& game, int speedX, int speedY);
// shift += change x dt, then every platform moves by its shift, wrapping.
void scrollPlatforms(Game& game, float change);
// Every shift 0 (and with `platformsToo` every platform's speedX 0).
void stopScrollPlatforms(Game& game, bool platformsToo);
// Every player in play whose centre is left of 0 or right of 1920 is out.
void killPlayersOffScreenSides(Game& game);
void loadScreenCorners(Game& game);
void drawScreenCorners(Game& game);

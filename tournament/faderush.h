#pragma once
// FadeRush and the scrolling platforms: every platform of the map scrolls to
// the left, ever faster, wrapping round to the right edge; a player whose
// centre leaves the screen sideways is out. The scrolling story levels use
// the same group and the same shared functions:
//   setUpScrollPlatforms   at the start (speeds and starting shift);
//   scrollPlatforms        on each rule frame (shift grows, platforms move);
//   stopScrollPlatforms    when the scroll must stand still;
//   drawScreenCorners      the dark vignette over the screen's corners.

#include "engine/handles.h"

#include <vector>

struct Game;

struct ScrollPlatforms {
    // One entry per platform of the loaded map: the x speed, px/s, handed to
    // movePlatformX each frame. Sized from the map at set-up.
    std::vector<float> platformShift;
    std::vector<float> platformShiftY; // the vertical speeds set at set-up
    Sprite screenCorners;              // the top-left corner, mirrored for the others
    float fadeTimer = 0.0f;            // seconds left in the round
};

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

void runFadeRush(Game& game);
void initFadeRush(Game& game);
void loopFadeRush(Game& game);
void destroyFadeRush(Game& game);
// One rule frame once the countdown is over, end of round included.
void ruleStepFadeRush(Game& game);
// The overlay drawScene draws in mini-game 7.
void drawScreenCornerFadeRush(Game& game);

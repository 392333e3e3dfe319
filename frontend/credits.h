#pragma once
// The credits: one full-screen picture until B is pressed.

#include "engine/handles.h"

struct Game;

struct CreditsPicture {
    Sprite creditsBackground;
};

void runCredits(Game& game);
void initCredits(Game& game);
void loopCredits(Game& game);
void destroyCredits(Game& game);
void eventsCredits(Game& game);

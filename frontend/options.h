#pragma once
// The options screen.

struct Game;

struct Options {
    float masterVolume = 0.0f;
    int optionsRow = 0;
};

void runOptions(Game& game);
void eventsOptions(Game& game);

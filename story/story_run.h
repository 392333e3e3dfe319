#pragma once
// Helpers the levels of acts 2 and 3 share on top of the story frame.

struct Game;

// The level's clock starts at `seconds`, shown in the HUD's centre panel.
void startStoryClock(Game& game, float seconds);
// One rule frame of the clock; the HUD text keeps its last positive value.
void tickStoryClock(Game& game);
// The end tests and the closing steps of the frame for the level's pair;
// returns true on the frame the win dialogue opens.
bool storyLevelEnds(Game& game, int world, int level, bool lost, bool goalMet);

#pragma once
// The story level dispatcher and the frame every level is built on:
// intro dialogue, rules while no dialogue is open, "DEFAITE" or the outro,
// closing wipe, unlock of the next level, reward, back to the selection.

#include "engine/groups/story_counter.h"
#include "engine/play_frame.h"

#include <string>

struct Game;

// Runs the level of the table for (world, level) on the play frame; a pair
// the table does not fill goes back to the selection.
void runStoryLevel(Game& game, int world, int level);

// "W1L1" + suffix for world 0, level 0.
std::string storyTag(int world, int level, const char* suffix);

// Opening: the level's map and its music.
void openStoryLevel(Game& game, int theme);
// Every player in play gets the level's power.
void giveStoryPower(Game& game, int powerType);
// A level's loop entry: its intro dialogue ("W1L1Intro").
void openStoryIntro(Game& game);
int storyAliveCount(const Game& game);

// Loss first, then the win; neither once the outcome is decided.
void storyEndTests(Game& game, LevelFlags& flags, int world, int level, bool lost, bool goalMet);
// The closing wipe once the ending dialogue is closed, then the end step.
void storyClosingSteps(Game& game, LevelFlags& flags, int world, int level);
void startStoryClosing(Game& game, LevelFlags& flags);
// The covered frame: the selection's cursor, and on a win the next level
// opened, saved at once, and the reward armed.
void endStoryLevel(Game& game, LevelFlags& flags, int world, int level, bool won);
// Opens the level after (world, level), saves, places the cursor on it.
void unlockNextStoryLevel(Game& game, int world, int level);

// Tear-down: musics off, everyone alive, map freed, back to the selection.
void tearDownStoryLevel(Game& game);

void createStoryCounter(Game& game, StoryCounter& counter);
// Drawn under the scene, so the dialogue box and the wipe cover it, and right
// of the HUD's timer panel, which would hide it at (1060, 100).
void drawStoryCounter(Game& game, StoryCounter& counter, int value);
void releaseStoryCounter(StoryCounter& counter);

#pragma once
// The story level dispatcher and the frame every level is built on:
// intro dialogue, rules while no dialogue is open, "DEFAITE" or the outro,
// closing wipe, unlock of the next level, reward, back to the selection.

#include <string>

struct Game;

// The four flags of one level run.
struct LevelFlags {
    short ended = 0;    // the loss or win dialogue has been opened
    short won = 0;      // it was the win
    short closing = 0;  // the closing wipe has started
    short finished = 0; // the wipe covers the screen: the loop ends
};

void runStoryLevel(Game& game, int world, int level);

// "W1L1" + suffix for world 0, level 0.
std::string storyTag(int world, int level, const char* suffix);

// Opening: the level's map and its music.
void openStoryLevel(Game& game, int theme);
// Every player in play gets the level's power.
void giveStoryPower(Game& game, int powerType);
// Loop entry: intro dialogue, the selection's wipe released, the opening one.
void beginStoryLevelLoop(Game& game, int world, int level);
// The loop's test: the level runs (or is paused) and is not finished.
bool storyLevelRunning(const Game& game, const LevelFlags& flags);
// The rules run: in the level and no dialogue open.
bool storyRulesRun(const Game& game);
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

// One frame's shared start and end.
void storyFrameStart(Game& game);
void storyFrameEnd(Game& game);

// Tear-down: musics off, everyone alive, map freed, back to the selection.
void tearDownStoryLevel(Game& game);

#pragma once
// The one frame of tournament rounds and story levels. A mode (a PlayMode
// of engine/tables.h) gives its init, rules, drawing and destroy; the frame
// runs them in the order every round and level shares:
//
//   [start countdown clock] pads, updateFrame, rules (when open), clear,
//   [the level's map], beforeScene, drawScene (with the mode's overlay),
//   afterScene, [start countdown], [end countdown], display, events.

#include "engine/game_state.h"
#include "engine/tables.h"

#include <string>

struct Game;

// How a frame runs: rounds open behind the 4-second start countdown and
// leave their map to drawScene; levels open with their intro dialogue,
// stop their rules while a dialogue is open and draw their map themselves.
struct PlayFrameKind {
    int state = 0;
    bool startCountdown = false;
    bool introDialogue = false;
    bool rulesWaitForDialogue = false;
    bool drawsMap = false;
};

inline constexpr PlayFrameKind kRoundFrame{.state = STATE_TOURNAMENT_ROUND, .startCountdown = true};
inline constexpr PlayFrameKind kLevelFrame{.state = STATE_STORY_LEVEL,
                                           .introDialogue = true,
                                           .rulesWaitForDialogue = true,
                                           .drawsMap = true};

// Loop entry: the closing wipe that led here ends, the opening one starts,
// and dt restarts so that loading time never counts.
void beginPlayLoop(Game& game);
// The loop's test: the mode's state holds, or its pause.
bool playLoopRunning(const Game& game, const PlayFrameKind& kind);
// The start countdown is over (always, for frames without one).
bool playCountdownOver(const Game& game, const PlayFrameKind& kind);
// Whether the mode's rules run this frame.
bool playRulesOpen(const Game& game, const PlayFrameKind& kind);
// The frame's last step: events once the countdown is over and while the
// loop still runs.
void playEvents(Game& game, const PlayFrameKind& kind);
// One iteration.
void playFrame(Game& game, const PlayMode& mode, const PlayFrameKind& kind);
// [a level's intro dialogue], beginPlayLoop, then frames while the loop
// runs (and, in a level, until its end step has finished it).
void runPlayLoop(Game& game, const PlayMode& mode, const PlayFrameKind& kind);
// init, loop (the mode's own, or runPlayLoop), destroy.
void runPlayMode(Game& game, const PlayMode& mode, const PlayFrameKind& kind);

// Story levels ------------------------------------------------------------

// The four flags of one level run, cleared when its loop starts.
struct LevelEnd {
    short ended = 0;    // the loss or the win dialogue is started
    short won = 0;      // the win dialogue is started
    short closing = 0;  // the closing transition is started
    short finished = 0; // the transition covered the screen: the loop ends
};

// "W1L1Intro" for world 0, level 0 and "Intro".
std::string levelTag(int world, int level, const std::string& part);
// The level after (world, level): the next of the act, or the next act's first.
void nextLevel(int& world, int& level);
int alivePlayers(const Game& game);

// The end tests of a level in their order, once per rule step: the loss
// ("DEFAITE"), the win (its outro), the closing wipe once the ending
// dialogue is closed, then the end step (unlock, reward, cursor; the boss
// level, which has no level after it, neither unlocks nor pays).
void levelEndStep(Game& game, bool lost, bool goalMet);
// Tear-down every level shares: musics off, players alive, map freed,
// back to the story selection.
void finishLevel(Game& game);

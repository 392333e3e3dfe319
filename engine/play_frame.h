#pragma once
// The one frame of tournament rounds and story levels. A mode (a PlayMode
// of engine/tables.h) gives its init, rules, drawing and destroy; the frame
// runs them in the order every round and level shares:
//
//   [start countdown clock] pads, updateFrame, rules (when open), clear,
//   [the level's map], beforeScene, drawScene (with the mode's overlay and,
//   before the pause, the dialogue box and the wipe, its overPlayers),
//   afterScene, [start countdown], [end countdown], display, events.

#include "engine/game_state.h"
#include "engine/tables.h"

struct Game;

// How a frame runs: rounds open behind the 4-second start countdown and
// leave their map to drawScene; levels stop their rules while a dialogue
// is open and draw their map themselves.
struct PlayFrameKind {
    int state = 0;
    bool startCountdown = false;
    bool rulesWaitForDialogue = false;
    bool drawsMap = false;
};

inline constexpr PlayFrameKind kRoundFrame{.state = STATE_TOURNAMENT_ROUND, .startCountdown = true};
inline constexpr PlayFrameKind kLevelFrame{
    .state = STATE_STORY_LEVEL, .rulesWaitForDialogue = true, .drawsMap = true};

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
// The mode's loop entry, beginScreenLoop, then frames while the loop runs
// (and, in a level, until its end step has finished it).
void runPlayLoop(Game& game, const PlayMode& mode, const PlayFrameKind& kind);
// init, loop (the mode's own, or runPlayLoop), destroy.
void runPlayMode(Game& game, const PlayMode& mode, const PlayFrameKind& kind);

// The four flags of one story level's run, cleared when its loop starts.
// A round uses `finished` alone: it ended without a closing wipe.
struct LevelFlags {
    short ended = 0;    // the loss or the win dialogue has been opened
    short won = 0;      // it was the win
    short closing = 0;  // the closing wipe has started
    short finished = 0; // the wipe covers the screen: the loop ends after this frame
};

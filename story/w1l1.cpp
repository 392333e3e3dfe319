/*
 * Runs a survival round under falling spikes, on one level timer that goes on counting below zero.
 * w1l1Mode hands the callbacks to the engine: initW1L1 loads the pictures and sets up the spikes,
 * loopEntryW1L1 arms the timer, and rulesW1L1 moves the spikes and decides outro, closing and
 * result. The negative part of the timer puts the ending in order, so a win and a defeat leave
 * through the same closing steps.
 */
#include "story/w1l1.h"

#include "engine/dialogue.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/falling.h"
#include "story/story_level.h"
#include "story/story_run.h"

namespace {

constexpr int kWorld = 0;
constexpr int kLevel = 0;
constexpr float kTime = 20.0f;
constexpr FallWaveTable kWaves{{{5, 2.0f}, {5, 4.0f}, {6, 6.0f}, {6, 0.0f}, {8, 8.0f}, {8, 10.0f}}};

void loopEntryW1L1(Game& game)
{
    W1L1State& s = game.levelStates.w1l1;
    // Kept apart from the story clock, so a defeat can move this timer and leave that clock alone.
    s.levelTimer = kTime;
    s.parked = 0;
    game.fall.fallActiveCount = 0; // no spike before the first rule step
    openStoryIntro(game);
}

void drawW1L1(Game& game)
{
    game.fall.fallAnimClock += game.dt;
    drawFallingObjects(game, kSpikeFrameCount, kSpikeFrameRate);
}

} // namespace

void initW1L1(Game& game)
{
    openStoryLevel(game, THEME_ADVENTURE);
    seedRandomFromTime(game);
    loadFallFrames(game, "../Images/InGame/MiniGames/DodgeRush/pics/", kSpikeFrameCount);
    setUpFallingObjects(game, kSpikeInset);
    startStoryClock(game, kTime);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    giveStoryPower(game, POWER_DOUBLE_JUMP);
}

void rulesW1L1(Game& game)
{
    W1L1State& s = game.levelStates.w1l1;
    LevelFlags& flags = game.levelFlags;
    s.levelTimer -= game.dt;
    tickStoryClock(game);
    if (s.parked == 0) {
        applyFallWave(game, kWaves);
    }
    stepFallingObjects(game, FallRules{.parked = s.parked != 0});
    const int alive = storyAliveCount(game);
    if (alive == 0 && flags.ended == 0) {
        startDialogue("DEFAITE", game);
        flags.ended = 1;
        // Jumps to the closing threshold from wherever the timer stood: with 12 s left it becomes
        // -3.0, which parks the spikes in this same step. As -3.0 is not below -3.0, the closing
        // waits for the next step that takes time off.
        s.levelTimer = -3.0f;
    }
    if (s.levelTimer < 0.0f) {
        s.parked = 1;
        flags.won = 1;
    }
    // The ended test keeps the outro from opening twice, or on top of the defeat dialogue.
    if (s.levelTimer < -2.0f && flags.ended == 0 && alive > 0) {
        startDialogue(storyTag(kWorld, kLevel, "Outro"), game);
        flags.ended = 1;
        flags.won = 1;
    }
    if (s.levelTimer < -3.0f && flags.closing == 0) {
        startStoryClosing(game, flags);
    }
    if (flags.closing != 0 && flags.finished == 0 &&
        game.transition.transitionFrame == kLastTransitionPicture) {
        // Knocked out after the outro had opened: the screen covers a loss.
        endStoryLevel(game, flags, kWorld, kLevel, flags.won != 0 && alive > 0);
    }
}

void destroyW1L1(Game& game)
{
    releaseFallFrames(game);
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w1l1Mode()
{
    static constexpr PlayMode kMode{.init = initW1L1,
                                    .loopEntry = loopEntryW1L1,
                                    .rules = rulesW1L1,
                                    .beforeScene = drawW1L1,
                                    .destroy = destroyW1L1,
                                    .missionText = "Esquivez les piques pendant 30 secondes."};
    return kMode;
}

/*
 * Runs a survival level that joins two hazards: platforms scrolling ever faster to the left and
 * spikes falling in waves. Each rules frame ticks the clock, moves the spikes, scrolls the
 * platforms, kills whoever is off the sides, and then tests for the end. The spikes live in
 * Game.fall and the platforms in Game.scrollPlatforms, both shared with other modes, so init sets
 * them up and destroy clears what it loaded.
 */
#include "story/w3l4.h"

#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/falling.h"
#include "gameplay/scroll_platforms.h"
#include "story/story_level.h"
#include "story/story_run.h"

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 3;
constexpr float kTime = 20.0f;
constexpr int kScrollStart = -150;
constexpr int kScrollY = 100;
// Over the 20 s of play this adds 400 px/s to the speed.
constexpr float kScrollGain = -20.0f; // px/s gained every second, to the left
// Lighter than the spike rounds: the players also have to keep up.
constexpr FallWaveTable kSpikeWaves{
    {{3, 2.0f}, {3, 3.0f}, {4, 4.0f}, {4, 0.0f}, {5, 5.0f}, {5, 6.0f}}};

} // namespace

void initW3L4(Game& game)
{
    openStoryLevel(game, THEME_GLITCH);
    resetPlayersForRound(game);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    loadFallFrames(game, "../Images/InGame/MiniGames/DodgeRush/pics/", kSpikeFrameCount);
    loadScreenCorners(game);
    setUpFallingObjects(game, kSpikeInset);
    // The rules only ever add to this clock, so it has to start from 0 here.
    game.fall.fallAnimClock = 0.0f;
    game.hud.showScoreFrames = 0;
    setUpScrollPlatforms(game, kScrollStart, kScrollY);
    startStoryClock(game, kTime);
}

void rulesW3L4(Game& game)
{
    tickStoryClock(game);
    applyFallWave(game, kSpikeWaves);
    FallRules rules;
    rules.parked = game.levelFlags.ended != 0;
    stepFallingObjects(game, rules);
    // Only here, so the spikes stop turning while a dialogue or the pause is open.
    game.fall.fallAnimClock += game.dt;
    scrollPlatforms(game, kScrollGain);
    killPlayersOffScreenSides(game);
    // Counted after the spikes and the screen sides have killed, so the last death is seen in its
    // own frame, unlike in W2L3.
    const bool lost = storyAliveCount(game) == 0;
    if (storyLevelEnds(game, kWorld, kLevel, lost, game.storyRun.timeLeft < 0.0f)) {
        stopScrollPlatforms(game, true);
    }
}

void drawW3L4(Game& game)
{
    // Drawing leaves the animation clock alone; rulesW3L4 advances it.
    drawFallingObjects(game, kSpikeFrameCount, kSpikeFrameRate);
}

void destroyW3L4(Game& game)
{
    releaseFallFrames(game);
    game.fall.fallActiveCount = 0;
    game.scrollPlatforms.screenCorners.reset();
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w3l4Mode()
{
    static constexpr PlayMode kMode{.init = initW3L4,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW3L4,
                                    .beforeScene = drawW3L4,
                                    .afterScene = drawScreenCorners,
                                    .destroy = destroyW3L4,
                                    .missionText =
                                        "Sautez sur les plateformes en evitant les piques."};
    return kMode;
}

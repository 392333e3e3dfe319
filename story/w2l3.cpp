/*
 * Runs a survival level in which the players dodge falling rocks until the clock runs out. The
 * mode table at the end hands the engine its hooks: init opens the level and loads the rocks, each
 * rules frame ticks the clock, applies the wave table and moves the rocks, and destroy gives
 * everything back. The rocks live in the shared Game.fall.
 */
#include "story/w2l3.h"

#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/falling.h"
#include "story/story_level.h"
#include "story/story_run.h"

namespace {

// World and level count from 0, so 1 and 2 stand for act 2, level 3.
constexpr int kWorld = 1;
constexpr int kLevel = 2;
constexpr float kTime = 30.0f;
constexpr int kRockFrames = 8;
constexpr float kRockFrameRate = 8.0f;
constexpr sfVector2f kRockInset{100.0f, 100.0f};
constexpr FallWaveTable kRockWaves{
    {{5, 2.0f}, {5, 4.0f}, {6, 6.0f}, {6, 0.0f}, {8, 8.0f}, {8, 10.0f}}};

} // namespace

void initW2L3(Game& game)
{
    openStoryLevel(game, THEME_TIME);
    resetPlayersForRound(game);
    loadFallFrames(game, "../Images/Story/World_2/Level_3/Rocher_anim/", kRockFrames);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    setUpFallingObjects(game, kRockInset);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    startStoryClock(game, kTime);
}

void rulesW2L3(Game& game)
{
    // Taken before the rocks move: "DEFAITE" opens one frame after the last hit.
    const bool lost = storyAliveCount(game) == 0;
    tickStoryClock(game);
    applyFallWave(game, kRockWaves);
    FallRules rules;
    // Once the level has ended, the rocks are stepped as parked.
    rules.parked = game.levelFlags.ended != 0;
    stepFallingObjects(game, rules);
    storyLevelEnds(game, kWorld, kLevel, lost, game.storyRun.timeLeft < 0.0f);
}

void drawW2L3(Game& game)
{
    // Advanced in the draw step, so the rocks keep turning on frames where the rules don't run.
    game.fall.fallAnimClock += game.dt;
    drawFallingObjects(game, kRockFrames, kRockFrameRate);
}

void destroyW2L3(Game& game)
{
    releaseFallFrames(game);
    game.fall.fallActiveCount = 0;
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w2l3Mode()
{
    static constexpr PlayMode kMode{.init = initW2L3,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW2L3,
                                    .beforeScene = drawW2L3,
                                    .destroy = destroyW2L3,
                                    .missionText = "Esquivez les debris pendant 30 secondes."};
    return kMode;
}

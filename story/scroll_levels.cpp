/*
 * Runs two auto-scrolling story levels from one set of functions, with a small value table for
 * each level. The play modes bind thin wrappers that pass a level's values to the common opening
 * and rules, while the intro, the corner drawing and the tear-down are the same for both. The
 * opening must run before the rules, because it places the platforms and starts the clock that
 * they move and test every frame.
 */
#include "story/scroll_levels.h"

#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/scroll_platforms.h"
#include "story/story_level.h"
#include "story/story_run.h"

namespace {

// Counted from 0: with world 1, storyTag turns 3 into "W2L4".
constexpr int kLevel = 3;
constexpr int kStartShiftY = 100;

void initW1L4(Game& game)
{
    initScrollLevel(game, w1l4Level());
}

void initW2L4(Game& game)
{
    initScrollLevel(game, w2l4Level());
}

void rulesW1L4(Game& game)
{
    rulesScrollLevel(game, w1l4Level());
}

void rulesW2L4(Game& game)
{
    rulesScrollLevel(game, w2l4Level());
}

} // namespace

const ScrollLevel& w1l4Level()
{
    static constexpr ScrollLevel kLevelValues{
        .world = 0, .theme = THEME_ADVENTURE, .startShift = -150, .change = -20.0f, .time = 20.0f};
    return kLevelValues;
}

const ScrollLevel& w2l4Level()
{
    // In the units of ScrollLevel, the speed goes from -50 px/s to -50 - 25 x 30 = -800 px/s by
    // the end of the time.
    static constexpr ScrollLevel kLevelValues{
        .world = 1, .theme = THEME_RETRO, .startShift = -50, .change = -25.0f, .time = 30.0f};
    return kLevelValues;
}

void initScrollLevel(Game& game, const ScrollLevel& level)
{
    openStoryLevel(game, level.theme);
    resetPlayersForRound(game);
    setUpScrollPlatforms(game, level.startShift, kStartShiftY);
    startStoryClock(game, level.time);
    game.hud.showScoreFrames = 0;
    loadScreenCorners(game);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
}

void rulesScrollLevel(Game& game, const ScrollLevel& level)
{
    tickStoryClock(game);
    // No start countdown: the scroll runs from the first frame of play.
    scrollPlatforms(game, level.change);
    // Comes before the end test, so that a player put out on this frame is already missing from
    // the alive count.
    killPlayersOffScreenSides(game);
    // The time test is strict: a clock at exactly 0 still plays on.
    if (storyLevelEnds(game, level.world, kLevel, storyAliveCount(game) == 0,
                       game.storyRun.timeLeft < 0.0f)) {
        // Reached only on the frame the win dialogue opens; a defeat does not come through here.
        stopScrollPlatforms(game, true);
    }
}

void destroyScrollLevel(Game& game)
{
    // The corners and the centre panel belong to this design, and the common tear-down does not
    // touch them.
    game.scrollPlatforms.screenCorners.reset();
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w1l4Mode()
{
    static constexpr PlayMode kMode{.init = initW1L4,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW1L4,
                                    .afterScene = drawScreenCorners,
                                    .destroy = destroyScrollLevel,
                                    .missionText = "Restez sous le drone pendant 15 secondes."};
    return kMode;
}

const PlayMode& w2l4Mode()
{
    static constexpr PlayMode kMode{.init = initW2L4,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW2L4,
                                    .afterScene = drawScreenCorners,
                                    .destroy = destroyScrollLevel,
                                    .missionText =
                                        "Sautez sur les plateformes pour suivre Fostig."};
    return kMode;
}

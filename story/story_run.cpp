/*
 * Runs the countdown of timed story levels and joins the end tests to the closing steps.
 */
#include "story/story_run.h"

#include "engine/game.h"
#include "engine/hud.h"
#include "story/story_level.h"

void startStoryClock(Game& game, float seconds)
{
    game.storyRun.timeLeft = seconds;
    game.hud.showCentrePanel = 1;
    setHudTimerText(game, seconds);
}

void tickStoryClock(Game& game)
{
    StoryRun& run = game.storyRun;
    run.timeLeft -= game.dt;
    // The time goes on below 0, which levels test for, while the panel keeps its last positive
    // value.
    if (run.timeLeft > 0.0f) {
        setHudTimerText(game, run.timeLeft);
    }
}

bool storyLevelEnds(Game& game, int world, int level, bool lost, bool goalMet)
{
    LevelFlags& flags = game.levelFlags;
    // Read before the tests, so the result is true just on the frame that records the win.
    const bool wonBefore = flags.won != 0;
    storyEndTests(game, flags, world, level, lost, goalMet);
    storyClosingSteps(game, flags, world, level);
    return !wonBefore && flags.won != 0;
}

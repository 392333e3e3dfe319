#include "fixture.h"

#include <gtest/gtest.h>

TEST(Transition, PictureIndexFollowsTheTimerAndStopsAtTheLast)
{
    struct Case {
        float timer;
        short frame;
    };
    const Case cases[] = {
        {0.0f, 0}, {0.5f / 13.0f * 1.01f, 1}, {0.46f, 11}, {0.4616f, 12}, {0.5f, 12}, {9.0f, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transitionFrameAt(c.timer), c.frame) << c.timer;
    }
}

TEST(Transition, EndingIsHarmlessWhenNothingRuns)
{
    auto game = makeScriptedGame(false);
    endTransition(*game);
    endTransition(*game);
    EXPECT_EQ(game->transition.transitionActive, 0);
    drawTransition(*game); // no window, no transition: must not touch either
    EXPECT_EQ(game->transition.transitionActive, 0);
}

TEST(Transition, OpeningEndsItselfAfterHalfASecondEvenOnALongFrame)
{
    auto game = makeScriptedGame(true);
    startTransition(*game, TRANSITION_OPENING);
    game->dt = 0.3f;
    drawTransition(*game);
    EXPECT_EQ(game->transition.transitionActive, 1);
    game->dt = 5.0f; // one very long frame
    drawTransition(*game);
    EXPECT_EQ(game->transition.transitionActive, 0);
    EXPECT_EQ(game->transition.transitionFrame, 0) << "the next transition starts afresh";

    // A closing one is not ended by time: after a long frame it holds the
    // last of its 13 pictures, never one past it.
    startTransition(*game, TRANSITION_CLOSING);
    game->dt = 5.0f;
    drawTransition(*game);
    EXPECT_EQ(game->transition.transitionFrame, 0);
    drawTransition(*game);
    EXPECT_EQ(game->transition.transitionFrame, kLastTransitionPicture);
    drawTransition(*game);
    EXPECT_EQ(game->transition.transitionFrame, kLastTransitionPicture);
    EXPECT_EQ(game->transition.transitionActive, 1);
}

TEST(Transition, ClosingCoversTheScreenThenWritesTheState)
{
    auto game = makeScriptedGame(true);
    game->state = STATE_CREDITS;
    const long before = game->platform.frameNumber;
    runClosingSequence(*game, STATE_MENU, false);
    EXPECT_EQ(game->state, STATE_MENU);
    EXPECT_EQ(game->transition.transitionFrame, kLastTransitionPicture);
    EXPECT_EQ(game->transition.transitionActive, 1) << "the screen stays covered";
    // The first closing frame lasts 0 s (the clock was just restarted); at
    // 1/120 s a frame, index 12 is first drawn once 12/13 of 0.5 s have passed.
    EXPECT_EQ(game->platform.frameNumber - before, 58);

    // Repeated screen changes reuse the same pictures.
    const sfTexture* first = game->transition.transitionPictures.texture.get();
    for (int i = 0; i < 3; ++i) {
        openScreen(*game);
        runClosingSequence(*game, STATE_MENU, false);
    }
    EXPECT_EQ(game->transition.transitionPictures.texture.get(), first);
}

// The zooming digits of the start and end countdowns.
#include "fixture.h"

#include "engine/countdown.h"
#include "engine/game.h"
#include "engine/play_frame.h"
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr float kStep = static_cast<float>(kScriptedStep);
constexpr float kNear = 0.01f;

// What one digit did over a countdown: when it first showed and how big,
// how big it got and when, and how it ended.
struct DigitTrace {
    float enteredAt = -1.0f;
    float enteredScale = 0.0f;
    float peak = 0.0f;
    float peakAt = 0.0f;
    float minScale = 0.0f;
};

// Runs one countdown frame by frame as the mini-game loops drive it.
std::vector<DigitTrace> trace(Game& game, float& clock, float limit, int first, int count,
                              const std::function<void(Game&)>& draw)
{
    std::vector<DigitTrace> traces(static_cast<std::size_t>(count));
    game.dt = kStep;
    while (clock <= limit) {
        clock += game.dt;
        if (clock > limit) {
            break;
        }
        draw(game);
        for (int i = 0; i < count; ++i) {
            DigitTrace& t = traces[static_cast<std::size_t>(i)];
            const sfVector2f s = game.countdown.digitScale[static_cast<std::size_t>(first + i)];
            EXPECT_EQ(s.x, s.y);
            if (t.enteredAt < 0.0f && s.x > 0.0f) {
                t.enteredAt = clock;
                t.enteredScale = s.x;
            }
            if (s.x > t.peak) {
                t.peak = s.x;
                t.peakAt = clock;
            }
            t.minScale = std::min(t.minScale, s.x);
        }
    }
    return traces;
}

} // namespace

TEST(Countdown, StartDigitsThreeTwoOneOverFourSeconds)
{
    auto game = makeScriptedGame(false);
    // Two rounds in a row: each init starts the digits and the clock afresh.
    for (int round = 0; round < 2; ++round) {
        initStartCountdown(*game);
        const Countdown& c = game->countdown;
        ASSERT_EQ(c.startDigitCount, 3);
        EXPECT_EQ(c.startElapsed, 0.0f);
        const auto t = trace(*game, game->countdown.startElapsed, 4.0f, 0, 3, drawStartCountdown);
        // "3" grows from nothing, full at 2 s.
        EXPECT_NEAR(t[0].enteredAt, 0.0f, kNear);
        EXPECT_NEAR(t[0].peak, 1.0f, kNear);
        EXPECT_NEAR(t[0].peakAt, 2.0f, kNear);
        // "2" comes in at two thirds when "3" is full, and is full at 3 s.
        EXPECT_NEAR(t[1].enteredAt, 2.0f, kNear);
        EXPECT_NEAR(t[1].enteredScale, 2.0f / 3.0f, kNear);
        EXPECT_NEAR(t[1].peakAt, 3.0f, kNear);
        EXPECT_NEAR(t[1].peak, 1.0f, kNear);
        // "1" comes in at three quarters, full at 4 s, and never shrinks.
        EXPECT_NEAR(t[2].enteredAt, 3.0f, kNear);
        EXPECT_NEAR(t[2].enteredScale, 0.75f, kNear);
        EXPECT_NEAR(t[2].peak, 1.0f, kNear);
        EXPECT_NEAR(t[2].peakAt, 4.0f, kNear);
        EXPECT_EQ(c.digitColour[2].a, 255);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t[static_cast<std::size_t>(i)].minScale, 0.0f)
                << "digit " << i << " mirrored";
        }
        // The two that shrank are gone, not flipped; they leave at about 243.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.digitScale[static_cast<std::size_t>(i)].x, 0.0f);
            EXPECT_NEAR(c.digitColour[static_cast<std::size_t>(i)].a, 243, 2);
            EXPECT_EQ(c.digitDone[static_cast<std::size_t>(i)], 1);
        }
    }
}

TEST(Countdown, EndDigitsOnePerSecond)
{
    auto game = makeScriptedGame(false);
    initEndCountdown(*game);
    ASSERT_EQ(game->countdown.endDigitCount, 5);
    const auto t =
        trace(*game, game->countdown.endElapsed, 5.0f, kFirstEndDigit, 5, drawEndCountdown);
    for (int i = 0; i < 5; ++i) {
        const DigitTrace& d = t[static_cast<std::size_t>(i)];
        const auto f = static_cast<float>(i);
        EXPECT_NEAR(d.enteredAt, f, kNear) << "digit " << i;
        if (i > 0) {
            EXPECT_NEAR(d.enteredScale, f / (f + 1.0f), kNear) << "digit " << i;
        }
        EXPECT_NEAR(d.peakAt, f + 1.0f, kNear) << "digit " << i;
        EXPECT_NEAR(d.peak, 1.0f, kNear) << "digit " << i;
        EXPECT_GE(d.minScale, 0.0f) << "digit " << i;
    }
    // The start digits are left alone.
    for (int i = 0; i < kStartDigitCount; ++i) {
        EXPECT_EQ(game->countdown.digitScale[static_cast<std::size_t>(i)].x, 0.0f);
    }
}

TEST(Countdown, ShrinkingDigitStopsAtNothing)
{
    // A slow frame takes the scale and the alpha below 0 in one go.
    struct Case {
        float dt;
        float scaleAfter;
        int alphaAfter;
    };
    const Case cases[] = {
        {1.0f / 120.0f, 1.0f - 10.0f / 120.0f, 254},
        {0.3f, 0.0f, 195}, // 1 - 3 would show the digit mirrored
        {2.0f, 0.0f, 0},   // 255 - 400 would wrap round to a visible digit
    };
    for (const Case& k : cases) {
        auto game = makeScriptedGame(false);
        initStartCountdown(*game);
        Countdown& c = game->countdown;
        c.digitScale[0] = sfVector2f{1.0f, 1.0f};
        c.digitDone[0] = 1;
        c.startElapsed = 2.1f;
        game->dt = k.dt;
        drawStartCountdown(*game);
        EXPECT_FLOAT_EQ(c.digitScale[0].x, k.scaleAfter) << "dt " << k.dt;
        EXPECT_FLOAT_EQ(c.digitScale[0].y, k.scaleAfter) << "dt " << k.dt;
        EXPECT_EQ(c.digitColour[0].a, k.alphaAfter) << "dt " << k.dt;
        // Once at 0 it stays there on the next frames.
        drawStartCountdown(*game);
        if (k.scaleAfter == 0.0f) {
            EXPECT_EQ(c.digitScale[0].x, 0.0f);
        }
    }
}

TEST(Countdown, FiveSecondRoundRunsBothAtOnce)
{
    // The round's time is already 5 s while the start digits run, so the
    // end digits start with them and stand at "2fin" when play begins. The
    // round runs on the real play frame, with a mode that only counts down.
    auto game = makeScriptedGame(true);
    fillTables(*game);
    game->state = STATE_TOURNAMENT_ROUND;
    game->nbPlayers = 1;
    initStartCountdown(*game);
    initEndCountdown(*game);
    Countdown& c = game->countdown;
    game->collect.roundTimer = 5.0f;
    PlayMode mode;
    mode.rules = [](Game& g) { g.collect.roundTimer -= g.dt; };
    mode.timeLeft = [](const Game& g) { return g.collect.roundTimer; };
    game->dt = kStep;
    int frames = 0;
    float twoFinPeak = 0.0f;
    while (c.startElapsed < 4.0f && frames < 1000) {
        playFrame(*game, mode, kRoundFrame);
        twoFinPeak = std::max(twoFinPeak, c.digitScale[kFirstEndDigit + 3].x);
        ++frames;
    }
    EXPECT_NEAR(frames, 480, 1);
    EXPECT_NEAR(game->collect.roundTimer, 5.0f, kStep + 1e-4f) << "no rule ran before the end";
    EXPECT_NEAR(c.digitScale[2].x, 1.0f, kNear) << "\"1\" is full";
    EXPECT_NEAR(twoFinPeak, 1.0f, kNear) << "\"2fin\" is full";
    EXPECT_LE(c.digitScale[kFirstEndDigit + 4].x, 0.8f + kNear) << "\"1fin\" at most coming in";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.digitScale[static_cast<std::size_t>(kFirstEndDigit + i)].x, 0.0f);
    }
    destroyCountdowns(*game);
}

TEST(Countdown, DestroyReleasesBothSets)
{
    auto game = makeScriptedGame(false);
    initStartCountdown(*game);
    initEndCountdown(*game);
    destroyCountdowns(*game);
    for (const Sprite& s : game->countdown.startDigits) {
        EXPECT_FALSE(s);
    }
    for (const Sprite& s : game->countdown.endDigits) {
        EXPECT_FALSE(s);
    }
    game->dt = kStep;
    game->countdown.startElapsed = 1.0f;
    drawStartCountdown(*game); // nothing left to draw: no crash
}

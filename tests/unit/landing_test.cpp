// Landing on the maps the game ships: the sweep under long frames, the
// hub's one-way platforms with the stick down, and the jumps a landing gives.
#include "fixture.h"

#include "engine/input.h"
#include "engine/map.h"
#include "engine/update.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 1.0f / 120.0f;

// The retro map's two fixed rows that overlap at x 224..352: the medium row
// with its top at y 540, the small one below it with its top at y 720.
constexpr float kColumnX = 300.0f;
constexpr float kUpperTop = 540.0f;
constexpr float kLowerTop = 720.0f;

std::unique_ptr<Game> onTheRetroMap()
{
    auto game = makeScriptedGame(false);
    game->state = STATE_TOURNAMENT_ROUND;
    game->nbPlayers = 1;
    game->gravity = 1750.0f;
    game->platform.pads[0].connected = true;
    testing::internal::CaptureStdout();
    loadMap(*game, THEME_RETRO);
    testing::internal::GetCapturedStdout();
    return game;
}

// Frames of play without the stick: gravity, then the sweep and the move.
void fall(Game& game, int frames)
{
    game.dt = kStep;
    for (int f = 0; f < frames; ++f) {
        updateGravity(game);
        updatePlayersPhysics(game);
    }
}

} // namespace

TEST(Landing, TheFirstBlockBelowStopsAFallWhateverTheFrameLength)
{
    struct Case {
        float dt, vy;
        const char* what;
    };
    const Case cases[] = {
        {kStep, 300.0f, "an ordinary frame"},
        {0.25f, 1200.0f, "the fall ends inside the lower row"},
        {0.5f, 800.0f, "the fall ends past both rows"},
        {2.0f, 600.0f, "the fall ends off the screen"},
    };
    for (const Case& c : cases) {
        auto game = onTheRetroMap();
        ASSERT_EQ(isSolidAt(*game, kColumnX, kUpperTop + 1.0f), 1);
        ASSERT_EQ(isSolidAt(*game, kColumnX, kLowerTop + 1.0f), 1);
        Player& p = game->players[0];
        p.x = kColumnX;
        p.y = 380.0f; // feet at 430, above both rows
        p.vy = c.vy;
        game->dt = c.dt;
        updatePlayersPhysics(*game);
        fall(*game, 240);
        EXPECT_EQ(p.vy, 0.0f) << c.what;
        EXPECT_NEAR(p.y + 50.0f, kUpperTop, 1.0f) << c.what << ": on the upper row";
        EXPECT_EQ(p.jumpsLeft, 1) << c.what;
    }
}

TEST(Landing, AStandingPlayerJumpsOnceOrTwiceByHisPower)
{
    struct Case {
        short doubleJumpOn;
        int jumps;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}}) {
        auto game = onTheRetroMap();
        Player& p = game->players[0];
        p.x = kColumnX;
        p.y = 470.0f;
        p.doubleJumpOn = c.doubleJumpOn;
        fall(*game, 120);
        ASSERT_EQ(p.vy, 0.0f);
        ASSERT_EQ(p.jumpsLeft, c.jumps);
        int jumped = 0;
        for (int press = 0; press < 3; ++press) {
            const float before = p.y;
            eventsPlay(*game, PadEvent{.pad = 0, .button = PadButton::A});
            if (p.vy == -1000.0f && p.y < before) {
                ++jumped;
            }
            fall(*game, 12); // a tenth of a second up in the air
        }
        EXPECT_EQ(jumped, c.jumps) << "double jump " << c.doubleJumpOn;
        EXPECT_EQ(p.jumpsLeft, 0);
        EXPECT_EQ(p.wingsAnimOn, c.doubleJumpOn) << "the wings flap on the last jump of two";
    }
}

TEST(Landing, TheStickDownDropsThroughAHubPlatform)
{
    struct Case {
        float stickY;
        bool drops;
    };
    const Case cases[] = {{100.0f, true}, {99.0f, true}, {98.9f, false}, {0.0f, false}};
    for (const Case& c : cases) {
        auto game = makeScriptedGame(false);
        game->state = STATE_MENU;
        game->nbPlayers = 1;
        game->gravity = 1750.0f;
        game->platform.pads[0].connected = true;
        game->platform.pads[0].axes[1] = c.stickY;
        Player& p = game->players[0];
        p.width = 100.0f;
        p.height = 140.0f;
        p.x = 1500.0f;        // over the middle platform
        p.y = 735.0f - 70.0f; // feet in its window
        game->dt = kStep;
        for (int f = 0; f < 240; ++f) {
            movePlayerWithStick(*game, 0);
            updatePlayersPhysics(*game);
            updateHubGravity(*game);
        }
        EXPECT_EQ(p.vy, 0.0f) << "stick " << c.stickY;
        if (c.drops) {
            EXPECT_FLOAT_EQ(p.y, 940.0f) << "stick " << c.stickY << ": down to the floor";
        } else {
            EXPECT_GE(p.y + 70.0f, 730.0f) << "stick " << c.stickY;
            EXPECT_LE(p.y + 70.0f, 740.0f) << "stick " << c.stickY << ": still on the platform";
        }
    }
}

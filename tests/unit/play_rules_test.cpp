// Rules of play: punches, guard, powers and the landing sweep.
#include "fixture.h"

#include "engine/input.h"
#include "engine/powers.h"
#include "engine/update.h"

#include <gtest/gtest.h>

namespace {

// Common start of these tests: a round with two players and no window. Speed is set for every
// player because the power tests compare it with multiples of kBaseSpeed.
std::unique_ptr<Game> twoPlayers()
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 2;
    game->state = STATE_TOURNAMENT_ROUND;
    for (Player& p : game->players) {
        p.speed = kBaseSpeed;
        p.powerReady = 1;
    }
    return game;
}

} // namespace

TEST(Punch, KnockBackByDistanceAndSide)
{
    struct Case {
        float puncherX, victimX, victimY;
        int facingRight;
        short victimShield, victimGuard;
        float knockX, knockY;
    };
    // The push is 2000 less 10 for each pixel between the two: 60 px gives 1400, 99 px gives 1010.
    // At 100 px that would still be 1000, but the reach ends there and the push is 0. The sign
    // points away from the puncher, and -500 is upwards, since y grows downwards.
    const Case cases[] = {
        {500, 560, 300, 1, 0, 0, 2000 - 600, -500}, // in front, facing him
        {500, 599, 300, 1, 0, 0, 1010, -500},       // edge of reach still pushes
        {500, 600, 300, 1, 0, 0, 0, 0},             // out of reach
        {500, 440, 300, 0, 0, 0, -(2000 - 600), -500},
        {500, 560, 300, 0, 0, 0, 0, 0},        // behind the puncher
        {500, 500, 300, 0, 0, 0, -2000, -500}, // same x: only facing left hits
        {500, 500, 300, 1, 0, 0, 0, 0},
        {500, 560, 400, 1, 0, 0, 0, 0}, // too far below
        {500, 560, 300, 1, 1, 0, 0, 0}, // shield
        {500, 560, 300, 1, 0, 1, 0, 0}, // guarding
    };
    for (const Case& c : cases) {
        auto game = twoPlayers();
        Player& a = game->players[0];
        Player& b = game->players[1];
        a.x = c.puncherX;
        a.y = 300;
        a.facingRight = c.facingRight;
        b.x = c.victimX;
        b.y = c.victimY;
        b.shieldOn = c.victimShield;
        b.guardState = c.victimGuard;
        applyPunchKnockback(*game, 0);
        EXPECT_FLOAT_EQ(b.knockX, c.knockX) << c.victimX << " facing " << c.facingRight;
        EXPECT_FLOAT_EQ(b.knockY, c.knockY) << c.victimX;
        EXPECT_EQ(a.knockX, 0.0f) << "the puncher is never pushed";
    }
}

TEST(Guard, LastsThreeSecondsThenRests)
{
    auto game = twoPlayers();
    game->platform.pads[0].connected = true;
    game->platform.pads[0].axes[2] = 100.0f; // LT held
    Player& p = game->players[0];
    // 0.5 is exact in binary, so the steps add up without rounding: five reach 2.5 s with the
    // guard still up, the sixth reaches 3.0 s exactly.
    game->dt = 0.5f;
    for (int i = 0; i < 5; ++i) {
        updateGuard(*game, 0);
        EXPECT_EQ(p.guardState, 1) << "frame " << i;
    }
    updateGuard(*game, 0); // reaches exactly 3.0 s
    EXPECT_EQ(p.guardState, 2) << "exactly three seconds tire the guard";
    EXPECT_EQ(p.animState, 3);
    // Still held: no guard until the time has drained back to zero.
    int rested = 0;
    for (int i = 0; i < 10 && p.guardState != 1; ++i) {
        updateGuard(*game, 0);
        ++rested;
    }
    // Six steps of 0.5 s are the 3.0 s just used up, so the rest lasts at least as long as the
    // guard did.
    EXPECT_GE(rested, 6);
    EXPECT_EQ(p.guardState, 1);

    game->platform.pads[0].axes[2] = 10.0f; // inside the dead zone
    updateGuard(*game, 0);
    EXPECT_EQ(p.guardState, 0);
}

TEST(Powers, DurationsStackingAndEnds)
{
    auto game = twoPlayers();
    Player& p = game->players[0];
    usePower(*game, 0, POWER_SPRINT);
    usePower(*game, 0, POWER_SPRINT);
    // Speed stacks but time does not: two uses give four times the base speed, while the timer
    // reads 10 s and not 20 s. One end then undoes both.
    EXPECT_FLOAT_EQ(p.speed, 4 * kBaseSpeed);
    EXPECT_FLOAT_EQ(p.powerTimer, 10.0f);
    game->dt = 10.0f; // the timer lands exactly on 0: the power ends
    updatePowers(*game);
    EXPECT_FLOAT_EQ(p.speed, kBaseSpeed);
    EXPECT_EQ(p.sprintOn, 0);

    usePower(*game, 0, POWER_SHIELD);
    EXPECT_EQ(p.shieldOn, 1);
    EXPECT_FLOAT_EQ(p.powerTimer, 5.0f);
    game->dt = 4.0f;
    updatePowers(*game);
    EXPECT_EQ(p.shieldOn, 1);
    // 1.0 s is left after the 4.0 s step, so this one goes past 0 instead of landing on it as the
    // sprint did; the power must end in both cases.
    game->dt = 1.5f;
    updatePowers(*game);
    EXPECT_EQ(p.shieldOn, 0) << "the shield ends after its five seconds";

    p.jumpsLeft = 0;
    usePower(*game, 0, POWER_DOUBLE_JUMP);
    EXPECT_EQ(p.jumpsLeft, 1) << "one jump at once, even in the air";
    EXPECT_EQ(p.doubleJumpOn, 1);

    p.dead = 1;
    usePower(*game, 0, POWER_SHIELD);
    EXPECT_EQ(p.shieldOn, 0) << "the dead use no power";
}

// The shockwave has no time of its own: used while another power runs, by
// itself or drawn by the surprise, it ends that power at the next step.
TEST(Powers, AShockwaveEndsThePowerThatRuns)
{
    struct Case {
        int running;
        int then;
    };
    const Case cases[] = {{POWER_SPRINT, POWER_SHOCKWAVE},
                          {POWER_SHIELD, POWER_SHOCKWAVE},
                          {POWER_DOUBLE_JUMP, POWER_SHOCKWAVE},
                          {POWER_SPRINT, POWER_SURPRISE}};
    for (const Case& c : cases) {
        auto game = twoPlayers();
        Player& p = game->players[0];
        bool shockwave = false;
        // The surprise draws its power: use it until it draws the shockwave.
        for (int tries = 0; tries < 100 && !shockwave; ++tries) {
            // Started again on each try, because a surprise may have drawn another power in the
            // meantime. Clearing the flag next ties a 1 to the use of c.then alone.
            usePower(*game, 0, c.running);
            p.shockwaveAnimOn = 0;
            usePower(*game, 0, c.then);
            shockwave = p.shockwaveAnimOn == 1;
        }
        ASSERT_TRUE(shockwave) << c.running;
        EXPECT_FLOAT_EQ(p.powerTimer, 0.0f) << c.running;
        EXPECT_FLOAT_EQ(p.powerDuration, 0.0f) << c.running;
        game->dt = 1.0f / 120.0f;
        // The timer is already 0, so one short step is enough to end the power. The speed must
        // return to the base even when several tries have stacked the sprint.
        updatePowers(*game);
        EXPECT_FLOAT_EQ(p.speed, kBaseSpeed) << c.running;
        EXPECT_EQ(p.sprintOn, 0) << c.running;
        EXPECT_EQ(p.shieldOn, 0) << c.running;
        EXPECT_EQ(p.doubleJumpOn, 0) << c.running;
    }
}

TEST(Powers, ShockwaveReachAndSurpriseBookkeeping)
{
    struct Case {
        float otherX;
        float knockX;
    };
    // The push is 5000 less the distance: 499 px gives 4501 to either side, and 500 px is out of
    // reach. At the same x the other player goes left at the full 5000.
    for (const Case c : {Case{1499, 4501}, Case{1500, 0}, Case{501, -4501}, Case{1000, -5000}}) {
        auto game = twoPlayers();
        game->players[0].x = 1000;
        game->players[1].x = c.otherX;
        game->players[1].y = -5000; // far above: only x counts
        activateShockwave(*game, 0);
        EXPECT_FLOAT_EQ(game->players[1].knockX, c.knockX) << c.otherX;
    }
    auto game = twoPlayers();
    for (int i = 0; i < 20; ++i) {
        usePower(*game, 0, POWER_SURPRISE);
    }
    EXPECT_EQ(game->progressFlags.powerUsed[POWER_SURPRISE], 1);
    EXPECT_EQ(game->progressFlags.powerUsed[POWER_SHIELD] +
                  game->progressFlags.powerUsed[POWER_SPRINT] +
                  game->progressFlags.powerUsed[POWER_DOUBLE_JUMP] +
                  game->progressFlags.powerUsed[POWER_SHOCKWAVE],
              0)
        << "a surprise counts as itself, never as the power it drew";
}

TEST(Physics, KnockBackDecaysAndStops)
{
    auto game = twoPlayers();
    game->state = STATE_MENU; // no map needed
    Player& p = game->players[0];
    p.knockX = 2000.0f;
    game->dt = 1.0f / 120.0f;
    int frames = 0;
    // Only an exact 0 ends the loop before its limit, so the decay has to stop at 0 and not merely
    // approach it. The bounds below put that at about one second of play.
    while (p.knockX != 0.0f && frames < 1000) {
        updatePlayersPhysics(*game);
        ++frames;
    }
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 140);
    EXPECT_EQ(p.knockX, 0.0f);
}

TEST(Physics, AVeryLongFrameEndsWithoutAMap)
{
    auto game = twoPlayers();
    Player& p = game->players[0];
    p.y = 400.0f;
    // The fall asked for is 1e9 times 1000, or 1e12 pixels in one frame, which a sweep going pixel
    // by pixel could not finish in useful time.
    p.vy = 1.0e9f;
    game->dt = 1000.0f;
    updatePlayersPhysics(*game); // the sweep stays bounded
    EXPECT_GT(p.y, 1.0e9f);
    // This call, not the physics step, brings the player back, so y is still far below until here.
    updateGravity(*game);
    EXPECT_FLOAT_EQ(p.y, 500.0f) << "a player past the bottom comes back";
    EXPECT_EQ(p.jumpsLeft, 1);
}

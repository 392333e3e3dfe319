// ColorRush: the in-zone test, captures by a player alone in the zone, the
// contested zone, the wandering box and the corner jump, and who wins when
// the time runs out.
#include "fixture.h"

#include "gameplay/drone_zone.h"
#include "tournament/colorrush.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 120.0f;

std::unique_ptr<Game> colorGame(int players, bool withWindow = false)
{
    auto game = makeScriptedGame(withWindow);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = MINI_GAME_COLOR_RUSH;
    game->dt = kStep;
    startDroneZone(*game);
    game->drone.changeTimer = 100.0f; // no random turn unless a test wants one
    game->drone.hudTimer = 30.0f;
    for (int i = 0; i < players; ++i) {
        Player& p = game->players[static_cast<std::size_t>(i)];
        p.width = 41.5f;
        p.height = 108.25f;
        p.x = 100.0f + 60.0f * static_cast<float>(i); // outside the zone's reach
        p.y = 900.0f;
    }
    return game;
}

// Puts player i in the middle of the zone.
void intoZone(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    p.x = game.drone.zonePos.x + 50.0f;
    p.y = game.drone.zonePos.y + 100.0f;
}

// Frames of the zone with the players of `inside` kept where the zone now
// is, the others well away from it. The capturer of the last frame, or -1.
int holdInZone(Game& game, const std::vector<int>& inside, int frames)
{
    int captured = -1;
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < game.nbPlayers; ++i) {
            Player& p = game.players[static_cast<std::size_t>(i)];
            p.x = 100.0f + 60.0f * static_cast<float>(i);
            p.y = 900.0f;
        }
        for (int i : inside) {
            intoZone(game, i);
        }
        captured = updateDroneZone(game, false);
    }
    return captured;
}

} // namespace

TEST(ColorRushZone, TouchingEdgesCountAsInside)
{
    struct Case {
        float x, y;
        bool inside;
    };
    // Zone (960, 540) 100 x 200; a player is 41.5 x 108.25 around his centre.
    const float hw = 41.5f / 2.0f;
    const float hh = 108.25f / 2.0f;
    const std::vector<Case> cases = {
        {1010.0f, 640.0f, true},
        {960.0f - hw, 640.0f, true}, // right edge on the zone's left side
        {960.0f - hw - 0.5f, 640.0f, false},
        {1060.0f + hw, 640.0f, true}, // left edge on the zone's right side
        {1060.0f + hw + 0.5f, 640.0f, false},
        {1010.0f, 540.0f - hh, true}, // feet on the top edge
        {1010.0f, 540.0f - hh - 0.5f, false},
        {1010.0f, 740.0f + hh, true}, // head on the bottom edge
        {1010.0f, 740.0f + hh + 0.5f, false},
    };
    auto game = colorGame(1);
    for (const Case& c : cases) {
        Player& p = game->players[0];
        p.x = c.x;
        p.y = c.y;
        EXPECT_EQ(isPlayerInZoneColorRush(p, game->drone), c.inside ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST(ColorRushZone, TwoPlayersContestTheZoneAndNeitherGaugeGrows)
{
    auto game = colorGame(2);
    holdInZone(*game, {0, 1}, 60);
    EXPECT_EQ(game->drone.zoneState, ZONE_CONTESTED);
    EXPECT_EQ(game->drone.capturing, 0);
    EXPECT_FLOAT_EQ(game->drone.captureTimers[0], 0.0f);
    EXPECT_FLOAT_EQ(game->drone.captureTimers[1], 0.0f);

    // Nobody inside: free again.
    holdInZone(*game, {}, 1);
    EXPECT_EQ(game->drone.zoneState, ZONE_FREE);
}

TEST(ColorRushZone, TimeAloneAddsUpAcrossVisitsToACapture)
{
    auto game = colorGame(2);
    holdInZone(*game, {0}, 120); // 1 s alone
    EXPECT_EQ(game->drone.zoneState, ZONE_TAKEN);
    EXPECT_EQ(game->drone.capturing, 1);
    EXPECT_NEAR(game->drone.captureTimers[0], 1.0f, 0.001f);
    holdInZone(*game, {}, 60); // away for a while: the gauge keeps its level
    EXPECT_NEAR(game->drone.captureTimers[0], 1.0f, 0.001f);
    holdInZone(*game, {0, 1}, 30); // contested: no time for anyone
    EXPECT_NEAR(game->drone.captureTimers[0], 1.0f, 0.001f);

    // Half a second more alone captures it, in the frame the total reaches 1.5 s.
    int captured = -1;
    int frames = 0;
    while (captured < 0 && frames < 200) {
        captured = holdInZone(*game, {0}, 1);
        ++frames;
    }
    EXPECT_EQ(captured, 0);
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_FLOAT_EQ(game->drone.zonePoints[0], 1.0f);
    EXPECT_FLOAT_EQ(game->drone.captureTimers[0], 0.0f);
    EXPECT_FLOAT_EQ(game->drone.zonePoints[1], 0.0f);
}

TEST(ColorRushZone, ACaptureJumpsToACornerWithTheDroneAboveIt)
{
    // Corner, heading, and where the next bounce sends the zone.
    auto game = colorGame(1);
    std::set<int> corners;
    for (int k = 0; k < 40; ++k) {
        game->drone.zonePos = sfVector2f{700.0f, 200.0f};
        moveDroneToCornerColorRush(*game);
        const int c = game->drone.cornerIndex;
        corners.insert(c);
        const sfVector2f corner = game->drone.zoneCorners[static_cast<std::size_t>(c)];
        EXPECT_FLOAT_EQ(game->drone.zonePos.x, corner.x);
        EXPECT_FLOAT_EQ(game->drone.zonePos.y, corner.y);
        EXPECT_FLOAT_EQ(game->drone.dronePos.x, corner.x - 135.0f);
        EXPECT_FLOAT_EQ(game->drone.dronePos.y, corner.y - 180.0f);
        const std::array<int, 4> heading = {1, 3, 2, 0};
        EXPECT_EQ(game->drone.droneDirection, heading[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(corners.size(), 4u);

    // Shared captures, as the story levels count them, go to entry 0.
    auto shared = colorGame(2);
    for (int f = 0; f < 181; ++f) {
        intoZone(*shared, 1);
        updateDroneZone(*shared, true);
    }
    EXPECT_FLOAT_EQ(shared->drone.zonePoints[0], 1.0f);
    EXPECT_FLOAT_EQ(shared->drone.zonePoints[1], 0.0f);
}

TEST(ColorRushZone, TheZoneWandersInsideItsBox)
{
    auto game = colorGame(1);
    game->drone.droneDirection = 3; // down: the first step turns it up
    updateDroneZone(*game, false);
    EXPECT_EQ(game->drone.droneDirection, 2);

    game->drone.zonePos = sfVector2f{900.0f, 240.0f};
    game->drone.changeTimer = 2.0f;
    for (int f = 0; f < 120 * 60; ++f) {
        updateDroneZone(*game, false);
        const sfVector2f z = game->drone.zonePos;
        ASSERT_GE(z.x, 400.0f - 2.0f) << f;
        ASSERT_LE(z.x, 1420.0f + 2.0f) << f;
        ASSERT_GE(z.y, -2.0f) << f;
        ASSERT_LE(z.y, 480.0f + 2.0f) << f;
    }
    // From a corner outside the box it drifts back in.
    game->drone.zonePos = sfVector2f{1500.0f, 800.0f};
    game->drone.droneDirection = 0;
    game->drone.changeTimer = 100.0f;
    game->drone.directionTimer = 0.0f;
    for (int f = 0; f < 120 * 6; ++f) {
        updateDroneZone(*game, false);
    }
    EXPECT_LE(game->drone.zonePos.x + 100.0f, 1520.0f + 2.0f);
    EXPECT_LE(game->drone.zonePos.y + 200.0f, 680.0f + 2.0f);
}

TEST(ColorRushEnd, TheStrictTopOfTheCapturesWinsAtTheTimeOut)
{
    struct Case {
        std::vector<float> points;
        int winner;
    };
    const std::vector<Case> cases = {
        {{2, 1}, 0},     {{1, 1}, -1},      {{0, 0}, -1},       {{0, 3, 1}, 1},
        {{3, 3, 1}, -1}, {{0, 0, 0, 1}, 3}, {{4, 1, 4, 2}, -1},
    };
    for (const Case& c : cases) {
        auto game = colorGame(static_cast<int>(c.points.size()), true);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            game->drone.zonePoints[i] = c.points[i];
        }
        EXPECT_EQ(zoneWinnerColorRush(*game), c.winner) << ::testing::PrintToString(c.points);

        game->drone.hudTimer = 0.005f;
        rulesColorRush(*game);
        EXPECT_EQ(game->state, STATE_BREAK);
        std::array<int, 4> scores{};
        if (c.winner >= 0) {
            scores[static_cast<std::size_t>(c.winner)] = 1;
        }
        EXPECT_EQ(game->tournament.tournamentScores, scores);
    }
}

TEST(ColorRushEnd, TheRoundRunsOnWhileTimeIsLeft)
{
    auto game = colorGame(2, true);
    game->drone.zonePoints = {3.0f, 0.0f, 0.0f, 0.0f};
    for (int f = 0; f < 120; ++f) {
        rulesColorRush(*game);
    }
    EXPECT_EQ(game->state, STATE_TOURNAMENT_ROUND);
    EXPECT_NEAR(game->drone.hudTimer, 29.0f, 0.01f);

    // The last one standing wins at once, whatever the captures.
    game->players[0].dead = 1;
    rulesColorRush(*game);
    EXPECT_EQ(game->state, STATE_BREAK);
    EXPECT_EQ(game->tournament.tournamentScores[1], 1);
}

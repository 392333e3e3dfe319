// FadeRush: the scroll that speeds up, maps with many platforms, the screen
// edges and the ends of a round.
#include "fixture.h"

#include "gameplay/scroll_platforms.h"
#include "tournament/faderush.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kDt = 0.125f; // 25 x dt is exact: the shift adds up without drift

// Lays the platforms in five staggered columns, two blocks each and 80 px further down from one to
// the next. They must be on the map before setUpScrollPlatforms runs, because platformShift holds
// one entry per platform. The 30 s in fadeTimer are far more than a single step uses up, so a test
// about the time-out puts in its own value.
std::unique_ptr<Game> fadeGame(int players, int platforms)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = 7;
    game->dt = kDt;
    for (int k = 0; k < platforms; ++k) {
        addFloor(*game, 100.0f + 64.0f * static_cast<float>(k % 5),
                 100.0f + 80.0f * static_cast<float>(k), 2);
    }
    for (int i = 0; i < players; ++i) {
        game->players[static_cast<std::size_t>(i)].x = 500.0f + 100.0f * static_cast<float>(i);
        game->players[static_cast<std::size_t>(i)].y = 300.0f;
    }
    setUpScrollPlatforms(*game, -150, 100);
    game->scrollPlatforms.fadeTimer = 30.0f;
    return game;
}

} // namespace

TEST(FadeRushScroll, SpeedGrowsBy25EverySecondOfPlay)
{
    struct Case {
        float seconds;
        int speed;
    };
    // The speed is -25 times the seconds played, kept as an int: one step of 0.125 s makes -3.125,
    // which is stored as -3. After 10 s, 80 steps have added up to -250.
    const std::vector<Case> cases = {{0.125f, -3}, {1.0f, -25}, {10.0f, -250}, {30.0f, -750}};
    for (const Case& c : cases) {
        auto game = fadeGame(2, 3);
        stopScrollPlatforms(*game, false); // the countdown holds the shift at 0
        // These lengths are whole multiples of dt, so the division is exact and the cast loses no
        // step: 30 s gives 240.
        const int steps = static_cast<int>(c.seconds / kDt);
        for (int s = 0; s < steps; ++s) {
            scrollPlatforms(*game, -25.0f);
        }
        for (const Platform& p : game->map->platforms) {
            EXPECT_EQ(p.speedX, c.speed) << c.seconds << " s";
            EXPECT_EQ(p.dirX, 1);
        }
    }
}

TEST(FadeRushScroll, EveryPlatformOfABigMapScrolls)
{
    // More platforms than the ten our maps keep: none is left out, none overflows.
    auto game = fadeGame(2, 12);
    ASSERT_EQ(game->scrollPlatforms.platformShift.size(), 12u);
    // Index 11 is the last of the twelve, at (164, 980). A scroll that stopped at ten platforms
    // would leave it in place.
    const float before = game->map->platforms[11].blockPos[0].x;
    scrollPlatforms(*game, -25.0f);
    EXPECT_LT(game->map->platforms[11].blockPos[0].x, before);
    for (const Platform& p : game->map->platforms) {
        EXPECT_EQ(p.speedY, 100);
    }
}

TEST(FadeRushEdges, CentreBeyondASideEdgeIsOut)
{
    struct Case {
        float x;
        short dead;
    };
    // Both limits, 0 and 1920, are still inside, and half a pixel further is out. The centre is
    // compared, so a player with half his body off the screen stays alive.
    const std::vector<Case> cases = {
        {-0.5f, 1}, {0.0f, 0}, {960.0f, 0}, {1920.0f, 0}, {1920.5f, 1}};
    for (const Case& c : cases) {
        auto game = fadeGame(1, 1);
        game->players[0].x = c.x;
        game->players[0].y = -400.0f; // above the screen does not count
        killPlayersOffScreenSides(*game);
        EXPECT_EQ(game->players[0].dead, c.dead) << c.x;
    }
}

// One call takes one step of 0.125 s, so 0.1 s left runs out in it and 10 s does not. In the last
// case the player at 2000 must be taken out before the survivors are counted, or the time-out
// would be a draw with no point for player 0.
TEST(FadeRushEnd, SurvivorsTimeOutAndDraws)
{
    struct Case {
        const char* what;
        std::vector<float> xs;
        float timeLeft;
        bool over;
        std::vector<int> scores;
    };
    const std::vector<Case> cases = {
        {"two still on", {500.0f, 600.0f}, 10.0f, false, {0, 0}},
        {"one leaves", {-5.0f, 600.0f}, 10.0f, true, {0, 1}},
        {"both leave in one frame", {-5.0f, 1930.0f}, 10.0f, true, {0, 0}},
        {"time out with two on", {500.0f, 600.0f}, 0.1f, true, {0, 0}},
        {"survivor found at the time out", {500.0f, 2000.0f}, 0.1f, true, {1, 0}},
    };
    for (const Case& c : cases) {
        auto game = fadeGame(static_cast<int>(c.xs.size()), 2);
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            game->players[i].x = c.xs[i];
        }
        game->scrollPlatforms.fadeTimer = c.timeLeft;
        rulesFadeRush(*game);
        EXPECT_EQ(roundIsOver(*game), c.over) << c.what;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            EXPECT_EQ(game->tournament.tournamentScores[i], c.scores[i]) << c.what;
        }
    }
}

TEST(FadeRushScroll, ARiderOnAFixedPlatformIsCarriedLeft)
{
    auto game = fadeGame(1, 1);
    Player& p = game->players[0];
    p.x = 150.0f;
    p.y = 100.0f - 53.0f; // feet on the first platform
    scrollPlatforms(*game, -25.0f);
    // Read after the scroll, so the difference measured below comes from carryByPlatform alone.
    const float before = p.x;
    carryByPlatform(*game, &p.x, &p.y, sfVector2f{0.0f, 53.0f});
    EXPECT_LT(p.x, before);
}

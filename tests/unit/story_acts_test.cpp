// The levels of acts 2 and 3: the ghosts that never land and strike round
// the player they touch, and the start values each level sets itself,
// whatever mode ran before.
#include "fixture.h"

#include "gameplay/bombs.h"
#include "story/w2l1.h"
#include "story/w3l1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kDt = 1.0f / 120.0f;

std::unique_ptr<Game> ghostGame()
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 2;
    game->state = STATE_STORY_LEVEL;
    game->dt = kDt;
    game->gravity = 1750.0f;
    for (std::size_t i = 0; i < 2; ++i) {
        Player& p = game->players[i];
        p.y = 846.0f; // feet on the floor at 900
        p.width = 41.5f;
        p.height = 108.25f;
    }
    for (const float y : {900.0f, 500.0f}) {
        addFloor(*game, 0.0f, y, 15);
        addFloor(*game, 960.0f, y, 15);
    }
    return game;
}

Bomb& ghostAt(Game& game, float x, float y)
{
    Bomb& b = game.fight.bombs[static_cast<std::size_t>(game.fight.bombCount++)];
    b = Bomb{};
    b.x = x;
    b.y = y;
    return b;
}

void stepGhosts(Game& game, int frames)
{
    for (int f = 0; f < frames && game.fight.bombCount > 0; ++f) {
        game.fight.bombSpawnTimer = 100.0f; // no new ghost
        updateBombs(game, kGhostRules);
    }
}

} // namespace

TEST(Ghosts, StrikePictureStaysAmongTheFive)
{
    struct Case {
        float timer;
        int frame;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.079f, 0}, Case{0.241f, 3}, Case{0.319f, 3},
                          Case{0.321f, 4}, Case{0.4f, 4}, Case{0.45f, 4}}) {
        EXPECT_EQ(ghostStrikeFrame(c.timer), c.frame) << c.timer;
    }
}

TEST(Ghosts, FallThroughEveryPlatformAndAreLostBelow)
{
    auto game = ghostGame();
    game->players[0].x = 300.0f;
    game->players[1].x = 1500.0f;
    ghostAt(*game, 900.0f, -500.0f);
    int frames = 0;
    while (game->fight.bombCount > 0 && frames < 2000) {
        EXPECT_EQ(game->fight.bombs[0].exploding, 0);
        stepGhosts(*game, 1);
        ++frames;
    }
    EXPECT_EQ(game->fight.bombCount, 0);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(game->players[0].dead + game->players[1].dead, 0);
}

TEST(Ghosts, TouchKillsAndTheStrikeCatchesNeighboursLater)
{
    struct Case {
        float gap; // the second player's distance from the first
        short secondDead;
    };
    for (const Case& c : {Case{100.0f, 1}, Case{130.0f, 0}}) {
        auto game = ghostGame();
        game->players[0].x = 600.0f;
        game->players[1].x = 600.0f + c.gap;
        ghostAt(*game, 600.0f, -500.0f);
        int frames = 0;
        while (game->players[0].dead == 0 && frames < 2000) {
            stepGhosts(*game, 1);
            ++frames;
        }
        ASSERT_EQ(game->players[0].dead, 1) << c.gap;
        EXPECT_EQ(game->players[1].dead, 0) << c.gap;
        // 0.24 s into the strike, not before.
        stepGhosts(*game, 27);
        EXPECT_EQ(game->players[1].dead, 0) << c.gap;
        stepGhosts(*game, 12);
        EXPECT_EQ(game->players[1].dead, c.secondDead) << c.gap;
        stepGhosts(*game, 60);
        EXPECT_EQ(game->fight.bombCount, 0) << c.gap;
    }
}

// The story levels survived under falling objects, W2L3's rocks and W3L4's
// spikes: the rocks' own hit box, each level's wave table, and where the
// alive count sits in the frame (before the rocks move, after the spikes).
#include "fixture.h"

#include "engine/pictures.h"
#include "gameplay/falling.h"
#include "story/story_run.h"
#include "story/w2l3.h"
#include "story/w3l4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 120.0f;

// One player in the air at (960, 500); every object far above the screen,
// so that none falls on him unless a test puts it there.
std::unique_ptr<Game> fallGame()
{
    auto game = makeLevelGame(1);
    game->players[0].x = 960.0f;
    game->players[0].y = 500.0f;
    for (FallingObject& o : game->fall.fallObjects) {
        o = FallingObject{100.0f, -5000.0f};
    }
    game->fall.fallHitSize = sfVector2f{25.0f, 50.0f};
    game->storyRun.timeLeft = 10.0f;
    return game;
}

} // namespace

TEST(StorySurvival, EachLevelHasItsOwnWaves)
{
    struct Wave {
        int wave;
        int count;
        float speed; // x 100 px/s
    };
    struct Case {
        const char* level;
        void (*rules)(Game&);
        std::vector<Wave> waves;
    };
    // Wave 3 keeps the speed of wave 2; past the table both stay.
    const std::vector<Case> cases{
        {"W2L3",
         rulesW2L3,
         {{0, 5, 2.0f},
          {1, 5, 4.0f},
          {2, 6, 6.0f},
          {3, 6, 6.0f},
          {4, 8, 8.0f},
          {5, 8, 10.0f},
          {7, 8, 10.0f}}},
        {"W3L4",
         rulesW3L4,
         {{0, 3, 2.0f},
          {1, 3, 3.0f},
          {2, 4, 4.0f},
          {3, 4, 4.0f},
          {4, 5, 5.0f},
          {5, 5, 6.0f},
          {7, 5, 6.0f}}},
    };
    for (const Case& c : cases) {
        auto game = fallGame();
        for (const Wave& w : c.waves) {
            game->fall.fallWave = w.wave;
            c.rules(*game);
            EXPECT_EQ(game->fall.fallActiveCount, w.count) << c.level << " wave " << w.wave;
            EXPECT_FLOAT_EQ(game->fall.fallSpeed, w.speed) << c.level << " wave " << w.wave;
        }
    }
}

TEST(StorySurvival, TheAliveCountBeforeTheRocksAndAfterTheSpikes)
{
    struct Case {
        const char* what;
        void (*rules)(Game&);
        float timeLeft;         // before the hit's frame
        const char* onTheFrame; // the dialogue the hit's frame opens
        const char* nextFrame;
        short won;
    };
    const std::vector<Case> cases{
        // The rocks' frame counts the living first: the defeat comes a frame
        // late, and the last hit as the time runs out still wins.
        {"W2L3, a rock", rulesW2L3, 10.0f, "", "DEFAITE", 0},
        {"W2L3, a rock as the time runs out", rulesW2L3, kDt / 2.0f, "W2L3Outro", "W2L3Outro", 1},
        // The spikes' frame counts them after the fall.
        {"W3L4, a spike", rulesW3L4, 10.0f, "DEFAITE", "DEFAITE", 0},
        {"W3L4, a spike as the time runs out", rulesW3L4, kDt / 2.0f, "DEFAITE", "DEFAITE", 0},
    };
    for (const Case& c : cases) {
        auto game = fallGame();
        game->storyRun.timeLeft = c.timeLeft;
        // The first object of wave 0 falls onto the player this frame.
        game->fall.fallObjects[0] = FallingObject{960.0f, 480.0f};
        c.rules(*game);
        EXPECT_EQ(game->players[0].dead, 1) << c.what;
        EXPECT_EQ(game->dialogue.dialogueName, std::string(c.onTheFrame)) << c.what;
        c.rules(*game);
        EXPECT_EQ(game->dialogue.dialogueName, std::string(c.nextFrame)) << c.what;
        EXPECT_EQ(game->levelFlags.won, c.won) << c.what;
    }
}

TEST(StorySurvival, RocksHitWithinTheirPictureLess100Halved)
{
    auto game = makeScriptedGame(true);
    Game& g = *game;
    g.nbPlayers = 1;
    g.state = STATE_STORY_LEVEL;
    initW2L3(g);
    const sfVector2u size = spriteTextureSize(g.fall.fallSprites[0]);
    ASSERT_GT(size.x, 100u);
    ASSERT_GT(size.y, 100u);
    // Half the box each way: the box is (w - 100, h - 100) x 0.5.
    const float halfW = (static_cast<float>(size.x) - 100.0f) / 4.0f;
    const float halfH = (static_cast<float>(size.y) - 100.0f) / 4.0f;
    struct Case {
        float dx;
        float dy;
        short dead;
    };
    for (const Case& c : {Case{halfW, 0.0f, 1}, Case{-halfW, halfH, 1}, Case{halfW + 1.0f, 0.0f, 0},
                          Case{0.0f, -halfH - 1.0f, 0}}) {
        for (FallingObject& o : g.fall.fallObjects) {
            o = FallingObject{100.0f, -5000.0f};
        }
        g.fall.fallObjects[0] = FallingObject{800.0f, 600.0f};
        g.fall.fallWave = 0;
        g.levelFlags = LevelFlags{};
        g.players[0].dead = 0;
        g.players[0].x = 800.0f + c.dx;
        g.players[0].y = 600.0f + c.dy;
        g.dt = 0.0f; // the rock stays where it is put
        rulesW2L3(g);
        EXPECT_EQ(g.players[0].dead, c.dead) << c.dx << ", " << c.dy;
    }
    destroyW2L3(g);
}

// Falling objects: the waves, the kill box, what happens past the bottom of
// the screen, block breaking and the debris table.
#include "fixture.h"

#include "gameplay/falling.h"
#include "tournament/picpic.h"
#include "tournament/round.h"
#include "tournament/spikes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sixteenth of a second is exact in binary, so steps such as 2 * 100 / 16 = 12.5 px add up
// without rounding and positions can be compared with EXPECT_EQ.
constexpr float kDt = 1.0f / 16.0f;

// Builds a round without a window, which the debris ageing test relies on. Where the objects are
// and how fast they fall is left to each test.
std::unique_ptr<Game> spikeGame(int players)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->dt = kDt;
    for (int i = 0; i < players; ++i) {
        // Far from the columns the tests drop objects in.
        game->players[static_cast<std::size_t>(i)].x = 1500.0f + 100.0f * static_cast<float>(i);
        game->players[static_cast<std::size_t>(i)].y = 500.0f;
    }
    // The box is given by hand because no picture is loaded here; setUpFallingObjects would leave
    // it at 0 x 0.
    game->fall.fallHitSize = sfVector2f{25.0f, 50.0f};
    return game;
}

// All objects parked far above, the first `count` active at the given spot.
void activate(Game& game, int count, float x, float y)
{
    // Every slot is rewritten first, so an object beyond `count` keeps nothing of an earlier spot.
    // fallSpeed and fallWave are not touched.
    for (FallingObject& o : game.fall.fallObjects) {
        o = FallingObject{100.0f, -5000.0f};
    }
    for (int k = 0; k < count; ++k) {
        game.fall.fallObjects[static_cast<std::size_t>(k)] = FallingObject{x, y};
    }
    game.fall.fallActiveCount = count;
}

} // namespace

TEST(FallingWaves, CountAndSpeedByWave)
{
    struct Case {
        int wave;
        int count;
        float speed;
    };
    // Wave 3 keeps the speed of wave 2; past the table both stay as they were.
    const std::vector<Case> cases = {{0, 5, 2.0f},  {1, 8, 4.0f},   {2, 10, 6.0f},  {3, 12, 6.0f},
                                     {4, 14, 8.0f}, {5, 18, 10.0f}, {6, 18, 10.0f}, {9, 18, 10.0f}};
    // One game serves all the rows, so their order matters: waves 6 and 9 are expected to show the
    // 18 objects and speed 10 that wave 5 left behind.
    auto game = spikeGame(1);
    for (const Case& c : cases) {
        game->fall.fallWave = c.wave;
        applyFallWave(*game, kSpikeRushWaves);
        EXPECT_EQ(game->fall.fallActiveCount, c.count) << "wave " << c.wave;
        EXPECT_EQ(game->fall.fallSpeed, c.speed) << "wave " << c.wave;
    }
}

TEST(FallingWaves, AdvanceOnlyWhenTheLastActiveObjectPassesTheBottom)
{
    auto game = spikeGame(1);
    Fall& fall = game->fall;
    activate(*game, 5, 300.0f, 100.0f);
    fall.fallSpeed = 2.0f;           // 12.5 px per step
    // One step takes it from 1075 to 1087.5, past the bottom, so it goes back to -100 while the
    // wave stays at 0.
    fall.fallObjects[0].y = 1075.0f; // an earlier object passing does not count
    stepFallingObjects(*game, FallRules{});
    EXPECT_EQ(fall.fallWave, 0);
    EXPECT_EQ(fall.fallObjects[0].y, -100.0f);
    // Index 4 is the last of the five active objects, the one whose passing moves the wave on.
    fall.fallObjects[4].y = 1075.0f;
    stepFallingObjects(*game, FallRules{});
    EXPECT_EQ(fall.fallWave, 1);
    EXPECT_EQ(fall.fallObjects[4].y, -100.0f);
    // The new column is not a fixed value, so only its range is checked: from 25 up to, but not
    // including, 1945.
    EXPECT_GE(fall.fallObjects[4].x, fall.fallHitSize.x);
    EXPECT_LT(fall.fallObjects[4].x, 1920.0f + fall.fallHitSize.x);
    // Object 4 is back above the screen, so a further step must not count the same passing twice.
    stepFallingObjects(*game, FallRules{});
    EXPECT_EQ(fall.fallWave, 1);
}

TEST(FallingWaves, ParkedObjectsLeaveForGood)
{
    auto game = spikeGame(1);
    // All three pass the bottom in the same step, the last active one included, which without
    // `parked` would raise the wave.
    activate(*game, 3, 300.0f, 1075.0f);
    game->fall.fallSpeed = 2.0f;
    FallRules parked;
    parked.parked = true;
    stepFallingObjects(*game, parked);
    EXPECT_EQ(game->fall.fallWave, 0);
    for (int k = 0; k < 3; ++k) {
        // Parked objects end at 1411 below the screen instead of returning to -100.
        EXPECT_EQ(game->fall.fallObjects[static_cast<std::size_t>(k)].y, 1411.0f);
    }
}

TEST(FallingWaves, NewlyActiveObjectsStartFromTheirWaitingPlace)
{
    auto game = spikeGame(1);
    setUpFallingObjects(*game, kSpikeInset); // no picture: a box of 0 x 0
    for (const FallingObject& o : game->fall.fallObjects) {
        EXPECT_GE(o.y, -229.0f);
        EXPECT_LE(o.y, -30.0f);
    }
    EXPECT_EQ(game->fall.fallWave, 0);
    // Wave 0 has 5 active objects and wave 1 has 8, so index 7 is still waiting here and is the
    // last one that the next wave brings in.
    const float waiting = game->fall.fallObjects[7].y;
    game->fall.fallWave = 1;
    applyFallWave(*game, kSpikeRushWaves);
    // Applying a wave raises the active count without moving anything; a jump in y here would make
    // the object appear out of place.
    EXPECT_EQ(game->fall.fallObjects[7].y, waiting);
}

TEST(FallingKill, CentreInsideTheBoxBoundsIncluded)
{
    struct Case {
        float dx, dy;
        bool dead;
    };
    // A box of 25 x 50 around the object's point.
    const std::vector<Case> cases = {{0.0f, 0.0f, true},     {12.5f, 25.0f, true},
                                     {-12.5f, -25.0f, true}, {12.6f, 0.0f, false},
                                     {0.0f, -25.2f, false},  {-13.0f, 0.0f, false}};
    for (const Case& c : cases) {
        auto game = spikeGame(2);
        // With no speed the object stays at 600, 500 during the step, so the offsets of the row
        // are exactly what is tested.
        game->fall.fallSpeed = 0.0f;
        Player& p = game->players[0];
        p.x = 600.0f + c.dx;
        p.y = 500.0f + c.dy;
        activate(*game, 1, 600.0f, 500.0f);
        stepFallingObjects(*game, FallRules{});
        EXPECT_EQ(p.dead, c.dead ? 1 : 0) << c.dx << ", " << c.dy;
        // Player 1 stands at x 1600, a thousand pixels away, and shows that the kill is decided
        // for each player apart.
        EXPECT_EQ(game->players[1].dead, 0);
    }
}

TEST(FallingKill, LastSurvivorOrNobody)
{
    struct Case {
        std::vector<short> dead;
        bool over;
        int winner;
    };
    // One player left ends the round with that index as winner, nobody left ends it with -1, and
    // two left, as in the last row, let it go on.
    const std::vector<Case> cases = {
        {{0, 0}, false, -1},     {{1, 0}, true, 1},         {{1, 1}, true, -1},
        {{0, 1, 1, 1}, true, 0}, {{0, 1, 0, 1}, false, -1},
    };
    for (const Case& c : cases) {
        auto game = spikeGame(static_cast<int>(c.dead.size()));
        for (std::size_t i = 0; i < c.dead.size(); ++i) {
            game->players[i].dead = c.dead[i];
        }
        // 7 is no player's index and not -1 either, so a winner that was never written shows up in
        // the check below.
        int winner = 7;
        EXPECT_EQ(lastSurvivorRoundOver(*game, winner), c.over);
        // While the round goes on the winner is not looked at, so the -1 in those rows is only a
        // filler.
        if (c.over) {
            EXPECT_EQ(winner, c.winner);
        }
    }
}

TEST(FallingBlocks, ABreakingSpikeCutsAColumnOneBlockAfterTheOther)
{
    auto game = spikeGame(1);
    addFloor(*game, 256.0f, 500.0f, 1);
    addFloor(*game, 256.0f, 700.0f, 1);
    activate(*game, 1, 280.0f, 480.0f);
    game->fall.fallSpeed = 1.0f; // 6.25 px per step
    FallRules breaking;
    breaking.breakBlocks = true;
    std::vector<int> brokenAt;
    // 60 steps of 6.25 px make 375 px: the spike goes from 480 to 855, through both floors,
    // without reaching the bottom and starting over.
    for (int step = 0; step < 60; ++step) {
        stepFallingObjects(*game, breaking);
        for (int p = 0; p < 2; ++p) {
            // Platform p is noted only once the platforms before it are. If both broke in one
            // step, the two entries would be equal and the strict comparison below would fail.
            if (game->map->platforms[static_cast<std::size_t>(p)].blockAlive[0] == 0 &&
                static_cast<int>(brokenAt.size()) == p) {
                brokenAt.push_back(step);
            }
        }
    }
    ASSERT_EQ(brokenAt.size(), 2u);
    EXPECT_LT(brokenAt[0], brokenAt[1]);
    // One break effect for each block; a higher count would mean that a block was broken again on
    // a later step.
    EXPECT_EQ(game->map->breakEffectCount, 2);
}

// picpic's own rules, so that a picpic breaking blocks shows here.
TEST(FallingBlocks, SpikesThatPassThroughLeaveTheMapAlone)
{
    auto game = spikeGame(2);
    game->countdown.startElapsed = 5.0f;
    addFloor(*game, 256.0f, 500.0f, 1);
    activate(*game, 5, 280.0f, 480.0f);
    for (int step = 0; step < 30; ++step) {
        rulesPicpic(*game);
    }
    // Without this the checks below would prove nothing, since a spike that had not yet reached
    // the block would leave it whole too.
    ASSERT_GT(game->fall.fallObjects[0].y, 600.0f) << "the spike went through the block";
    EXPECT_EQ(game->map->platforms[0].blockAlive[0], 1);
    EXPECT_EQ(game->map->breakEffectCount, 0);
}

TEST(FallingDebris, AFullTableSkipsTheNewParticleButTheBlockBreaks)
{
    auto game = spikeGame(1);
    game->fall.debrisFrameCount = 5;
    // Fills the table with x values of 0, 10, 20 and so on, so that each entry can be recognised
    // afterwards.
    for (int k = 0; k < kMaxDebris; ++k) {
        addDebris(*game, 10.0f * static_cast<float>(k), 0.0f);
    }
    addFloor(*game, 256.0f, 500.0f, 1);
    activate(*game, 1, 280.0f, 510.0f);
    game->fall.fallSpeed = 0.0f;
    FallRules rules;
    rules.breakBlocks = true;
    rules.withDebris = true;
    stepFallingObjects(*game, rules);
    EXPECT_EQ(game->map->platforms[0].blockAlive[0], 0);
    EXPECT_EQ(game->fall.debrisCount, kMaxDebris);
    // The last x is 10 * (kMaxDebris - 1), which is 140 for 15 entries. The new particle would
    // have come from the spike's column near 280.
    EXPECT_EQ(game->fall.debris[kMaxDebris - 1].x, 140.0f);
}

TEST(FallingDebris, AParticleLivesHalfASecond)
{
    auto game = spikeGame(1);
    game->fall.debrisFrameCount = 5;
    addDebris(*game, 5.0f, 5.0f);
    addDebris(*game, 9.0f, 9.0f);
    // The first particle is given half of its life already, so it retires while the second still
    // has time to run.
    game->fall.debris[0].timer = 0.25f;
    int frames = 0;
    // Half a second is 8 frames of 1/16 s; the one frame the second particle misses when it
    // changes place makes 9. The limit of 100 stops the loop if nothing retires.
    while (game->fall.debrisCount > 0 && frames < 100) {
        drawDebris(*game); // no window: ages and retires only
        ++frames;
    }
    // The older one goes first; the moved one is next handled a frame later.
    EXPECT_EQ(frames, 9);
}

// picpic reads the controllers once more before its rules: a jump of this
// frame is taken at once, and a pause opened there stops the rules.
TEST(Picpic, ReadsTheControllersBeforeItsRules)
{
    struct Case {
        unsigned button;
        int state;
        bool jumped, spikesMoved;
    };
    const std::vector<Case> cases = {{0, STATE_TOURNAMENT_ROUND, true, true},
                                     {7, STATE_PAUSE, false, false}};
    for (const Case& c : cases) {
        auto game = spikeGame(2);
        game->countdown.startElapsed = 5.0f;
        // Gives player 0 a jump to spend, so that whether he rises depends on the button of the
        // row alone.
        game->players[0].jumpsLeft = 1;
        activate(*game, 5, 300.0f, 100.0f);
        game->platform.scriptedEvents.push_back(padButton(0, c.button));
        rulesPicpic(*game);
        // The event must be used up in both rows, also when it opens the pause and the rules stop
        // after it.
        EXPECT_TRUE(game->platform.scriptedEvents.empty()) << c.button;
        EXPECT_EQ(game->state, c.state) << c.button;
        EXPECT_EQ(game->players[0].vy < 0.0f, c.jumped) << c.button;
        EXPECT_EQ(game->fall.fallObjects[0].y > 100.0f, c.spikesMoved) << c.button;
    }
}

// The levels of acts 2 and 3 with a goal to reach: the loss test before the
// win test in the last frame (and the living counted before the frame's
// hazards), the cells' carry limit and shared deliveries, and the lasers'
// kill window on beam picture 3.
#include "fixture.h"

#include "gameplay/lasers.h"
#include "story/story_collect.h"
#include "story/story_level.h"
#include "story/w2l2.h"
#include "story/w2l5.h"
#include "story/w3l2.h"
#include "story/w3l3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 120.0f;

// Two players on a floor, under the last lane's band; no bomb and no new cell
// comes in the frames of a test.
std::unique_ptr<Game> levelGame()
{
    auto game = makeLevelGame(2);
    placePlayers(*game, 2, 300.0f, 1000.0f, 1040.0f);
    addFloor(*game, 0.0f, 1000.0f, 15);
    addFloor(*game, 960.0f, 1000.0f, 15);
    resetLaserCycle(*game);
    game->fight.bombSpawnTimer = 100.0f;
    game->collect.spawnTimer = 100.0f;
    return game;
}

class LateLevelsTest : public ::testing::Test {
  protected:
    LateLevelsTest() : sandbox("run", {"Save"}) {}
    ScratchDir sandbox;
};

// Player 0 brings the last chicken: it is over his head at the sack.
void lastChickenAtTheSack(Game& game)
{
    Collect& c = game.collect;
    c.pickupCount = 1;
    c.pickups[0].carried = 1;
    c.pickups[0].carrier = 0;
    c.chickens.carriedIndex[0] = 0;
    c.carried[0] = 1;
    c.delivered[1] = kW2L2Goal - 1; // the other player's deliveries count too
    c.dropPoint = sfVector2f{game.players[0].x, game.players[0].y};
}

// Player 0 stands alone in the zone, a frame short of the third capture.
void lastCaptureUnderway(Game& game)
{
    DroneZone& z = game.drone;
    z.zoneSize = sfVector2i{150, 225};
    z.zonePos = sfVector2f{game.players[0].x - 75.0f, game.players[0].y - 100.0f};
    z.captureTime = 1.5f;
    z.captureTimers = {1.5f - kDt / 2.0f, 0.0f};
    z.zonePoints = {static_cast<float>(kW2L5Goal - 1), 0.0f, 0.0f, 0.0f};
    z.changeTimer = 100.0f;
}

// The same capture, while a falling bomb reaches player 0, the last one
// standing: he is put out in the frame the zone is captured.
void lastCaptureUnderABomb(Game& game)
{
    game.players[0].y = 500.0f;
    game.players[1].dead = 1;
    lastCaptureUnderway(game);
    Fight& fight = game.fight;
    fight.bombs[0] = Bomb{};
    fight.bombs[0].x = game.players[0].x;
    fight.bombs[0].y = game.players[0].y - 30.0f;
    fight.bombCount = 1;
}

// Player 0 carries the last cells at the machine.
void lastCellsAtTheMachine(Game& game)
{
    Collect& c = game.collect;
    c.pickupCount = 0;
    c.carried[0] = 3;
    c.delivered[0] = kW3L3Goal - 3;
    c.dropPoint = sfVector2f{game.players[0].x, game.players[0].y};
}

// Player 0 stands in lane 2 while its beam shows picture 3: the frame puts
// him out after the alive count is taken.
void caughtByTheLastBeam(Game& game)
{
    fireOneLane(game, 2);
    Laser& l = game.laser;
    l.laserTimer = 0.4f;
    l.beamTimer = 0.35f;
    l.beamChecked = 0.34f;
    game.players[0].y = 500.0f;
    game.players[1].dead = 1;
}

} // namespace

TEST_F(LateLevelsTest, TheLossTestComesBeforeTheGoalInTheLastFrame)
{
    struct Case {
        const char* level;
        void (*setUp)(Game&);
        void (*rules)(Game&);
        float timeLeft; // before the frame
        const char* dialogue;
        short won;
    };
    const std::vector<Case> cases = {
        {"W2L2", lastChickenAtTheSack, rulesW2L2, kDt / 2.0f, "DEFAITE", 0},
        {"W2L2", lastChickenAtTheSack, rulesW2L2, kDt * 2.0f, "W2L2Outro", 1},
        {"W2L5", lastCaptureUnderway, rulesW2L5, kDt / 2.0f, "DEFAITE", 0},
        {"W2L5", lastCaptureUnderway, rulesW2L5, kDt * 2.0f, "W2L5Outro", 1},
        {"W3L3", lastCellsAtTheMachine, rulesW3L3, kDt / 2.0f, "DEFAITE", 0},
        {"W3L3", lastCellsAtTheMachine, rulesW3L3, kDt * 2.0f, "W3L3Outro", 1},
        // Alive by the frame's count, put out later in that frame: still won.
        {"W3L2", caughtByTheLastBeam, rulesW3L2, kDt / 2.0f, "W3L2Outro", 1},
        {"W2L5", lastCaptureUnderABomb, rulesW2L5, kDt * 2.0f, "W2L5Outro", 1},
    };
    for (const Case& c : cases) {
        auto game = levelGame();
        Game& g = *game;
        c.setUp(g);
        g.storyRun.timeLeft = c.timeLeft;
        c.rules(g);
        EXPECT_EQ(g.dialogue.dialogueName, c.dialogue) << c.level << " " << c.timeLeft;
        EXPECT_EQ(g.levelFlags.ended, 1) << c.level;
        EXPECT_EQ(g.levelFlags.won, c.won) << c.level << " " << c.timeLeft;
        EXPECT_EQ(g.progressFlags.actCompleted[1], std::string(c.dialogue) == "W2L5Outro" ? 1 : 0)
            << c.level;
        if (c.setUp == caughtByTheLastBeam || c.setUp == lastCaptureUnderABomb) {
            EXPECT_EQ(g.players[0].dead, 1) << c.level << ": put out in that frame";
        }
    }
}

TEST_F(LateLevelsTest, CellsStopAtFiveAndEveryoneAtTheMachineDelivers)
{
    struct Case {
        const char* what;
        std::array<int, 2> carried; // before the frame
        std::array<bool, 2> atCell; // standing on the one free cell
        std::array<bool, 2> atDrop; // standing at the machine
        std::array<short, 2> dead;
        int deliveredBefore; // by player 0, earlier
        std::array<int, 2> carriedAfter;
        int deliveredAfter; // all players together
    };
    const std::vector<Case> cases = {
        {"five carried, a sixth stays",
         {5, 0},
         {true, false},
         {false, false},
         {0, 0},
         0,
         {5, 0},
         0},
        {"four carried, the fifth is taken",
         {4, 0},
         {true, false},
         {false, false},
         {0, 0},
         0,
         {5, 0},
         0},
        {"two carriers at once", {2, 3}, {false, false}, {true, true}, {0, 0}, 10, {0, 0}, 15},
        {"fourteen and three make seventeen",
         {3, 0},
         {false, false},
         {true, false},
         {0, 0},
         14,
         {0, 0},
         17},
        {"put out, he keeps his cells", {3, 2}, {false, false}, {true, true}, {1, 0}, 0, {3, 0}, 2},
    };
    for (const Case& c : cases) {
        auto game = levelGame();
        Collect& col = game->collect;
        col.dropPoint = sfVector2f{960.0f, 900.0f};
        col.pickupCount = 1;
        col.pickups[0] = Pickup{};
        col.pickups[0].x = 600.0f;
        col.pickups[0].y = 900.0f;
        col.delivered[0] = c.deliveredBefore;
        for (std::size_t i = 0; i < 2; ++i) {
            Player& p = game->players[i];
            col.carried[i] = c.carried[i];
            p.dead = c.dead[i];
            p.x = c.atCell[i] ? 610.0f
                              : (c.atDrop[i] ? 950.0f + 20.0f * static_cast<float>(i) : 1500.0f);
            p.y = 900.0f;
        }
        updateItemsW3L3(*game);
        EXPECT_EQ(col.carried[0], c.carriedAfter[0]) << c.what;
        EXPECT_EQ(col.carried[1], c.carriedAfter[1]) << c.what;
        EXPECT_EQ(deliveredTotal(*game), c.deliveredAfter) << c.what;
        EXPECT_EQ(cellsLeftW3L3(*game), std::max(kW3L3Goal - c.deliveredAfter, 0)) << c.what;
    }
}

TEST(StoryLasers, OnlyBeamPictureThreeKills)
{
    struct Case {
        float leaveAt; // beam time at which player 0 jumps out of the lane
        float enterAt; // beam time at which player 1 walks into it
        bool firstOut, secondOut;
    };
    const std::vector<Case> cases = {
        {0.28f, 0.42f, false, false},
        {0.32f, 0.38f, true, true},
        {0.45f, 0.30f, true, true},
    };
    for (const LaserRules& rules : {kW3L2Lasers, kW3L3Lasers}) {
        for (const Case& c : cases) {
            auto game = levelGame();
            fireOneLane(*game, 2);
            const Laser& l = game->laser;
            for (int f = 0; f < 200 && l.laserPhase == LASER_FIRING; ++f) {
                game->players[0].y = l.beamTimer < c.leaveAt ? 500.0f : 1040.0f;
                game->players[1].y = l.beamTimer < c.enterAt ? 1040.0f : 500.0f;
                updateLaserCycle(*game, kDt, rules);
                advanceStoryBeam(*game);
            }
            EXPECT_EQ(game->players[0].dead, c.firstOut ? 1 : 0)
                << rules.mostLanes << " leaves at " << c.leaveAt;
            EXPECT_EQ(game->players[1].dead, c.secondOut ? 1 : 0)
                << rules.mostLanes << " enters at " << c.enterAt;
        }
    }
}

TEST(W2L5Counter, ShowsTheCapturesStillNeededAndMinusOneAfterAFourth)
{
    auto game = makeScriptedGame(true);
    Game& g = *game;
    g.nbPlayers = 1;
    g.state = STATE_STORY_LEVEL;
    createStoryCounter(g, g.storyRun.counter);
    ASSERT_TRUE(g.storyRun.counter.text);
    struct Case {
        float captures;
        const char* shown;
    };
    // A fourth capture can come while the closing wipe runs.
    for (const Case& c : {Case{0.0f, "3"}, Case{2.0f, "1"}, Case{3.0f, "0"}, Case{4.0f, "-1"}}) {
        g.drone.zonePoints[0] = c.captures;
        w2l5Mode().beforeScene(g);
        sfText* text = g.storyRun.counter.text.get();
        EXPECT_EQ(std::string(sfText_getString(text)), c.shown) << c.captures;
    }
    releaseStoryCounter(g.storyRun.counter);
}

// LaserRush: the lane bands, the kill while the beam goes through its kill
// picture at any frame rate and speed, the cycle's lanes and its speed-up,
// and the last survivor.
#include "fixture.h"

#include "gameplay/lasers.h"
#include "tournament/laserrush.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr float kPlayerHeight = 108.25f;

std::unique_ptr<Game> laserGame(int players, bool withWindow = false)
{
    auto game = makeScriptedGame(withWindow);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = MINI_GAME_LASER_RUSH;
    game->dt = 1.0f / 120.0f;
    resetLaserCycle(*game);
    for (int i = 0; i < players; ++i) {
        Player& p = game->players[static_cast<std::size_t>(i)];
        p.width = 41.5f;
        p.height = kPlayerHeight;
        p.x = 300.0f + 200.0f * static_cast<float>(i);
        p.y = 1040.0f; // under the last lane's band: bottom edge off the screen
    }
    return game;
}

// Lane 2 (y 500) fires from now on.
void fireLaneTwo(Game& game)
{
    fireOneLane(game, 2);
}

// One frame as the round plays it: the rules, then the beam animation.
void frame(Game& game, float dt)
{
    game.dt = dt;
    updateLaserCycle(game, dt, kLaserRushRules);
    advanceBeam(game, dt);
}

// Runs the firing to its end; `at(t)` places player 0 at beam time t.
template <class F> void playFiring(Game& game, float dt, F at)
{
    for (int f = 0; f < 1000 && game.laser.laserPhase == LASER_FIRING; ++f) {
        at(game.laser.beamTimer);
        frame(game, dt);
    }
}

} // namespace

TEST(LaserRushBand, TopOrBottomEdgeInTheBandPutsAPlayerOut)
{
    struct Case {
        float top; // the hitbox's top edge, lane 2 at y 500
        bool out;
    };
    const std::vector<Case> cases = {
        {500.0f, true},
        {575.0f, false}, // top exactly on lane y + 75
        {574.5f, true},
        {425.0f - kPlayerHeight, true},  // bottom exactly on lane y - 75
        {424.5f - kPlayerHeight, false}, // bottom just above the band
        {575.0f - kPlayerHeight - 0.5f, true},
    };
    for (const Case& c : cases) {
        auto game = laserGame(1);
        fireLaneTwo(*game);
        game->laser.beamTimer = 0.55f; // in the kill picture
        game->laser.beamChecked = 0.55f;
        game->players[0].y = c.top + kPlayerHeight / 2.0f;
        updateLaserCycle(*game, 0.001f, kLaserRushRules);
        EXPECT_EQ(game->players[0].dead, c.out ? 1 : 0) << c.top;
    }
}

TEST(LaserRushKill, AStandingPlayerIsPutOutAtAnyFrameRate)
{
    // 30 and 120 frames a second, a long frame, and the cycle after 40
    // firings at 120 frames a second (eleven times the start pace).
    const std::vector<float> steps = {1.0f / 120.0f, 1.0f / 30.0f, 0.25f, 0.4f,
                                      (1.0f + 0.25f * 40.0f) / 120.0f};
    for (float dt : steps) {
        auto game = laserGame(1);
        fireLaneTwo(*game);
        playFiring(*game, dt, [&](float) { game->players[0].y = 500.0f; });
        EXPECT_EQ(game->players[0].dead, 1) << dt;
        EXPECT_EQ(game->laser.laserPhase, LASER_OFF);
    }
}

TEST(LaserRushKill, OnlyTheKillPictureKills)
{
    struct Case {
        float dt;
        float leaveAt; // beam time at which player 0 jumps out of the lane
        float enterAt; // beam time at which player 1 walks into it
        bool firstOut, secondOut;
    };
    const std::vector<Case> cases = {
        {1.0f / 120.0f, 0.45f, 0.55f, false, true},
        {1.0f / 30.0f, 0.45f, 0.55f, false, true},
        {1.0f / 120.0f, 0.62f, 0.65f, true, false},
        {1.0f / 30.0f, 0.64f, 0.64f, true, false},
    };
    for (const Case& c : cases) {
        auto game = laserGame(2);
        fireLaneTwo(*game);
        playFiring(*game, c.dt, [&](float beam) {
            game->players[0].y = beam < c.leaveAt ? 500.0f : 1040.0f;
            game->players[1].y = beam < c.enterAt ? 1040.0f : 500.0f;
        });
        EXPECT_EQ(game->players[0].dead, c.firstOut ? 1 : 0) << c.dt << " " << c.leaveAt;
        EXPECT_EQ(game->players[1].dead, c.secondOut ? 1 : 0) << c.dt << " " << c.enterAt;
    }
}

TEST(LaserRushKill, TheBeamsPathThroughItsPictures)
{
    struct Case {
        float from, to;
        int picture;
        bool passes;
    };
    const std::vector<Case> cases = {
        {0.45f, 0.49f, 5, false}, {0.49f, 0.51f, 5, true},  {0.55f, 0.55f, 5, true},
        {0.59f, 0.61f, 5, true},  {0.61f, 0.7f, 5, false},  {0.2f, 0.8f, 5, true},
        {0.0f, 0.73f, 3, true},   {0.41f, 0.73f, 3, false}, {0.69f, 0.71f, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(beamPassesPicture(c.from, c.to, c.picture), c.passes)
            << c.from << ".." << c.to << " picture " << c.picture;
    }
    EXPECT_EQ(beamPictureAt(0.55f), 5);
    EXPECT_EQ(beamPictureAt(0.72f), 0);
}

TEST(LaserRushCycle, OneToMostLanesDifferentLanesWarnThenFire)
{
    struct Case {
        LaserRules rules;
        std::set<int> counts; // every warning size seen in 60 cycles
    };
    const std::vector<Case> cases = {
        {kLaserRushRules, {1, 2, 3}},
        {LaserRules{.killPicture = 3, .mostLanes = 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        auto game = laserGame(1);
        std::set<int> counts;
        int firings = 0;
        for (int f = 0; f < 120 * 400 && firings < 60; ++f) {
            const int before = game->laser.laserPhase;
            game->dt = 1.0f / 120.0f;
            updateLaserCycle(*game, game->dt, c.rules);
            advanceBeam(*game, game->dt);
            const int after = game->laser.laserPhase;
            if (before == LASER_OFF && after == LASER_WARNING) {
                int warned = 0;
                for (const LaserLane& lane : game->laser.laserLanes) {
                    warned += lane.state == LASER_WARNING ? 1 : 0;
                }
                counts.insert(warned);
            }
            if (before == LASER_WARNING && after == LASER_FIRING) {
                for (const LaserLane& lane : game->laser.laserLanes) {
                    EXPECT_NE(lane.state, LASER_WARNING);
                }
            }
            if (before == LASER_FIRING && after == LASER_OFF) {
                ++firings;
                for (const LaserLane& lane : game->laser.laserLanes) {
                    EXPECT_EQ(lane.state, LASER_OFF);
                }
            }
        }
        EXPECT_EQ(firings, 60);
        EXPECT_EQ(counts, c.counts) << c.rules.mostLanes;
    }
}

TEST(LaserRushCycle, EveryFiringAddsAQuarterOfTheStartPace)
{
    auto game = laserGame(2, true);
    game->players[0].y = -200.0f; // out of every band: nobody is hit
    game->players[1].y = -200.0f;
    // Frames from the first warning to the next one, firing after firing.
    std::vector<int> cycleFrames;
    int sinceWarning = -1;
    for (int f = 0; f < 120 * 120 && cycleFrames.size() < 14; ++f) {
        const int before = game->laser.laserPhase;
        game->dt = 1.0f / 120.0f;
        rulesLaserRush(*game);
        ASSERT_EQ(game->state, STATE_TOURNAMENT_ROUND);
        if (sinceWarning >= 0) {
            ++sinceWarning;
        }
        if (before == LASER_OFF && game->laser.laserPhase == LASER_WARNING) {
            if (sinceWarning > 0) {
                cycleFrames.push_back(sinceWarning);
            }
            sinceWarning = 0;
        }
    }
    ASSERT_EQ(cycleFrames.size(), 14u);
    // Warning and firing at the pace of the firings so far, the pause after
    // them one quarter faster: after four firings, twice the start pace.
    auto expected = [](int firings) {
        const double pace = 1.0 + 0.25 * firings;
        return 120.0 * (2.23 / pace + 3.0 / (pace + 0.25));
    };
    EXPECT_NEAR(cycleFrames[0], expected(0), 3.0);
    EXPECT_NEAR(cycleFrames[3], expected(3), 3.0);
    // No top speed: the pace keeps growing whatever the frame rate.
    EXPECT_NEAR(game->laser.laserSpeedUp, 14 * 0.25f / 120.0f, 1e-6f);
    EXPECT_NEAR(cycleFrames[12], expected(12), 3.0);
    EXPECT_NEAR(cycleFrames[13], expected(13), 3.0);
    EXPECT_LT(cycleFrames[13], cycleFrames[12]);
}

TEST(LaserRushEnd, TheLastOneStandingWinsAndTwoAtOnceGiveNobodyThePoint)
{
    struct Case {
        std::vector<float> y; // where each player stands while lane 2 fires
        std::array<int, 4> scores;
        bool over;
    };
    const std::vector<Case> cases = {
        {{500.0f, 1040.0f}, {0, 1, 0, 0}, true},
        {{500.0f, 500.0f}, {0, 0, 0, 0}, true},
        {{1040.0f, 1040.0f}, {0, 0, 0, 0}, false},
        {{500.0f, 500.0f, 1040.0f}, {0, 0, 1, 0}, true},
    };
    for (const Case& c : cases) {
        auto game = laserGame(static_cast<int>(c.y.size()), true);
        fireLaneTwo(*game);
        for (int f = 0; f < 200 && game->state == STATE_TOURNAMENT_ROUND &&
                        game->laser.laserPhase == LASER_FIRING;
             ++f) {
            for (std::size_t i = 0; i < c.y.size(); ++i) {
                game->players[i].y = c.y[i];
            }
            rulesLaserRush(*game);
        }
        EXPECT_EQ(game->state == STATE_BREAK, c.over);
        EXPECT_EQ(game->tournament.tournamentScores, c.scores);
    }
}

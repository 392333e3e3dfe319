// The levels of acts 2 and 3: the ghosts that never land and strike round
// the player they touch, and the start values W2L3, W2L5 and W3L4 set
// themselves, whatever mode ran before.
#include "fixture.h"

#include "engine/powers.h"
#include "gameplay/bombs.h"
#include "story/w2l1.h"
#include "story/w2l3.h"
#include "story/w2l5.h"
#include "story/w3l1.h"
#include "story/w3l4.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Leaves the players' x to the test. The floors at 500 lie above the players, so a ghost coming
// from the top has to pass through them before it can touch anyone at 846.
std::unique_ptr<Game> ghostGame()
{
    auto game = makeLevelGame(2);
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

// Adds a ghost behind the ones in play and returns its slot in the table, cleared first because
// the slot may still hold an earlier bomb.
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
    // Stops early once no ghost is left, so a caller may ask for more frames than the ghost lives.
    for (int f = 0; f < frames && game.fight.bombCount > 0; ++f) {
        // Set again before each update, as the timer would otherwise run down over a long fall and
        // bring a ghost the test did not place.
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
    // Each picture lasts 0.08 s: 0.241 / 0.08 is just over 3, and 0.321 / 0.08 just over 4. From
    // 0.4 on the division would give 5, so the last picture, 4, is held.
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
    // The column at 900 is 600 px from either player, so the ghost meets nothing but the floors on
    // its way down.
    ghostAt(*game, 900.0f, -500.0f);
    int frames = 0;
    while (game->fight.bombCount > 0 && frames < 2000) {
        // Checked before every frame, since a ghost that struck on a floor would also vanish in
        // the end and pass the final count.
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
    // The two gaps lie on either side of the strike's reach: a neighbour at 100 px is caught, one
    // at 130 px is not.
    for (const Case& c : {Case{100.0f, 1}, Case{130.0f, 0}}) {
        auto game = ghostGame();
        game->players[0].x = 600.0f;
        game->players[1].x = 600.0f + c.gap;
        ghostAt(*game, 600.0f, -500.0f);
        int frames = 0;
        // Ends on the very frame of the touch, from which the frame counts below are measured. If
        // the ghost misses, the limit ends the loop and the ASSERT reports it.
        while (game->players[0].dead == 0 && frames < 2000) {
            stepGhosts(*game, 1);
            ++frames;
        }
        ASSERT_EQ(game->players[0].dead, 1) << c.gap;
        // The touch itself kills only the player it meets, even when the other is within reach of
        // the strike.
        EXPECT_EQ(game->players[1].dead, 0) << c.gap;
        // 0.24 s into the strike, not before.
        stepGhosts(*game, 27);
        EXPECT_EQ(game->players[1].dead, 0) << c.gap;
        // At 120 frames a second the 27 frames above come to 0.225 s; these 12 bring it to 0.325
        // s, past the 0.24 s at which neighbours are caught.
        stepGhosts(*game, 12);
        EXPECT_EQ(game->players[1].dead, c.secondDead) << c.gap;
        // 99 frames, or 0.825 s, after the touch the strike is over and the ghost must have left
        // the table.
        stepGhosts(*game, 60);
        EXPECT_EQ(game->fight.bombCount, 0) << c.gap;
    }
}

TEST(StoryStartValues, EachLevelStartsFromItsOwnValuesWhateverRanBefore)
{
    struct Case {
        const char* level;
        const PlayMode& mode;
        float time;
        bool falling; // rocks or spikes
        bool zone;    // the drone zone and its bombs
        float y;      // where the players are put
        bool clock;   // the falling objects' animation starts over
    };
    // Only W3L4 starts its spikes' animation over; W2L3's rocks turn on from
    // where the clock stands.
    const std::vector<Case> cases{{"W2L3", w2l3Mode(), 30.0f, true, false, 400.0f, false},
                                  {"W2L5", w2l5Mode(), 30.0f, false, true, 500.0f, false},
                                  {"W3L4", w3l4Mode(), 20.0f, true, false, 400.0f, true}};
    for (const Case& c : cases) {
        // A new game for each level, so that the leftovers come from the lines below and not from
        // the level tested before.
        auto game = makeScriptedGame(true);
        Game& g = *game;
        g.nbPlayers = 2;
        g.state = STATE_STORY_LEVEL;
        // What a round or another level may leave behind.
        g.fall.fallWave = 5;
        g.fall.fallSpeed = 10.0f;
        g.fall.fallActiveCount = 18;
        // 9 seconds is kept by W2L3 and reset to 0 by W3L4, so this one value tells the two
        // behaviours apart.
        g.fall.fallAnimClock = 9.0f;
        g.fight.bombCount = 4;
        g.fight.bombInterval = 1.0f;
        g.fight.bombSpawnTimer = 0.1f;
        // Four different values, so that a reset that misses one entry shows which one it was.
        g.drone.zonePoints = {4.0f, 3.0f, 2.0f, 1.0f};
        g.drone.captureTimers = {1.0f, 1.0f, 1.0f, 1.0f};
        g.drone.zoneSize = sfVector2i{100, 200};
        g.hud.showScoreFrames = 1;
        g.hud.showCentrePanel = 0;
        g.storyRun.timeLeft = -5.0f;
        for (std::size_t i = 0; i < 2; ++i) {
            g.players[i].dead = 1;
            // A power other than the double jump expected below, so the level has to set it for
            // the check to pass.
            g.players[i].powerType = POWER_SHIELD;
        }
        // Only init runs, with no frame of rules after it, so the checks see the start values
        // before any timer has moved.
        c.mode.init(g);
        EXPECT_FLOAT_EQ(g.storyRun.timeLeft, c.time) << c.level;
        EXPECT_EQ(g.hud.showScoreFrames, 0) << c.level;
        EXPECT_EQ(g.hud.showCentrePanel, 1) << c.level;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(g.players[i].dead, 0) << c.level;
            EXPECT_EQ(g.players[i].powerType, POWER_DOUBLE_JUMP) << c.level;
            EXPECT_FLOAT_EQ(g.players[i].y, c.y) << c.level;
        }
        // W2L5 has no falling objects, so what the earlier mode left in `fall` is not looked at
        // for it.
        if (c.falling) {
            EXPECT_EQ(g.fall.fallWave, 0) << c.level;
            EXPECT_EQ(g.fall.fallActiveCount, 0) << c.level;
            EXPECT_FLOAT_EQ(g.fall.fallAnimClock, c.clock ? 0.0f : 9.0f) << c.level;
        }
        if (c.zone) {
            const DroneZone& z = g.drone;
            EXPECT_EQ(g.fight.bombCount, 0);
            EXPECT_FLOAT_EQ(g.fight.bombInterval, 3.0f);
            // The first bomb waits a full interval of 3 s; the leftover 0.1 would have dropped one
            // almost at once.
            EXPECT_FLOAT_EQ(g.fight.bombSpawnTimer, 3.0f);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(z.zonePoints[i], 0.0f) << i;
                EXPECT_FLOAT_EQ(z.captureTimers[i], 0.0f) << i;
            }
            EXPECT_EQ(z.zoneSize.x, 150);
            EXPECT_EQ(z.zoneSize.y, 225);
            EXPECT_FLOAT_EQ(z.zonePos.x, 960.0f);
            EXPECT_FLOAT_EQ(z.zonePos.y, 540.0f);
            EXPECT_FLOAT_EQ(z.dronePos.x, 825.0f);
            EXPECT_FLOAT_EQ(z.dronePos.y, 360.0f);
            // 150 px apart around the middle.
            EXPECT_FLOAT_EQ(g.players[1].x - g.players[0].x, 150.0f);
            // No zone has points yet, so the whole goal is still to be captured.
            EXPECT_EQ(capturesLeftW2L5(g), kW2L5Goal);
        }
        // The checks above are EXPECTs, which do not leave the test when they fail, so destroy is
        // reached for each level.
        c.mode.destroy(g);
    }
}

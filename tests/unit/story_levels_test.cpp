// The rules of the act 1 levels that run on shared families: W1L1's own
// timer, W1L2's cells in the pause, W1L3's captures announced at the end of
// the time, the scrolling levels' speeds (W3L4's too), W1L5's boxes and
// padlocks.
#include "engine/map.h"
#include "engine/pictures.h"
#include "fixture.h"
#include "story/scroll_levels.h"
#include "story/story_collect.h"
#include "story/story_level.h"
#include "story/story_run.h"
#include "story/w1l1.h"
#include "story/w1l2.h"
#include "story/w1l3.h"
#include "story/w1l5.h"
#include "story/w3l4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StoryLevelsTest : public ::testing::Test {
  protected:
    StoryLevelsTest() : sandbox("run", {"Save"})
    {
        game->nbPlayers = 1;
        game->players[0].x = 960.0f; // clear of the spikes, which wait at (0, 0)
        game->players[0].y = 500.0f;
        game->state = STATE_STORY_LEVEL;
        game->levelUnlocked[0] = {1, 1, 1, 1, 1};
    }
    ScratchDir sandbox;
    std::unique_ptr<Game> game = makeScriptedGame(false);

    // The closing wipe has covered the screen.
    void cover()
    {
        game->dialogue.dialogueActive = 0;
        game->transition.transitionFrame = kLastTransitionPicture;
    }
};

TEST_F(StoryLevelsTest, W1L1FollowsItsOwnTimer)
{
    struct Case {
        const char* what;
        float timer;     // level timer before the step
        bool deadBefore; // everyone out when the step runs
        const char* dialogue;
        bool closing;
    };
    const std::vector<Case> cases{
        {"play goes on", 5.0f, false, "", false},
        {"time out: no dialogue yet", -1.0f, false, "", false},
        {"2 s later: the outro", -2.5f, false, "W1L1Outro", false},
        {"3 s later: the closing", -3.5f, false, "W1L1Outro", true},
        {"knocked out after the time: defeat", -1.0f, true, "DEFAITE", false},
    };
    for (const Case& c : cases) {
        game->levelFlags = LevelFlags{};
        game->dialogue.dialogueName.clear();
        game->levelStates.w1l1.levelTimer = c.timer;
        game->levelStates.w1l1.parked = 0;
        game->players[0].dead = c.deadBefore ? 1 : 0;
        game->dt = 0.0f;
        rulesW1L1(*game);
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue) << c.what;
        EXPECT_EQ(game->levelFlags.closing != 0, c.closing) << c.what;
    }
}

TEST_F(StoryLevelsTest, W1L1UnlocksOnlyWithSomeoneStanding)
{
    for (const bool standing : {true, false}) {
        game->levelUnlocked[0] = {1, 0, 0, 0, 0};
        game->levelFlags = LevelFlags{.ended = 1, .won = 1, .closing = 1};
        game->levelStates.w1l1.levelTimer = -4.0f;
        game->players[0].dead = standing ? 0 : 1;
        cover();
        rulesW1L1(*game);
        EXPECT_EQ(game->levelFlags.finished, 1);
        EXPECT_EQ(game->levelUnlocked[0][1], standing ? 1 : 0);
        EXPECT_EQ(game->storySelect.storyLevel, standing ? 1 : 0);
    }
}

TEST_F(StoryLevelsTest, W1L3DecidesWhenTheTimeIsUp)
{
    struct Case {
        float captures;
        const char* dialogue;
        short won;
    };
    for (const Case& c :
         {Case{2.0f, "W1L3Outro", 1}, Case{1.0f, "LOST", 0}, Case{3.0f, "W1L3Outro", 1}}) {
        game->levelFlags = LevelFlags{};
        game->levelStates.w1l3.timeUp = 0;
        game->drone.hudTimer = 0.0f;
        game->drone.zonePoints[0] = c.captures;
        everyFrameW1L3(*game);
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue) << c.captures;
        EXPECT_EQ(game->levelFlags.won, c.won) << c.captures;
        EXPECT_EQ(capturesLeftW1L3(*game), c.captures >= 2.0f ? 0 : 1);
    }
}

TEST_F(StoryLevelsTest, W1L3CapturesAfterTheLossOpenNothing)
{
    game->levelUnlocked[0] = {1, 1, 1, 0, 0};
    game->levelFlags = LevelFlags{};
    game->levelStates.w1l3.timeUp = 0;
    game->drone.hudTimer = 0.0f;
    game->drone.zonePoints[0] = 1.0f;
    everyFrameW1L3(*game);            // "LOST"
    game->drone.zonePoints[0] = 2.0f; // captured during the run-out
    game->drone.hudTimer = -1.5f;
    game->dialogue.dialogueActive = 0;
    everyFrameW1L3(*game); // the closing starts
    cover();
    everyFrameW1L3(*game);
    EXPECT_EQ(game->levelFlags.finished, 1);
    EXPECT_EQ(game->levelUnlocked[0][3], 0);
    EXPECT_EQ(game->storySelect.storyLevel, 2);
}

TEST_F(StoryLevelsTest, W1L2CellsKeepTheirClockButRideOnlyOutOfThePause)
{
    // A cell resting on a row that moves 60 px/s to the right.
    const auto floor = static_cast<std::size_t>(addFloor(*game, 400.0f, 600.0f, 4));
    Platform& row = game->map->platforms[floor];
    row.speedX = 60;
    row.dirX = 0;
    struct Case {
        const char* what;
        int state;
        short dialogue;
        float xAfter;
    };
    for (const Case& c : {Case{"play", STATE_STORY_LEVEL, 0, 515.0f},
                          Case{"dialogue open", STATE_STORY_LEVEL, 1, 515.0f},
                          Case{"pause", STATE_PAUSE, 0, 500.0f}}) {
        Collect& col = game->collect;
        col.pickupCount = 1;
        col.pickups[0] = Pickup{};
        col.pickups[0].x = 500.0f;
        col.pickups[0].y = 590.0f;
        col.roundTimer = 10.0f;
        game->state = c.state;
        game->dialogue.dialogueActive = c.dialogue;
        game->dt = 0.25f;
        everyFrameW1L2(*game);
        EXPECT_FLOAT_EQ(col.pickups[0].animTimer, 0.25f) << c.what;
        EXPECT_FLOAT_EQ(col.pickups[0].x, c.xAfter) << c.what;
    }
}

TEST_F(StoryLevelsTest, W1L5KeyAndDoorBoxes)
{
    Collect& c = game->collect;
    Player& p = game->players[0];
    c.dropPoint = sfVector2f{1500.0f, 600.0f};
    struct Case {
        float dx;
        float dy;
        int carrying;
        short dead;
        int carriedAfter;
    };
    // Strictly inside 60 x 70 of a key; a full hand of 5 takes nothing; a
    // knocked-out player lying there still takes it.
    for (const Case& k :
         {Case{59.0f, 69.0f, 0, 0, 1}, Case{-59.0f, -69.0f, 0, 0, 1}, Case{60.0f, 0.0f, 0, 0, 0},
          Case{0.0f, 70.0f, 0, 0, 0}, Case{0.0f, 0.0f, 5, 0, 5}, Case{0.0f, 0.0f, 2, 1, 3}}) {
        c.pickupCount = 1;
        c.pickups[0] = Pickup{};
        c.pickups[0].x = 500.0f;
        c.pickups[0].y = 500.0f;
        c.carried[0] = k.carrying;
        p.dead = k.dead;
        p.x = 500.0f + k.dx;
        p.y = 500.0f + k.dy;
        collectItemsW1L5(*game);
        EXPECT_EQ(c.carried[0], k.carriedAfter) << k.dx << ", " << k.dy << " dead " << k.dead;
    }
    // The door takes strictly within 100 px across and 150 px up and down,
    // from the knocked-out too.
    for (const Case& k :
         {Case{99.0f, 149.0f, 3, 0, 0}, Case{-99.0f, -149.0f, 3, 0, 0}, Case{100.0f, 0.0f, 3, 0, 3},
          Case{0.0f, 150.0f, 3, 0, 3}, Case{0.0f, -150.0f, 3, 0, 3}, Case{0.0f, 0.0f, 2, 1, 0}}) {
        c.pickupCount = 0;
        c.carried[0] = k.carrying;
        c.delivered[0] = 0;
        p.dead = k.dead;
        p.x = c.dropPoint.x + k.dx;
        p.y = c.dropPoint.y + k.dy;
        collectItemsW1L5(*game);
        EXPECT_EQ(c.carried[0], k.carriedAfter) << k.dx << ", " << k.dy << " dead " << k.dead;
        EXPECT_EQ(c.delivered[0], k.carrying - k.carriedAfter);
    }
}

TEST_F(StoryLevelsTest, W1L5DoorPlaysHalfASecondPerDelivery)
{
    Collect& c = game->collect;
    c.dropPoint = sfVector2f{960.0f, 500.0f};
    c.carried[0] = 2;
    collectItemsW1L5(*game); // player 0 stands at the door
    ASSERT_EQ(c.delivered[0], 2);
    game->dt = 0.125f;
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(c.dropAnimOn, 1) << frame;
        w1l5Mode().beforeScene(*game);
    }
    EXPECT_EQ(c.dropAnimOn, 0);
    EXPECT_EQ(c.dropAnimTimer, 0.0f);
}

} // namespace

// Outside the fixture: these run in the data tree, with its pictures and maps.
namespace {

// The 15 padlock spots in the test window, five a row.
sfVector2f padlockSpot(int k)
{
    return sfVector2f{30.0f + 60.0f * static_cast<float>(k % 5),
                      30.0f + 58.0f * static_cast<float>(k / 5)};
}

// Which spots show a padlock once the level has drawn its pictures.
std::vector<bool> padlocksShown(Game& game)
{
    const sfColor bg{30, 160, 220, 255};
    const std::vector<sfUint8> pixels = shootWindow(
        game, [&] { w1l5Mode().beforeScene(game); }, bg);
    const int width = 320;
    std::vector<bool> shown;
    for (int k = 0; k < kW1L5Goal; ++k) {
        const sfVector2f spot = padlockSpot(k);
        int painted = 0;
        for (int y = static_cast<int>(spot.y) - 15; y < static_cast<int>(spot.y) + 15; ++y) {
            for (int x = static_cast<int>(spot.x) - 15; x < static_cast<int>(spot.x) + 15; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
                painted += pixels[at] != bg.r || pixels[at + 1] != bg.g || pixels[at + 2] != bg.b;
            }
        }
        shown.push_back(painted > 50);
    }
    return shown;
}

} // namespace

TEST(W1L5Padlocks, GoOnePerKeyDeliveredTheLastFirst)
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 2;
    game->state = STATE_STORY_LEVEL;
    W1L5State& s = game->levelStates.w1l5;
    s.padlock = createSprite(*game, "../Images/Story/World_1/Level_5/Cadenas.png", ORIGIN_CENTRE);
    ASSERT_TRUE(s.padlock);
    for (int k = 0; k < kW1L5Goal; ++k) {
        s.padlocks[static_cast<std::size_t>(k)] =
            Padlock{padlockSpot(k), sfColor{255, 255, 255, 255}};
    }
    Collect& c = game->collect;
    c.dropPoint = sfVector2f{2000.0f, 2000.0f}; // the door, and both players at it, out of sight
    for (std::size_t i = 0; i < 2; ++i) {
        game->players[i].x = 2000.0f;
        game->players[i].y = 2000.0f;
    }
    struct Delivery {
        std::array<int, 2> carried; // brought to the door in one frame
        int shown;
    };
    for (const Delivery& d : {Delivery{{0, 0}, 15}, Delivery{{1, 0}, 14}, Delivery{{3, 0}, 11},
                              Delivery{{2, 1}, 8}, Delivery{{0, 9}, 0}, Delivery{{2, 0}, 0}}) {
        c.carried = {d.carried[0], d.carried[1], 0, 0};
        collectItemsW1L5(*game);
        const std::vector<bool> shown = padlocksShown(*game);
        for (int k = 0; k < kW1L5Goal; ++k) {
            EXPECT_EQ(shown[static_cast<std::size_t>(k)], k < d.shown)
                << "padlock " << k << " with " << deliveredTotal(*game) << " delivered";
        }
    }
}

TEST(ScrollingLevels, PlatformsSpeedUpEverySecondAndStopAtTheWin)
{
    struct Case {
        const char* level;
        const PlayMode& mode;
        float start; // px/s, to the left
        float gain;  // px/s gained each second
    };
    const std::vector<Case> cases{{"W1L4", w1l4Mode(), -150.0f, -20.0f},
                                  {"W2L4", w2l4Mode(), -50.0f, -25.0f},
                                  {"W3L4", w3l4Mode(), -150.0f, -20.0f}};
    constexpr float kDt = 1.0f / 120.0f;
    for (const Case& c : cases) {
        auto game = makeScriptedGame(true);
        Game& g = *game;
        g.nbPlayers = 1;
        g.state = STATE_STORY_LEVEL;
        c.mode.init(g);
        ASSERT_GT(getPlatformCount(g), 0) << c.level;
        const std::vector<float>& shift = g.scrollPlatforms.platformShift;
        for (int i = 0; i < getPlatformCount(g); ++i) {
            EXPECT_EQ(g.map->platforms[static_cast<std::size_t>(i)].speedX,
                      static_cast<int>(c.start))
                << c.level;
        }
        g.dt = kDt;
        for (int f = 0; f < 120; ++f) {
            c.mode.rules(g);
        }
        ASSERT_EQ(g.levelFlags.ended, 0) << c.level;
        for (int i = 0; i < getPlatformCount(g); ++i) {
            EXPECT_NEAR(shift[static_cast<std::size_t>(i)], c.start + c.gain, 0.01f) << c.level;
            EXPECT_EQ(g.map->platforms[static_cast<std::size_t>(i)].speedX,
                      static_cast<int>(shift[static_cast<std::size_t>(i)]))
                << c.level;
        }
        // The time runs out: the outro, and every platform stands still.
        g.storyRun.timeLeft = kDt / 2.0f;
        c.mode.rules(g);
        ASSERT_EQ(g.levelFlags.won, 1) << c.level;
        for (int i = 0; i < getPlatformCount(g); ++i) {
            EXPECT_EQ(shift[static_cast<std::size_t>(i)], 0.0f) << c.level;
            EXPECT_EQ(g.map->platforms[static_cast<std::size_t>(i)].speedX, 0) << c.level;
        }
        // Once the outro is closed the shift grows again from 0: half a
        // second of the closing wipe moves them at a few px/s.
        g.dialogue.dialogueActive = 0;
        for (int f = 0; f < 60; ++f) {
            g.dt = kDt; // the closing wipe restarted the frame clock into dt
            c.mode.rules(g);
        }
        for (int i = 0; i < getPlatformCount(g); ++i) {
            EXPECT_NEAR(shift[static_cast<std::size_t>(i)], c.gain / 2.0f, 0.01f) << c.level;
        }
        c.mode.destroy(g);
    }
}

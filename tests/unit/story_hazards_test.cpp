// The story's hazards and what they tell the console: W3L1's bombs carried
// by the scroll on the frame they land, its end lines and its platforms
// standing still after the win, W2L2's chicken lines, and the boss's lasers
// (the kill picture, two lanes at the most) and bombs (no ring over a bomb).
#include "fixture.h"

#include "engine/draw.h"
#include "gameplay/bombs.h"
#include "gameplay/lasers.h"
#include "gameplay/scroll_platforms.h"
#include "story/w2l2.h"
#include "story/w3l1.h"
#include "story/w3l5.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Has to match the frame time of makeLevelGame, since hazardGame does not set dt and the expected
// shifts below are worked out from this value.
constexpr float kDt = 1.0f / 120.0f;

// Two players on two floors at y 900 (platforms 0 and 1); no new bomb comes.
std::unique_ptr<Game> hazardGame()
{
    auto game = makeLevelGame(2);
    game->gravity = 1750.0f;
    placePlayers(*game, 2, 300.0f, 1000.0f, 846.0f);
    addFloor(*game, 0.0f, 900.0f, 15);
    addFloor(*game, 960.0f, 900.0f, 15);
    game->fight.bombSpawnTimer = 100.0f;
    game->fight.bombInterval = 3.0f;
    return game;
}

// Counts occurrences without overlap, going on behind each one found. `line` must not be empty, or
// the search would find the same place again and again.
int count(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos;
         at = text.find(line, at + line.size())) {
        ++n;
    }
    return n;
}

// GoogleTest builds the fixture anew for each TEST_F, so every test gets its own scratch directory
// object, which lasts until that test ends.
class StoryHazardsTest : public ::testing::Test {
  protected:
    StoryHazardsTest() : sandbox("run", {"Save"}) {}
    ScratchDir sandbox;
};

} // namespace

TEST_F(StoryHazardsTest, W3L1BombRidesTheFirstPlatformsScrollOnItsLandingFrameOnly)
{
    struct Case {
        const char* what;
        float x; // the bomb's column: over platform 0 or 1
        std::vector<float> shifts;
        float moved; // in the landing frame, px
    };
    // The two shifts differ so that the source shows: -300 / 120 is -2.5 px, while platform 1's
    // own -50 would give about -0.42 px. The last row has no shift at all, so there is no first
    // entry to read.
    const std::vector<Case> cases{
        {"on platform 0", 600.0f, {-300.0f, -50.0f}, -300.0f * kDt},
        {"on platform 1, still platform 0's scroll", 1200.0f, {-300.0f, -50.0f}, -300.0f * kDt},
        {"the platforms stopped", 600.0f, {0.0f, 0.0f}, 0.0f},
        {"a map without platforms to scroll", 600.0f, {}, 0.0f},
    };
    for (const Case& c : cases) {
        auto game = hazardGame();
        game->scrollPlatforms.platformShift = c.shifts;
        Fight& fight = game->fight;
        fight.bombCount = 1;
        Bomb& b = fight.bombs[0];
        b = Bomb{};
        b.x = c.x;
        // Just above the floor at 900, so a single update makes it land and the landing frame is
        // known.
        b.y = 899.99f; // it enters the floor this frame
        // GoogleTest allows one capture of stdout at a time, so each CaptureStdout has to be
        // closed by GetCapturedStdout before the next row starts another.
        testing::internal::CaptureStdout();
        updateBombsW3L1(*game);
        ASSERT_EQ(b.exploding, 1) << c.what;
        EXPECT_FLOAT_EQ(b.x, c.x + c.moved) << c.what;
        // Ten more frames with the scroll still set: a bomb carried on each of them would end 27.5
        // px away instead of 2.5 px.
        for (int f = 0; f < 10; ++f) {
            updateBombsW3L1(*game);
        }
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(b.x, c.x + c.moved) << c.what << ": the explosion stays put";
        // One line for each update, the landing one and the ten after it, whether the bomb falls
        // or explodes.
        EXPECT_EQ(count(console, "update Bomb\n"), 11) << c.what;
    }
}

TEST_F(StoryHazardsTest, W3L1SaysHowItEndsAndStopsItsPlatformsOnTheWinOnly)
{
    struct Case {
        const char* what;
        short dead; // both players
        const char* dialogue;
        int defeatLines;
        bool stopped;
    };
    const std::vector<Case> cases{
        {"the time runs out", 0, "W3L1Outro", 0, true},
        {"nobody left", 1, "DEFAITE", 1, false},
    };
    for (const Case& c : cases) {
        auto game = hazardGame();
        setUpScrollPlatforms(*game, -150, 100);
        // Half a frame is left, so the first call to the rules runs the clock out. This holds for
        // the second row too, where the defeat is still what gets announced.
        game->storyRun.timeLeft = kDt / 2.0f;
        for (std::size_t i = 0; i < 2; ++i) {
            game->players[i].dead = c.dead;
        }
        testing::internal::CaptureStdout();
        rulesW3L1(*game);
        std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue) << c.what;
        EXPECT_EQ(count(console, "Start dialogue defaite\n"), c.defeatLines) << c.what;
        // The wipe has to wait for the dialogue that has just opened; the second capture below
        // looks for it once that is closed.
        EXPECT_EQ(count(console, "Start transition\n"), 0) << c.what << ": dialogue open";
        for (std::size_t k = 0; k < 2; ++k) {
            // The shift and the platform's own speed are both checked, as the win has to clear the
            // two of them, while a defeat leaves both running.
            EXPECT_EQ(game->scrollPlatforms.platformShift[k] == 0.0f, c.stopped) << c.what;
            EXPECT_EQ(game->map->platforms[k].speedX == 0, c.stopped) << c.what;
        }
        // The ending dialogue closed: the wipe starts once, nothing more is said.
        game->dialogue.dialogueActive = 0;
        testing::internal::CaptureStdout();
        // Called twice on purpose: the second call finds the level already closing and must not
        // start the wipe again.
        rulesW3L1(*game);
        rulesW3L1(*game);
        console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(console, "Start transition\n"), 1) << c.what;
        EXPECT_EQ(count(console, "Start dialogue defaite\n"), 0) << c.what;
        EXPECT_EQ(game->levelFlags.closing, 1) << c.what;
    }
}

TEST_F(StoryHazardsTest, W2L2NamesEveryChickenCaughtAndDelivered)
{
    struct Case {
        const char* what;
        bool atSack;           // both players stand at the sack
        std::vector<int> held; // the chicken each player holds, -1 none
        std::string console;
    };
    // In the last row player 0 holds chicken 1 and player 1 holds chicken 0, so the order 1, 0 on
    // the console shows that deliveries follow the players and not the chickens.
    const std::vector<Case> cases{
        {"player 1 catches chicken 1", false, {-1, -1}, "Num poulet ramasse : 1\n"},
        {"player 0 brings chicken 1", true, {1, -1}, "Num poulet ramasse : 1\nScore : 4\n"},
        {"two deliveries in one frame",
         true,
         {1, 0},
         "Num poulet ramasse : 1\nScore : 4\nNum poulet ramasse : 0\nScore : 5\n"},
    };
    for (const Case& c : cases) {
        auto game = hazardGame();
        Collect& col = game->collect;
        col.pickupCount = 2;
        // 2 + 1 makes 3 delivered by the whole team, so the next delivery prints 4 and a second
        // one in the same frame 5.
        col.delivered = {2, 1, 0, 0};
        // Chicken 0 far from everyone, chicken 1 at player 1's feet.
        col.pickups[0] = Pickup{};
        col.pickups[0].x = 800.0f;
        col.pickups[0].y = 859.0f;
        col.pickups[1] = Pickup{};
        col.pickups[1].x = game->players[1].x;
        col.pickups[1].y = 859.0f;
        col.dropPoint = sfVector2f{1700.0f, 856.0f};
        for (std::size_t i = 0; i < 2; ++i) {
            // Both players move to the sack, also one who holds nothing; he must add no line.
            if (c.atSack) {
                game->players[i].x = col.dropPoint.x;
            }
            if (c.held[i] >= 0) {
                const auto k = static_cast<std::size_t>(c.held[i]);
                // A carried chicken is recorded from both sides: the pickup knows its carrier, and
                // the player's entries know that he carries and which one. They have to agree, as
                // the game would have set them on a catch.
                col.pickups[k].carried = 1;
                col.pickups[k].carrier = static_cast<unsigned char>(i);
                col.chickens.carriedIndex[i] = static_cast<unsigned char>(k);
                col.carried[i] = 1;
            }
        }
        testing::internal::CaptureStdout();
        collectChickensW2L2(*game);
        const std::string console = testing::internal::GetCapturedStdout();
        std::string lines;
        for (std::size_t at = 0; at < console.size();) {
            const std::size_t end = console.find('\n', at);
            const std::string line = console.substr(at, end - at + 1);
            // rfind from position 0 can match only at the start, so this keeps lines that begin
            // with either word and drops whatever else the call prints.
            if (line.rfind("Num poulet", 0) == 0 || line.rfind("Score", 0) == 0) {
                lines += line;
            }
            at = end == std::string::npos ? console.size() : end + 1;
        }
        EXPECT_EQ(lines, c.console) << c.what;
    }
}

TEST_F(StoryHazardsTest, BossLasersWarnOneOrTwoLanesAndKillOnPictureFive)
{
    auto game = hazardGame();
    resetLasersW3L5(*game);
    // A set keeps each number of warned lanes once, so comparing it with {1, 2} shows that both
    // occur and that no other number does.
    std::set<int> sizes;
    int firings = 0;
    // Allows 400 s of play at 120 frames a second, so the test ends even if the lasers never fire
    // 60 times.
    for (int f = 0; f < 120 * 400 && firings < 60; ++f) {
        const int before = game->laser.laserPhase;
        updateLasersW3L5(*game);
        advanceBeam(*game, kDt);
        // Lanes are counted only on the frame the warning begins, so one warning adds one number
        // however long it lasts.
        if (before == LASER_OFF && game->laser.laserPhase == LASER_WARNING) {
            int warned = 0;
            for (const LaserLane& lane : game->laser.laserLanes) {
                warned += lane.state == LASER_WARNING ? 1 : 0;
            }
            sizes.insert(warned);
        }
        // A firing counts when it ends, on the single frame the phase goes from firing to off.
        firings += before == LASER_FIRING && game->laser.laserPhase == LASER_OFF ? 1 : 0;
    }
    EXPECT_EQ(firings, 60);
    EXPECT_EQ(sizes, (std::set<int>{1, 2}));

    // Each row puts player 0 in the beam for one part of its time only, to find out which pictures
    // kill.
    struct Case {
        const char* what;
        float from, to; // beam times during which player 0 stands in the lane
        short dead;
    };
    // The rows take 0.1 s for a picture, so 0.3 to 0.4 is picture 3 and 0.5 to 0.6 is picture 5.
    const std::vector<Case> cases{
        {"through picture 3 only", 0.3f, 0.4f, 0},
        {"through picture 5", 0.5f, 0.6f, 1},
        {"the whole firing", 0.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        auto g = hazardGame();
        g->players[0].dead = 0;
        fireOneLane(*g, 2);
        for (int f = 0; f < 200 && g->laser.laserPhase == LASER_FIRING; ++f) {
            const float beam = g->laser.beamTimer;
            // The place is chosen from the beam's time before the update, so the update judges the
            // player where he stands for that picture. At 500 he is in the fired lane, at 1040 out
            // of it.
            g->players[0].y = beam >= c.from && beam < c.to ? 500.0f : 1040.0f;
            updateLasersW3L5(*g);
            advanceBeam(*g, kDt);
        }
        // Shows that the beam ran to its end within the 200 frames; otherwise a survivor might
        // only have been spared by the loop stopping early.
        EXPECT_EQ(g->laser.laserPhase, LASER_OFF) << c.what;
        EXPECT_EQ(g->players[0].dead, c.dead) << c.what;
    }
}

// In the boss's bomb rain a landing ring never covers another bomb: every
// marker is drawn before the first bomb.
TEST(StoryHazardsDrawing, BossBombsCoverTheOtherBombsRings)
{
    auto game = makeScriptedGame(true);
    loadBombSprites(*game);
    // Without the pictures the scenes compared below would not differ, so the test stops here.
    ASSERT_TRUE(fightSprite(*game, kMarkerRing));
    Fight& fight = game->fight;
    fight.bombCount = 2;
    // Bomb 0 in the middle of the small window, its own marker out of it;
    // bomb 1 out of it, its marker under bomb 0.
    fight.bombs[0] = Bomb{};
    fight.bombs[0].x = 160.0f;
    fight.bombs[0].y = 90.0f;
    fight.bombs[0].targetX = 2000.0f;
    fight.bombs[0].targetY = 2000.0f;
    // The order of the two bombs matters: drawing each with its own marker in turn would put bomb
    // 1's ring on top of bomb 0, which is the mistake this scene brings out.
    fight.bombs[1] = Bomb{};
    fight.bombs[1].x = 2000.0f;
    fight.bombs[1].y = 2000.0f;
    fight.bombs[1].targetX = 160.0f;
    fight.bombs[1].targetY = 90.0f;
    sfRenderWindow* window = game->window.get();
    // Draws the three ring pictures on top of each other at bomb 0's place, as the marker of bomb
    // 1 should appear.
    const auto rings = [&] {
        for (int k = 0; k < 3; ++k) {
            drawSprite(fightSprite(*game, kMarkerRing + k), 160.0f, 90.0f, 0.0f, window);
        }
    };
    const auto body = [&] {
        drawSprite(fightSprite(*game, kBombFrame), 160.0f, 90.0f, 0.0f, window);
    };
    const auto shown = shootWindow(*game, [&] { drawBombsW3L5(*game); });
    EXPECT_TRUE(shown == shootWindow(*game, [&] {
                    rings();
                    body();
                }));
    // The reverse order must look different. If it did not, the match above would say nothing
    // about which was drawn first.
    EXPECT_FALSE(shown == shootWindow(*game, [&] {
                     body();
                     rings();
                 }));
}

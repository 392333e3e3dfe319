// The boss fight: the phase thresholds, deliveries refused while the boss
// flies or pulls, his flight and animations, the escape's spikes starting
// again and breaking blocks, and placements that must end on any map.
#include "fixture.h"

#include "story/w3l5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One frame at 120 Hz. It is stored in game->dt and also passed by hand to the boss functions that
// take a time step, so both kinds of call advance by the same amount.
constexpr float kDt = 1.0f / 120.0f;

// Shared setup: a two-player story game with a fresh boss and the lever at (960, 816). gtest
// builds a new fixture for each TEST_F, but the tables inside a test reuse one game, so every loop
// must reset the fields its case depends on.
class BossTest : public ::testing::Test {
  protected:
    BossTest() : sandbox("run", {"Save"})
    {
        game->nbPlayers = 2;
        game->state = STATE_STORY_LEVEL;
        game->dt = kDt;
        for (int i = 0; i < 2; ++i) {
            Player& p = game->players[static_cast<std::size_t>(i)];
            p.x = 200.0f + 600.0f * static_cast<float>(i); // away from the lever
            p.y = 300.0f;
        }
        game->collect.dropPoint = sfVector2f{960.0f, 816.0f};
        game->boss = BossFight{};
    }
    ScratchDir sandbox;
    // Declared after sandbox, so it is built after it and destroyed before it; swapping the two
    // members would reverse that.
    std::unique_ptr<Game> game = makeScriptedGame(false);

    // Player `p` holds chicken bomb `p` and stands on the lever.
    void carryToLever(int p)
    {
        Collect& c = game->collect;
        const auto i = static_cast<std::size_t>(p);
        // The count only grows here: calling this for player 0 and then player 1 gives 1, then 2.
        // A test that reuses the game sets it back to 0 first.
        c.pickupCount = std::max(c.pickupCount, p + 1);
        c.pickups[i] = Pickup{};
        c.pickups[i].carried = 1;
        // The link is stored on both sides: the pickup names its carrier, and carriedIndex below
        // names the pickup. Both are p because bomb and player share the same number, and the two
        // must agree.
        c.pickups[i].carrier = static_cast<unsigned char>(p);
        c.carried[i] = 1;
        c.chickens.carriedIndex[i] = static_cast<unsigned char>(p);
        game->players[i].x = c.dropPoint.x;
        game->players[i].y = c.dropPoint.y - 6.0f;
    }

    // Adds the slots of the two players in play; a test may put the whole earlier count in slot 0
    // without changing the sum.
    int total() const { return game->collect.delivered[0] + game->collect.delivered[1]; }
};

} // namespace

TEST_F(BossTest, ThresholdsCountWhenReachedOrPassed)
{
    // One frame per case: the state before it, how many players deliver in it, and what the phase,
    // dialogue and flight must be afterwards.
    struct Case {
        const char* what;
        short phase;
        int before;     // delivered before the frame
        int deliveries; // players who deliver in the frame
        short phaseAfter;
        const char* dialogue;
        short flight;
    };
    // Two deliveries in one frame can jump over a goal: 9 + 2 = 11, and no frame ever ends on 10.
    // The last case starts at 12 in phase 1 and must move to phase 2, not straight to 3.
    const std::vector<Case> cases{
        {"fourth bomb: no change", 1, 3, 1, 1, "", FLIGHT_CENTRE},
        {"fifth bomb", 1, 4, 1, 2, "W3L5Phase2", FLIGHT_LEFT},
        {"two at 4 make 6: still phase 2", 1, 4, 2, 2, "W3L5Phase2", FLIGHT_LEFT},
        {"two at 9 make 11", 2, 9, 2, 3, "W3L5Phase3", FLIGHT_RIGHT},
        {"fifteenth: the escape", 3, 14, 1, 4, "W3L5Phase4", FLIGHT_CENTRE},
        {"a count past a goal in an earlier phase changes one phase", 1, 12, 0, 2, "W3L5Phase2",
         FLIGHT_LEFT},
    };
    for (const Case& c : cases) {
        // Everything the checks read is put back, since the previous case may have left a dialogue
        // name or a flight that would make "no change" look wrong.
        game->boss = BossFight{};
        game->boss.bossPhase = c.phase;
        game->dialogue.dialogueName.clear();
        game->collect.pickupCount = 0;
        game->collect.delivered = {c.before, 0, 0, 0};
        for (int p = 0; p < c.deliveries; ++p) {
            carryToLever(p);
        }
        testing::internal::CaptureStdout();
        // Collecting comes before the phase check, so the bombs handed over in this frame already
        // count: with 4 before and 1 now, the check sees 5.
        collectChickensW3L5(*game);
        advancePhaseW3L5(*game);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(total(), c.before + c.deliveries) << c.what;
        EXPECT_EQ(game->boss.bossPhase, c.phaseAfter) << c.what;
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue) << c.what;
        EXPECT_EQ(game->boss.transitionPhase, c.flight) << c.what;
        // The last case delivers nothing, so there is no hit or lever animation to expect even
        // though its phase changes. In the others the boss shows the hit even when a flight begins
        // in the same frame.
        if (c.deliveries > 0) {
            EXPECT_EQ(game->boss.animBoss, BOSS_HIT) << c.what;
            EXPECT_EQ(game->collect.dropAnimOn, 1) << c.what;
        }
    }
}

TEST_F(BossTest, DeliveriesWaitForTheNewLever)
{
    // The result must follow the flight alone: with the lever showing a delivery counts whether
    // the carrier is up or knocked out, and with a flight set it is refused either way.
    struct Case {
        const char* what;
        short flight;
        short dead; // the carrier
        bool delivered;
    };
    const std::vector<Case> cases{
        {"lever showing", FLIGHT_CENTRE, 0, true},
        {"flying to the left lever or pulling it", FLIGHT_LEFT, 0, false},
        {"flying to the right lever or pulling it", FLIGHT_RIGHT, 0, false},
        {"a knocked-out carrier lying on the lever still delivers", FLIGHT_CENTRE, 1, true},
        {"a knocked-out carrier while the boss flies: refused all the same", FLIGHT_LEFT, 1, false},
    };
    for (const Case& c : cases) {
        // The fresh fight also puts the animation back to idle, which the refused cases rely on
        // when they expect BOSS_IDLE after a case that ended in a hit.
        game->boss = BossFight{};
        game->boss.transitionPhase = c.flight;
        game->collect.delivered = {};
        game->collect.pickupCount = 0;
        carryToLever(0);
        game->players[0].dead = c.dead;
        testing::internal::CaptureStdout();
        collectChickensW3L5(*game);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(total(), c.delivered ? 1 : 0) << c.what;
        // A refusal must leave the bomb in both records, the player's and the pickup's, so that it
        // can still be delivered once the lever is back. A delivery clears both.
        EXPECT_EQ(game->collect.carried[0], c.delivered ? 0 : 1) << c.what;
        EXPECT_EQ(game->collect.pickups[0].carried, c.delivered ? 0 : 1) << c.what;
        EXPECT_EQ(game->boss.animBoss, c.delivered ? BOSS_HIT : BOSS_IDLE) << c.what;
    }
}

TEST_F(BossTest, FlightToALeverThenPullThenBack)
{
    struct Case {
        short flight;
        sfVector2f perch;
        sfVector2f lever;
    };
    const std::vector<Case> cases{
        {FLIGHT_LEFT, kBossLeftPerch, kLeftLever},
        {FLIGHT_RIGHT, kBossRightPerch, kRightLever},
    };
    for (const Case& c : cases) {
        // The fight and the lever position are locals here, since the two functions under test
        // take them directly and need no game.
        BossFight boss;
        boss.bossPhase = 2;
        boss.transitionPhase = c.flight;
        sfVector2f drop{960.0f, 816.0f};
        int frames = 0;
        // The cap of 1000 frames, about 8.3 s, makes a boss who never reaches his perch fail the
        // checks below instead of hanging the test. The expected flight is about 392 frames.
        while (boss.animBoss != BOSS_PULL && frames < 1000) {
            moveBossW3L5(boss, drop, kDt);
            stepBossAnimW3L5(boss, kDt);
            ++frames;
        }
        // The climb of 98 px at 30 px/s is the longer leg: about 3.3 s.
        EXPECT_NEAR(static_cast<float>(frames) * kDt, 98.0f / 30.0f, 0.05f);
        EXPECT_FLOAT_EQ(boss.bossPos.x, c.perch.x);
        EXPECT_FLOAT_EQ(boss.bossPos.y, c.perch.y);
        // By the time the pull starts, the drop point has already moved to the new lever; the
        // flight value still set is what keeps deliveries refused until the pull is over.
        EXPECT_FLOAT_EQ(drop.x, c.lever.x);
        EXPECT_FLOAT_EQ(drop.y, c.lever.y);
        // The pull lasts 1.5 s, and the lever shows again after it.
        for (int k = 0; k < 170; ++k) {
            moveBossW3L5(boss, drop, kDt);
            stepBossAnimW3L5(boss, kDt);
        }
        // The pull is 180 frames long. After 170 (1.42 s) the flight must still be set, and after
        // 20 more (1.58 s) it must be cleared, which leaves a margin of about ten frames on both
        // sides.
        EXPECT_EQ(boss.transitionPhase, c.flight);
        for (int k = 0; k < 20; ++k) {
            moveBossW3L5(boss, drop, kDt);
            stepBossAnimW3L5(boss, kDt);
        }
        EXPECT_EQ(boss.transitionPhase, FLIGHT_CENTRE);
        EXPECT_EQ(boss.animBoss, BOSS_IDLE);
        // Then back toward the middle.
        const float x = boss.bossPos.x;
        moveBossW3L5(boss, drop, kDt);
        // One frame is enough to show the direction: the horizontal distance to the centre must
        // shrink. The rest of the way back is not followed here.
        EXPECT_LT(std::fabs(boss.bossPos.x - kBossCentre.x), std::fabs(x - kBossCentre.x));
    }
}

TEST_F(BossTest, AnimationsEndWhereThePhaseSays)
{
    // The same animation can end differently by phase, so each case gives both, along with its
    // length and the picture it starts on.
    struct Case {
        const char* what;
        int anim;
        short phase;
        float seconds; // until it ends
        int firstPicture;
        int after;
    };
    const std::vector<Case> cases{
        {"idle loops", BOSS_IDLE, 1, 1.0f, 0, BOSS_IDLE},
        {"a hit of phase 3 ends calm", BOSS_HIT, 3, 0.5f, 40, BOSS_IDLE},
        {"the last hit leaves him angry", BOSS_HIT, 4, 0.5f, 40, BOSS_ANGRY},
        {"idle in the escape stays idle: only a hit makes him angry", BOSS_IDLE, 4, 1.0f, 0,
         BOSS_IDLE},
        {"a pull", BOSS_PULL, 3, 1.5f, 26, BOSS_IDLE},
    };
    for (const Case& c : cases) {
        BossFight boss;
        boss.animBoss = c.anim;
        boss.bossPhase = c.phase;
        // A step of zero seconds returns the current picture without advancing the timer, so this
        // reads the very first one.
        EXPECT_EQ(stepBossAnimW3L5(boss, 0.0f), c.firstPicture) << c.what;
        stepBossAnimW3L5(boss, c.seconds - 0.01f);
        EXPECT_NE(boss.bossTimer, 0.0f) << c.what << ": not over yet";
        // The two steps stop 0.01 s short of the end and then pass it by 0.01 s. For a hit that is
        // 0.49 s, then 0.51 s. The timer must then be exactly 0, not the 0.01 s left over.
        stepBossAnimW3L5(boss, 0.02f);
        EXPECT_EQ(boss.bossTimer, 0.0f) << c.what;
        EXPECT_EQ(boss.animBoss, c.after) << c.what;
    }
}

TEST_F(BossTest, TheBossStaysPutAtTheMiddle)
{
    BossFight boss;
    sfVector2f drop{960.0f, 816.0f};
    // Two seconds of movement with no flight set: a boss already at the centre must not drift or
    // swing around his target.
    for (int k = 0; k < 240; ++k) {
        moveBossW3L5(boss, drop, kDt);
    }
    EXPECT_FLOAT_EQ(boss.bossPos.x, 960.0f);
    EXPECT_FLOAT_EQ(boss.bossPos.y, 540.0f);
}

TEST_F(BossTest, TheEscapeStartsAgainFromWaveZero)
{
    Fall& fall = game->fall;
    // The state of a late wave: more spikes, faster, and well down the screen. Any of these values
    // surviving the restart would show up in the checks below.
    fall.fallWave = 5;
    fall.fallActiveCount = 6;
    fall.fallSpeed = 6.0f;
    for (int k = 0; k < 6; ++k) {
        fall.fallObjects[static_cast<std::size_t>(k)] =
            FallingObject{100.0f * static_cast<float>(k + 1), 700.0f};
    }
    restartSpikesW3L5(*game);
    // One update in phase 4 follows the restart, so the expected heights include one frame of
    // falling.
    updateSpikesW3L5(*game, 4);
    EXPECT_EQ(fall.fallWave, 0);
    EXPECT_EQ(fall.fallActiveCount, 3);
    EXPECT_FLOAT_EQ(fall.fallSpeed, 2.0f);
    for (int k = 0; k < 6; ++k) {
        const FallingObject& o = fall.fallObjects[static_cast<std::size_t>(k)];
        // The restart changes the height but keeps the column, so x stays at 100, 200 and so on up
        // to 600. At speed 2 a spike falls 200 px/s, or 1.67 px in this frame: the first three
        // reach -98.33 and the others wait at -100.
        EXPECT_FLOAT_EQ(o.x, 100.0f * static_cast<float>(k + 1)) << k;
        // The three active ones have fallen one frame from just above the screen.
        EXPECT_FLOAT_EQ(o.y, k < 3 ? -100.0f + 200.0f * kDt : -100.0f) << k;
    }
}

TEST_F(BossTest, OnlyTheEscapeBreaksBlocksAndAFullDebrisTableSkipsTheBurst)
{
    struct Case {
        const char* what;
        int phase;
        int debrisBefore;
        bool broken;
        int debrisAfter;
    };
    const std::vector<Case> cases{
        {"phase 1 leaves the map alone", 1, 0, false, 0},
        {"the escape breaks the block with a burst", 4, 0, true, 1},
        {"fifteen bursts live: the block still breaks", 4, kMaxDebris, true, kMaxDebris},
    };
    for (const Case& c : cases) {
        // The floor is rebuilt for each case because a broken block would otherwise stay missing
        // in the next one.
        game->map.reset();
        addFloor(*game, 600.0f, 800.0f, 2);
        Fall& fall = game->fall;
        fall.fallHitSize = sfVector2f{20.0f, 40.0f};
        fall.fallWave = 0;
        fall.debrisCount = c.debrisBefore;
        // All the spikes are parked far above the map first, so that the one placed below is the
        // only one that can touch a block.
        for (FallingObject& o : fall.fallObjects) {
            o = FallingObject{100.0f, -5000.0f};
        }
        fall.fallObjects[0] = FallingObject{620.0f, 819.0f}; // inside the first block
        updateSpikesW3L5(*game, c.phase);
        // The two blocks are 64 px wide, covering x 600 to 664 and 664 to 728. The probe at 620 is
        // in the one the spike hits, and the probe at 700 is in its neighbour.
        EXPECT_EQ(isSolidAt(*game, 620.0f, 830.0f), c.broken ? 0 : 1) << c.what;
        EXPECT_EQ(isSolidAt(*game, 700.0f, 830.0f), 1) << c.what << ": its neighbour stands";
        // With the table already full the count must stay at kMaxDebris: the burst is dropped,
        // while the block itself still goes.
        EXPECT_EQ(fall.debrisCount, c.debrisAfter) << c.what;
    }
}

TEST_F(BossTest, ChickenBombPlacementEndsOnAnyMap)
{
    // Both cases deny the search a proper spot, so what is tested is that it gives up, reports it
    // and still leaves the bomb somewhere usable.
    struct Case {
        const char* what;
        bool floor;      // a floor only under the lever
        float expectedX; // -1: anywhere
        bool lastGround; // on the floor all the same
    };
    const std::vector<Case> cases{
        {"no ground anywhere: the middle of the screen", false, 960.0f, false},
        {"ground only beside the lever: kept there, the best there is", true, -1.0f, true},
    };
    for (const Case& c : cases) {
        game->map.reset();
        game->map = std::make_unique<Map>();
        if (c.floor) {
            addFloor(*game, 900.0f, 860.0f, 2); // x 900..1028, all within 150 of the lever
        }
        // Slot 0 has to be within the count, as it is the one being placed.
        game->collect.pickupCount = 1;
        testing::internal::CaptureStdout();
        spawnChickenW3L5(*game, 0);
        const std::string console = testing::internal::GetCapturedStdout();
        const Pickup& it = game->collect.pickups[0];
        // The message is expected in both cases, including the one where the bomb does end up on
        // ground, because that ground is too close to the lever at 960.
        EXPECT_NE(console.find("Pas de place libre"), std::string::npos) << c.what;
        if (c.expectedX >= 0.0f) {
            EXPECT_FLOAT_EQ(it.x, c.expectedX) << c.what;
        }
        if (c.lastGround) {
            EXPECT_GE(it.x, 900.0f) << c.what;
            EXPECT_LT(it.x, 1028.0f) << c.what;
            // A bomb rests 41 px above the floor, so the point 41 px under it must be solid.
            EXPECT_EQ(isSolidAt(*game, it.x, it.y + 41.0f), 1) << c.what;
        }
        EXPECT_EQ(it.carried, 0) << c.what;
        EXPECT_EQ(it.walkRight, 1) << c.what;
    }
}

TEST_F(BossTest, ABombChickenComesBackAwayFromTheLever)
{
    game->map = std::make_unique<Map>();
    // Fifteen blocks of 64 px make 960 px, so the two floors meet at 960 and cover x 0 to 1920.
    // There is ground on both sides of the lever, beyond the 150 px to keep clear.
    addFloor(*game, 0.0f, 860.0f, 15);
    addFloor(*game, 960.0f, 860.0f, 15);
    game->collect.pickupCount = 1;
    // Repeated because one spawn could land far enough away by chance; each new one must keep the
    // distance and rest on the floor at 819.
    for (int k = 0; k < 50; ++k) {
        spawnChickenW3L5(*game, 0);
        const Pickup& it = game->collect.pickups[0];
        EXPECT_GT(std::fabs(it.x - game->collect.dropPoint.x), 150.0f);
        EXPECT_FLOAT_EQ(it.y, 860.0f - 41.0f);
    }
}

TEST_F(BossTest, TheFirstLeverStandsOnTheGroundOrSaysWhyNot)
{
    struct Case {
        const char* what;
        bool floor;
        sfVector2f floorAt; // top-left of a two-block floor
        sfVector2f lever;
        bool console;
    };
    // The lever stands 44 px above the floor: 860 gives 816 and 700 gives 656. Its x stays at 960
    // when there is ground below it, and otherwise moves to where the ground begins, here 1200.
    const std::vector<Case> cases{
        {"ground below", true, {900.0f, 860.0f}, {960.0f, 816.0f}, false},
        {"ground only further right", true, {1200.0f, 700.0f}, {1200.0f, 656.0f}, false},
        {"no ground at all", false, {}, kMiddleLeverStart, true},
    };
    for (const Case& c : cases) {
        game->map = std::make_unique<Map>();
        if (c.floor) {
            addFloor(*game, c.floorAt.x, c.floorAt.y, 2);
        }
        testing::internal::CaptureStdout();
        placeLeverW3L5(*game);
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(game->collect.dropPoint.x, c.lever.x) << c.what;
        EXPECT_FLOAT_EQ(game->collect.dropPoint.y, c.lever.y) << c.what;
        // Compares two booleans, so a message printed when ground was found fails just like a
        // missing one when there is none.
        EXPECT_EQ(console.find("aucun sol") != std::string::npos, c.console) << c.what;
    }
}

TEST_F(BossTest, NobodyLeftWhenTheEscapeEndsIsADefeat)
{
    // Both cases run out the same timer; only the players' state differs, and it must decide
    // between the victory and the defeat.
    struct Case {
        const char* what;
        short dead; // both players
        const char* dialogue;
        short won;
    };
    const std::vector<Case> cases{
        {"someone holds on: won", 0, "W3L5Outro", 1},
        {"everyone out: defeat first", 1, "DEFAITE", 0},
    };
    for (const Case& c : cases) {
        game->boss = BossFight{};
        game->boss.bossPhase = 4;
        // Less than one frame of 0.0083 s, so the single rules call below brings the escape to its
        // end.
        game->boss.escapeTimer = 0.001f;
        game->levelFlags = LevelFlags{};
        // With no active spike, the players' state during the call is the one set here.
        game->fall.fallActiveCount = 0;
        game->progressFlags.actCompleted = {};
        game->dialogue.dialogueName.clear();
        for (int i = 0; i < 2; ++i) {
            game->players[static_cast<std::size_t>(i)].dead = c.dead;
        }
        rulesW3L5(*game);
        // The phase moves on to 5 after a defeat as well, so the phase alone does not tell who
        // won; the flag and the dialogue do.
        EXPECT_EQ(game->boss.bossPhase, 5) << c.what;
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue) << c.what;
        EXPECT_EQ(game->levelFlags.won, c.won) << c.what;
        // The act must be marked as completed in the winning case and left unmarked in the defeat,
        // so the same expected value serves for both.
        EXPECT_EQ(game->progressFlags.actCompleted[2], c.won) << c.what;
    }
}

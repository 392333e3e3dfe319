// FightRush: traps laid away from the players that hold a victim for a
// second, and bombs that count the platforms to fall through, land, explode
// and kill only at the right moment.
#include "fixture.h"

#include "gameplay/bombs.h"
#include "tournament/fightrush.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A power of two, so repeated sums of dt are exact: 64 steps make 1 s to the bit, and the tests
// can count steps and compare positions with equality.
constexpr float kDt = 1.0f / 64.0f;

// Puts the players 600 px apart, at x 300, 900, 1500 and 2100, with the centre 54 px above a floor
// at 900. The map is left to the test: addFloor makes one with ground, and an empty Map stands for
// a world without any.
std::unique_ptr<Game> fightGame(int players, bool withWindow = false)
{
    auto game = makeScriptedGame(withWindow);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = 4;
    game->dt = kDt;
    game->gravity = 1750.0f;
    for (int i = 0; i < players; ++i) {
        Player& p = game->players[static_cast<std::size_t>(i)];
        p.x = 300.0f + 600.0f * static_cast<float>(i);
        p.y = 846.0f; // feet on the floor at 900
        p.width = 41.5f;
        p.height = 108.25f;
    }
    return game;
}

// Appends a bomb to the table and raises bombCount, so it expects a free slot. The reference names
// the slot rather than the bomb: once the bomb is removed, it no longer speaks for it.
Bomb& fallingBomb(Game& game, float x, float y)
{
    Bomb& b = game.fight.bombs[static_cast<std::size_t>(game.fight.bombCount++)];
    b = Bomb{};
    b.x = x;
    b.y = y;
    return b;
}

// Steps the bombs without a new spawn until `until` holds or the bombs are gone.
template <class Until> int stepBombs(Game& game, Until until, int limit = 2000)
{
    int steps = 0;
    // The condition is tested before each step, so one that already holds costs no step. The limit
    // of 2000 steps, 31.25 s of play, ends the loop for a bomb that neither lands nor leaves.
    while (!until() && game.fight.bombCount > 0 && steps < limit) {
        // Set again before each step, so the countdown never comes due and the bombs in the table
        // are the test's own.
        game.fight.bombSpawnTimer = 100.0f;
        updateBombs(game, 1.0f);
        ++steps;
    }
    return steps;
}

} // namespace

TEST(FightRushTraps, LaidOnABlockTopAwayFromEveryPlayer)
{
    // The spot is drawn at random, so twenty seeds try different layouts; a failure names its seed
    // and can be repeated.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        auto game = fightGame(2);
        game->platform.rng.seed(seed);
        addFloor(*game, 0.0f, 900.0f, 15);
        addFloor(*game, 960.0f, 900.0f, 15);
        addFloor(*game, 600.0f, 500.0f, 4);
        game->fight.trapCount = kFightTrapCount;
        for (int k = 0; k < kFightTrapCount; ++k) {
            placeTrapFightRush(*game, k);
            const Trap& t = game->fight.traps[static_cast<std::size_t>(k)];
            for (int i = 0; i < 2; ++i) {
                // The distance is checked on x alone: a trap on the high row right above a player
                // would fail too.
                EXPECT_GT(std::fabs(t.x - game->players[static_cast<std::size_t>(i)].x), 77.0f)
                    << "seed " << seed;
            }
            // The trap's centre rests exactly 6 px above the surface: on the floor at 900 it is at
            // 894, where 900 is solid and 899 is not.
            EXPECT_EQ(isSolidAt(*game, t.x, t.y + 6.0f), 1);
            EXPECT_EQ(isSolidAt(*game, t.x, t.y + 5.0f), 0);
            EXPECT_EQ(t.triggered, 0);
        }
    }
}

TEST(FightRushTraps, AMapWithoutGroundStillStartsTheRound)
{
    auto game = fightGame(2);
    // The map exists but has no platforms, so no draw can find ground. The placing must still
    // return, with a spot at negative coordinates.
    game->map = std::make_unique<Map>();
    placeTrapFightRush(*game, 0);
    const Trap& t = game->fight.traps[0];
    EXPECT_LT(t.x, 0.0f); // out of everybody's reach
    EXPECT_LT(t.y, 0.0f);
}

TEST(FightRushTraps, TouchingEdgesCount)
{
    struct Case {
        float dx, dy;
        int touching;
    };
    // Half-extents: the player 20.75 x 54.125, the trap 20 x 12.
    const std::vector<Case> cases = {{40.75f, 0.0f, 1},  {-40.75f, 0.0f, 1},  {41.0f, 0.0f, 0},
                                     {0.0f, 66.125f, 1}, {0.0f, -66.125f, 1}, {0.0f, 66.5f, 0}};
    for (const Case& c : cases) {
        auto game = fightGame(1);
        game->fight.trapCount = 1;
        Trap& t = game->fight.traps[0];
        t = Trap{};
        t.x = game->players[0].x + c.dx;
        t.y = game->players[0].y + c.dy;
        EXPECT_EQ(isPlayerOnTrapFightRush(*game, 0, 0), c.touching) << c.dx << ", " << c.dy;
    }
}

TEST(FightRushTraps, HoldsTheLowerIndexJustOverASecondThenGoes)
{
    auto game = fightGame(2);
    Player& p0 = game->players[0];
    Player& p1 = game->players[1];
    // Both players are within reach of the trap at x 305, one 5 px to its left and one 5 px to its
    // right. The distance cannot decide, so the index does.
    p1.x = p0.x + 10.0f;
    game->fight.trapCount = 1;
    Trap& t = game->fight.traps[0];
    t = Trap{};
    t.x = p0.x + 5.0f;
    t.y = 894.0f;
    checkTrapsFightRush(*game);
    ASSERT_EQ(t.triggered, 1);
    EXPECT_EQ(t.victim, 0);
    p0.knockX = 300.0f;
    int steps = 0;
    while (game->fight.trapCount == 1 && steps < 200) {
        // The speed is put back before each hold while the knock-back is given once, so the hold
        // has to cancel the running on every step.
        p0.vx = 500.0f; // he tries to run
        holdTrappedPlayersFightRush(*game);
        // The step that ends the hold also removes the trap, and from then on the victim is free,
        // so his position is checked only while the trap is there.
        if (game->fight.trapCount == 1) {
            EXPECT_EQ(p0.x, 305.0f);
            EXPECT_EQ(p0.y, 894.0f - p0.height / 2.0f);
            EXPECT_EQ(p0.vx, 0.0f);
            EXPECT_EQ(p0.knockX, 0.0f);
        }
        ++steps;
    }
    // After 64 steps the timer is exactly 1 s, which is not yet past it; step 65 goes over and
    // lets him go.
    EXPECT_EQ(steps, 65); // the first hold past 1 s
    // Both players still stand at the spot. Nobody is caught again, because the trap has left the
    // table.
    checkTrapsFightRush(*game);
    EXPECT_EQ(game->fight.trapCount, 0);
}

TEST(FightRushBombs, PassesThePlatformsAboveTheTargetAndLandsOnHis)
{
    auto game = fightGame(1);
    addFloor(*game, 200.0f, 300.0f, 3);
    addFloor(*game, 200.0f, 600.0f, 3);
    addFloor(*game, 0.0f, 900.0f, 15);
    spawnBomb(*game, 0);
    ASSERT_EQ(game->fight.bombCount, 1);
    Bomb& b = game->fight.bombs[0];
    // The rows at 300 and 600 lie above the player's feet and must be passed; the one at 900 is
    // his. The count is fixed when the bomb is spawned.
    EXPECT_EQ(b.platformsToPass, 2);
    EXPECT_EQ(b.x, 300.0f);
    EXPECT_EQ(b.y, -500.0f);
    // 846 + 54.125 + 10 = 910.125: centre, half the height, then the depth into the ground.
    EXPECT_FLOAT_EQ(b.targetY, 910.125f); // 10 px into the surface under his feet
    game->players[0].x = 1500.0f;         // he walks away: the bomb still lands there
    stepBombs(*game, [&] { return b.exploding == 1; });
    EXPECT_EQ(b.exploding, 1);
    // The bomb goes off with its centre still above the surface at 900, and below 850, so neither
    // of the upper rows has stopped it.
    EXPECT_LT(b.y, 900.0f);
    EXPECT_GT(b.y, 850.0f);
    EXPECT_EQ(game->players[0].dead, 0);
}

TEST(FightRushBombs, NothingBelowMeansItLeavesTheWorldWithoutExploding)
{
    auto game = fightGame(1);
    game->map = std::make_unique<Map>();
    Bomb& b = fallingBomb(*game, 700.0f, -500.0f);
    bool exploded = false;
    // The condition serves as a probe: it notes an explosion before each step and returns false,
    // so the loop runs until the table is empty or the limit is reached. The count of 0 then shows
    // that the bomb has really left.
    stepBombs(*game, [&] {
        exploded = exploded || b.exploding == 1;
        return false;
    });
    EXPECT_EQ(game->fight.bombCount, 0);
    EXPECT_FALSE(exploded);
}

TEST(FightRushBombs, AFallingBombKillsWhomItTouchesAndExplodesThere)
{
    auto game = fightGame(2);
    game->map = std::make_unique<Map>();
    // The player's head is at 846 - 54.125 = 791.875, about 12 px below the bomb's centre, so its
    // size makes the contact. With no platform on the map, the player alone can set it off.
    Bomb& b = fallingBomb(*game, 300.0f, 780.0f);
    b.vy = 100.0f;
    updateBombs(*game, 1.0f);
    EXPECT_EQ(game->players[0].dead, 1);
    EXPECT_EQ(game->players[1].dead, 0);
    EXPECT_EQ(b.exploding, 1);
    // The blast starts from 0 in the step of the contact; its time begins to run with the next
    // one.
    EXPECT_EQ(b.timer, 0.0f);
}

TEST(FightRushBombs, TheBlastKillsOnlyDuringItsFourthPicture)
{
    struct Case {
        float timer;
        float distance;
        short dead;
    };
    // The fourth picture lasts from 0.2 s to about 0.267 s, so 0.19 is too early and 0.27 too
    // late. The reach is 120 px between the centres: 119 kills and 121 does not, although the
    // player's head is 54 px nearer. The last case shows that an exploding bomb no longer kills by
    // contact, even at 10 px.
    const std::vector<Case> cases = {{0.19f, 100.0f, 0}, {0.21f, 100.0f, 1}, {0.26f, 119.0f, 1},
                                     {0.21f, 121.0f, 0}, {0.27f, 100.0f, 0}, {0.35f, 10.0f, 0}};
    for (const Case& c : cases) {
        auto game = fightGame(1);
        game->map = std::make_unique<Map>();
        Bomb& b = fallingBomb(*game, 300.0f, 846.0f - c.distance);
        b.exploding = 1;
        b.timer = c.timer - kDt; // the step adds dt first
        game->fight.bombSpawnTimer = 100.0f;
        updateBombs(*game, 1.0f);
        EXPECT_EQ(game->players[0].dead, c.dead) << c.timer << " s, " << c.distance << " px";
    }
}

TEST(FightRushBombs, ExplosionPictureStaysInRange)
{
    struct Case {
        float timer;
        int frame;
    };
    // Six pictures share 0.4 s, so 0.2 s is the start of index 3. At 0.4 s the division would give
    // 6, one past the last picture, and the result is held at 5.
    const std::vector<Case> cases = {{0.0f, 0}, {0.2f, 3}, {0.39f, 5}, {0.4f, 5}, {0.45f, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(explosionFrame(c.timer), c.frame) << c.timer;
    }
}

// FightRush's own start and step, so that its rhythm is the one tested.
TEST(FightRushBombs, SpawnGapsShrinkToOneSecond)
{
    auto game = fightGame(1);
    game->map = std::make_unique<Map>();
    initFightRush(*game);
    std::vector<float> gaps;
    for (int k = 0; k < 7; ++k) {
        gaps.push_back(game->fight.bombSpawnTimer);
        // Just below zero, so the next update spawns a bomb and sets the following gap. The count
        // is cleared too, so that the bombs neither fill the table nor reach the one player who
        // keeps the spawns going.
        game->fight.bombSpawnTimer = -0.001f;
        game->fight.bombCount = 0;
        updateBombsFightRush(*game);
    }
    destroyFightRush(*game);
    // Each gap is 0.2 s shorter until it stays at 1 s. The tolerance is far below dt, so a new gap
    // must start whole, without this step's time taken off.
    const std::vector<float> expected = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 1.0f};
    ASSERT_EQ(gaps.size(), expected.size());
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        EXPECT_NEAR(gaps[k], expected[k], 1e-5f) << k;
    }
}

TEST(FightRushBombs, AFullTableSkipsTheBombAndNobodyAliveSpawnsNone)
{
    auto game = fightGame(1);
    game->map = std::make_unique<Map>();
    // Only the count is raised, which is enough for the table to be taken as full.
    game->fight.bombCount = kMaxBombs;
    spawnBomb(*game, game->fight.bombCount);
    EXPECT_EQ(game->fight.bombCount, kMaxBombs);
    game->fight.bombCount = 0;
    game->players[0].dead = 1;
    spawnBomb(*game, 0);
    EXPECT_EQ(game->fight.bombCount, 0);
}

// The dead are at indices 0 and 2, so the living do not form one run from the start of the table.
// Either of the two, at x 900 or 2100, is accepted, and clearing the count puts each new bomb in
// slot 0.
TEST(FightRushBombs, EveryBombAimsAtALivingPlayer)
{
    auto game = fightGame(4);
    game->map = std::make_unique<Map>();
    game->players[0].dead = 1;
    game->players[2].dead = 1;
    for (int k = 0; k < 30; ++k) {
        game->fight.bombCount = 0;
        spawnBomb(*game, 0);
        const float x = game->fight.bombs[0].x;
        EXPECT_TRUE(x == game->players[1].x || x == game->players[3].x) << x;
    }
}

TEST(FightRushPause, TrapsAndMarkersRideOnlyWhileThePlayGoesOn)
{
    struct Case {
        int state;
        bool moved;
    };
    const std::vector<Case> cases = {{STATE_TOURNAMENT_ROUND, true}, {STATE_PAUSE, false}};
    for (const Case& c : cases) {
        auto game = fightGame(1);
        const int floor = addFloor(*game, 0.0f, 900.0f, 15);
        Platform& p = game->map->platforms[static_cast<std::size_t>(floor)];
        p.moveKind = MOVE_HORIZONTAL;
        p.dirX = 0;
        p.speedX = 64;
        game->fight.trapCount = 1;
        Trap& t = game->fight.traps[0];
        t = Trap{};
        // The trap rests 6 px above the row and the marker lies 10 px inside it, the same offsets
        // as after a normal placing and spawn. Both must be found to belong to that platform.
        t.x = 500.0f;
        t.y = 894.0f;
        Bomb& b = fallingBomb(*game, 500.0f, -300.0f);
        b.targetX = 500.0f;
        b.targetY = 910.0f;
        game->state = c.state;
        rideMovingPlatformsFightRush(*game);
        EXPECT_EQ(t.x != 500.0f, c.moved) << c.state;
        EXPECT_EQ(b.targetX != 500.0f, c.moved) << c.state;
    }
}

// The round is scored and its closing wipe run, and in that same frame the
// traps, the bombs and the holds still take their step.
TEST(FightRushEnd, TrapsAndBombsStillStepInTheFrameTheRoundEnds)
{
    // A window is needed because the closing wipe draws. With player 1 dead, this call finds one
    // survivor and ends the round.
    auto game = fightGame(2, true);
    game->players[1].dead = 1;
    Fight& fight = game->fight;
    fight.trapCount = 1;
    fight.traps[0] = Trap{};
    fight.traps[0].x = game->players[0].x;
    fight.traps[0].y = 900.0f;
    fight.traps[0].triggered = 1;
    fight.traps[0].victim = 0;
    // The hold timer counts up, so half a second leaves the trap in place after one more step. The
    // bomb at x 1500 is far from the survivor at 300 and cannot turn his win into a draw.
    fight.traps[0].holdTimer = 0.5f;
    fight.bombSpawnTimer = 100.0f;
    fallingBomb(*game, 1500.0f, 100.0f);
    game->dt = kDt;
    rulesFightRush(*game);
    EXPECT_TRUE(roundIsOver(*game));
    EXPECT_EQ(game->tournament.tournamentScores[0], 1);
    ASSERT_EQ(fight.trapCount, 1);
    EXPECT_GT(fight.traps[0].holdTimer, 0.5f);
    ASSERT_EQ(fight.bombCount, 1);
    EXPECT_GT(fight.bombs[0].y, 100.0f);
}

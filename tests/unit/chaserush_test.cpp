// ChaseRush: chickens caught, carried, stolen and delivered to the sack; the
// walk along the ground; placement on maps with little or no room; the end
// of the round straight into the break.
#include "fixture.h"

#include "engine/events.h"
#include "gameplay/chickens.h"
#include "tournament/chaserush.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Builds a running round by hand, so a test can call one rule such as catchChickens or
// stealChickens and read the result back from `collect`. It adds no ground and no chickens; tests
// add what they need. A carried chicken is recorded twice, in its Pickup (`carried`, `carrier`)
// and under the player's index in `collect` (`carried`, `chickens.carriedIndex`), and the helpers
// have to keep both sides in agreement.
std::unique_ptr<Game> chaseGame(int players, bool withWindow = false)
{
    auto game = makeScriptedGame(withWindow);
    game->nbPlayers = players;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = MINI_GAME_CHASE_RUSH;
    // Fixes the frame length, so 120 calls of rulesChaseRush make one second; the frame counts in
    // the tests rest on this.
    game->dt = 1.0f / 120.0f;
    // Four players stand at x 100, 500, 900 and 1300. The 400 px gap is far wider than the catch
    // reach (60 px) and the steal reach (20 px), so nobody interacts by accident.
    for (int i = 0; i < players; ++i) {
        // Far apart and away from the sack unless a test moves them.
        game->players[static_cast<std::size_t>(i)].x = 100.0f + 400.0f * static_cast<float>(i);
        game->players[static_cast<std::size_t>(i)].y = 300.0f;
    }
    game->collect.dropPoint = sfVector2f{1800.0f, 900.0f};
    // Must be above zero: with the timer at 0, rulesChaseRush ends the round at once, which the
    // ChaseRushEnd tests use.
    game->collect.roundTimer = 30.0f;
    return game;
}

// Appends a chicken at the current count, so indices follow the order of the calls: the first is
// 0, the next 1. Tests that write or check `carriedIndex` depend on that order.
Pickup& freeChicken(Game& game, float x, float y)
{
    Pickup& it = game.collect.pickups[static_cast<std::size_t>(game.collect.pickupCount++)];
    it = Pickup{};
    it.x = x;
    it.y = y;
    it.walkRight = 1;
    return it;
}

// Player `holder` carries chicken 0.
void giveChicken(Game& game, int holder)
{
    // Has to be the first chicken added to the game, since the index stored below is a fixed 0.
    Pickup& it = freeChicken(game, 0.0f, 0.0f);
    it.carried = 1;
    it.carrier = static_cast<unsigned char>(holder);
    game.collect.carried[static_cast<std::size_t>(holder)] = 1;
    game.collect.chickens.carriedIndex[static_cast<std::size_t>(holder)] = 0;
}

} // namespace

// The reach is strict on both axes: 59 px across and 69 px down is a catch, 60 px or 70 px is not.
TEST(ChaseRushCatch, StrictBoxAroundTheChickenAndOneChickenAPlayer)
{
    struct Case {
        float dx, dy;
        bool caught;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, true},    {59.0f, 69.0f, true}, {-59.0f, -69.0f, true}, {60.0f, 0.0f, false},
        {-60.0f, 0.0f, false}, {0.0f, 70.0f, false}, {0.0f, -70.0f, false},
    };
    for (const Case& c : cases) {
        auto game = chaseGame(2);
        const Player& p = game->players[1];
        // The chicken is placed around player 1, not player 0, so a rule that left `carrier` at
        // its default or credited the wrong index would show.
        const Pickup& chicken = freeChicken(*game, p.x + c.dx, p.y + c.dy);
        catchChickens(*game);
        EXPECT_EQ(chicken.carried, c.caught ? 1 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(game->collect.carried[1], c.caught ? 1 : 0);
        if (c.caught) {
            EXPECT_EQ(chicken.carrier, 1);
        }
    }

    // Two chickens under one player: he takes the first, the second stays free.
    auto game = chaseGame(2);
    const Player& p = game->players[0];
    freeChicken(*game, p.x, p.y);
    // 5 px off is well inside the catch box, so only the limit of one chicken a player can leave
    // this one free.
    const Pickup& second = freeChicken(*game, p.x + 5.0f, p.y);
    catchChickens(*game);
    EXPECT_EQ(game->collect.chickens.carriedIndex[0], 0);
    EXPECT_EQ(second.carried, 0);
}

TEST(ChaseRushDelivery, TheSackCreditsTheCarrierAndTheChickenComesBackAway)
{
    auto game = chaseGame(2);
    // Blocks are 64 px wide, so 15 of them span 960 px and the two calls cover x 0 to 1920. The
    // returning chicken then finds ground wherever it lands.
    addFloor(*game, 0.0f, 900.0f, 15);
    addFloor(*game, 960.0f, 900.0f, 15);
    Player& p = game->players[0];
    // 52 px is the last whole pixel inside the sack's box across; the `outside` case below stands
    // at 53.
    p.x = game->collect.dropPoint.x + 52.0f;
    p.y = game->collect.dropPoint.y - 57.0f;
    giveChicken(*game, 0);
    // Starting from 2 shows that a delivery adds one instead of setting the count to 1.
    game->collect.delivered[0] = 2;
    deliverChickens(*game);
    EXPECT_EQ(game->collect.delivered[0], 3);
    EXPECT_EQ(game->collect.carried[0], 0);
    EXPECT_EQ(game->collect.dropAnimOn, 1);
    const Pickup& chicken = game->collect.pickups[0];
    EXPECT_EQ(chicken.carried, 0);
    EXPECT_EQ(chicken.walkRight, 1);
    // Solid at 41 px below and empty at 40 means the chicken stands exactly on the surface: over
    // ground at y 900 its own y is 859.
    EXPECT_EQ(isSolidAt(*game, chicken.x, chicken.y + 41.0f), 1);
    EXPECT_EQ(isSolidAt(*game, chicken.x, chicken.y + 40.0f), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(std::fabs(chicken.x - game->players[static_cast<std::size_t>(i)].x), 77.0f);
    }

    // Just outside the box, or with empty hands: nothing happens.
    auto outside = chaseGame(1);
    outside->players[0].x = outside->collect.dropPoint.x + 53.0f;
    outside->players[0].y = outside->collect.dropPoint.y;
    giveChicken(*outside, 0);
    deliverChickens(*outside);
    EXPECT_EQ(outside->collect.delivered[0], 0);
    EXPECT_EQ(outside->collect.carried[0], 1);
    auto empty = chaseGame(1);
    empty->players[0].x = empty->collect.dropPoint.x;
    empty->players[0].y = empty->collect.dropPoint.y;
    deliverChickens(*empty);
    EXPECT_EQ(empty->collect.dropAnimOn, 0);
    EXPECT_EQ(empty->collect.delivered[0], 0);
}

// A steal needs both distances strictly under 20 px, no cooldown left on either player, and a
// thief with empty hands. A cooldown below zero counts as run out, as the -0.2 case shows.
TEST(ChaseRushSteal, ATouchTakesTheChickenUnlessProtectedOrBothCarry)
{
    struct Case {
        float dx, dy;
        float thiefCooldown, holderCooldown;
        bool thiefCarries;
        bool stolen;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0.0f, 0.0f, false, true},   {19.0f, -19.0f, 0.0f, 0.0f, false, true},
        {20.0f, 0.0f, 0.0f, 0.0f, false, false}, {0.0f, 20.0f, 0.0f, 0.0f, false, false},
        {0.0f, 0.0f, 0.5f, 0.0f, false, false},  {0.0f, 0.0f, 0.0f, 0.01f, false, false},
        {0.0f, 0.0f, -0.2f, 0.0f, false, true},  {0.0f, 0.0f, 0.0f, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        auto game = chaseGame(2);
        giveChicken(*game, 1);
        Player& thief = game->players[0];
        const Player& holder = game->players[1];
        thief.x = holder.x + c.dx;
        thief.y = holder.y + c.dy;
        game->collect.chickens.stealCooldown = {c.thiefCooldown, c.holderCooldown, 0.0f, 0.0f};
        if (c.thiefCarries) {
            // giveChicken took slot 0, so the thief's own chicken is number 1, the index stored
            // below.
            Pickup& own = freeChicken(*game, 0.0f, 0.0f);
            own.carried = 1;
            own.carrier = 0;
            game->collect.carried[0] = 1;
            game->collect.chickens.carriedIndex[0] = 1;
        }
        stealChickens(*game);
        const Collect& col = game->collect;
        EXPECT_EQ(col.carried[0], c.stolen || c.thiefCarries ? 1 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(col.carried[1], c.stolen ? 0 : 1);
        // Also covers the case where both carry: chicken 0 has to stay with player 1, so a swap
        // would fail here.
        EXPECT_EQ(col.pickups[0].carrier, c.stolen ? 0 : 1);
        if (c.stolen) {
            EXPECT_EQ(col.chickens.carriedIndex[0], 0);
            EXPECT_FLOAT_EQ(col.chickens.stealCooldown[0], kStealCooldown);
            // The robbed player gets the cooldown too; without it he would take the chicken back
            // on the next frame while they still touch.
            EXPECT_FLOAT_EQ(col.chickens.stealCooldown[1], kStealCooldown);
        }
    }
}

TEST(ChaseRushSteal, TheRobbedPlayerCanTakeItBackAfterASecond)
{
    auto game = chaseGame(2, true);
    giveChicken(*game, 1);
    game->players[0].x = game->players[1].x;
    game->players[0].y = game->players[1].y;
    rulesChaseRush(*game);
    ASSERT_EQ(game->collect.carried[0], 1);
    // Starts at 1 because the call above, which made the steal, already ran one frame.
    int frames = 1;
    // The cap of 240 frames, two seconds, ends the loop if the chicken is never taken back, and
    // stays far inside the 30 s round.
    while (game->collect.carried[1] == 0 && frames < 240) {
        rulesChaseRush(*game);
        ++frames;
    }
    EXPECT_EQ(game->collect.carried[1], 1);
    EXPECT_EQ(game->collect.pickups[0].carrier, 1);
    // One second at 120 frames a second, give or take the last frame.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 122);
}

TEST(ChaseRushWalk, AChickenTurnsAtTheEdgeAndNeverLeavesTheGround)
{
    auto game = chaseGame(1);
    game->players[0].x = 1800.0f;       // nowhere near the chicken
    addFloor(*game, 200.0f, 500.0f, 3); // x 200..392
    // 459 is the ground's 500 less the 41 px from a chicken's position down to its feet.
    Pickup& chicken = freeChicken(*game, 300.0f, 459.0f);
    float minX = chicken.x;
    float maxX = chicken.x;
    bool turnedLeft = false;
    for (int frame = 0; frame < 600; ++frame) {
        walkChickens(*game, true);
        ASSERT_EQ(isSolidAt(*game, chicken.x, chicken.y + 41.0f), 1) << frame;
        // Latched, because the chicken may be walking right again by the last frame.
        turnedLeft = turnedLeft || chicken.walkRight == 0;
        minX = std::min(minX, chicken.x);
        maxX = std::max(maxX, chicken.x);
    }
    EXPECT_TRUE(turnedLeft);
    EXPECT_FLOAT_EQ(chicken.y, 459.0f);
    // The walk turns where the ground 16 px ahead ends.
    EXPECT_GE(minX, 200.0f + 16.0f - 1.0f);
    EXPECT_LE(maxX, 392.0f - 16.0f + 1.0f);
    // These two lower limits prove real movement. From 300 the chicken must pass 360 and then come
    // back below 230, more than 190 px in the 5 s simulated.
    EXPECT_LT(minX, 230.0f);
    EXPECT_GT(maxX, 360.0f);

    // A carried chicken sits over its carrier's head.
    Pickup& held = freeChicken(*game, 0.0f, 0.0f);
    // Only the Pickup's side is filled in: walkChickens finds the carrier from `carrier` alone.
    held.carried = 1;
    held.carrier = 0;
    walkChickens(*game, true);
    EXPECT_FLOAT_EQ(held.x, game->players[0].x);
    EXPECT_FLOAT_EQ(held.y, game->players[0].y - 60.0f);
}

TEST(ChaseRushSpawn, BoundedSearchesEndOnMapsWithoutRoom)
{
    // No ground at all: the chicken and the sack give up on a fallback spot.
    auto bare = chaseGame(2);
    bare->map = std::make_unique<Map>();
    bare->collect.pickupCount = 1;
    spawnChickenChaseRush(*bare, 0);
    EXPECT_GE(bare->collect.pickups[0].x, 0.0f);
    EXPECT_LT(bare->collect.pickups[0].x, 1920.0f);
    placeSackChaseRush(*bare);
    EXPECT_FLOAT_EQ(bare->collect.dropPoint.x, 960.0f);
    EXPECT_FLOAT_EQ(bare->collect.dropPoint.y, 700.0f);

    // One block of ground right under a player: every spot is too close to
    // him, so the chicken still ends on that ground.
    auto crowded = chaseGame(1);
    addFloor(*crowded, 900.0f, 700.0f, 1);
    // The block spans x 900 to 964 and the player is over its middle, so no spot on it is more
    // than 32 px from him, against the 77 px a returning chicken keeps.
    crowded->players[0].x = 932.0f;
    crowded->collect.pickupCount = 1;
    spawnChickenChaseRush(*crowded, 0);
    const Pickup& chicken = crowded->collect.pickups[0];
    EXPECT_EQ(isSolidAt(*crowded, chicken.x, chicken.y + 41.0f), 1);

    // The sack stands on the first ground below the centre.
    auto below = chaseGame(1);
    addFloor(*below, 900.0f, 950.0f, 2);
    placeSackChaseRush(*below);
    EXPECT_FLOAT_EQ(below->collect.dropPoint.x, 960.0f);
    // 906 is the ground's 950 less the 44 px from the drop point to the sack's foot. The two
    // blocks reach from 900 to 1028, so the centre at 960 is over them.
    EXPECT_FLOAT_EQ(below->collect.dropPoint.y, 906.0f);
}

TEST(ChaseRushEnd, TimeOutGivesThePointToTheStrictTopAndOpensTheBreakAtOnce)
{
    struct Case {
        std::vector<int> delivered;
        std::array<int, 4> scores;
    };
    // A point needs a count strictly above all others: 2 against 1 scores, while a tie at 1 or a
    // round without deliveries gives nobody anything.
    const std::vector<Case> cases = {
        {{2, 1}, {1, 0, 0, 0}},
        {{1, 1}, {0, 0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0, 0}},
        {{1, 3, 2}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto game = chaseGame(static_cast<int>(c.delivered.size()), true);
        for (std::size_t i = 0; i < c.delivered.size(); ++i) {
            game->collect.delivered[i] = c.delivered[i];
        }
        game->collect.roundTimer = 0.0f;
        rulesChaseRush(*game);
        EXPECT_TRUE(roundIsOver(*game));
        EXPECT_EQ(game->transition.transitionActive, 0); // no closing wipe
        // Compares all four places, so players who are not in the round must stay at 0 too.
        EXPECT_EQ(game->tournament.tournamentScores, c.scores);
    }
}

TEST(ChaseRushEnd, ButtonsOfTheLastFrameDoNotReachTheBreak)
{
    // A break left from an earlier round still reads more than 5 s: an A of
    // the round's last frame must not start the next round from there.
    auto game = chaseGame(2, true);
    game->tournamentSetup.roundCount = 5;
    // One round of five is played, so there is a next round that a stray press could start.
    game->tournament.roundsPlayed = 1;
    game->tournament.mapId = 4;
    game->roulette.breakTime = 30.0f;
    game->countdown.startElapsed = 5.0f;
    game->collect.roundTimer = 0.0f;
    // Queued before the round ends, so it is still waiting when playEvents runs for that same
    // frame.
    game->platform.scriptedEvents.push_back(padButton(0, 0));
    rulesChaseRush(*game);
    playEvents(*game, kRoundFrame);
    EXPECT_TRUE(roundIsOver(*game));
    EXPECT_EQ(game->tournament.mapId, 4);
    // The press must still be in the queue, neither acted on nor dropped, after the frame that
    // ended the round.
    EXPECT_EQ(game->platform.scriptedEvents.size(), 1u);
}

TEST(ChaseRushInit, OneChickenFewerThanPlayersAndTheSackOnTheGround)
{
    // One player is the edge case: the count is 0 and the loop over the chickens below checks
    // nothing.
    for (int players = 1; players <= 4; ++players) {
        auto game = chaseGame(players, true);
        addFloor(*game, 0.0f, 900.0f, 15);
        addFloor(*game, 960.0f, 900.0f, 15);
        game->tournamentSetup.roundDuration = 30;
        initChaseRush(*game);
        EXPECT_EQ(game->collect.pickupCount, players - 1);
        EXPECT_FLOAT_EQ(game->collect.roundTimer, 30.0f);
        // Uses the same 44 px foot offset as the spawn test: over ground at 900 the drop point is
        // at 856.
        EXPECT_EQ(isSolidAt(*game, game->collect.dropPoint.x, game->collect.dropPoint.y + 44.0f),
                  1);
        for (int k = 0; k < game->collect.pickupCount; ++k) {
            const Pickup& chicken = game->collect.pickups[static_cast<std::size_t>(k)];
            EXPECT_EQ(chicken.carried, 0);
            EXPECT_EQ(chicken.walkRight, 1);
        }
        destroyChaseRush(*game);
        EXPECT_EQ(game->collect.pickupCount, 0);
        EXPECT_EQ(game->reward.rewardState, REWARD_WAIT);
    }
}

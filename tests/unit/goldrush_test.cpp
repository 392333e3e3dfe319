// GoldRush: coins picked up, carried, dropped on a hit and delivered at the
// chest; the winner of a round; placement on maps with little or no ground.
#include "fixture.h"

#include "gameplay/coins.h"
#include "tournament/goldrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The players stand at x 100, 500, 900 and 1300, so none is in reach of another's coin or of the
// chest at (1800, 900). There is no map until a test makes one.
std::unique_ptr<Game> gameWithPlayers(int count, bool withWindow = false)
{
    auto game = makeScriptedGame(withWindow);
    game->nbPlayers = count;
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = 1;
    for (int i = 0; i < count; ++i) {
        // Far apart and away from the chest unless a test moves them.
        game->players[static_cast<std::size_t>(i)].x = 100.0f + 400.0f * static_cast<float>(i);
        game->players[static_cast<std::size_t>(i)].y = 300.0f;
    }
    game->collect.dropPoint = sfVector2f{1800.0f, 900.0f};
    return game;
}

// Appends a coin that anybody may take and raises pickupCount. The reference is to the table slot,
// which drawItemsGoldRush may refill with another coin.
Pickup& freeCoin(Game& game, float x, float y)
{
    Pickup& it = game.collect.pickups[static_cast<std::size_t>(game.collect.pickupCount++)];
    it = Pickup{};
    it.x = x;
    it.y = y;
    return it;
}

} // namespace

TEST(GoldRushPickup, StrictBoxAroundTheCoin)
{
    struct Case {
        float dx, dy;
        bool taken;
    };
    // A coin is taken at less than 30 px across and less than 50 px up or down; at exactly 30 or
    // 50 it stays. Both limits must hold together, and each is tried on both sides.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, true},    {29.0f, 49.0f, true}, {-29.0f, -49.0f, true}, {30.0f, 0.0f, false},
        {-30.0f, 0.0f, false}, {0.0f, 50.0f, false}, {0.0f, -50.0f, false},
    };
    for (const Case& c : cases) {
        auto game = gameWithPlayers(1);
        Player& p = game->players[0];
        const Pickup& coin = freeCoin(*game, p.x + c.dx, p.y + c.dy);
        collectItemsGoldRush(*game);
        // Three records must agree: the two flags of the coin, which keep it from being taken
        // twice, and the count of the player.
        EXPECT_EQ(coin.carried, c.taken ? 1 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(coin.collected, c.taken ? 1 : 0);
        EXPECT_EQ(game->collect.carried[0], c.taken ? 1 : 0);
    }
}

TEST(GoldRushPickup, FullHandsLeaveTheCoinAndTheFirstPlayerTakesIt)
{
    auto game = gameWithPlayers(2);
    Player& p0 = game->players[0];
    Player& p1 = game->players[1];
    // With both players on one spot, the coin is in reach of each, and the order of the table
    // decides.
    p1.x = p0.x;
    p1.y = p0.y;
    freeCoin(*game, p0.x, p0.y);
    collectItemsGoldRush(*game);
    EXPECT_EQ(game->collect.carried[0], 1);
    EXPECT_EQ(game->collect.carried[1], 0);

    game->collect.carried[0] = kCarryLimit;
    // The first coin is still in the table at this same spot, marked as carried. Player 1 ending
    // with exactly 1 shows that the old coin is not handed out again.
    const Pickup& second = freeCoin(*game, p0.x, p0.y);
    collectItemsGoldRush(*game);
    EXPECT_EQ(game->collect.carried[0], kCarryLimit);
    EXPECT_EQ(game->collect.carried[1], 1); // the next player in line gets it
    EXPECT_EQ(second.carried, 1);

    game->collect.carried[1] = kCarryLimit;
    const Pickup& third = freeCoin(*game, p0.x, p0.y);
    collectItemsGoldRush(*game);
    // With both at the limit the coin stays free, and neither count goes past kCarryLimit.
    EXPECT_EQ(third.carried, 0);
    EXPECT_EQ(game->collect.carried[0], kCarryLimit);
    EXPECT_EQ(game->collect.carried[1], kCarryLimit);
}

TEST(GoldRushDelivery, ChestBoxIsStrictAndCreditsTheCarrier)
{
    struct Case {
        float dx, dy;
        bool delivered;
    };
    // The chest reaches less than 53 px across and less than 58 px up or down: 52 and 57 together
    // deliver, while 53 or 58 alone does not.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, true},   {52.0f, 57.0f, true},  {-52.0f, -57.0f, true},
        {53.0f, 0.0f, false}, {0.0f, -58.0f, false},
    };
    for (const Case& c : cases) {
        auto game = gameWithPlayers(2);
        Player& p = game->players[1];
        p.x = game->collect.dropPoint.x + c.dx;
        p.y = game->collect.dropPoint.y + c.dy;
        game->collect.carried[1] = 3;
        game->collect.delivered[1] = 2;
        collectItemsGoldRush(*game);
        // A delivery adds to what was there, 2 + 3 = 5, and empties the hands. Outside the box
        // both numbers stay as they were.
        EXPECT_EQ(game->collect.delivered[1], c.delivered ? 5 : 2) << c.dx << ", " << c.dy;
        EXPECT_EQ(game->collect.carried[1], c.delivered ? 0 : 3);
        EXPECT_EQ(game->collect.dropAnimOn, c.delivered ? 1 : 0);
        EXPECT_EQ(game->collect.delivered[0], 0);
    }
}

TEST(GoldRushDelivery, EmptyHandsDoNotOpenTheChestAndACoinTakenInsideIsDeposited)
{
    auto game = gameWithPlayers(1);
    Player& p = game->players[0];
    p.x = game->collect.dropPoint.x;
    p.y = game->collect.dropPoint.y;
    collectItemsGoldRush(*game);
    EXPECT_EQ(game->collect.dropAnimOn, 0);

    // Pickup comes before delivery within one call, so the coin goes through the hands and into
    // the chest at once: carried is back at 0 and delivered is 1.
    freeCoin(*game, p.x + 10.0f, p.y);
    collectItemsGoldRush(*game);
    EXPECT_EQ(game->collect.delivered[0], 1);
    EXPECT_EQ(game->collect.carried[0], 0);
    EXPECT_EQ(game->collect.dropAnimOn, 1);
}

TEST(GoldRushDrop, AHitCarrierScattersHisCoinsAroundHim)
{
    auto game = gameWithPlayers(2);
    Player& p = game->players[0];
    game->collect.carried[0] = 3;
    game->collect.carried[1] = 2;
    // The sign does not matter, but the size does: -0.2 counts as a hit and 0.1 does not, so
    // player 1 keeps his two coins.
    p.knockX = -0.2f;
    game->players[1].knockX = 0.1f; // dying knock-back: no longer thrown
    dropItemsGoldRush(*game);
    ASSERT_EQ(game->collect.pickupCount, 3);
    EXPECT_EQ(game->collect.carried[0], 0);
    EXPECT_EQ(game->collect.carried[1], 2);
    for (int k = 0; k < 3; ++k) {
        const Pickup& it = game->collect.pickups[static_cast<std::size_t>(k)];
        // The scatter is a whole number from -100 to 99 across and from -50 to 49 down, which is
        // why the upper limits are one short.
        EXPECT_GE(it.x, p.x - 100.0f);
        EXPECT_LE(it.x, p.x + 99.0f);
        EXPECT_GE(it.y, p.y - 50.0f);
        EXPECT_LE(it.y, p.y + 49.0f);
        // The coins are free again at once, also for the player who lost them. Unlike a spawned
        // coin, a dropped one has popping at 0.
        EXPECT_EQ(it.carried, 0);
        EXPECT_EQ(it.collected, 0);
        EXPECT_EQ(it.popping, 0);
    }
}

TEST(GoldRushDrop, AFullTableLosesTheCoinsBeyondIt)
{
    auto game = gameWithPlayers(1);
    // One slot is left for four coins: one is laid down and three are lost, yet the hands are
    // emptied all the same.
    game->collect.pickupCount = kMaxPickups - 1;
    game->collect.carried[0] = 4;
    game->players[0].knockX = 50.0f;
    dropItemsGoldRush(*game);
    EXPECT_EQ(game->collect.pickupCount, kMaxPickups);
    EXPECT_EQ(game->collect.carried[0], 0);
}

TEST(GoldRushEnd, TimeOutGivesThePointToTheStrictTopOnly)
{
    struct Case {
        std::vector<int> delivered;
        int winner;
    };
    // A tie at the top gives -1, even when others are below it, as in 2, 5, 1, 5. The top must
    // also be above zero: a lone player with nothing delivered gets no point, and with one coin he
    // wins.
    const std::vector<Case> cases = {
        {{3, 3}, -1},   {{4, 3}, 0},        {{0, 0}, -1},      {{3, 1, 2}, 0}, {{1, 4, 4}, -1},
        {{0, 0, 2}, 2}, {{2, 5, 1, 5}, -1}, {{2, 5, 1, 6}, 3}, {{0}, -1},      {{1}, 0},
    };
    for (const Case& c : cases) {
        auto game = gameWithPlayers(static_cast<int>(c.delivered.size()));
        for (std::size_t i = 0; i < c.delivered.size(); ++i) {
            game->collect.delivered[i] = c.delivered[i];
        }
        game->collect.roundTimer = 0.0f;
        // 7 is neither a player's index nor the -1 of a draw, so the call must write the result
        // itself.
        int winner = 7;
        EXPECT_TRUE(roundOverGoldRush(*game, winner));
        EXPECT_EQ(winner, c.winner) << ::testing::PrintToString(c.delivered);
    }
}

TEST(GoldRushEnd, TheLastOneStandingWinsBeforeTheTimeRunsOut)
{
    struct Case {
        std::vector<short> dead;
        bool over;
        int winner;
    };
    // One player left out of several ends the round and wins; none left ends it as a draw. A
    // player who is alone from the start does not count as the last one standing, so his round
    // goes on until he dies.
    const std::vector<Case> cases = {
        {{0, 0}, false, -1}, {{1, 0}, true, 1}, {{1, 1}, true, -1},
        {{0}, false, -1},    {{1}, true, -1},   {{0, 1, 1}, true, 0},
    };
    for (const Case& c : cases) {
        auto game = gameWithPlayers(static_cast<int>(c.dead.size()));
        game->collect.roundTimer = 10.0f;
        game->collect.delivered[0] = 9; // scores count only at the time-out
        for (std::size_t i = 0; i < c.dead.size(); ++i) {
            game->players[i].dead = c.dead[i];
        }
        int winner = 7;
        EXPECT_EQ(roundOverGoldRush(*game, winner), c.over);
        // While the round goes on, the winner has no meaning and is not checked.
        if (c.over) {
            EXPECT_EQ(winner, c.winner);
        }
    }
}

TEST(GoldRushEnd, TheRoundGivesItsPointAndOpensTheBreak)
{
    struct Case {
        int first, second;
        std::array<int, 4> scores;
    };
    const std::vector<Case> cases = {{4, 3, {1, 0, 0, 0}}, {2, 2, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        auto game = gameWithPlayers(2, true);
        game->collect.delivered = {c.first, c.second, 0, 0};
        // The end is tested before the step takes its time off: the first call sees 0.001 s and
        // goes on, leaving about -0.009 s for the second one to find. The spawn timer of 5 s keeps
        // new coins out of both steps.
        game->collect.roundTimer = 0.001f;
        game->collect.spawnTimer = 5.0f;
        game->dt = 0.01f;
        rulesGoldRush(*game); // still 0.001 s left: nothing ends
        EXPECT_EQ(game->state, STATE_TOURNAMENT_ROUND);
        // Set again so that the second step has this length whatever the first one did to dt.
        game->dt = 0.01f;
        rulesGoldRush(*game);
        EXPECT_EQ(game->state, STATE_BREAK);
        EXPECT_EQ(game->tournament.tournamentScores, c.scores);
    }
}

TEST(GoldRushSpawn, CoinsRestOnFreeGroundAwayFromPlayersAndEachOther)
{
    auto game = gameWithPlayers(2);
    addFloor(*game, 0.0f, 900.0f, 15);   // x 0..960
    addFloor(*game, 960.0f, 600.0f, 15); // x 960..1920, higher
    game->players[0].x = 300.0f;
    // Each player stands 70 px above his ground, so a coin resting on it, 54 px below his centre,
    // is at a forbidden height whenever it is within 70 px of him across.
    game->players[0].y = 830.0f;
    game->players[1].x = 1500.0f;
    game->players[1].y = 530.0f;
    for (int k = 0; k < 40; ++k) {
        spawnItemGoldRush(*game, k);
    }
    ASSERT_EQ(game->collect.pickupCount, 40);
    for (int k = 0; k < 40; ++k) {
        const Pickup& it = game->collect.pickups[static_cast<std::size_t>(k)];
        // A coin's centre rests exactly 16 px above the surface, at 884 on the lower row and 584
        // on the higher one.
        EXPECT_EQ(isSolidAt(*game, it.x, it.y + 16.0f), 1) << k;
        EXPECT_EQ(isSolidAt(*game, it.x, it.y + 15.0f), 0) << k;
        EXPECT_EQ(it.popping, 1);
        EXPECT_EQ(it.carried, 0);
        for (int i = 0; i < 2; ++i) {
            const Player& p = game->players[static_cast<std::size_t>(i)];
            EXPECT_FALSE(std::fabs(it.x - p.x) <= 70.0f && it.y <= p.y + 70.0f) << k;
        }
        // Checked after all forty are placed, so each coin is compared with later ones as well as
        // earlier ones.
        EXPECT_EQ(isItemOverlappingGoldRush(*game, k), 0) << k;
    }
    // An index past the table adds nothing, and the count stays at 40.
    spawnItemGoldRush(*game, kMaxPickups);
    EXPECT_EQ(game->collect.pickupCount, 40);
}

TEST(GoldRushSpawn, BoundedSearchesEndOnMapsWithoutRoom)
{
    // No ground at all: the spawn and the chest give up on a fallback spot.
    auto bare = gameWithPlayers(2);
    bare->map = std::make_unique<Map>();
    spawnItemGoldRush(*bare, 0);
    // Giving up on the ground does not give up on the coin: it is still added, at an x within the
    // screen.
    EXPECT_EQ(bare->collect.pickupCount, 1);
    EXPECT_EQ(bare->collect.pickups[0].popping, 1);
    EXPECT_GE(bare->collect.pickups[0].x, 0.0f);
    EXPECT_LT(bare->collect.pickups[0].x, 1920.0f);
    placeDropPointGoldRush(*bare);
    EXPECT_FLOAT_EQ(bare->collect.dropPoint.x, 960.0f);
    EXPECT_FLOAT_EQ(bare->collect.dropPoint.y, 700.0f);

    // One block of ground, right under a player: every spot is too close to
    // him, so the coin still ends on that ground.
    auto crowded = gameWithPlayers(1);
    addFloor(*crowded, 900.0f, 700.0f, 1);
    // The block covers x 900 to 964 with the player over its middle, so no spot on it is more than
    // 32 px from him, against the 70 px wanted. When the search runs out, the distance is given up
    // and the ground is kept.
    crowded->players[0].x = 932.0f;
    crowded->players[0].y = 630.0f;
    spawnItemGoldRush(*crowded, 0);
    const Pickup& coin = crowded->collect.pickups[0];
    EXPECT_EQ(isSolidAt(*crowded, coin.x, coin.y + 16.0f), 1);
}

TEST(GoldRushChest, SitsOnTheFirstGroundBelowOrRightOfTheCentre)
{
    auto below = gameWithPlayers(1);
    addFloor(*below, 900.0f, 950.0f, 2);
    placeDropPointGoldRush(*below);
    EXPECT_FLOAT_EQ(below->collect.dropPoint.x, 960.0f);
    // The chest's centre is 65 px above the surface it stands on: 950 - 65 = 885 here, and 300 -
    // 65 = 235 below.
    EXPECT_FLOAT_EQ(below->collect.dropPoint.y, 885.0f);

    // Nothing under x 960 below y 700: the walk moves right to the ground.
    auto right = gameWithPlayers(1);
    addFloor(*right, 1000.0f, 300.0f, 1);
    placeDropPointGoldRush(*right);
    // 1000 is the block's left edge, so the walk stops at the first column that has ground. That
    // ground is at y 300, higher than the 700 at which the search under the centre begins.
    EXPECT_FLOAT_EQ(right->collect.dropPoint.x, 1000.0f);
    EXPECT_FLOAT_EQ(right->collect.dropPoint.y, 235.0f);
}

TEST(GoldRushDraw, ATakenCoinLeavesAfterItsAnimationAndTheLastFillsTheGap)
{
    auto game = gameWithPlayers(1, true);
    game->dt = 0.01f;
    freeCoin(*game, 100.0f, 100.0f).collected = 1;
    game->collect.pickups[0].carried = 1;
    // A taken coin stays in the table while it rises for 0.4 s, and it is the drawing, not the
    // pickup, that removes it.
    game->collect.pickups[0].animTimer = 0.3f;
    freeCoin(*game, 200.0f, 100.0f);
    freeCoin(*game, 300.0f, 100.0f);
    drawItemsGoldRush(*game);
    EXPECT_EQ(game->collect.pickupCount, 3); // 0.3 s: still rising

    game->collect.pickups[0].animTimer = 0.41f;
    drawItemsGoldRush(*game);
    ASSERT_EQ(game->collect.pickupCount, 2);
    // The last coin, at x 300, moves into the freed slot, and the one at 200 keeps its place. The
    // order of the table is therefore not kept, and an index may name another coin after a draw.
    EXPECT_FLOAT_EQ(game->collect.pickups[0].x, 300.0f);
    EXPECT_EQ(game->collect.pickups[0].collected, 0);
    EXPECT_FLOAT_EQ(game->collect.pickups[1].x, 200.0f);

    // A deposit opens the chest for 0.6 s.
    game->collect.dropAnimOn = 1;
    // One more step of 0.01 s makes 0.605 s, past the limit, so the chest closes and its timer
    // returns to 0 for the next deposit.
    game->collect.dropAnimTimer = 0.595f;
    drawItemsGoldRush(*game);
    EXPECT_EQ(game->collect.dropAnimOn, 0);
    EXPECT_FLOAT_EQ(game->collect.dropAnimTimer, 0.0f);
}

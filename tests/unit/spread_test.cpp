/*
 * Checks how items are laid out evenly round a centre and how the round's reset uses such a line
 * to place the players, clear their motion and revive them, without touching slots beyond
 * nbPlayers.
 */
#include "engine/game.h"
#include "engine/spread.h"

#include <gtest/gtest.h>

TEST(SpreadPosition, LaysItemsRoundTheCentre)
{
    struct Case {
        float centre, spacing;
        int index, count;
        float expected;
    };
    // Two to four items lie at centre + (index - (count - 1) / 2) * spacing, so index 0 of 4 gives
    // 960 - 1.5 * 150 = 735. A single item takes the centre whatever its index; other counts or
    // indexes give 0.
    const Case cases[] = {
        {960, 150, 0, 1, 960},  {960, 150, 3, 1, 960}, {960, 100, 0, 2, 910},
        {960, 100, 1, 2, 1010}, {960, 100, 2, 2, 0},   {960, 400, 0, 3, 560},
        {960, 400, 2, 3, 1360}, {960, 400, 3, 3, 0},   {960, 150, 0, 4, 735},
        {960, 150, 3, 4, 1185}, {960, 150, 0, 5, 0},   {960, 150, -1, 3, 0},
        {960, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(spreadPosition(c.centre, c.spacing, c.index, c.count), c.expected)
            << "index " << c.index << " of " << c.count;
    }
}

TEST(ResetPlayersForRound, PutsJoinedPlayersAtTheStartLineOnly)
{
    Game game{};
    game.nbPlayers = 4;
    for (Player& p : game.players) {
        p.dead = 1;
        p.vx = p.vy = p.knockX = p.knockY = 33.0f;
    }
    resetPlayersForRound(game);
    const float expectedX[] = {735, 885, 1035, 1185};
    for (int i = 0; i < 4; ++i) {
        const Player& p = game.players[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.dead, 0);
        EXPECT_FLOAT_EQ(p.x, expectedX[i]);
        EXPECT_FLOAT_EQ(p.y, 400.0f);
        EXPECT_EQ(p.vx + p.vy + p.knockX + p.knockY, 0.0f);
        EXPECT_EQ(p.powerReady, 1);
        EXPECT_LT(p.powerTimer, 0.0f);
    }

    Game two{};
    two.nbPlayers = 2;
    // Slots 2 and 3 get marks that a reset would wipe out.
    two.players[2].dead = 1;
    two.players[3].x = 12.0f;
    resetPlayersForRound(two);
    EXPECT_EQ(two.players[2].dead, 1) << "players out of play are left alone";
    EXPECT_FLOAT_EQ(two.players[3].x, 12.0f);
}

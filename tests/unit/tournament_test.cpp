// The tournament road: set-up bounds, the round's end protocol and its
// one point, the break's buttons, the roulette's draw, the podium places.
#include "engine/animation.h"
#include "engine/events.h"
#include "engine/game.h"
#include "tests/unit/fixture.h"
#include "tournament/break_screen.h"
#include "tournament/round.h"
#include "tournament/tournament_setup.h"
#include "tournament/victory.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

// Pushes `count` copies of an event, then lets the set-up screen read them.
void feedSetup(Game& game, const sfEvent& event, int count)
{
    // All copies are queued before one poll, so each event must count as a step of its own: 120
    // events ask for 120 steps.
    for (int i = 0; i < count; ++i) {
        game.platform.scriptedEvents.push_back(event);
    }
    pollEvents(game, eventsTournamentMenu);
}

// A game between rounds of a five-round tournament, two players in play.
std::unique_ptr<Game> tournamentGame()
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 2;
    game->tournamentSetup.roundCount = 5;
    game->tournamentSetup.roundDuration = 30;
    // One round is done, so picks[1] is the game that the break starts next.
    game->tournament.roundsPlayed = 1;
    game->tournament.picks[0] = MINI_GAME_GOLD_RUSH;
    game->tournament.picks[1] = MINI_GAME_FIGHT_RUSH;
    game->dt = 1.0f / 120.0f;
    return game;
}

} // namespace

TEST(TournamentSetup, ValuesStopAtTheirBounds)
{
    auto game = makeScriptedGame(true);
    game->state = STATE_TOURNAMENT_SETUP;
    initTournamentMenu(*game);
    TournamentSetup& s = game->tournamentSetup;
    EXPECT_EQ(s.roundCount, 5);
    EXPECT_EQ(s.roundDuration, 30);

    // From 5, 120 steps up would give 125; the count stops at 100. The 150 steps down that follow
    // would pass zero and stop at 1. The controller changes between calls because each of them may
    // move the values.
    feedSetup(*game, padStick(2, 0, 100.0f), 120);
    EXPECT_EQ(s.roundCount, 100);
    EXPECT_EQ(s.roundCountBuffer, "100");
    feedSetup(*game, padStick(3, 0, -100.0f), 150);
    EXPECT_EQ(s.roundCount, 1);

    // Axis 1 moves between rows, and axis 0 changes the value of the current row. Row 1 holds the
    // duration.
    feedSetup(*game, padStick(1, 1, 100.0f), 1);
    EXPECT_EQ(s.tournamentRow, 1);
    // Ten steps of 5 down from 30 would give -20; the duration stops at 5.
    feedSetup(*game, padStick(0, 0, -100.0f), 10);
    EXPECT_EQ(s.roundDuration, 5);
    feedSetup(*game, padStick(0, 0, 100.0f), 1);
    EXPECT_EQ(s.roundDuration, 10);
    // The step stays 5 all the way, past ten minutes, up to the last
    // multiple of 5 a signed 16-bit count holds.
    feedSetup(*game, padStick(0, 0, 100.0f), 118);
    EXPECT_EQ(s.roundDuration, 600);
    feedSetup(*game, padStick(0, 0, 100.0f), 1);
    EXPECT_EQ(s.roundDuration, 605);
    // 10000 steps would reach 50605. The value stops at 32765 because one more step, 32770, would
    // exceed 32767.
    feedSetup(*game, padStick(0, 0, 100.0f), 10000);
    EXPECT_EQ(s.roundDuration, 32765);
    EXPECT_EQ(s.roundDurationBuffer, "32765");
    EXPECT_EQ(s.roundCount, 1) << "the duration row leaves the rounds alone";

    // Five steps ask for more than there are rows, so the row stops at 2. There the horizontal
    // axis moves a column from 0 to 2 instead of changing a value.
    feedSetup(*game, padStick(0, 1, 100.0f), 5);
    EXPECT_EQ(s.tournamentRow, 2);
    feedSetup(*game, padStick(0, 0, 100.0f), 5);
    EXPECT_EQ(s.tournamentColumn, 2);
    feedSetup(*game, padStick(0, 0, -100.0f), 5);
    EXPECT_EQ(s.tournamentColumn, 0);
    feedSetup(*game, padStick(0, 1, -100.0f), 5);
    EXPECT_EQ(s.tournamentRow, 0);
    destroyTournamentMenu(*game);
}

TEST(TournamentSetup, OnlyFullDeflectionsMove)
{
    auto game = makeScriptedGame(true);
    game->state = STATE_TOURNAMENT_SETUP;
    initTournamentMenu(*game);
    const TournamentSetup& s = game->tournamentSetup;
    // The stick must report exactly 100 or -100: 99 is too little and 101 is refused as well. The
    // last event is a button other than A, which must not confirm.
    for (const sfEvent& e : {padStick(0, 0, 99.0f), padStick(0, 0, -99.0f), padStick(0, 0, 101.0f),
                             padStick(0, 1, 101.0f), padStick(0, 1, -99.0f), padButton(0, 3)}) {
        feedSetup(*game, e, 1);
    }
    EXPECT_EQ(s.roundCount, 5);
    EXPECT_EQ(s.tournamentRow, 0);
    EXPECT_EQ(game->state, STATE_TOURNAMENT_SETUP);
    feedSetup(*game, padButton(3, 0), 1);
    EXPECT_EQ(game->state, STATE_TOURNAMENT_ROUND) << "any controller confirms";
    destroyTournamentMenu(*game);
}

// A mode that writes the break and still polls in that iteration, with A
// pressed in the same frame: the round counts once and no round starts.
TEST(TournamentRound, APressedAsTheRoundEndsScoresOnce)
{
    auto game = tournamentGame();
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = MINI_GAME_FIGHT_RUSH;
    game->countdown.startElapsed = 4.5f;
    // What the last break left behind.
    game->roulette.breakTime = 12.0f;
    game->platform.scriptedEvents.push_back(padButton(0, 0));
    game->platform.scriptedEvents.push_back(padButton(1, 0));

    // The order matters: the round ends first, then the queued presses are read twice, once by the
    // mode's own call and once by the round's frame.
    endMiniGameRound(*game, 1, false, false);
    handleEvents(*game); // a mode that calls it without testing its state
    playEvents(*game, kRoundFrame);

    EXPECT_TRUE(roundIsOver(*game));
    EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(game->miniGameId, MINI_GAME_FIGHT_RUSH) << "no next round was dispatched";
    EXPECT_EQ(game->transition.transitionActive, 0);

    // The next round runs (an empty slot: it ends at once, without a point);
    // a press scored twice, or kept for it, would show in the total.
    game->state = STATE_TOURNAMENT_ROUND;
    game->miniGameId = MINI_GAME_LOG_RUSH;
    game->tournament.mapId = 0;
    runMiniGame(*game);
    EXPECT_EQ(game->state, STATE_BREAK);
    EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{0, 1, 0, 0}));
}

// A break that lasted 41 s leaves its time behind: the next break must still
// refuse A in its own first five seconds.
TEST(TournamentRound, BreakTimeRestartsWithEachBreak)
{
    auto game = tournamentGame();
    game->state = STATE_BREAK;
    game->roulette.breakTime = 41.0f;
    // Leaving and entering the break is the path under test: if neither reset the time, the 41 s
    // would let the press below start a round.
    destroyBreak(*game);
    initBreak(*game);
    // Set by hand, since the test calls handleEvents without running the break's own loop.
    game->roulette.loopRunning = true;
    game->platform.scriptedEvents.push_back(padButton(0, 0));
    handleEvents(*game);
    EXPECT_EQ(game->state, STATE_BREAK);
    game->roulette.loopRunning = false;
    destroyBreak(*game);
}

TEST(TournamentRound, MissingModesAndStuckModesEndWithoutAPoint)
{
    // The empty slot returns at once; ids outside the table run nothing.
    for (const int id : std::array<int, 4>{MINI_GAME_LOG_RUSH, 10, 42, -1}) {
        auto game = tournamentGame();
        game->state = STATE_TOURNAMENT_ROUND;
        game->miniGameId = id;
        game->tournament.mapId = 0; // loads nothing
        runMiniGame(*game);
        // The state must still move on to the break, or the tournament would stay stuck in a round
        // that nothing plays.
        EXPECT_EQ(game->state, STATE_BREAK) << id;
        EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{})) << id;
        EXPECT_EQ(game->reward.rewardState, REWARD_WAIT) << "every round pays";
        EXPECT_EQ(game->reward.rewardAmount, 20);
    }
}

TEST(TournamentRound, QuitRoundReleasesItsMap)
{
    auto game = tournamentGame();
    // A mode that comes back after the pause's quit.
    game->state = STATE_MENU;
    game->miniGameId = MINI_GAME_COLOR_RUSH;
    game->tournament.mapId = 1;
    runMiniGame(*game);
    EXPECT_EQ(game->state, STATE_MENU);
    // The round must leave no map behind on this exit too, not just when it ends in the break.
    EXPECT_EQ(game->map, nullptr);
}

TEST(TournamentRound, MapIdsGiveTheirThemes)
{
    // Ids outside 1 to 7 give -1, no theme. Id 7 has a theme, though the rounds started from the
    // break are expected to use maps 1 to 6.
    const std::vector<std::pair<int, int>> cases = {{0, -1},           {1, THEME_ADVENTURE},
                                                    {2, THEME_HORROR}, {3, THEME_RETRO},
                                                    {4, THEME_GLITCH}, {5, THEME_SCIFI},
                                                    {6, THEME_TIME},   {7, THEME_GLITCH_V2},
                                                    {8, -1},           {-3, -1}};
    for (const auto& [mapId, theme] : cases) {
        EXPECT_EQ(themeForMapId(mapId), theme) << mapId;
    }
}

TEST(TournamentRound, PointsGoToTheWinnerOnly)
{
    auto game = makeScriptedGame(false);
    // -1 stands for no winner and 4 is one past the last player; both must leave the four scores
    // untouched. The two calls for player 2 then add up.
    addRoundPoint(*game, -1);
    addRoundPoint(*game, 4);
    EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{}));
    addRoundPoint(*game, 2);
    addRoundPoint(*game, 2);
    EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{0, 0, 2, 0}));
}

TEST(TournamentBreak, AStartsTheNextRoundOnlyAfterFiveSeconds)
{
    auto game = tournamentGame();
    game->state = STATE_BREAK;
    game->roulette.loopRunning = true;
    // 4.9 and 5.1 lie on either side of the five seconds. The same button is refused first and
    // accepted later, with no other change to the break.
    game->roulette.breakTime = 4.9f;
    game->platform.scriptedEvents.push_back(padButton(1, 0));
    handleEvents(*game);
    EXPECT_EQ(game->state, STATE_BREAK);

    game->roulette.breakTime = 5.1f;
    game->platform.scriptedEvents.push_back(padButton(1, 1));
    handleEvents(*game);
    EXPECT_EQ(game->state, STATE_BREAK) << "B does nothing";
    game->platform.scriptedEvents.push_back(padButton(1, 0));
    handleEvents(*game);
    EXPECT_EQ(game->state, STATE_TOURNAMENT_ROUND);
    // One round has been played, so the game started is picks[1].
    EXPECT_EQ(game->miniGameId, MINI_GAME_FIGHT_RUSH);
    EXPECT_GE(game->tournament.mapId, 1);
    EXPECT_LE(game->tournament.mapId, 6);
}

TEST(TournamentBreak, ADoesNothingAfterTheLastRound)
{
    auto game = tournamentGame();
    game->state = STATE_BREAK;
    // As many rounds played as the tournament has. The break time below is well past five seconds,
    // so the wait cannot be the reason that A is refused.
    game->tournament.roundsPlayed = 5;
    game->roulette.loopRunning = true;
    game->roulette.breakTime = 20.0f;
    game->platform.scriptedEvents.push_back(padButton(0, 0));
    handleEvents(*game);
    EXPECT_EQ(game->state, STATE_BREAK);
}

TEST(TournamentBreak, DrawNeverRepeatsThePreviousGame)
{
    auto game = makeScriptedGame(false);
    for (int previous = 1; previous <= 7; ++previous) {
        std::set<int> seen;
        // Six games remain for each previous one. If they are equally likely, 500 draws miss one
        // with a chance of about 6 * (5/6)^500, which is practically zero.
        for (int i = 0; i < 500; ++i) {
            const int pick = drawNextMiniGame(*game, previous);
            ASSERT_GE(pick, 1);
            ASSERT_LE(pick, 7);
            // Stops at the first repeat, before it can enter the set.
            ASSERT_NE(pick, previous);
            seen.insert(pick);
        }
        EXPECT_EQ(seen.size(), 6u) << "every other game can come after " << previous;
    }
}

TEST(TournamentBreak, OnlyAStrictLeaderIsRaised)
{
    // A tie below the top does not matter: 3, 2, 2, 0 raises player 0. A tie at the top, as in 1,
    // 0, 4, 4, gives -1, and so do four zeros.
    const std::vector<std::pair<std::array<int, 4>, int>> cases = {
        {{2, 2, 1, 0}, -1}, {{3, 2, 2, 0}, 0},  {{0, 0, 0, 0}, -1},
        {{0, 1, 0, 0}, 1},  {{1, 0, 4, 4}, -1}, {{0, 0, 0, 7}, 3}};
    for (const auto& [scores, leader] : cases) {
        EXPECT_EQ(breakLeader(scores), leader) << scores[0] << scores[1] << scores[2] << scores[3];
    }
}

TEST(TournamentVictory, PlacesFollowTheScores)
{
    struct Case {
        std::array<int, 4> scores;
        int players;
        std::array<float, 4> x;
        std::array<float, 4> y;
    };
    // A place is one more than the number of players with a higher score. In 3, 1, 3, 0 the two 3s
    // share the top at y 342, so the 1 drops to third at 651. Players who share a place are moved
    // sideways by a fixed amount each: around 970, player 0 stands at 910, player 1 at 1030,
    // player 2 at 950 and player 3 at 990.
    const std::vector<Case> cases = {
        // 3, 1, 1, 0: the two 1s share place 2; place 3 stays empty.
        {{3, 1, 1, 0}, 4, {970.0f, 720.0f, 640.0f, 885.0f}, {342.0f, 508.0f, 508.0f, 805.0f}},
        {{3, 1, 3, 0}, 4, {910.0f, 1221.0f, 950.0f, 885.0f}, {342.0f, 651.0f, 342.0f, 805.0f}},
        {{0, 2, 2, 2}, 4, {885.0f, 1030.0f, 950.0f, 990.0f}, {805.0f, 342.0f, 342.0f, 342.0f}},
        {{0, 0, 0, 0}, 2, {910.0f, 1030.0f, 0.0f, 0.0f}, {342.0f, 342.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const PodiumLayout layout = layoutPodium(c.scores, c.players);
        // Compares the players in play; the zeros in the two-player row just fill the arrays.
        for (int i = 0; i < c.players; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            EXPECT_EQ(layout.x[slot], c.x[slot]) << "player " << i << " of case " << c.scores[0];
            EXPECT_EQ(layout.y[slot], c.y[slot]) << "player " << i << " of case " << c.scores[0];
        }
    }
}

TEST(TournamentVictory, ComparatorSortsDescending)
{
    const int one = 1;
    const int two = 2;
    // The reverse of the usual sign: 1 says that the first argument goes after the second, so a
    // sort in the manner of qsort puts the higher score first.
    EXPECT_EQ(compareScoresDesc(&one, &two), 1);
    EXPECT_EQ(compareScoresDesc(&two, &one), -1);
    EXPECT_EQ(compareScoresDesc(&two, &two), 0);
}

TEST(TournamentVictory, WinnersWithoutARunEntryStayVisible)
{
    Player player;
    // The player has no AnimSet here, so the name must be found without going through the pointer.
    EXPECT_STREQ(podiumAnimName(player), "IDLE") << "no animation set at all";
    player.anims = std::make_unique<AnimSet>();
    player.anims->entries[0].name = "IDLE";
    // RUN_LEFT begins with RUN but is another animation; the whole name has to match, so the
    // answer stays IDLE.
    player.anims->entries[1].name = "RUN_LEFT";
    player.anims->entryCount = 2;
    EXPECT_STREQ(podiumAnimName(player), "IDLE");
    player.anims->entries[2].name = "RUN";
    // The count is raised together with the new entry, so that the entry belongs to the set that
    // is searched.
    player.anims->entryCount = 3;
    EXPECT_STREQ(podiumAnimName(player), "RUN");
}

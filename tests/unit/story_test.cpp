// The story selection's cursors, the level dispatcher's guard, and the end
// of a level: unlock, saved progress, reward, and the selection's place.
#include "engine/savings.h"
#include "engine/transition.h"
#include "fixture.h"
#include "story/story_level.h"
#include "story/story_select.h"
#include "story/w1l2.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first `open` levels of the fifteen are unlocked.
void openLevels(Game& game, int open)
{
    // Clearing comes first because tests call this again on the same game: going from 15 open
    // levels to 2 must lock the other thirteen.
    game.levelUnlocked = {};
    for (int i = 0; i < open; ++i) {
        // The flat index splits into act and level, five levels to an act: with 6 open, the last
        // pass has i = 5 and sets [1][0], which is W2L1. Nothing checks the index here, so `open`
        // must stay between 0 and 15.
        game.levelUnlocked[static_cast<std::size_t>(i / kStoryLevels)]
                          [static_cast<std::size_t>(i % kStoryLevels)] = 1;
    }
}

// One controller-0 input on the selection: R right, L left, A, B.
void press(Game& game, char input)
{
    switch (input) {
    case 'R':
        storyCursorRight(game);
        break;
    case 'L':
        storyCursorLeft(game);
        break;
    case 'A':
        storyButtonA(game);
        break;
    // Every character other than R, L and A counts as B, so a mistyped input string still runs and
    // presses B.
    default:
        storyButtonB(game);
        break;
    }
}

// One walk through the selection: where the cursors stand on entry, the inputs played in order,
// and where they must end. A world of kActRow means the cursor is in the row of acts, not inside
// one. The act cursor has no entry field, since the test puts it at 0 for each case.
struct CursorCase {
    const char* what;
    int open;
    int world; // storyWorld on entry
    int level; // storyLevel on entry
    const char* inputs;
    int world2;
    int level2;
    int worldCursor;
};

class StorySelectTest : public ::testing::Test {
  protected:
    std::unique_ptr<Game> game = makeScriptedGame(false);
};

// The locks are tested by R alone. In "RRA" with 6 levels open, the first R reaches act 2 because
// W2L1 is open, the second is refused because act 3 is still locked, and A then enters act 2:
// world 1, level 0.
TEST_F(StorySelectTest, OnlyMovesToTheRightTestTheLocks)
{
    const std::vector<CursorCase> cases{
        {"fresh save: right refused in the act row", 1, kActRow, 0, "R", kActRow, 0, 0},
        {"fresh save: act 1, right refused", 1, kActRow, 0, "AR", 0, 0, 0},
        {"left at the start of either row", 3, kActRow, 0, "LAL", 0, 0, 0},
        {"right up to the last open level", 3, kActRow, 0, "ARRR", 0, 2, 0},
        {"right onto act 2 once W2L1 is open", 6, kActRow, 0, "RRA", 1, 0, 1},
        {"the end of the act row", 15, kActRow, 0, "RRR", kActRow, 0, 2},
        {"the end of the level row", 15, kActRow, 0, "ARRRRR", 0, 4, 0},
        {"B in the level row: act row, level 0", 15, 0, 3, "B", kActRow, 0, 0},
        {"the level cursor keeps its place into an act", 15, kActRow, 4, "A", 0, 4, 0},
        {"onto a locked level too", 2, kActRow, 4, "A", 0, 4, 0},
    };
    for (const CursorCase& c : cases) {
        openLevels(*game, c.open);
        StorySelect& s = game->storySelect;
        // The cases share the fixture's game, so both cursors, the act cursor and the state are
        // all set again before each walk.
        s.storyWorld = c.world;
        s.storyLevel = c.level;
        s.worldCursor = 0;
        game->state = STATE_STORY_SELECT;
        for (const char* in = c.inputs; *in != '\0'; ++in) {
            press(*game, *in);
        }
        EXPECT_EQ(s.storyWorld, c.world2) << c.what;
        EXPECT_EQ(s.storyLevel, c.level2) << c.what;
        EXPECT_EQ(s.worldCursor, c.worldCursor) << c.what;
        // No input string here may leave the selection: A is pressed only in the act row, where it
        // enters an act, and B only in the level row, where it goes back up.
        EXPECT_EQ(game->state, STATE_STORY_SELECT) << c.what;
    }
}

TEST_F(StorySelectTest, EntryKeepsTheCursorsWhereTheCallerPutThem)
{
    // Locked or not: the boss level leaves W3L5's cursor, and act 1 then
    // opens on W1L5. Only a cursor outside its row starts over.
    struct EntryCase {
        const char* what;
        int open;
        int level;
        int act;
        int level2;
        int act2;
    };
    const std::vector<EntryCase> cases{
        {"on a locked level and a locked act", 2, 4, 2, 4, 2},
        {"on open items", 15, 4, 2, 4, 2},
        {"level outside the row", 5, 9, 0, 0, 0},
        {"act cursor outside the row", 5, 1, 7, 1, 0},
    };
    for (const EntryCase& c : cases) {
        openLevels(*game, c.open);
        game->storySelect.storyWorld = 0;
        game->storySelect.storyLevel = c.level;
        game->storySelect.worldCursor = c.act;
        // Each cursor is judged alone, and against the length of its row, not the locks: level 9
        // goes back to 0 while act 0 stays, and act 7 goes back to 0 while level 1 stays.
        settleStoryCursors(*game);
        EXPECT_EQ(game->storySelect.storyLevel, c.level2) << c.what;
        EXPECT_EQ(game->storySelect.worldCursor, c.act2) << c.what;
    }
}

TEST(StorySelectStart, AStartsTheLevelUnderTheCursorOpenOrNot)
{
    auto game = makeScriptedGame(true);
    openLevels(*game, 1);
    game->state = STATE_STORY_SELECT;
    game->storySelect.storyWorld = 0;
    game->storySelect.storyLevel = 3;
    // Only W1L1 is open and the cursor is on W1L4. The start does not look at the lock, which is
    // why the moves to the right have to.
    storyButtonA(*game);
    EXPECT_EQ(game->state, STATE_STORY_LEVEL);
    EXPECT_EQ(game->storySelect.storyLevel, 3);
    endTransition(*game);
}

TEST(StoryDispatcher, PairsOutsideTheTableReturnToTheSelection)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 1;
    for (const auto& [world, level] :
         std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {kActRow, 0}, {0, -1}, {0, 5}}) {
        // The previous pair has already sent the state back to the selection. Without this line
        // the later pairs would pass even if the dispatcher did nothing.
        game->state = STATE_STORY_LEVEL;
        runStoryLevel(*game, world, level);
        EXPECT_EQ(game->state, STATE_STORY_SELECT) << world << ", " << level;
    }
}

TEST(StoryTags, ActAndLevelCountFromOne)
{
    // The indexes count from 0 and the tag from 1, so (1, 2) gives W2L3. An empty last part leaves
    // the bare level name.
    EXPECT_EQ(storyTag(0, 0, "Intro"), "W1L1Intro");
    EXPECT_EQ(storyTag(1, 2, "Outro"), "W2L3Outro");
    EXPECT_EQ(storyTag(2, 4, ""), "W3L5");
}

class StoryEndTest : public ::testing::Test {
  protected:
    StoryEndTest() : sandbox("run", {"Save"}) {}
    // Declared before the game, so the scratch folder exists before the game is built and goes
    // only after the game is destroyed.
    ScratchDir sandbox;
    std::unique_ptr<Game> game = makeScriptedGame(false);

    // The whole save file as text. A file that does not exist gives an empty string, which is how
    // the test sees that a loss wrote nothing.
    std::string savings() const
    {
        std::ifstream in(sandbox.root() / "Save" / "savings.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct EndCase {
    int world;
    int level;
    bool won;
    int nextWorld; // the selection's place afterwards
    int nextLevel;
    int open; // levels open afterwards
    // Null for a loss; the test reads it only when the level was won.
    const char* saved;
};

TEST_F(StoryEndTest, CoveredFramePlacesTheCursorAndSavesAWin)
{
    const std::vector<EndCase> cases{
        {0, 1, true, 0, 2, 3, "LAST_LEVEL_AVAILABLE 1 3"},
        {0, 1, false, 0, 1, 2, nullptr},
        {0, 4, true, 1, 0, 6, "LAST_LEVEL_AVAILABLE 2 1"},
        {1, 4, true, 2, 0, 11, "LAST_LEVEL_AVAILABLE 3 1"},
    };
    for (const EndCase& c : cases) {
        // Each case must find only what it wrote itself: a line left by an earlier win would make
        // the loss case fail.
        std::filesystem::remove(sandbox.root() / "Save" / "savings.txt");
        // Opens everything up to and including the level just played. For W2L5 that is 1 * 5 + 4 +
        // 1 = 10, and the win makes it 11 by opening W3L1.
        openLevels(*game, c.world * 5 + c.level + 1);
        // A win leaves the reward waiting, and the loss that follows expects it idle.
        game->reward.rewardState = REWARD_IDLE;
        LevelFlags flags;
        endStoryLevel(*game, flags, c.world, c.level, c.won);
        EXPECT_EQ(flags.finished, 1);
        EXPECT_EQ(game->storySelect.storyWorld, c.nextWorld) << c.world << c.level;
        EXPECT_EQ(game->storySelect.storyLevel, c.nextLevel) << c.world << c.level;
        // Counting over all acts also catches a level opened in the wrong place, which a look at
        // the expected one alone would miss.
        int open = 0;
        for (const auto& act : game->levelUnlocked) {
            for (const short l : act) {
                open += l != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(open, c.open) << c.world << c.level;
        if (c.won) {
            // On disk before the reward has paid anything.
            EXPECT_NE(savings().find(c.saved), std::string::npos) << savings();
            EXPECT_EQ(game->reward.rewardState, REWARD_WAIT);
            EXPECT_EQ(game->reward.rewardAmount, 20);
        } else {
            EXPECT_EQ(savings(), "");
            EXPECT_EQ(game->reward.rewardState, REWARD_IDLE);
        }
    }
}

TEST_F(StoryEndTest, SavedUnlockSurvivesARestart)
{
    openLevels(*game, 2);
    LevelFlags flags;
    endStoryLevel(*game, flags, 0, 1, true);
    // A second game stands for the restart: it shares nothing with the first but the file in the
    // scratch folder, so the open W1L3 can only come from there.
    auto restarted = makeScriptedGame(false);
    loadSavings(*restarted);
    EXPECT_EQ(restarted->levelUnlocked[0][2], 1);
    EXPECT_EQ(restarted->levelUnlocked[0][3], 0);
}

TEST_F(StoryEndTest, LossComesBeforeTheWinInOneFrame)
{
    struct Case {
        bool lost;
        bool goal;
        const char* dialogue;
        short won;
    };
    for (const Case& c : {Case{true, true, "DEFAITE", 0}, Case{false, true, "W1L2Outro", 1},
                          Case{true, false, "DEFAITE", 0}}) {
        LevelFlags flags;
        storyEndTests(*game, flags, 0, 1, c.lost, c.goal);
        EXPECT_EQ(game->dialogue.dialogueName, c.dialogue);
        EXPECT_EQ(flags.ended, 1);
        EXPECT_EQ(flags.won, c.won);
        // Decided once: a later frame opens nothing else.
        game->dialogue.dialogueName.clear();
        // The second call turns the loss round and sets the goal, so a decision taken again would
        // open a dialogue. After a defeat, for instance, it asks for a win. The name was cleared
        // just before, so any dialogue would show.
        storyEndTests(*game, flags, 0, 1, !c.lost, true);
        EXPECT_EQ(game->dialogue.dialogueName, "");
    }
}

TEST_F(StoryEndTest, LastLevelOfAnActCompletesIt)
{
    LevelFlags flags;
    storyEndTests(*game, flags, 0, 4, false, true);
    EXPECT_EQ(game->progressFlags.actCompleted[0], 1);
    // Fresh flags, because the first call has already decided the others. Here the goal is reached
    // and the level lost in the same frame, and the act must stay incomplete.
    LevelFlags lost;
    storyEndTests(*game, lost, 1, 4, true, true);
    EXPECT_EQ(game->progressFlags.actCompleted[1], 0);
}

TEST(W1L2Rules, CellsLeftNeverGoBelowZero)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 2;
    struct Case {
        int first;
        int second;
        int left;
    };
    // The goal is 15 cells for the two players together: 7 + 7 leaves 1, and 12 + 9 = 21 is held
    // at 0 instead of giving -6.
    for (const Case& c : {Case{0, 0, 15}, Case{7, 7, 1}, Case{10, 5, 0}, Case{12, 9, 0}}) {
        game->collect.delivered = {c.first, c.second, 40, 40}; // players out of play do not count
        EXPECT_EQ(cellsLeftW1L2(*game), c.left) << c.first << "+" << c.second;
    }
}

TEST(W1L2Rules, TakeAndDeliverBoxes)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 1;
    Collect& c = game->collect;
    Player& p = game->players[0];
    // Far from the cell at (500, 500), so a cell taken in the first loop is not handed over in the
    // same call and still shows in `carried`.
    c.dropPoint = sfVector2f{1500.0f, 600.0f};
    struct Case {
        float dx;
        float dy;
        int carrying;
        int carriedAfter;
    };
    // Strictly inside 60 x 70; a full hand of 5 takes nothing.
    for (const Case& k : {Case{59.0f, 69.0f, 0, 1}, Case{60.0f, 0.0f, 0, 0},
                          Case{0.0f, -70.0f, 0, 0}, Case{0.0f, 0.0f, 5, 5}}) {
        c.pickupCount = 1;
        // A new cell each time, as the one before may have been marked as taken.
        c.pickups[0] = Pickup{};
        c.pickups[0].x = 500.0f;
        c.pickups[0].y = 500.0f;
        c.carried[0] = k.carrying;
        p.x = 500.0f + k.dx;
        p.y = 500.0f + k.dy;
        collectItemsW1L2(*game);
        EXPECT_EQ(c.carried[0], k.carriedAfter) << k.dx << ", " << k.dy;
    }
    // The robot takes from 50 px above to 100 px below, 80 px to either side.
    for (const Case& k :
         {Case{79.0f, 99.0f, 3, 0}, Case{0.0f, -49.0f, 3, 0}, Case{0.0f, -50.0f, 3, 3},
          Case{80.0f, 0.0f, 3, 3}, Case{0.0f, 100.0f, 3, 3}}) {
        // With no cell about, only the robot can change what the player carries. A positive dy is
        // below the robot, and the limits themselves are outside: -49 delivers, -50 does not.
        c.pickupCount = 0;
        c.carried[0] = k.carrying;
        c.delivered[0] = 0;
        p.x = c.dropPoint.x + k.dx;
        p.y = c.dropPoint.y + k.dy;
        collectItemsW1L2(*game);
        EXPECT_EQ(c.carried[0], k.carriedAfter) << k.dx << ", " << k.dy;
        // Delivered and carried must balance: 3 handed over or none, with no cell lost on the way.
        EXPECT_EQ(c.delivered[0], k.carrying - k.carriedAfter);
    }
}

TEST(W1L2Rules, TakenCellsLeaveAfterTheirAnimation)
{
    auto game = makeScriptedGame(false);
    Collect& c = game->collect;
    c.pickupCount = 3;
    for (int k = 0; k < 3; ++k) {
        c.pickups[static_cast<std::size_t>(k)] = Pickup{};
        // The x tells the cells apart after the list closes up: 0, 100 and 200.
        c.pickups[static_cast<std::size_t>(k)].x = static_cast<float>(100 * k);
    }
    // The first and the last are taken and done: both go, the middle one stays.
    for (const int k : {0, 2}) {
        c.pickups[static_cast<std::size_t>(k)].collected = 1;
        c.pickups[static_cast<std::size_t>(k)].animTimer = 0.5f;
    }
    // Two cells go in one call, one on each side of the one that stays, so the survivor has to
    // move from slot 1 to slot 0.
    animateItemsW1L2(*game);
    ASSERT_EQ(c.pickupCount, 1);
    EXPECT_EQ(c.pickups[0].x, 100.0f);
}

} // namespace

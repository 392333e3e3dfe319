// The end rules of the act 1 levels that run on shared families: W1L1's own
// timer, W1L3's captures announced at the end of the time, the scrolling
// levels' speeds, W1L5's padlocks.
#include "fixture.h"
#include "story/scroll_levels.h"
#include "story/story_level.h"
#include "story/w1l1.h"
#include "story/w1l3.h"
#include "story/w1l5.h"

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

TEST_F(StoryLevelsTest, W1L5PadlocksGoOnePerKey)
{
    game->nbPlayers = 2;
    struct Case {
        int first;
        int second;
        int left;
    };
    for (const Case& c : {Case{0, 0, 15}, Case{3, 0, 12}, Case{10, 5, 0}, Case{12, 8, 0}}) {
        game->collect.delivered = {c.first, c.second, 0, 0};
        EXPECT_EQ(padlocksLeftW1L5(*game), c.left) << c.first << "+" << c.second;
    }
}

} // namespace

// A new mode needs its own files and one table line: the tiny mini-game is
// drawn by the roulette, runs through the real break and round with its
// record in the mode slot; the tiny level's mission text reaches the
// selection's texts and the level runs from the table.
#include "tests/unit/tiny_modes.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/screen_frame.h"
#include "tests/unit/fixture.h"
#include "tournament/break_screen.h"
#include "tournament/round.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// Shared by both modes' rules and by the level's destroy, which checks that the rules ran exactly
// this often.
constexpr int kTinyRulesFrames = 3;

void initTinyRush(Game& game)
{
    // The record lives in the game's mode slot from here until destroyTinyRush resets it; the
    // rules and the drawing look it up by type each time.
    TinyRush& t = game.modeData.emplace<TinyRush>();
    t.card = createSprite(game, "../Images/InGame/Break/Chasse.png", ORIGIN_TOP_LEFT);
    // Differs from the record's default of -1, so the point scored later shows that the value went
    // through the record. Players count from 0, so 1 is the second score.
    t.winner = 1;
}

void rulesTinyRush(Game& game)
{
    TinyRush* t = game.modeData.get<TinyRush>();
    // A failed ASSERT returns from this function alone, which is enough to keep the null pointer
    // from being used below.
    ASSERT_NE(t, nullptr) << "the record made by init is there for the rules";
    t->rulesRun += 1;
    // Equality rather than at-least: the round is ended once even if the rules were called again
    // afterwards.
    if (t->rulesRun == kTinyRulesFrames) {
        endMiniGameRound(game, t->winner, false, false);
    }
}

void drawTinyRush(Game& game)
{
    if (const TinyRush* t = game.modeData.get<TinyRush>()) {
        drawSprite(t->card, 0.0f, 0.0f, 0.0f, game.window.get());
    }
}

void destroyTinyRush(Game& game)
{
    // EXPECT rather than ASSERT, so that the clean-up below still runs when the record is missing
    // and the round can end.
    EXPECT_NE(game.modeData.get<TinyRush>(), nullptr);
    // Drops the record with the sprite it holds. The test checks after the round that the slot is
    // empty.
    game.modeData.reset();
    finishMiniGame(game);
}

void initTinyLevel(Game& game)
{
    game.modeData.emplace<TinyLevel>();
}

void rulesTinyLevel(Game& game)
{
    TinyLevel* l = game.modeData.get<TinyLevel>();
    ASSERT_NE(l, nullptr);
    l->rulesRun += 1;
    if (l->rulesRun == kTinyRulesFrames) {
        // The flag asks for the end of the level; the state itself changes later, in
        // destroyTinyLevel.
        game.levelFlags.finished = 1;
    }
}

void destroyTinyLevel(Game& game)
{
    const TinyLevel* l = game.modeData.get<TinyLevel>();
    ASSERT_NE(l, nullptr);
    // Fails if the level runs another frame of rules after the finished flag is set, or stops
    // before it.
    EXPECT_EQ(l->rulesRun, kTinyRulesFrames);
    game.modeData.reset();
    game.state = STATE_STORY_SELECT;
}

} // namespace

const PlayMode& tinyRushMode()
{
    // Static, because the function returns a reference to it. The tests copy it into their game's
    // table, so changing drawnByRoulette there leaves this one as it is.
    static constexpr PlayMode kMode{.init = initTinyRush,
                                    .rules = rulesTinyRush,
                                    .overlay = drawTinyRush,
                                    .destroy = destroyTinyRush,
                                    .roulettePicture = kTinyRushCard,
                                    .rouletteRules = kTinyRushRules,
                                    .drawnByRoulette = true};
    return kMode;
}

const PlayMode& tinyLevelMode()
{
    // No overlay and no roulette facts: the members left out keep their defaults.
    static constexpr PlayMode kMode{.init = initTinyLevel,
                                    .rules = rulesTinyLevel,
                                    .destroy = destroyTinyLevel,
                                    .missionText = kTinyLevelMission};
    return kMode;
}

TEST(NewModes, TheRouletteDrawsWhatTheTableFlags)
{
    auto game = makeScriptedGame(false);
    game->tables.miniGames[MINI_GAME_TINY_RUSH] = tinyRushMode();
    const PickPictures pictures = picturesForMiniGame(*game, MINI_GAME_TINY_RUSH);
    EXPECT_STREQ(pictures.picture, kTinyRushCard);
    EXPECT_STREQ(pictures.rules, kTinyRushRules);
    // kMiniGameSlots is one past the last id, so the lookup must answer with an empty name instead
    // of reading beyond the table.
    EXPECT_STREQ(picturesForMiniGame(*game, kMiniGameSlots).picture, "");

    std::set<int> seen;
    for (int i = 0; i < 800; ++i) {
        // The previous game is passed each time and must stay out of the draws. With seven
        // candidates left, 800 draws make it practically impossible to miss one by chance if they
        // are equally likely.
        seen.insert(drawNextMiniGame(*game, MINI_GAME_GOLD_RUSH));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, MINI_GAME_TINY_RUSH}));

    // Alone in the draw it comes even after itself, and nothing comes when
    // the table flags no game.
    for (PlayMode& mode : game->tables.miniGames) {
        mode.drawnByRoulette = false;
    }
    // With every flag off the draw has to come back with MINI_GAME_NONE instead of looking for a
    // candidate without end.
    EXPECT_EQ(drawNextMiniGame(*game, MINI_GAME_TINY_RUSH), MINI_GAME_NONE);
    game->tables.miniGames[MINI_GAME_TINY_RUSH].drawnByRoulette = true;
    // Captures what is printed during this draw and drops it, to keep it out of the test's own
    // output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(drawNextMiniGame(*game, MINI_GAME_TINY_RUSH), MINI_GAME_TINY_RUSH);
    testing::internal::GetCapturedStdout();
}

TEST(NewModes, AMiniGameRunsThroughTheBreakAndTheRound)
{
    auto game = makeScriptedGame(true);
    game->tables.miniGames[MINI_GAME_TINY_RUSH] = tinyRushMode();
    // Alone in the draw, so that the roulette must pick it.
    for (int id = 0; id < kMiniGameSlots; ++id) {
        game->tables.miniGames[static_cast<std::size_t>(id)].drawnByRoulette =
            id == MINI_GAME_TINY_RUSH;
    }
    game->nbPlayers = 2;
    game->tournamentSetup.roundCount = 3;
    // The first pick is already made, so the break has to fill picks[1], which is read back below.
    game->tournament.picks[0] = MINI_GAME_GOLD_RUSH;
    game->state = STATE_BREAK;
    // A on controller 0 once the break takes it.
    game->platform.beforeDisplay = [pressed = false](Game& g) mutable {
        // The break refuses A until its minimum time has passed, so an earlier press would be
        // lost. The pressed flag lives in the lambda, hence mutable, and limits the script to one
        // press.
        if (!pressed && g.state == STATE_BREAK && g.roulette.breakTime > kBreakMinSeconds) {
            g.platform.scriptedEvents.push_back(padButton(0, 0));
            pressed = true;
        }
    };

    runScreen(*game, game->tables.screens[STATE_BREAK], STATE_BREAK);
    // ASSERT, since running the round below makes no sense if the break ended in another state.
    ASSERT_EQ(game->state, STATE_TOURNAMENT_ROUND);
    EXPECT_EQ(game->tournament.picks[1], MINI_GAME_TINY_RUSH);
    EXPECT_EQ(game->miniGameId, MINI_GAME_TINY_RUSH);
    // The break chooses the game but leaves its record to the round, whose init creates it.
    EXPECT_TRUE(game->modeData.empty());

    // Goes through the table's own entry: init makes the record, the third frame of rules ends the
    // round for player 1, and destroy empties the slot.
    game->tables.screens[STATE_TOURNAMENT_ROUND].run(*game);
    EXPECT_EQ(game->state, STATE_BREAK);
    EXPECT_EQ(game->tournament.tournamentScores, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(game->reward.rewardState, REWARD_WAIT) << "its destroy ended the round";
    EXPECT_TRUE(game->modeData.empty()) << "its destroy released its record";
}

TEST(NewModes, AStoryLevelBringsItsMissionText)
{
    auto game = makeScriptedGame(true);
    // World 0, level 3: the same pair indexes the mission text and is selected below. The entry
    // must be in place before fillMissionTexts, which takes the text from the table.
    game->tables.storyLevels[0][3] = tinyLevelMode();
    fillMissionTexts(*game);
    EXPECT_EQ(game->missionText[0][3], kTinyLevelMission);
    // Two other levels are checked as well, to show that the new entry leaves their texts alone.
    EXPECT_EQ(game->missionText[0][0], "Esquivez les piques pendant 30 secondes.");
    EXPECT_EQ(game->missionText[2][4], "Détruisez les leviers pour vaincre Dralo!");

    game->nbPlayers = 1;
    game->storySelect.storyWorld = 0;
    game->storySelect.storyLevel = 3;
    game->state = STATE_STORY_LEVEL;
    game->tables.screens[STATE_STORY_LEVEL].run(*game);
    // This state is set by destroyTinyLevel, so reaching it shows that init, the rules and destroy
    // all ran.
    EXPECT_EQ(game->state, STATE_STORY_SELECT);
    EXPECT_TRUE(game->modeData.empty());
}

// The achievement rules, their pop-ups and "../Save/Success.txt".
#include "engine/achievements.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch tree: Save/ beside run/, and run/ as the working directory, so
// "../Save/" is the scratch folder for the test's lifetime.
class SaveSandbox : public ScratchDir {
  public:
    SaveSandbox() : ScratchDir("run", {"Save"}) {}

    // Tests use this path both to plant a file and to see what a pass wrote. With ".tmp" appended
    // it names the temporary file that a save goes through first.
    fs::path file() const { return root() / "Save" / "Success.txt"; }
};

void writeText(const fs::path& path, const std::string& text)
{
    // Opening truncates, so the text replaces what was there. Binary mode keeps line ends as
    // given, and the unnamed stream closes at the end of the statement, so a pass run next sees
    // the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string, not as an error. Comparisons with a
    // known non-empty text therefore also fail when the file has vanished.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Achievement& ach(Game& game, AchievementId id)
{
    // The id is the index itself, without a range check, so kAchievementCount must not be passed
    // here.
    return game.achievements[static_cast<std::size_t>(id)];
}

// One player on the selection screen, sound on: no rule holds.
std::unique_ptr<Game> quietGame()
{
    auto game = std::make_unique<Game>();
    game->nbPlayers = 1;
    game->state = STATE_SELECTION;
    // A case that moves to the options screen keeps the sound rule quiet unless it sets a volume
    // of 0 or less itself.
    game->options.masterVolume = 100.0f;
    game->dt = 1.0f / 120.0f;
    return game;
}

// Unlocked by an earlier run: read from the file, not announced.
void loadedUnlocked(Game& game, AchievementId id)
{
    // Only `unlocked` is set. unlockAchievement sets `pending` as well, and `pending` is what the
    // tests read as "announced".
    ach(game, id).unlocked = 1;
}

// Puts the pass's file writes on the console: each failed attempt prints a line.
void blockWrites(const SaveSandbox& sandbox)
{
    // A directory standing at the temporary file's name cannot be opened for writing, so a save
    // fails before it reaches the real file. Removing the directory lifts the block.
    fs::create_directory(sandbox.file().string() + ".tmp");
}

// Reported by loadAchievements when there is no file. The tests search for it within the output,
// so other lines may be printed around it.
const std::string kFileError =
    "Erreur lors de l'ouverture du fichier de sauvegarde des succes (../Save/Success.txt).\n";
// Compared with the whole captured output of several passes, so a second report, or any other
// line, fails the test.
const std::string kWriteError =
    "Erreur lors de l'écriture du fichier de sauvegarde des succes (../Save/Success.txt).\n";

// The texts are compared byte for byte. FIRST_WALK has a space after its 0 that no other line has,
// and that it loses itself once unlocked; tidying it away would break the comparison.
constexpr const char* kAllLocked = "FIRST_WALK  0 \n"
                                   "WALK  0\n"
                                   "FIRST_ACT  0\n"
                                   "SECOND_ACT  0\n"
                                   "THIRD_ACT  0\n"
                                   "POWER  0\n"
                                   "DIE  0\n"
                                   "END_TOURNAMENT  0\n"
                                   "COOP  0\n"
                                   "VEXO  0\n"
                                   "EYE  0\n"
                                   "CREDITS  0\n"
                                   "SOUND  0\n"
                                   "ALL_POWERS  0\n"
                                   "EQUALITY  0\n"
                                   "GOLD  0\n"
                                   "ALL_PLAYERS  0\n"
                                   "CHICKEN  0\n"
                                   "COMEBACK  0\n"
                                   "KONAMI  0\n";

} // namespace

TEST(AchievementFile, TwentyLinesInTheirOrder)
{
    auto game = quietGame();
    EXPECT_EQ(renderSuccessText(*game), kAllLocked);

    // The choice includes the first and the last line, so a list that is shifted or cut short
    // shows up.
    for (const AchievementId id : {ACH_FIRST_WALK, ACH_THIRD_ACT, ACH_GOLD, ACH_KONAMI}) {
        ach(*game, id).unlocked = 1;
    }
    ach(*game, ACH_WALK).unlocked = 2; // only 1 counts as unlocked
    EXPECT_EQ(renderSuccessText(*game), "FIRST_WALK  1\n"
                                        "WALK  0\n"
                                        "FIRST_ACT  0\n"
                                        "SECOND_ACT  0\n"
                                        "THIRD_ACT  1\n"
                                        "POWER  0\n"
                                        "DIE  0\n"
                                        "END_TOURNAMENT  0\n"
                                        "COOP  0\n"
                                        "VEXO  0\n"
                                        "EYE  0\n"
                                        "CREDITS  0\n"
                                        "SOUND  0\n"
                                        "ALL_POWERS  0\n"
                                        "EQUALITY  0\n"
                                        "GOLD  1\n"
                                        "ALL_PLAYERS  0\n"
                                        "CHICKEN  0\n"
                                        "COMEBACK  0\n"
                                        "KONAMI  1\n");
}

TEST(AchievementFile, ReaderTakesOnlyOnesInAnyLayout)
{
    // `unlocked` lists the achievements the text must unlock; all those not listed must stay at 0.
    struct Case {
        const char* text;
        std::vector<AchievementId> unlocked;
    };
    // The value is read as a number: 01 counts as 1, while 2 and -1 do not count. CREDITS is
    // followed by a word instead of a number, and that word, SOUND, is still taken as the next
    // key. Lower-case "walk" is no key and "1x" is no number. An unknown key, or a key with
    // nothing after it, unlocks nothing. The twenty-digit value is too large for 64 bits, yet
    // reading goes on to CHICKEN.
    const std::vector<Case> cases{
        {"KONAMI 1 WALK  1\n", {ACH_KONAMI, ACH_WALK}},
        {"\n\n  DIE\t1\r\nGOLD 2\nCOOP -1\nVEXO 01\n", {ACH_DIE, ACH_VEXO}},
        {"EYE 1 EYE 0", {ACH_EYE}}, // a later 0 clears nothing
        {"CREDITS SOUND 1 walk 1 FIRST_WALK 1x", {ACH_SOUND}},
        {"NOT_A_KEY 1 ALL_PLAYERS", {}},
        {"COMEBACK 99999999999999999999 CHICKEN 1", {ACH_CHICKEN}},
    };
    for (const Case& c : cases) {
        auto game = quietGame();
        parseSuccessText(*game, c.text);
        // Checking the whole list for each text also catches a value that lands on the wrong
        // achievement.
        for (int k = 0; k < kAchievementCount; ++k) {
            const bool expected = std::find(c.unlocked.begin(), c.unlocked.end(),
                                            static_cast<AchievementId>(k)) != c.unlocked.end();
            EXPECT_EQ(game->achievements[static_cast<std::size_t>(k)].unlocked, expected ? 1 : 0)
                << c.text << " / achievement " << k;
            // Reading a save must not announce anything, or old unlocks would pop up again at each
            // start.
            EXPECT_EQ(game->achievements[static_cast<std::size_t>(k)].pending, 0);
        }
    }
}

TEST(AchievementFile, LoadStartsHiddenAndReportsAMissingFile)
{
    SaveSandbox sandbox;
    auto game = quietGame();
    testing::internal::CaptureStdout();
    loadAchievements(*game);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(kFileError), std::string::npos);
    for (const Achievement& a : game->achievements) {
        EXPECT_EQ(a.unlocked, 0);
        // The resting place above the view, from which a pop-up slides down once it is pending.
        EXPECT_EQ(a.popupY, -100.0f);
        EXPECT_EQ(a.popupTimer, 0.0f);
        EXPECT_TRUE(a.popupIcon); // an empty stand-in: the icons are not in the scratch tree
        EXPECT_EQ(a.popupWidth, 0.0f);
    }

    // The writer would put FIRST_WALK first and list all twenty keys. This shorter text in another
    // order makes a needless rewrite visible in the last check.
    writeText(sandbox.file(), "GOLD  1\nFIRST_WALK  1\n");
    testing::internal::CaptureStdout();
    loadAchievements(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find(kFileError), std::string::npos);
    EXPECT_EQ(ach(*game, ACH_GOLD).unlocked, 1);
    EXPECT_EQ(ach(*game, ACH_GOLD).pending, 0);

    // Loaded as unlocked: walking right neither announces nor writes.
    game->state = STATE_MENU;
    // In the hub a speed of 10 or more to the right meets the FIRST_WALK rule, so only the loaded
    // unlock keeps this pass quiet.
    game->players[0].vx = 300.0f;
    checkAchievements(*game);
    EXPECT_EQ(ach(*game, ACH_FIRST_WALK).pending, 0);
    EXPECT_EQ(game->pendingAchievementCount, 0);
    EXPECT_EQ(readText(sandbox.file()), "GOLD  1\nFIRST_WALK  1\n");
}

// Each rule with its condition and its guard. "loaded" cases start with the
// achievement unlocked by an earlier run: a "not yet unlocked" guard keeps it
// quiet, a "not pending" guard or no guard announces it again.
TEST(AchievementRules, EachRuleAndItsGuard)
{
    // `setUp` changes a fresh quiet game. `unlocks` tells whether one pass must then announce
    // `id`; the name is printed when the case fails.
    struct Case {
        const char* name;
        AchievementId id;
        std::function<void(Game&)> setUp;
        bool unlocks;
    };
    const auto in = [](int state) { return [state](Game& g) { g.state = state; }; };
    // The order matters: `b` runs last and overrides what `a` set. both(walking(1, 0, 10.0f),
    // in(STATE_TOURNAMENT_ROUND)) keeps the speed but leaves the hub that walking() chose.
    const auto both = [](std::function<void(Game&)> a, std::function<void(Game&)> b) {
        return [a, b](Game& g) {
            a(g);
            b(g);
        };
    };
    const auto loaded = [](AchievementId id) { return [id](Game& g) { loadedUnlocked(g, id); }; };
    // Also moves the game to the tournament round, so a case for another screen must apply its
    // state afterwards. Only the first `players` scores are in play: with two players, {1, 2, 1,
    // 2} is no tie.
    const auto scores = [](int players, std::array<int, 4> values) {
        return [players, values](Game& g) {
            g.state = STATE_TOURNAMENT_ROUND;
            g.nbPlayers = players;
            g.tournament.tournamentScores = values;
        };
    };
    const auto allPortals = [](Game& g) { g.progressFlags.portalVisited.fill(1); };
    const auto allPowers = [](Game& g) { g.progressFlags.powerUsed.fill(1); };
    const auto bothEnds = [](Game& g) { g.progressFlags.hubEndReached = {1, 1}; };
    // `act` counts from 0, so actDone(2) is the third act. It also enters a story level, the
    // screen where the act rules look.
    const auto actDone = [](std::size_t act) {
        return [act](Game& g) {
            g.state = STATE_STORY_LEVEL;
            g.progressFlags.actCompleted[act] = 1;
        };
    };
    // `who` is an index from 0. With one player, index 1 is out of play and its speed must not
    // count.
    const auto walking = [](int players, std::size_t who, float vx) {
        return [=](Game& g) {
            g.state = STATE_MENU;
            g.nbPlayers = players;
            g.players[who].vx = vx;
        };
    };
    const auto deadIn = [](int state, int players, std::size_t who) {
        return [=](Game& g) {
            g.state = state;
            g.nbPlayers = players;
            g.players[who].dead = 1;
        };
    };
    const auto gold = [](int amount) { return [amount](Game& g) { g.gold = amount; }; };
    // The options have two forms: a screen of their own, or STATE_PAUSE with `fromPause` at 1. The
    // sound rule must hold in both.
    const auto volume = [](int state, short fromPause, float v) {
        return [=](Game& g) {
            g.state = state;
            g.optionsFromPause = fromPause;
            g.options.masterVolume = v;
        };
    };
    const auto players = [](int count) { return [count](Game& g) { g.nbPlayers = count; }; };

    // A rule is covered by a case that meets it, cases that just miss it (gold 499 against 500, 9
    // pushes against 10, or the right values on the wrong screen), and a loaded case that pins its
    // guard. "gold 500 loaded" expects false, as an unlocked GOLD stays quiet; "4 players loaded"
    // expects true, as that rule announces again. The tie names give the indices of equal scores:
    // {3, 1, 5, 1} ties 1 and 3.
    const std::vector<Case> cases{
        {"gold 499", ACH_GOLD, gold(499), false},
        {"gold 500", ACH_GOLD, gold(500), true},
        {"gold 500 in the shop", ACH_GOLD, both(gold(500), in(STATE_SHOP)), true},
        {"gold 500 loaded", ACH_GOLD, both(gold(500), loaded(ACH_GOLD)), false},

        {"3 players", ACH_ALL_PLAYERS, players(3), false},
        {"4 players", ACH_ALL_PLAYERS, players(4), true},
        {"4 players loaded", ACH_ALL_PLAYERS, both(players(4), loaded(ACH_ALL_PLAYERS)), true},

        {"hub 7 portals", ACH_EYE, both(in(STATE_MENU), allPortals), true},
        {"hub 6 portals", ACH_EYE,
         both(in(STATE_MENU),
              [](Game& g) {
                  // Six of the seven flags stay set, so a rule satisfied by less than the full set
                  // would be caught.
                  g.progressFlags.portalVisited.fill(1);
                  g.progressFlags.portalVisited[VISITED_CREDITS] = 0;
              }),
         false},
        {"round 7 portals", ACH_EYE, both(in(STATE_TOURNAMENT_ROUND), allPortals), false},
        {"hub 7 portals loaded", ACH_EYE, both(both(in(STATE_MENU), allPortals), loaded(ACH_EYE)),
         true},

        {"hub both ends", ACH_WALK, both(in(STATE_MENU), bothEnds), true},
        {"hub one end", ACH_WALK,
         both(in(STATE_MENU), [](Game& g) { g.progressFlags.hubEndReached[1] = 1; }), false},
        {"options both ends", ACH_WALK, both(in(STATE_OPTIONS), bothEnds), false},
        {"hub both ends loaded", ACH_WALK, both(both(in(STATE_MENU), bothEnds), loaded(ACH_WALK)),
         false},

        {"hub secret spot", ACH_VEXO,
         both(in(STATE_MENU), [](Game& g) { g.progressFlags.hubSecretSpotHit = 1; }), true},
        {"level secret spot", ACH_VEXO,
         both(in(STATE_STORY_LEVEL), [](Game& g) { g.progressFlags.hubSecretSpotHit = 1; }), false},
        {"hub secret spot loaded", ACH_VEXO,
         both(both(in(STATE_MENU), [](Game& g) { g.progressFlags.hubSecretSpotHit = 1; }),
              loaded(ACH_VEXO)),
         true},

        {"hub 10 pushes", ACH_CHICKEN,
         both(in(STATE_MENU), [](Game& g) { g.endGame.endPushCount = 10; }), true},
        {"hub 9 pushes", ACH_CHICKEN,
         both(in(STATE_MENU), [](Game& g) { g.endGame.endPushCount = 9; }), false},
        {"podium 10 pushes", ACH_CHICKEN,
         both(in(STATE_VICTORY), [](Game& g) { g.endGame.endPushCount = 10; }), false},
        {"hub 10 pushes loaded", ACH_CHICKEN,
         both(both(in(STATE_MENU), [](Game& g) { g.endGame.endPushCount = 10; }),
              loaded(ACH_CHICKEN)),
         false},

        {"hub vx 10", ACH_FIRST_WALK, walking(1, 0, 10.0f), true},
        {"hub vx 9.5", ACH_FIRST_WALK, walking(1, 0, 9.5f), false},
        {"hub walking left", ACH_FIRST_WALK, walking(1, 0, -300.0f), false},
        {"hub player 2 of 2", ACH_FIRST_WALK, walking(2, 1, 300.0f), true},
        {"hub player out of play", ACH_FIRST_WALK, walking(1, 1, 300.0f), false},
        {"hub vx 10 loaded", ACH_FIRST_WALK, both(walking(1, 0, 10.0f), loaded(ACH_FIRST_WALK)),
         false},
        {"round vx 10", ACH_FIRST_WALK, both(walking(1, 0, 10.0f), in(STATE_TOURNAMENT_ROUND)),
         false},

        {"options volume 0", ACH_SOUND, volume(STATE_OPTIONS, 0, 0.0f), true},
        {"options volume -5", ACH_SOUND, volume(STATE_OPTIONS, 0, -5.0f), true},
        {"pause options volume 0", ACH_SOUND, volume(STATE_PAUSE, 1, 0.0f), true},
        {"options volume 0.5", ACH_SOUND, volume(STATE_OPTIONS, 0, 0.5f), false},
        {"hub volume 0", ACH_SOUND, volume(STATE_MENU, 0, 0.0f), false},
        {"options volume 0 loaded", ACH_SOUND,
         both(volume(STATE_OPTIONS, 0, 0.0f), loaded(ACH_SOUND)), true},

        {"credits", ACH_CREDITS, in(STATE_CREDITS), true},
        {"hub", ACH_CREDITS, in(STATE_MENU), false},
        {"credits loaded", ACH_CREDITS, both(in(STATE_CREDITS), loaded(ACH_CREDITS)), true},

        {"level act 1", ACH_FIRST_ACT, actDone(0), true},
        {"level act 2", ACH_SECOND_ACT, actDone(1), true},
        {"level act 3", ACH_THIRD_ACT, actDone(2), true},
        {"level act 2 only", ACH_FIRST_ACT, actDone(1), false},
        {"hub act 1", ACH_FIRST_ACT, both(actDone(0), in(STATE_MENU)), false},
        {"level act 1 loaded", ACH_FIRST_ACT, both(actDone(0), loaded(ACH_FIRST_ACT)), true},
        {"level act 3 loaded", ACH_THIRD_ACT, both(actDone(2), loaded(ACH_THIRD_ACT)), true},

        {"level 2 players", ACH_COOP, both(in(STATE_STORY_LEVEL), players(2)), true},
        {"level 1 player", ACH_COOP, in(STATE_STORY_LEVEL), false},
        {"round 2 players", ACH_COOP, both(in(STATE_TOURNAMENT_ROUND), players(2)), false},
        {"level 2 players loaded", ACH_COOP,
         both(both(in(STATE_STORY_LEVEL), players(2)), loaded(ACH_COOP)), false},

        {"tie 1-3", ACH_EQUALITY, scores(4, {3, 1, 5, 1}), true},
        {"tie 0-2", ACH_EQUALITY, scores(4, {5, 1, 5, 2}), true},
        {"tie 1-2", ACH_EQUALITY, scores(4, {5, 1, 1, 2}), true},
        {"tie 2-3", ACH_EQUALITY, scores(4, {1, 2, 3, 3}), true},
        {"first frame", ACH_EQUALITY, scores(2, {0, 0, 0, 0}), true},
        {"no tie", ACH_EQUALITY, scores(4, {1, 2, 3, 4}), false},
        {"tie out of play", ACH_EQUALITY, scores(2, {1, 2, 1, 2}), false},
        {"one player", ACH_EQUALITY, scores(1, {0, 0, 0, 0}), false},
        {"tie in a level", ACH_EQUALITY, both(scores(2, {0, 0, 0, 0}), in(STATE_STORY_LEVEL)),
         false},
        {"tie loaded", ACH_EQUALITY, both(scores(4, {3, 1, 5, 1}), loaded(ACH_EQUALITY)), true},

        {"round dead", ACH_DIE, deadIn(STATE_TOURNAMENT_ROUND, 1, 0), true},
        {"level dead", ACH_DIE, deadIn(STATE_STORY_LEVEL, 2, 1), true},
        {"hub dead", ACH_DIE, deadIn(STATE_MENU, 1, 0), false},
        {"dead out of play", ACH_DIE, deadIn(STATE_TOURNAMENT_ROUND, 2, 3), false},
        {"round dead loaded", ACH_DIE, both(deadIn(STATE_TOURNAMENT_ROUND, 1, 0), loaded(ACH_DIE)),
         false},

        {"round 5 powers", ACH_ALL_POWERS, both(in(STATE_TOURNAMENT_ROUND), allPowers), true},
        {"level 5 powers", ACH_ALL_POWERS, both(in(STATE_STORY_LEVEL), allPowers), true},
        {"round 4 powers", ACH_ALL_POWERS,
         both(in(STATE_TOURNAMENT_ROUND),
              [](Game& g) {
                  // Four of the five powers: one missing is enough to hold the achievement back.
                  g.progressFlags.powerUsed = {1, 1, 1, 1, 0};
              }),
         false},
        {"hub 5 powers", ACH_ALL_POWERS, both(in(STATE_MENU), allPowers), false},
        {"round 5 powers loaded", ACH_ALL_POWERS,
         both(both(in(STATE_TOURNAMENT_ROUND), allPowers), loaded(ACH_ALL_POWERS)), true},
    };

    // A pass that unlocks something writes the save file, so the scratch tree must stand before
    // the first case. The cases can share it because none of them loads the file; what they test
    // lives in a new Game each time.
    SaveSandbox sandbox;
    for (const Case& c : cases) {
        auto game = quietGame();
        c.setUp(*game);
        // Must be read before the pass, which may set it. For "gold 500 loaded" it is true, so
        // `unlocked` is expected to stay 1 although `pending` stays 0.
        const bool wasUnlocked = ach(*game, c.id).unlocked == 1;
        checkAchievements(*game);
        // The setups leave `pending` at 0, so a 1 here comes from this pass. For loaded cases this
        // is the only sign of a repeated announcement.
        EXPECT_EQ(ach(*game, c.id).pending, c.unlocks ? 1 : 0) << c.name;
        EXPECT_EQ(ach(*game, c.id).unlocked, c.unlocks || wasUnlocked ? 1 : 0) << c.name;
    }
    // The quiet game itself unlocks nothing.
    auto game = quietGame();
    checkAchievements(*game);
    EXPECT_EQ(game->pendingAchievementCount, 0);
}

TEST(AchievementRules, WalkComesOnePassAfterTheSecondEnd)
{
    SaveSandbox sandbox;
    auto game = quietGame();
    game->state = STATE_MENU;
    game->nbPlayers = 2;
    // Player 0 stands at the left end and player 1 in the middle of the hub, so just the first
    // flag is set.
    game->players[0].x = -100.0f;
    game->players[1].x = 500.0f;
    checkAchievements(*game);
    EXPECT_EQ(game->progressFlags.hubEndReached, (std::array<int, 2>{1, 0}));

    // Player 0 walks away from the left end and the flag must stay. The two ends may be reached in
    // different passes and by different players.
    game->players[0].x = 900.0f;
    game->players[1].x = 3940.0f;
    checkAchievements(*game);
    EXPECT_EQ(game->progressFlags.hubEndReached, (std::array<int, 2>{1, 1}));
    // The pass sets the second flag but does not yet grant WALK from it; the next pass finds both
    // flags set and does.
    EXPECT_EQ(ach(*game, ACH_WALK).unlocked, 0);

    checkAchievements(*game);
    EXPECT_EQ(ach(*game, ACH_WALK).unlocked, 1);
    EXPECT_EQ(ach(*game, ACH_WALK).pending, 1);
}

TEST(AchievementRules, UnlockPointsSetBothFlags)
{
    auto game = quietGame();
    // Already unlocked, so this also shows that unlockAchievement has no guard: COMEBACK becomes
    // pending again.
    loadedUnlocked(*game, ACH_COMEBACK);
    unlockAchievement(*game, ACH_POWER);
    unlockAchievement(*game, ACH_COMEBACK);
    for (const AchievementId id : {ACH_POWER, ACH_COMEBACK}) {
        EXPECT_EQ(ach(*game, id).unlocked, 1);
        EXPECT_EQ(ach(*game, id).pending, 1);
    }
    // This id is one past the last and would index outside the list if unlockAchievement did not
    // check it. There is nothing to compare afterwards; the call just has to return.
    unlockAchievement(*game, static_cast<AchievementId>(kAchievementCount)); // ignored
}

TEST(AchievementPopups, SlideToHalfTheirHeightAtFiveHundredPixelsASecond)
{
    SaveSandbox sandbox;
    auto game = quietGame();
    // At 500 pixels a second each pass moves the pop-up by 5 pixels, which the numbers below build
    // on.
    game->dt = 0.01f;
    Achievement& gold = ach(*game, ACH_GOLD);
    // No picture is loaded here, so the height is set by hand. Half of it, 60, is the line the
    // slide has to pass.
    gold.popupHeight = 120.0f;
    Achievement& credits = ach(*game, ACH_CREDITS);
    credits.popupHeight = 120.0f;
    loadedUnlocked(*game, ACH_CREDITS); // unlocked, not pending: stays up
    unlockAchievement(*game, ACH_GOLD);

    for (int pass = 0; pass < 10; ++pass) {
        checkAchievements(*game);
    }
    // Ten passes of 5 pixels, starting at -100.
    EXPECT_FLOAT_EQ(gold.popupY, -50.0f);
    EXPECT_EQ(credits.popupY, -100.0f);
    // Still 1 after ten passes: the count is not added up from pass to pass, and CREDITS, unlocked
    // but not pending, is left out.
    EXPECT_EQ(game->pendingAchievementCount, 1);

    // Far more passes than needed: 33 steps of 5 lead from -100 to 65, and the rest must leave the
    // pop-up where it is. The tolerance below allows for the rounding of the added steps.
    for (int pass = 0; pass < 200; ++pass) {
        checkAchievements(*game);
    }
    // Stops on the first step past 60: the picture has just come into view.
    EXPECT_NEAR(gold.popupY, 65.0f, 0.01f);
}

TEST(AchievementPopups, DrawnAtTheViewsRightEdgeForTwoSecondsOfDrawing)
{
    // Drawing places the pop-up by the window's current view, so this test needs a game with a
    // window.
    auto game = makeScriptedGame(true);
    game->dt = 0.125f; // exact in binary: 0.625 fifths a frame
    Achievement& a = ach(*game, ACH_GOLD);
    // A plain picture of known size takes the place of the icon. The texture copies its pixels,
    // while the sprite only points to the texture, so `popupIcon` has to hold both for as long as
    // it is drawn.
    ImageHandle image(sfImage_createFromColor(200, 120, sfRed));
    a.popupIcon.texture.reset(sfTexture_createFromImage(image.get(), nullptr));
    a.popupIcon.sprite.reset(sfSprite_create());
    sfSprite_setTexture(a.popupIcon.get(), a.popupIcon.texture.get(), sfTrue);
    a.popupWidth = 200.0f;
    a.popupHeight = 120.0f;
    a.popupY = 65.0f;

    // The sprite is first parked at (-1, -1). Drawing moves it, so an x still at -1 means that
    // nothing was drawn. The place is handed back through `position`, also when it is only the
    // parking spot.
    const auto drawnAt = [&](sfVector2f& position) {
        sfSprite_setPosition(a.popupIcon.get(), sfVector2f{-1.0f, -1.0f});
        drawAchievementPopups(*game);
        position = sfSprite_getPosition(a.popupIcon.get());
        return position.x != -1.0f;
    };

    sfVector2f position{};
    EXPECT_FALSE(drawnAt(position)) << "a locked achievement has no pop-up";

    // `pending` stays 0: for drawing, being unlocked with time left on the timer is enough. No
    // pass runs here, so the pop-up keeps the height it was given.
    a.unlocked = 1;
    const sfVector2f centre = sfView_getCenter(sfRenderWindow_getView(game->window.get()));
    int draws = 0;
    // The limit of 100 ends the loop if the timer never runs out. The call that finds nothing
    // drawn is not counted.
    while (drawnAt(position) && draws < 100) {
        ++draws;
        // 960 is half the view's width and 100 half the picture's.
        EXPECT_FLOAT_EQ(position.x, centre.x + 960.0f - 100.0f);
        EXPECT_FLOAT_EQ(position.y, 65.0f);
    }
    // The timer stands at 0 for the first draw and at 16 x 0.625 = 10 for the last. Both ends are
    // drawn, hence 17 draws for 16 steps of 0.125 seconds.
    EXPECT_EQ(draws, 17); // 0 to 10 fifths in steps of 0.625: two seconds
    EXPECT_FALSE(drawnAt(position));

    // The hub camera moves the view: the pop-up follows its right edge.
    a.popupTimer = 0.0f;
    // Only the view changes; the same pop-up must now land at 3000 + 960 - 100 = 3860.
    ViewHandle camera(sfView_create());
    sfView_setCenter(camera.get(), sfVector2f{3000.0f, 540.0f});
    sfView_setSize(camera.get(), sfVector2f{1920.0f, 1080.0f});
    sfRenderWindow_setView(game->window.get(), camera.get());
    // Without a draw, `position` would hold the parking spot and the next check would mean
    // nothing.
    ASSERT_TRUE(drawnAt(position));
    EXPECT_FLOAT_EQ(position.x, 3000.0f + 960.0f - 100.0f);
}

TEST(AchievementSaving, IdenticalContentIsNotRewritten)
{
    SaveSandbox sandbox;
    auto game = quietGame();
    unlockAchievement(*game, ACH_KONAMI);
    checkAchievements(*game);
    const std::string first = readText(sandbox.file());
    EXPECT_NE(first.find("KONAMI  1\n"), std::string::npos);

    // From now on the pass would rewrite the same text: it must not touch the file.
    writeText(sandbox.file(), "untouched");
    // The planted text differs from the achievements' text, so these passes show that the pass
    // compares with the text it last wrote, not with what is on disk now. Any write would replace
    // "untouched".
    for (int pass = 0; pass < 50; ++pass) {
        checkAchievements(*game);
    }
    EXPECT_EQ(readText(sandbox.file()), "untouched");
    EXPECT_EQ(game->pendingAchievementCount, 1);

    // A new unlock changes the text: one write with both.
    unlockAchievement(*game, ACH_COMEBACK);
    checkAchievements(*game);
    const std::string second = readText(sandbox.file());
    EXPECT_NE(second.find("KONAMI  1\n"), std::string::npos);
    EXPECT_NE(second.find("COMEBACK  1\n"), std::string::npos);
    // A save that went through leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(sandbox.file().string() + ".tmp"));
}

TEST(AchievementSaving, LoadedFileCountsAsWritten)
{
    SaveSandbox sandbox;
    auto game = quietGame();
    // Unlocked only to render the text of a save with CREDITS in it. It is set back to 0 before
    // the load, so the 1 found afterwards must come from the file.
    loadedUnlocked(*game, ACH_CREDITS);
    const std::string saved = renderSuccessText(*game);
    writeText(sandbox.file(), saved);
    game->achievements[static_cast<std::size_t>(ACH_CREDITS)].unlocked = 0;
    testing::internal::CaptureStdout();
    loadAchievements(*game);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(ach(*game, ACH_CREDITS).unlocked, 1);

    // The credits announce CREDITS again, but the file already says so.
    writeText(sandbox.file(), "untouched");
    // The credits rule has no guard against a loaded unlock, so it sets `pending`. The rendered
    // text is still the one that was loaded, and no write follows.
    game->state = STATE_CREDITS;
    checkAchievements(*game);
    EXPECT_EQ(ach(*game, ACH_CREDITS).pending, 1);
    EXPECT_EQ(readText(sandbox.file()), "untouched");

    // A file in another layout is rewritten in the writer's form on the first need.
    writeText(sandbox.file(), "CREDITS 1");
    testing::internal::CaptureStdout();
    loadAchievements(*game);
    testing::internal::GetCapturedStdout();
    checkAchievements(*game);
    EXPECT_EQ(readText(sandbox.file()), saved);
}

// A write that keeps failing is tried on every pass but reported once, until
// a write gets through; the next run of failures is reported again.
TEST(AchievementSaving, FailedWriteKeepsTheFileAndIsReportedOnceUntilItSucceeds)
{
    SaveSandbox sandbox;
    writeText(sandbox.file(), kAllLocked);
    blockWrites(sandbox);
    auto game = quietGame();
    unlockAchievement(*game, ACH_POWER);
    unlockAchievement(*game, ACH_KONAMI);

    testing::internal::CaptureStdout();
    for (int pass = 0; pass < 200; ++pass) {
        checkAchievements(*game);
    }
    // Equal to one message, not merely containing it: 200 failed attempts give a single report.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kWriteError);
    EXPECT_EQ(readText(sandbox.file()), kAllLocked);
    // The unlock holds in memory even though it could not be saved.
    EXPECT_EQ(ach(*game, ACH_POWER).unlocked, 1);

    // Removing works only on an empty directory, so the failed attempts must not have left
    // anything inside it.
    fs::remove(sandbox.file().string() + ".tmp");
    testing::internal::CaptureStdout();
    // Nothing new is unlocked here. The text still differs from the last one written, so this pass
    // tries again by itself and writes both earlier unlocks.
    checkAchievements(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(readText(sandbox.file()).find("POWER  1\n"), std::string::npos);

    blockWrites(sandbox);
    // Needed to provoke a write: after the success above, an unchanged text would not be tried at
    // all, and the blocked path would go unnoticed.
    unlockAchievement(*game, ACH_CREDITS);
    testing::internal::CaptureStdout();
    checkAchievements(*game);
    checkAchievements(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kWriteError);
}

TEST(AchievementSaving, UnreadableFileIsKeptForTheWholeRun)
{
    SaveSandbox sandbox;
    fs::create_directory(sandbox.file()); // there, but no file to read
    // Content makes the directory harder to lose: it cannot be removed or replaced as an empty one
    // could, and its survival is checked at the end.
    fs::create_directory(sandbox.file() / "inside");
    auto game = quietGame();
    testing::internal::CaptureStdout();
    loadAchievements(*game);
    const std::string out = testing::internal::GetCapturedStdout();
    // Only the path is required in the message, so its wording may differ from the one for a
    // missing file.
    EXPECT_NE(out.find("../Save/Success.txt"), std::string::npos) << out;

    unlockAchievement(*game, ACH_KONAMI);
    testing::internal::CaptureStdout();
    for (int pass = 0; pass < 20; ++pass) {
        checkAchievements(*game);
    }
    // Not even the write error appears: after a failed read the passes do not attempt a save,
    // unlike the blocked writes above, which are tried and reported.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(fs::is_directory(sandbox.file() / "inside"));
    // Saving was not even begun, as there is no temporary file either.
    EXPECT_FALSE(fs::exists(sandbox.file().string() + ".tmp"));
}

TEST(AchievementFile, LeadingByteOrderMarkIsSkipped)
{
    auto game = quietGame();
    // The literal is split on purpose: a hex escape takes in every hex digit that follows, so the
    // F of FIRST_WALK would become part of \xBF.
    parseSuccessText(*game, "\xEF\xBB\xBF"
                            "FIRST_WALK  1\nKONAMI  1\n");
    // This is the key that touches the mark. If the mark were not skipped it would be part of the
    // first word, and FIRST_WALK would be lost while KONAMI was still read.
    EXPECT_EQ(ach(*game, ACH_FIRST_WALK).unlocked, 1);
    EXPECT_EQ(ach(*game, ACH_KONAMI).unlocked, 1);
}

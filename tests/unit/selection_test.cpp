/*
 * Drives the player selection with scripted input and hand-set fields, then reads the results back
 * from the game. Input goes through feed, which queues events and has pollEvents hand them to
 * eventsSelection, so the effect of a press depends on the intro flag, the player count and the
 * presses before it. Loading and leaving are checked through what they reset, keep, build and
 * release. The tables start each case from fresh values, except the intro timeline, whose steps
 * share one game and must run in order. The working directory is shared by the whole process, so
 * the fixture that changes it also puts it back.
 */
#include "engine/events.h"
#include "fixture.h"
#include "frontend/selection.h"

#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Queues the whole list before polling once, so several presses are handled in order within one
// poll, as when they arrive in the same frame.
void feed(Game& game, const std::vector<sfEvent>& events)
{
    for (const sfEvent& e : events) {
        game.platform.scriptedEvents.push_back(e);
    }
    pollEvents(game, eventsSelection);
}

// Fades are written into the sprite's colour, so its alpha, from 0 to 255, is the visible result
// to compare. The sprite must already exist.
sfUint8 alphaOf(const Sprite& sprite)
{
    return sfSprite_getColor(sprite.get()).a;
}

// The intro's objects without pictures: colours are all the timeline sets.
void blankIntro(Game& game)
{
    // stepIntro works on these objects, so they must exist before its first call. A sprite without
    // a texture still stores a colour, which is enough for the alpha checks.
    Intro& intro = game.intro;
    intro.introCurtain.reset(sfRectangleShape_create());
    sfRectangleShape_setFillColor(intro.introCurtain.get(), sfBlack);
    intro.introSchoolLogo.sprite.reset(sfSprite_create());
    for (Sprite& logo : intro.introGameLogos) {
        logo.sprite.reset(sfSprite_create());
    }
    // A new sprite is opaque white, while the first steps of the timeline expect this logo at
    // alpha 0.
    sfSprite_setColor(intro.introGameLogos[0].get(), sfColor{255, 255, 255, 0});
    intro.introRunning = 1;
}

// Runs a test body with the working directory in an empty folder, where
// none of the game's "../" files exist.
class SelectionWithoutDataTree : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Must be read before the change of directory below, or TearDown would have nowhere to
        // return to.
        saved_ = fs::current_path();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("kaleidra-selection-" + std::to_string(getpid()));
        // The tests run one level down, in "run", so that "../" leads to the fixture's own empty
        // root and not to the shared temporary directory.
        fs::create_directories(root_ / "run");
        fs::current_path(root_ / "run");
    }
    void TearDown() override
    {
        // Step out before deleting: some systems refuse to remove a directory that is in use as
        // the working directory.
        fs::current_path(saved_);
        // With an error code, remove_all reports a failed cleanup here instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

  private:
    fs::path saved_;
    fs::path root_;
};

} // namespace

TEST(Selection, PanelNamesAreTheTwoWordsAfterTheLastPP)
{
    struct Case {
        const char* text;
        bool complete;
        const char* panel;
        const char* overlay;
    };
    // Each PP starts the search again, but names are stored as they are read. In "PP a.png b.png
    // PP c.png" the second PP replaces the panel with c.png, then the text ends, so the overlay is
    // still b.png and the result is false. Spaces, tabs and line ends separate words alike.
    const Case cases[] = {
        {"PP cadre.png dessus.png", true, "cadre.png", "dessus.png"},
        {"# panneaux\nTITRE x  PP\tcadre.png\n dessus.png fin", true, "cadre.png", "dessus.png"},
        {"PP a.png b.png PP c.png d.png", true, "c.png", "d.png"},
        // Short files: what is not given keeps its value.
        {"PP seul.png", false, "seul.png", "avant-overlay"},
        {"PP", false, "avant-panel", "avant-overlay"},
        {"rien ici", false, "avant-panel", "avant-overlay"},
        {"", false, "avant-panel", "avant-overlay"},
        {"PP a.png b.png PP c.png", false, "c.png", "b.png"},
        {"\xEF\xBB\xBFPP cadre.png dessus.png", true, "cadre.png", "dessus.png"}, // editor's mark
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        // Starting from recognisable words tells a name left alone apart from one that was
        // emptied.
        std::string panel = "avant-panel";
        std::string overlay = "avant-overlay";
        EXPECT_EQ(readPanelNames(in, panel, overlay), c.complete) << c.text;
        EXPECT_EQ(panel, c.panel) << c.text;
        EXPECT_EQ(overlay, c.overlay) << c.text;
    }
}

TEST(Selection, PanelNamesOfAnyLengthAreKeptWhole)
{
    // The two names come to 304 and 305 characters, and their different endings would reveal a cut
    // or a swap.
    const std::string longName(300, 'x');
    std::istringstream in("PP " + longName + ".png " + longName + "2.png");
    std::string panel;
    std::string overlay;
    ASSERT_TRUE(readPanelNames(in, panel, overlay));
    EXPECT_EQ(panel, longName + ".png");
    EXPECT_EQ(overlay, longName + "2.png");
}

TEST_F(SelectionWithoutDataTree, MissingPlayersFileSaysSoAndPanelsStillStandInARow)
{
    auto game = makeScriptedGame(false);
    // A previous visit: bought skins, a power chosen, three players.
    game->nbPlayers = 3;
    // The values set here differ from those expected after loading, so a reset that was skipped
    // would show: skin 9 must become 0 and skin 7 must become 1.
    game->players[0].skin = 9;
    game->players[2].skin = 7;
    game->players[1].selectedPower = 3;
    game->players[1].selectionRow = 1;
    game->players[3].shieldAnimOn = 1;

    // The capture surrounds the load alone and ends before the checks, so their own messages still
    // reach the output.
    testing::internal::CaptureStdout();
    loadSelectionAssets(*game);
    const std::string out = testing::internal::GetCapturedStdout();
    // A search rather than an exact match, since other missing files may print lines of their own.
    EXPECT_NE(out.find("Erreur, ne trouve pas le fichier "
                       "(../Images/SelectionPlayer/PP/Players.txt : introuvable) !\n"),
              std::string::npos)
        << out;

    const Selection& s = game->selection;
    // Without a picture the panel has no size, yet the positions must not collapse onto each
    // other: they stand 180 apart, 240 + 180 * k, so the fourth is at 780.
    EXPECT_EQ(s.panelSize.x, 0.0f);
    const float xs[] = {240.0f, 420.0f, 600.0f, 780.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(s.panelPos[k].x, xs[k]) << k;
        EXPECT_EQ(s.panelPos[k].y, 300.0f) << k;
    }
    EXPECT_EQ(game->nbPlayers, 1);
    // Player 0 goes back to skin 0 and the three others to skin 1, including those who had not
    // joined.
    const int skins[] = {0, 1, 1, 1};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(game->players[k].skin, skins[k]) << k;
        EXPECT_EQ(game->players[k].selectionRow, 0) << k;
    }
    EXPECT_EQ(game->players[1].selectedPower, 3) << "the power choice is kept";
    EXPECT_EQ(game->players[3].shieldAnimOn, 0);
    EXPECT_EQ(game->powerFx.shockwaveFrameCount, 7);
    // Stand-ins: every slot exists and draws nothing.
    for (const Sprite& sprite : s.pictures.selectionSprites) {
        EXPECT_TRUE(sprite);
    }
}

TEST(Selection, IntroTimeline)
{
    auto game = makeScriptedGame(false);
    blankIntro(*game);
    Intro& intro = game->intro;
    // The -1 entries skip a check. The school logo fades in over two seconds: at 1.0 half of 255
    // gives 127, and at 1.99 it reaches 253. At exactly 2.0 nothing is written, so 253 stays until
    // the fade-out, which is at 128 when the time is 4.0. Later rows thus depend on values left by
    // earlier ones, and reordering them would change the expected results.
    struct Step {
        float t;
        int school;  // expected alpha, -1 unchecked
        int logoIdx; // -1 unchecked
        int logo;    // alpha of the logo drawn, -1 unchecked
        int curtain; // -1 unchecked
        int running;
    };
    // One frame at each time, in order; the exact bounds change nothing.
    const Step steps[] = {
        {0.0f, 0, 0, 0, 255, 1},      {1.0f, 127, 0, 0, 255, 1},   {1.99f, 253, -1, -1, -1, 1},
        {2.0f, 253, -1, -1, -1, 1},   {2.5f, 253, -1, -1, -1, 1},  {3.0f, 253, -1, -1, -1, 1},
        {4.0f, 128, -1, -1, -1, 1},   {5.0f, 128, 0, 0, -1, 1},    {6.0f, -1, 0, 127, -1, 1},
        {7.0f, -1, 0, 127, -1, 1},    {7.1f, -1, 0, -1, -1, 1},    {7.3f, -1, 1, 255, -1, 1},
        {7.5f, -1, 0, 127, -1, 1},    {7.6f, -1, 1, -1, -1, 1},    {7.835f, -1, 0, -1, -1, 1},
        {7.9f, -1, 1, 255, -1, 1},    {9.0f, -1, 1, 255, -1, 1},   {10.0f, -1, 1, 128, -1, 1},
        {11.0f, -1, 1, -1, 255, 1},   {12.0f, -1, -1, -1, 128, 1}, {13.0f, -1, -1, -1, 128, 1},
        {13.01f, -1, -1, -1, 128, 0},
    };
    for (const Step& s : steps) {
        // The time is set directly and dt is zero, so stepIntro sees exactly the value in the
        // table, which matters for the rows placed on a bound.
        intro.introTimer = s.t;
        game->dt = 0.0f;
        stepIntro(*game);
        if (s.school >= 0) {
            EXPECT_EQ(alphaOf(intro.introSchoolLogo), s.school) << s.t;
        }
        if (s.logoIdx >= 0) {
            EXPECT_EQ(intro.introLogoIndex, s.logoIdx) << s.t;
        }
        if (s.logo >= 0) {
            // The alpha is read from the logo that the step has just selected, because the index
            // switches back and forth between 7.1 and 7.9.
            EXPECT_EQ(alphaOf(intro.introGameLogos[static_cast<std::size_t>(intro.introLogoIndex)]),
                      s.logo)
                << s.t;
        }
        if (s.curtain >= 0) {
            EXPECT_EQ(sfRectangleShape_getFillColor(intro.introCurtain.get()).a, s.curtain) << s.t;
        }
        EXPECT_EQ(intro.introRunning, s.running) << s.t;
    }
    // The timer advances by the frame's dt.
    intro.introTimer = 1.0f;
    // 1.0 and 0.25 are exact in binary, so the sum has no rounding to hide an error.
    game->dt = 0.25f;
    stepIntro(*game);
    EXPECT_FLOAT_EQ(intro.introTimer, 1.25f);
}

TEST(Selection, IntroSkipTakesTheButtonOfControllerZeroOnly)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 1;
    // With the intro running, input takes another path: the full tilts sent next would move a
    // choice once it is over, so an unchanged skin and row show that they were held back.
    game->intro.introRunning = 1;
    // Other controllers and the sticks do nothing while it plays.
    feed(*game, {padButton(1, 0), padStick(0, 0, 100.0f), padStick(0, 1, 100.0f)});
    EXPECT_EQ(game->intro.introRunning, 1);
    EXPECT_EQ(game->players[0].skin, 0);
    EXPECT_EQ(game->players[0].selectionRow, 0);
    // A skips it and adds nobody; the next A in the same queue does.
    feed(*game, {padButton(0, 0)});
    EXPECT_EQ(game->intro.introRunning, 0);
    EXPECT_EQ(game->nbPlayers, 1);
    feed(*game, {padButton(0, 0)});
    EXPECT_EQ(game->nbPlayers, 2);
}

TEST(Selection, JoiningAndLeavingWithControllerZero)
{
    struct Case {
        const char* name;
        int start;
        std::vector<sfEvent> events;
        int players;
    };
    // The count stays between 1 and 4. Four presses of A from 1 would give 5 but stop at 4, and
    // two presses of B from 1 leave 1. Buttons of the other controllers change nothing, even for a
    // player who has joined.
    const Case cases[] = {
        {"A joins", 1, {padButton(0, 0)}, 2},
        {"a fifth A", 1, {padButton(0, 0), padButton(0, 0), padButton(0, 0), padButton(0, 0)}, 4},
        {"B leaves", 3, {padButton(0, 1)}, 2},
        {"B with one player", 1, {padButton(0, 1), padButton(0, 1)}, 1},
        {"A of controller 1", 1, {padButton(1, 0)}, 1},
        {"B of controller 2", 3, {padButton(2, 1)}, 3},
        {"X and Y", 2, {padButton(0, 2), padButton(0, 3)}, 2},
    };
    for (const Case& c : cases) {
        // These cases rely on the intro being off in a new game; otherwise the first A would be
        // spent on skipping it and each joining case would end one short.
        auto game = makeScriptedGame(false);
        game->nbPlayers = c.start;
        feed(*game, c.events);
        EXPECT_EQ(game->nbPlayers, c.players) << c.name;
    }
}

TEST(Selection, StickChoicesAndTheirArrows)
{
    // The table writes these five values in this order, both before and after. The row decides
    // what a sideways push changes: the skin on row 0, the power on row 1.
    struct Fields {
        int skin;
        int power;
        int row;
        int left;
        int right;
    };
    struct Case {
        const char* name;
        Fields before;
        std::vector<sfEvent> events;
        Fields after;
    };
    // A push that changes the choice lights the arrow on its side and puts out the other: skin 0
    // pushed right gives skin 1, left 0, right 1. At an end of the range, 0 to 3 for skins and 0
    // to 4 for powers, the push changes neither the choice nor the arrows. A tilt of 99.9 does not
    // count, 100 does.
    const Case cases[] = {
        {"character right", {0, 0, 0, 1, 0}, {padStick(1, 0, 100.0f)}, {1, 0, 0, 0, 1}},
        {"character left", {2, 0, 0, 0, 1}, {padStick(1, 0, -100.0f)}, {1, 0, 0, 1, 0}},
        {"character right from 3", {3, 0, 0, 1, 0}, {padStick(1, 0, 100.0f)}, {3, 0, 0, 1, 0}},
        {"character left from 0", {0, 0, 0, 0, 1}, {padStick(1, 0, -100.0f)}, {0, 0, 0, 0, 1}},
        {"power right", {0, 3, 1, 0, 0}, {padStick(1, 0, 100.0f)}, {0, 4, 1, 0, 1}},
        {"power right from surprise", {0, 4, 1, 1, 0}, {padStick(1, 0, 100.0f)}, {0, 4, 1, 1, 0}},
        {"power left from 0", {0, 0, 1, 0, 0}, {padStick(1, 0, -100.0f)}, {0, 0, 1, 0, 0}},
        {"row down then down",
         {0, 0, 0, 0, 0},
         {padStick(1, 1, 100.0f), padStick(1, 1, 100.0f)},
         {0, 0, 1, 0, 0}},
        {"row up from 0", {0, 0, 0, 0, 0}, {padStick(1, 1, -100.0f)}, {0, 0, 0, 0, 0}},
        {"row up", {0, 0, 1, 0, 0}, {padStick(1, 1, -100.0f)}, {0, 0, 0, 0, 0}},
        {"nearly full tilt",
         {1, 1, 0, 0, 0},
         {padStick(1, 0, 99.9f), padStick(1, 1, 99.9f)},
         {1, 1, 0, 0, 0}},
        {"another axis",
         {1, 1, 0, 0, 0},
         {padStick(1, 2, 100.0f), padStick(1, 6, 100.0f)},
         {1, 1, 0, 0, 0}},
        {"player 0's stick", {1, 1, 0, 0, 0}, {padStick(0, 0, 100.0f)}, {1, 1, 0, 0, 0}},
        {"buttons of player 1",
         {1, 1, 0, 0, 0},
         {padButton(1, 0), padButton(1, 3)},
         {1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto game = makeScriptedGame(false);
        // Player 1 must have joined, since sticks of controllers beyond the player count are
        // ignored.
        game->nbPlayers = 2;
        Player& p = game->players[1];
        p.skin = c.before.skin;
        p.selectedPower = c.before.power;
        p.selectionRow = c.before.row;
        p.arrowLeftLit = c.before.left;
        p.arrowRightLit = c.before.right;
        feed(*game, c.events);
        EXPECT_EQ(p.skin, c.after.skin) << c.name;
        EXPECT_EQ(p.selectedPower, c.after.power) << c.name;
        EXPECT_EQ(p.selectionRow, c.after.row) << c.name;
        EXPECT_EQ(p.arrowLeftLit, c.after.left) << c.name;
        EXPECT_EQ(p.arrowRightLit, c.after.right) << c.name;
    }
}

TEST(Selection, StickOfAControllerWhosePlayerHasNotJoined)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 2;
    // With two players, indices 0 and 1 are in use. Controller 2 has a player slot that is not
    // joined, while 7 lies past the four slots, so it must be turned away before it is used as an
    // index.
    feed(*game, {padStick(2, 0, 100.0f), padStick(2, 1, 100.0f), padStick(7, 0, 100.0f)});
    EXPECT_EQ(game->players[2].skin, 0);
    EXPECT_EQ(game->players[2].selectionRow, 0);
    EXPECT_EQ(game->players[2].arrowRightLit, 0);
}

TEST(Selection, DecorationsDriftAndComeBackFromTheLeft)
{
    Selection s;
    // The left edge is the position minus the half width. The second decoration has no width, so
    // its left edge is its position and it must come back at 0 rather than -100.
    s.selectionDecorHalfSize = {sfVector2f{100.0f, 50.0f}, sfVector2f{0.0f, 0.0f},
                                sfVector2f{100.0f, 50.0f}, sfVector2f{100.0f, 50.0f}};
    s.selectionDecorPos = {sfVector2f{500.0f, 400.0f}, sfVector2f{1919.5f, 10.0f},
                           sfVector2f{2019.9f, 200.0f}, sfVector2f{2000.0f, 980.0f}};
    s.selectionDecorAngle = {10.0f, 0.0f, 179.5f, 0.0f};
    // Half a second moves each decoration by 10 and turns it by 0.5, which means 20 units and one
    // degree per second.
    driftSelectionDecor(s, 0.5f);
    EXPECT_FLOAT_EQ(s.selectionDecorPos[0].x, 510.0f);
    EXPECT_FLOAT_EQ(s.selectionDecorPos[0].y, 400.0f);
    EXPECT_FLOAT_EQ(s.selectionDecorAngle[0], 10.5f);
    EXPECT_FLOAT_EQ(s.selectionDecorAngle[2], 180.0f);
    // Left edge at 1920 or more: back with the right edge at 0.
    EXPECT_FLOAT_EQ(s.selectionDecorPos[1].x, 0.0f);
    // The bound is tested after the move: 2019.9 + 10 - 100 = 1929.9 is past 1920, although the
    // left edge was at 1919.9 before the step. Coming back changes x and leaves y alone.
    EXPECT_FLOAT_EQ(s.selectionDecorPos[2].x, -100.0f);
    EXPECT_FLOAT_EQ(s.selectionDecorPos[2].y, 200.0f);
    // Left edge still short of 1920 after the step: it keeps going.
    EXPECT_FLOAT_EQ(s.selectionDecorPos[3].x, 2010.0f);
    // 2010 + 10 - 100 = 1920, so reaching the bound is enough to send it back.
    driftSelectionDecor(s, 0.5f); // left edge exactly at 1920
    EXPECT_FLOAT_EQ(s.selectionDecorPos[3].x, -100.0f);
}

// The hub's add-players portal releases every set; leaving the selection
// then builds new ones. Each set has one owner and is released once.
TEST(Selection, LeavingAfterThePortalBuildsEachJoinedPlayerOnce)
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 2;
    // Both players get a set and lose it again, so destroySelection has to build from nothing
    // instead of finding an old set to replace.
    for (int k = 0; k < 2; ++k) {
        loadPlayerSkin(*game, k, k);
    }
    for (int k = 0; k < 2; ++k) {
        destroyPlayerAnim(*game, k); // the portal
    }
    initSelection(*game);
    game->nbPlayers = 3;
    // The choices are made after initSelection, as on a real visit, because loading the screen's
    // assets puts the player count and the skins back to their starting values. Player 0 keeps
    // skin 0.
    game->players[1].skin = 2;
    game->players[2].skin = 3;
    game->intro.introRunning = 1; // left before the skip press was read
    // Nonzero values, so that the reset on leaving can be seen in the checks below.
    game->hub.hubBackgroundX = 300.0f;
    game->progressFlags.hubEndReached = {1, 1};
    destroyPlayerAnim(*game, 2); // harmless on a player without a set
    destroySelection(*game);

    const int skins[] = {0, 2, 3};
    for (std::size_t k = 0; k < 3; ++k) {
        const Player& p = game->players[k];
        EXPECT_EQ(p.skin, skins[k]) << k;
        // Stops the test on a missing set, because the next line reads through the pointer.
        ASSERT_TRUE(p.anims) << k;
        // The count is stored apart from the frames and must follow them whenever a set is
        // replaced or released.
        EXPECT_EQ(p.spriteCount, static_cast<int>(p.anims->frames.size())) << k;
        EXPECT_EQ(p.animState, ANIM_IDLE) << k;
        EXPECT_EQ(p.frame, 0) << k;
        EXPECT_TRUE(p.animClock) << k;
        EXPECT_FLOAT_EQ(p.width, 41.5f) << k;
        EXPECT_FLOAT_EQ(p.height, 108.25f) << k;
    }
    EXPECT_FALSE(game->players[3].anims) << "only joined players are built";
    // The joined players line up in the hub 200 apart from 1920, so the third stands at 1920 + 2 *
    // 200 = 2320.
    const float spots[] = {1920.0f, 2120.0f, 2320.0f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(game->hub.hubPlayerPos[k].x, spots[k]) << k;
        EXPECT_EQ(game->hub.hubPlayerPos[k].y, 600.0f) << k;
    }
    EXPECT_EQ(game->hub.hubBackgroundX, 0.0f);
    EXPECT_EQ(game->progressFlags.hubEndReached, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(game->intro.introRunning, 0);
    // The dust picture outlives the screen, unlike the selection's own pictures checked next.
    EXPECT_TRUE(game->powerFx.dustSprite);
    for (const Sprite& sprite : game->selection.pictures.selectionSprites) {
        EXPECT_FALSE(sprite) << "the screen's pictures are released";
    }
    EXPECT_FALSE(game->selectionBackground);
    EXPECT_FALSE(game->intro.introCurtain);

    // A second visit replaces the sets and the dust picture in place.
    initSelection(*game);
    // The players still own sets from the first visit, so this time leaving has to replace them.
    game->nbPlayers = 3;
    destroySelection(*game);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(game->players[k].anims) << k;
    }
    for (int k = 0; k < 3; ++k) {
        destroyPlayerAnim(*game, k);
        // The second call finds the set already gone and must leave the pointer empty and the
        // count at 0.
        destroyPlayerAnim(*game, k);
        EXPECT_FALSE(game->players[static_cast<std::size_t>(k)].anims);
        EXPECT_EQ(game->players[static_cast<std::size_t>(k)].spriteCount, 0);
    }
}

TEST(Selection, LoadPlayerSkinGivesTheNewSetWithAFreshClock)
{
    auto game = makeScriptedGame(true);
    Player& p = game->players[1];
    // Values left from an earlier animation: a new set must not start at frame 12 of an attack,
    // since the frame index belongs to the old set.
    p.animState = ANIM_ATTACK;
    p.frame = 12;
    loadPlayerSkin(*game, 1, 2);
    EXPECT_EQ(p.skin, 2);
    EXPECT_EQ(p.animState, ANIM_IDLE);
    EXPECT_EQ(p.frame, 0);
    EXPECT_TRUE(p.animClock);
    ASSERT_TRUE(p.anims);
    // Loads over an existing set without destroying it first, so the replacement has to release
    // the old one itself.
    loadPlayerSkin(*game, 1, 3);
    EXPECT_EQ(p.skin, 3);
    ASSERT_TRUE(p.anims);
    EXPECT_EQ(p.spriteCount, static_cast<int>(p.anims->frames.size()));
    // No such player: nothing happens, to him or to anyone else.
    const AnimSet* set = p.anims.get();
    std::array<int, 4> skins{};
    std::array<bool, 4> hadSet{};
    for (std::size_t k = 0; k < 4; ++k) {
        // The state of the four players is noted before the rejected calls, so a write to the
        // wrong player would show as well.
        skins[k] = game->players[k].skin;
        hadSet[k] = game->players[k].anims != nullptr;
    }
    // 4 and -1 are the nearest values outside the valid range of 0 to 3, one on each side.
    loadPlayerSkin(*game, 4, 0);
    loadPlayerSkin(*game, -1, 0);
    EXPECT_EQ(p.anims.get(), set);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(game->players[k].skin, skins[k]) << k;
        EXPECT_EQ(game->players[k].anims != nullptr, hadSet[k]) << k;
    }
}

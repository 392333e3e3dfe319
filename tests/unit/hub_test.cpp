// The hub's picture list, catch windows, camera, parallax and secret sequence.
#include "frontend/hub.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "tests/unit/fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kBack = "../Images/Menu/Background/";
const std::string kPanels = "../Images/Menu/Panels/";

MenuList readText(const std::string& text)
{
    std::istringstream in(text);
    return readMenuList(in);
}

std::vector<std::string> pathsOf(const MenuList& list)
{
    std::vector<std::string> paths;
    for (const MenuRecord& record : list.records) {
        paths.push_back(record.path);
    }
    return paths;
}

const std::string kFullList = "a BACKGROUND fond.png\n"
                              "b MIDDLEGROUND milieu.png\n"
                              "c FOREGROUND devant.png\n"
                              "d CADRE cadre.png\n"
                              "e JOUER_HISTOIRE histoire.png\n"
                              "f JOUER_TOURNOIS tournoi.png\n"
                              "g OPTIONS options.png\n"
                              "h CREDITS credits.png\n"
                              "i GALERIE galerie.png\n"
                              "j BOUTIQUE boutique.png\n"
                              "k QUITTER quitter.png\n"
                              "l AJOUT ajout.png\n"
                              "m SUCCESS succes.png\n";

} // namespace

TEST(HubMenuList, LeadingByteOrderMarkIsSkipped)
{
    const MenuList list = readText("\xEF\xBB\xBF" + kFullList);
    EXPECT_TRUE(list.complete);
    ASSERT_FALSE(list.records.empty());
    EXPECT_EQ(list.records.front().path, kBack + "fond.png");
}

TEST(HubMenuList, FoldersFollowTheRecordBefore)
{
    const MenuList list = readText(kFullList);
    EXPECT_TRUE(list.complete);
    ASSERT_EQ(list.records.size(), 13u);
    const std::vector<std::string> paths = pathsOf(list);
    // The foreground itself still comes from the folder the middle ground left.
    EXPECT_EQ(paths[0], kBack + "fond.png");
    EXPECT_EQ(paths[1], kBack + "milieu.png");
    EXPECT_EQ(paths[2], kBack + "devant.png");
    EXPECT_EQ(paths[3], kPanels + "cadre.png");
    EXPECT_EQ(paths[12], kPanels + "succes.png");
    EXPECT_EQ(list.records[4].picture, MENU_STORY);
    EXPECT_EQ(list.records[12].picture, MENU_ACHIEVEMENTS);
}

TEST(HubMenuList, OddFiles)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> paths;
        bool complete;
    };
    const std::string longName(150, 'x');
    const std::vector<Case> cases{
        {"a panel first moves on to the Panels folder, and a layer after it stays there",
         "a OPTIONS o.png b BACKGROUND f.png",
         {kBack + "o.png", kPanels + "f.png"},
         false},
        {"an unknown type has no file name: the next word is a tag",
         "a LOGO b BACKGROUND f.png",
         {kBack + "f.png"},
         false},
        {"a type given twice loads twice",
         "a BACKGROUND f1.png b BACKGROUND f2.png",
         {kBack + "f1.png", kBack + "f2.png"},
         false},
        {"a record cut after its type", kFullList + "n CADRE", pathsOf(readText(kFullList)), false},
        {"a lone tag at the end", kFullList + "n", pathsOf(readText(kFullList)), true},
        {"words longer than the old buffers",
         "a BACKGROUND " + longName,
         {kBack + longName},
         false},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        const MenuList list = readText(c.text);
        EXPECT_EQ(pathsOf(list), c.paths) << c.name;
        EXPECT_EQ(list.complete, c.complete) << c.name;
    }
}

TEST(HubPortals, CatchWindows)
{
    std::array<sfVector2f, kPortalCount> pos{};
    pos[PORTAL_STORY] = {1610.0f, 280.0f};
    pos[PORTAL_TOURNAMENT] = {2260.0f, 280.0f};
    pos[PORTAL_OPTIONS] = {3750.0f, 680.0f};
    pos[PORTAL_CREDITS] = {150.0f, 180.0f};
    pos[PORTAL_GALLERY] = {3750.0f, 180.0f};
    pos[PORTAL_SHOP] = {3506.0f, 180.0f};
    pos[PORTAL_QUIT] = {150.0f, 680.0f};
    pos[PORTAL_ACHIEVEMENTS] = {1820.0f, 880.0f};
    pos[PORTAL_ADD_PLAYERS] = {3506.0f, 680.0f};
    // A 400 x 200 panel: windows 200 wide, from 50 above the portal to 500 below.
    const sfVector2f panel{400.0f, 200.0f};
    struct Case {
        float x, y;
        int portal;
    };
    const std::vector<Case> cases{
        {1610.0f, 680.0f, PORTAL_STORY},
        {1510.0f, 230.0f, PORTAL_STORY},      // top-left corner, bounds included
        {1710.0f, 780.0f, PORTAL_STORY},      // bottom-right corner
        {1710.5f, 680.0f, -1},                // just right of it
        {1610.0f, 780.5f, -1},                // just below it
        {1610.0f, 229.5f, -1},                // just above it
        {2260.0f, 680.0f, PORTAL_TOURNAMENT}, // on the middle platform
        {1820.0f, 940.0f, -1},                // under the achievements panel: shifted away
        {1970.0f, 940.0f, PORTAL_ACHIEVEMENTS},
        {2070.0f, 940.0f, PORTAL_ACHIEVEMENTS},
        {3506.0f, 940.0f, PORTAL_ADD_PLAYERS},
        {3750.0f, 940.0f, PORTAL_OPTIONS},
        {150.0f, 420.0f, PORTAL_CREDITS},
        {150.0f, 940.0f, PORTAL_QUIT},
        {3750.0f, 420.0f, PORTAL_GALLERY},
        {3506.0f, 420.0f, PORTAL_SHOP},
        {960.0f, 940.0f, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portalAt(pos, panel, c.x, c.y), c.portal) << c.x << ", " << c.y;
    }
    // Where windows overlap, the detection order decides: the tournament
    // before the story, the options before the gallery, the gallery before the shop.
    const sfVector2f wide{2800.0f, 200.0f};
    EXPECT_EQ(portalAt(pos, wide, 1935.0f, 400.0f), PORTAL_TOURNAMENT);
    EXPECT_EQ(portalAt(pos, wide, 3600.0f, 680.0f), PORTAL_OPTIONS);
    EXPECT_EQ(portalAt(pos, wide, 3600.0f, 300.0f), PORTAL_GALLERY);
    // No panel picture: no window has any width.
    EXPECT_EQ(portalAt(pos, sfVector2f{0.0f, 0.0f}, 1610.5f, 400.0f), -1);
}

TEST(HubCamera, FollowsPlayerZeroBetweenTheEnds)
{
    bool scrolling = true;
    EXPECT_EQ(hubCameraX(500.0f, scrolling), 960.0f);
    EXPECT_FALSE(scrolling);
    EXPECT_EQ(hubCameraX(960.0f, scrolling), 960.0f);
    EXPECT_FALSE(scrolling);
    EXPECT_EQ(hubCameraX(2000.0f, scrolling), 2000.0f);
    EXPECT_TRUE(scrolling);
    EXPECT_EQ(hubCameraX(3500.0f, scrolling), 2880.0f);
    EXPECT_FALSE(scrolling);
}

// While it scrolls, the view's corner stays on a whole pixel (on a half one
// every layer would sample on texel edges), at most half a pixel from
// player 0.
TEST(HubCamera, ScrollingViewKeepsItsCornerOnAWholePixel)
{
    auto game = makeScriptedGame(true);
    game->hubView.reset(sfView_create());
    sfView_setSize(game->hubView.get(), sfVector2f{1920.0f, 1080.0f});
    for (const float playerX : {2000.0f, 2000.5f, 2001.25f, 1500.75f, 2700.4f}) {
        game->players[0].x = playerX;
        placeHubCamera(*game);
        const sfVector2f centre = sfView_getCenter(game->hubView.get());
        const float corner = centre.x - 960.0f;
        EXPECT_EQ(corner, std::floor(corner)) << "player at " << playerX;
        EXPECT_LE(std::fabs(centre.x - playerX), 0.5f) << "player at " << playerX;
    }
}

namespace {

constexpr float kFrame = 1.0f / 120.0f;

// A hub game with player 0 (and player 1) on connected pads.
std::unique_ptr<Game> hubGame(bool withWindow)
{
    auto game = makeScriptedGame(withWindow);
    game->state = STATE_MENU;
    game->nbPlayers = 2;
    game->dt = kFrame;
    for (int i = 0; i < 2; ++i) {
        game->platform.pads[static_cast<std::size_t>(i)].connected = true;
        game->players[static_cast<std::size_t>(i)].speed = 4.5f;
    }
    return game;
}

std::string backgroundPath()
{
    std::ifstream file("../Images/Menu/Menu.txt");
    const MenuList list = readMenuList(file);
    std::string background;
    for (const MenuRecord& record : list.records) {
        if (record.picture == MENU_BACKGROUND) {
            background = record.path;
        }
    }
    return background;
}

} // namespace

// 50 px a second of stick, whatever the walking speed, in the direction
// player 0 walks, only while the camera scrolls.
TEST(HubParallax, PlayerZerosStickShiftsTheBackground)
{
    struct Case {
        const char* name;
        int player;
        float stick;
        int scrolling;
        int guardState;
        int state;
        float shift; // after one second
    };
    const Case cases[] = {
        {"full right", 0, 100.0f, 1, 0, STATE_MENU, 50.0f},
        {"barely right", 0, 10.0f, 1, 0, STATE_MENU, 50.0f},
        {"barely left", 0, -10.0f, 1, 0, STATE_MENU, -50.0f},
        {"full left", 0, -100.0f, 1, 0, STATE_MENU, -50.0f},
        {"inside the dead zone", 0, 9.9f, 1, 0, STATE_MENU, 0.0f},
        {"camera at an end", 0, 100.0f, 0, 0, STATE_MENU, 0.0f},
        {"another player", 1, 100.0f, 1, 0, STATE_MENU, 0.0f},
        {"guarding", 0, 100.0f, 1, 1, STATE_MENU, 0.0f},
        {"not the hub", 0, 100.0f, 1, 0, STATE_TOURNAMENT_ROUND, 0.0f},
    };
    for (const Case& c : cases) {
        auto game = hubGame(false);
        game->state = c.state;
        game->hub.hubScrolling = c.scrolling;
        const auto slot = static_cast<std::size_t>(c.player);
        game->platform.pads[slot].axes[0] = c.stick;
        game->players[slot].guardState = static_cast<short>(c.guardState);
        for (int f = 0; f < 120; ++f) {
            movePlayerWithStick(*game, c.player);
        }
        EXPECT_NEAR(game->hub.hubBackgroundX, c.shift, 0.01f) << c.name;
    }
}

// The picture is held where it covers the view; one narrower than the view,
// or missing, stays where the stick put it.
TEST(HubParallax, CoveringClamp)
{
    struct Case {
        float backgroundX, cameraX, width, kept;
    };
    const Case cases[] = {
        {-100.0f, 960.0f, 4480.0f, -100.0f},  // inside
        {300.0f, 960.0f, 4480.0f, 0.0f},      // its left edge in sight
        {-700.0f, 2880.0f, 4480.0f, -640.0f}, // its right edge in sight
        {0.0f, 1920.0f, 1920.0f, 960.0f},     // just as wide as the view
        {300.0f, 960.0f, 1000.0f, 300.0f},    // narrower
        {300.0f, 960.0f, 0.0f, 300.0f},       // missing
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(hubBackgroundCovering(c.backgroundX, c.cameraX, c.width), c.kept)
            << c.backgroundX << " at " << c.cameraX << ", " << c.width << " wide";
    }
}

// Walks over the whole scroll with the data tree's background: at full
// speed the shift is the stick's own (leaving the selection puts it at 0
// with player 0 on the spawn); a slow walk one way and a fast one back
// shift it much further one way than back, and it must still cover the
// view at every frame.
TEST(HubParallax, WalksKeepTheBackgroundCovered)
{
    const std::string background = backgroundPath();
    ASSERT_FALSE(background.empty()) << "run from the data tree's bin/";
    struct Walk {
        float stick;
        float toX;
    };
    struct Case {
        const char* name;
        float fromX;
        std::vector<Walk> walks;
    };
    const Case cases[] = {
        {"full speed", 1920.0f, {{100.0f, 3000.0f}, {-100.0f, 500.0f}}},
        {"slowly right, fast back", 500.0f, {{10.0f, 3000.0f}, {-100.0f, 500.0f}}},
        {"fast right, slowly back", 3000.0f, {{-10.0f, 500.0f}, {100.0f, 3000.0f}}},
    };
    for (const Case& c : cases) {
        auto game = hubGame(true);
        game->hub.pictures.hubBackground = createSprite(*game, background, ORIGIN_TOP_LEFT);
        const auto width =
            static_cast<float>(spriteTextureSize(game->hub.pictures.hubBackground).x);
        game->hubView.reset(sfView_create());
        Player& p = game->players[0];
        p.x = c.fromX;
        placeHubCamera(*game);
        float atRightEnd = 0.0f;
        int uncovered = 0;
        for (const Walk& walk : c.walks) {
            game->platform.pads[0].axes[0] = walk.stick;
            while (walk.stick > 0.0f ? p.x < walk.toX : p.x > walk.toX) {
                movePlayerWithStick(*game, 0);
                p.x += p.vx * game->dt;
                placeHubCamera(*game);
                const float camera = sfView_getCenter(game->hubView.get()).x;
                const float left = game->hub.hubBackgroundX;
                if (left > camera - 960.0f || left + width < camera + 960.0f) {
                    ++uncovered;
                }
                if (camera == 2880.0f) {
                    atRightEnd = left;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << c.name << ": frames with an edge of the background in sight";
        if (c.fromX == 1920.0f) {
            // 960 px of scroll each side of the spawn at 450 px/s.
            EXPECT_NEAR(atRightEnd, 50.0f * 960.0f / 450.0f, 0.5f) << c.name;
            EXPECT_NEAR(game->hub.hubBackgroundX, -50.0f * 960.0f / 450.0f, 1.0f) << c.name;
        }
    }
}

namespace {

// One event as the hub's secret sequence sees it: controller 0's D-pad as
// it reads then, and the button pressed (None for a move).
struct SecretInput {
    sfVector2f dpad;
    PadButton pressed = PadButton::None;
};

const sfVector2f kRest{0.0f, 0.0f};
const SecretInput kReleased{kRest};
const SecretInput kUp{{0.0f, 100.0f}};
const SecretInput kDown{{0.0f, -100.0f}};
const SecretInput kLeft{{-100.0f, 0.0f}};
const SecretInput kRight{{100.0f, 0.0f}};

SecretInput pressed(PadButton button, sfVector2f dpad = kRest)
{
    return SecretInput{dpad, button};
}

struct SecretRun {
    unsigned char step = 0;
    float timer = 0.0f;
    int completions = 0;
};

void feed(SecretRun& run, const std::vector<SecretInput>& events, float dt = kFrame)
{
    for (const SecretInput& event : events) {
        if (advanceSecretCode(run.step, run.timer, event.dpad, event.pressed, dt)) {
            ++run.completions;
        }
    }
}

// `n` events with the D-pad at rest (a resting stick's small moves).
std::vector<SecretInput> atRest(int n)
{
    return std::vector<SecretInput>(static_cast<std::size_t>(n), kReleased);
}

// The eight directions, each let go with two events at rest: at 120
// frames a second a step holds the next back for more than one frame.
std::vector<SecretInput> dpadPart()
{
    std::vector<SecretInput> events;
    for (const SecretInput& d : {kUp, kUp, kDown, kDown, kLeft, kRight, kLeft, kRight}) {
        events.push_back(d);
        events.push_back(kReleased);
        events.push_back(kReleased);
    }
    return events;
}

} // namespace

TEST(HubSecretCode, SequenceWithReleases)
{
    SecretRun run;
    feed(run, dpadPart());
    EXPECT_EQ(run.step, 8);
    feed(run, {pressed(PadButton::B)});
    EXPECT_EQ(run.step, 9);
    feed(run, atRest(25));
    feed(run, {pressed(PadButton::A)});
    EXPECT_EQ(run.step, kSecretSteps);
    EXPECT_EQ(run.completions, 1);
    // Done for the run: nothing moves it again.
    feed(run, atRest(25));
    feed(run, dpadPart());
    feed(run, {pressed(PadButton::B), pressed(PadButton::X)});
    EXPECT_EQ(run.step, kSecretSteps);
    EXPECT_EQ(run.completions, 1);
}

// Where the step timer holds the next entry back, and where it lets it in.
TEST(HubSecretCode, TheTimerHoldsTheNextEntryBack)
{
    struct Case {
        const char* name;
        unsigned char from;
        std::vector<SecretInput> events;
        unsigned char step;
        float dt = kFrame;
    };
    const SecretInput halfUp{{0.0f, 50.0f}};
    const SecretInput upRight{{100.0f, 100.0f}};
    const Case cases[] = {
        {"up held, more events", 0, {kUp, kUp, kUp, upRight, kUp}, 1},
        {"up, one release, up at 120 frames a second", 0, {kUp, kReleased, kUp}, 1},
        {"up, two events at rest, up", 0, {kUp, kReleased, kReleased, kUp}, 2},
        {"up, one release, up at 60 frames a second", 0, {kUp, kReleased, kUp}, 2, 1.0f / 60.0f},
        {"exactly half-way is no press", 0, {halfUp}, 0},
        {"a wrong direction waits", 1, {kDown, kReleased, kLeft, kReleased, kUp}, 2},
        {"buttons wait during the D-pad part", 1, {pressed(PadButton::X), kUp}, 2},
        {"beyond half-way is one", 0, {{{0.0f, 60.0f}}}, 1},
        {"straight from up to down without rest", 1, {kUp, kDown, kReleased, kReleased, kDown}, 3},
        {"B before the last right is let go", 7, {kRight, pressed(PadButton::B, kRight.dpad)}, 8},
        {"B once it is let go", 7, {kRight, kReleased, kReleased, pressed(PadButton::B)}, 9},
        {"A straight after B", 8, {pressed(PadButton::B), pressed(PadButton::A)}, 9},
        {"a wrong button straight after B", 8, {pressed(PadButton::B), pressed(PadButton::X)}, 9},
        {"B, a fifth of a second of events, A", 8,
         [] {
             std::vector<SecretInput> e{pressed(PadButton::B)};
             const std::vector<SecretInput> rest = atRest(25);
             e.insert(e.end(), rest.begin(), rest.end());
             e.push_back(pressed(PadButton::A));
             return e;
         }(),
         kSecretSteps},
    };
    for (const Case& c : cases) {
        SecretRun run{c.from, 0.0f, 0};
        feed(run, c.events, c.dt);
        EXPECT_EQ(int{run.step}, int{c.step}) << c.name;
    }
}

TEST(HubSecretCode, WrongButtonRestarts)
{
    for (const unsigned char at : {std::uint8_t{8}, std::uint8_t{9}}) {
        SecretRun run{at, 0.0f, 0};
        feed(run, {pressed(PadButton::Y)});
        EXPECT_EQ(run.step, 0) << int{at};
        // The D-pad does not count while a button is expected.
        run.step = at;
        feed(run, {kUp, kReleased, kReleased, kUp});
        EXPECT_EQ(run.step, at) << int{at};
        // Unnamed buttons are buttons too.
        feed(run, {pressed(PadButton::Other)});
        EXPECT_EQ(run.step, 0) << int{at};
    }
}

TEST(HubSecretCode, CompletingUnlocksKonamiOnce)
{
    auto game = hubGame(false);
    ScriptedPad& pad = game->platform.pads[0];
    const auto event = [&](const SecretInput& input) {
        pad.axes[sfJoystickPovX] = input.dpad.x;
        pad.axes[sfJoystickPovY] = input.dpad.y;
        PadEvent e;
        e.button = input.pressed;
        e.pad = 2; // any controller's buttons and moves count
        checkSecretCode(*game, e);
    };
    std::vector<SecretInput> events = dpadPart();
    events.push_back(pressed(PadButton::B));
    const std::vector<SecretInput> rest = atRest(25);
    events.insert(events.end(), rest.begin(), rest.end());
    events.push_back(pressed(PadButton::A));
    testing::internal::CaptureStdout();
    for (const SecretInput& input : events) {
        event(input);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "yoyoyoy");
    EXPECT_EQ(game->secretStep, kSecretSteps);
    EXPECT_EQ(game->achievements[ACH_KONAMI].unlocked, 1);
    EXPECT_EQ(game->achievements[ACH_KONAMI].pending, 1);
}

TEST(HubSecretCode, AlreadyUnlockedStaysUnannounced)
{
    auto game = makeScriptedGame(false);
    game->state = STATE_MENU;
    game->achievements[ACH_KONAMI].unlocked = 1;
    game->secretStep = 9;
    PadEvent a;
    a.button = PadButton::A;
    testing::internal::CaptureStdout();
    checkSecretCode(*game, a);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(game->secretStep, kSecretSteps);
    EXPECT_EQ(game->achievements[ACH_KONAMI].pending, 0);
}

// Without Menu.txt the console names it, and the catch windows keep the size
// the panels are drawn at: every portal can still be taken.
TEST(HubMenuList, MissingListIsNamedAndThePortalsStillCatch)
{
    ScratchDir scratch("bin", {"Save"});
    auto game = makeScriptedGame(true);
    testing::internal::CaptureStdout();
    initMenu(*game);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Erreur d'ouverture du fichier : ../Images/Menu/Menu.txt\n"),
              std::string::npos)
        << console;
    EXPECT_FLOAT_EQ(game->hub.portalHalfSize.x, 150.0f);
    EXPECT_FLOAT_EQ(game->hub.portalHalfSize.y, 106.0f);
    testing::internal::CaptureStdout();
    destroyMenu(*game);
    testing::internal::GetCapturedStdout();
}

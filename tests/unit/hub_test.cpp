// The hub's picture list, catch windows, camera and secret sequence.
#include "frontend/hub.h"

#include "engine/game.h"
#include "engine/pictures.h"
#include "tests/unit/fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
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

// The background is tied to the camera: where leaving the selection puts it
// with the camera on the spawn, and covering the whole view at both ends of
// the scroll.
TEST(HubCamera, ParallaxBackgroundCoversTheViewAtBothEnds)
{
    EXPECT_FLOAT_EQ(hubParallaxX(1920.0f), 0.0f) << "the spawn";
    // Walking the whole scroll at full speed (450 px/s) takes 1920 / 450 s at 50 px/s.
    EXPECT_NEAR(hubParallaxX(2880.0f) - hubParallaxX(960.0f), 50.0f * 1920.0f / 450.0f, 0.01f);
    std::ifstream file("../Images/Menu/Menu.txt");
    ASSERT_TRUE(file) << "run from the data tree's bin/";
    const MenuList list = readMenuList(file);
    std::string background;
    for (const MenuRecord& record : list.records) {
        if (record.picture == MENU_BACKGROUND) {
            background = record.path;
        }
    }
    ASSERT_FALSE(background.empty());
    auto game = makeScriptedGame(true);
    const Sprite picture = createSprite(*game, background, ORIGIN_TOP_LEFT);
    const auto width = static_cast<float>(spriteTextureSize(picture).x);
    bool scrolling = false;
    for (const float playerX : {0.0f, 960.0f, 1500.0f, 1920.0f, 2500.0f, 2880.0f, 3840.0f}) {
        const float camera = hubCameraX(playerX, scrolling);
        const float left = hubParallaxX(camera);
        EXPECT_LE(left, camera - 960.0f) << "player at " << playerX;
        EXPECT_GE(left + width, camera + 960.0f) << "player at " << playerX;
    }
}

namespace {

// The events as the dispatch hands them to the hub.
PadEvent pad(float position, sfJoystickAxis axis, unsigned joystick = 0)
{
    return *decodePadEvent(padStick(joystick, axis, position));
}

PadEvent button(unsigned b, unsigned joystick = 0)
{
    return *decodePadEvent(padButton(joystick, b));
}

// Up, up, down, down, left, right, left, right, each released after.
std::vector<PadEvent> dpadPart()
{
    std::vector<PadEvent> events;
    const std::vector<std::pair<sfJoystickAxis, float>> presses{
        {sfJoystickPovY, 100.0f},  {sfJoystickPovY, 100.0f},  {sfJoystickPovY, -100.0f},
        {sfJoystickPovY, -100.0f}, {sfJoystickPovX, -100.0f}, {sfJoystickPovX, 100.0f},
        {sfJoystickPovX, -100.0f}, {sfJoystickPovX, 100.0f}};
    for (const auto& [axis, position] : presses) {
        events.push_back(pad(position, axis));
        events.push_back(pad(0.0f, axis));
    }
    return events;
}

unsigned char feed(unsigned char step, sfVector2f& state, const std::vector<PadEvent>& events)
{
    for (const PadEvent& event : events) {
        step = nextSecretStep(step, state, event);
    }
    return step;
}

} // namespace

TEST(HubSecretCode, SequenceWithReleases)
{
    sfVector2f state{};
    unsigned char step = feed(0, state, dpadPart());
    EXPECT_EQ(step, 8);
    step = nextSecretStep(step, state, button(1));
    EXPECT_EQ(step, 9);
    step = nextSecretStep(step, state, button(0));
    EXPECT_EQ(step, kSecretSteps);
    // Done for the run: nothing moves it again.
    EXPECT_EQ(feed(step, state, dpadPart()), kSecretSteps);
    EXPECT_EQ(nextSecretStep(step, state, button(5)), kSecretSteps);
}

TEST(HubSecretCode, PressesCountOnlyFromRest)
{
    sfVector2f state{};
    // Held up: repeated events without a release count once.
    unsigned char step = feed(0, state,
                              {pad(100.0f, sfJoystickPovY), pad(100.0f, sfJoystickPovY),
                               pad(70.0f, sfJoystickPovY), pad(100.0f, sfJoystickPovY)});
    EXPECT_EQ(step, 1);
    // A side counts beyond half-way: exactly 50 is not a press, 60 is.
    step = feed(step, state, {pad(0.0f, sfJoystickPovY), pad(50.0f, sfJoystickPovY)});
    EXPECT_EQ(step, 1);
    step = feed(step, state, {pad(0.0f, sfJoystickPovY), pad(60.0f, sfJoystickPovY)});
    EXPECT_EQ(step, 2);
    // A wrong direction, the other axis or another controller's D-pad: it waits.
    step = feed(step, state,
                {pad(0.0f, sfJoystickPovY), pad(100.0f, sfJoystickPovY), pad(0.0f, sfJoystickPovY),
                 pad(100.0f, sfJoystickPovX), pad(0.0f, sfJoystickPovX),
                 pad(-100.0f, sfJoystickPovY, 1), pad(-100.0f, sfJoystickX), button(1)});
    EXPECT_EQ(step, 2);
    step = nextSecretStep(step, state, pad(-100.0f, sfJoystickPovY));
    EXPECT_EQ(step, 3);
    // Straight from up to down without passing 0 is no fresh press.
    state = sfVector2f{0.0f, 100.0f};
    EXPECT_EQ(nextSecretStep(3, state, pad(-100.0f, sfJoystickPovY)), 3);
}

TEST(HubSecretCode, WrongButtonRestarts)
{
    for (const unsigned char at : {std::uint8_t{8}, std::uint8_t{9}}) {
        sfVector2f state{};
        EXPECT_EQ(nextSecretStep(at, state, button(3)), 0) << int{at};
        // The D-pad does not count while a button is expected.
        EXPECT_EQ(nextSecretStep(at, state, pad(100.0f, sfJoystickPovY)), at);
    }
    // Any controller's buttons count, as the sequence always read them.
    sfVector2f state{};
    EXPECT_EQ(nextSecretStep(8, state, button(1, 2)), 9);
}

TEST(HubSecretCode, CompletingUnlocksKonamiOnce)
{
    auto game = makeScriptedGame(false);
    game->state = STATE_MENU;
    std::vector<PadEvent> events = dpadPart();
    events.push_back(button(1));
    events.push_back(button(0));
    for (const PadEvent& event : events) {
        checkSecretCode(*game, event);
    }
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
    checkSecretCode(*game, button(0));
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

// The player slots, heads, texts and power ring of the HUD.
#include "fixture.h"

#include "engine/draw.h"
#include "engine/hud.h"
#include "engine/pictures.h"
#include "engine/powers.h"
#include "engine/text_utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A data tree of its own with the given pictures, the tests running in its
// bin/ so that the game's "../" paths land in it.
class ScratchTree : public ScratchDir {
  public:
    // The empty list asks for no extra folders: picture() creates the ones it needs as it goes.
    ScratchTree() : ScratchDir("bin", {}) {}

    // A picture whose width tells it apart.
    void picture(const std::string& relative, unsigned width) const
    {
        // The path is joined to the tree's root, not to bin/, so "Images/HUD/pim_lo.png" here is
        // what code running in bin/ reaches as "../Images/HUD/pim_lo.png".
        fs::create_directories((root() / relative).parent_path());
        ImageHandle image(sfImage_createFromColor(width, 4, sfWhite));
        // A fatal assertion in a helper leaves only the helper. The test is marked failed but goes
        // on without the picture.
        ASSERT_TRUE(sfImage_saveToFile(image.get(), (root() / relative).c_str()));
    }
};

// Copies the text's zero-terminated UTF-32 string, so the result stays valid when the text is
// changed or destroyed later. The text must exist, as the pointer is read without a check.
std::u32string shown(const Text& text)
{
    const sfUint32* s = sfText_getUnicodeString(text.get());
    return std::u32string(reinterpret_cast<const char32_t*>(s));
}

} // namespace

TEST(Hud, SlotsSpreadAlongTheBottom)
{
    struct Case {
        int players;
        std::vector<float> xs;
    };
    // The slots are 400 apart and centred on 960, so the first stands at 960 - 200 * (players -
    // 1): for four players 960 - 600 = 360, then 760, 1160 and 1560.
    const Case cases[] = {
        {1, {960}},
        {2, {760, 1160}},
        {3, {560, 960, 1360}},
        {4, {360, 760, 1160, 1560}},
    };
    for (const Case& c : cases) {
        // A new game for each case, so that nothing built for one player count can satisfy the
        // checks of the next.
        auto game = makeScriptedGame(false);
        game->nbPlayers = c.players;
        initHud(*game);
        for (int i = 0; i < c.players; ++i) {
            const HudSlot& slot = game->hud.hudSlots[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(slot.x, c.xs[static_cast<std::size_t>(i)]) << c.players << " players";
            EXPECT_FLOAT_EQ(slot.y, 980.0f);
            EXPECT_TRUE(game->hud.scoreTexts[static_cast<std::size_t>(i)]);
        }
        // The colours and power frames are built for all four slots.
        for (const HudSlot& slot : game->hud.hudSlots) {
            EXPECT_TRUE(slot.colour);
            EXPECT_TRUE(slot.powerFrame);
        }
        EXPECT_EQ(game->hud.showScoreFrames, 0);
        EXPECT_EQ(game->hud.showCentrePanel, 0);
    }
}

TEST(Hud, HeadFollowsTheSkin)
{
    // Has to be set up before initHud and outlive both calls, since the heads are looked up
    // relative to the working directory.
    ScratchTree tree;
    tree.picture("Images/HUD/pim_lo.png", 7);
    tree.picture("Images/HUD/velmora.png", 9);
    auto game = makeScriptedGame(false);
    game->nbPlayers = 4;
    // The first and last valid skins' neighbours matter here: 0 and 6 share a picture, 1 has its
    // own, and 13 is one past the end.
    const int skins[] = {0, 6, 1, 13};
    for (int i = 0; i < 4; ++i) {
        game->players[static_cast<std::size_t>(i)].skin = skins[i];
    }
    initHud(*game);
    const auto& slots = game->hud.hudSlots;
    EXPECT_EQ(spriteTextureSize(slots[0].head).x, 7u);
    EXPECT_EQ(spriteTextureSize(slots[1].head).x, 7u) << "skin 6 wears skin 0's head";
    EXPECT_EQ(spriteTextureSize(slots[2].head).x, 9u);
    EXPECT_FALSE(slots[3].head) << "no head picture past skin 12";

    // Slot 0 held a head after the first build, so an empty one now also shows that a rebuild does
    // not leave the old head in place.
    game->players[0].skin = -1;
    initHud(*game);
    EXPECT_FALSE(game->hud.hudSlots[0].head) << "nor below skin 0";
}

TEST(Hud, RebuildReleasesTheOldSlotsButKeepsTheMarkers)
{
    auto game = makeScriptedGame(false);
    // A bare sprite without a texture is enough, as the test only asks whether the marker still
    // exists.
    game->hud.playerMarkers[0].sprite.reset(sfSprite_create());
    game->nbPlayers = 4;
    initHud(*game);
    game->hud.showScoreFrames = 1;
    // Without this the later check that slot 3 has no head could pass on a slot that never had
    // one.
    ASSERT_TRUE(game->hud.hudSlots[3].head);
    // Back from the hub with fewer players: nothing of the old slots 2 and 3.
    game->nbPlayers = 2;
    initHud(*game);
    EXPECT_FALSE(game->hud.hudSlots[3].head);
    EXPECT_FALSE(game->hud.scoreTexts[3]);
    // With four players this slot stood at 1560, so 0 means its position was reset too.
    EXPECT_FLOAT_EQ(game->hud.hudSlots[3].x, 0.0f);
    EXPECT_EQ(game->hud.showScoreFrames, 0);
    EXPECT_TRUE(game->hud.playerMarkers[0]);

    destroyHud(*game);
    EXPECT_FALSE(game->hud.hudSlots[0].head);
    EXPECT_FALSE(game->hud.centreText);
    EXPECT_TRUE(game->hud.playerMarkers[0]) << "the markers belong to the game record";
    // The HUD is drawn in this state. In one where it is skipped, the call below would never get
    // to the emptied sprites.
    game->state = STATE_TOURNAMENT_ROUND;
    drawHud(*game); // a taken-down HUD draws nothing and does not crash
}

TEST(Hud, TextsRoundToWholeNumbers)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = 2;
    initHud(*game);
    EXPECT_EQ(shown(game->hud.centreText), U"0");
    EXPECT_EQ(shown(game->hud.scoreTexts[1]), U"0");
    struct Case {
        float value;
        std::u32string text;
    };
    // 19.6 and 19.4 together tell rounding from cutting off, which would give 19 twice, and from
    // rounding up, which would give 20 twice.
    const Case cases[] = {{19.6f, U"20"}, {19.4f, U"19"}, {0.0f, U"0"}, {120.0f, U"120"}};
    for (const Case& c : cases) {
        setHudTimerText(*game, c.value);
        EXPECT_EQ(shown(game->hud.centreText), c.text) << c.value;
        setHudScoreText(*game, 1, c.value);
        EXPECT_EQ(shown(game->hud.scoreTexts[1]), c.text) << c.value;
    }
    setHudScoreText(*game, 7, 3.0f); // no such slot: ignored
}

TEST(Hud, PowerRingAngleAndColour)
{
    struct Case {
        float timer, duration;
        float angle;
        sfColor colour;
        const char* what;
    };
    // The angle is 359 * timer / duration, so 5 of 10 s and 2.5 of 5 s both give 179.5. Green
    // there is 255 * 179.5 / 180 = 254.3, cut to 254.
    const Case cases[] = {
        {10.0f, 10.0f, 359.0f, sfColor{1, 255, 0, 255}, "full: green"},
        {5.0f, 10.0f, 179.5f, sfColor{255, 254, 0, 255}, "half: yellow"},
        {0.01f, 10.0f, 0.359f, sfColor{255, 0, 0, 255}, "nearly none: red"},
        {2.5f, 5.0f, 179.5f, sfColor{255, 254, 0, 255}, "the shield's 5 s"},
    };
    for (const Case& c : cases) {
        Player p;
        p.powerTimer = c.timer;
        p.powerDuration = c.duration;
        const float angle = powerRingAngle(p);
        EXPECT_FLOAT_EQ(angle, c.angle) << c.what;
        const sfColor colour = powerRingColour(angle);
        EXPECT_EQ(colour.r, c.colour.r) << c.what;
        EXPECT_EQ(colour.g, c.colour.g) << c.what;
        EXPECT_EQ(colour.b, 0) << c.what;
        EXPECT_EQ(colour.a, 255) << c.what;
    }
    // 180 degrees and under turn from yellow to red, over it from yellow to green.
    EXPECT_EQ(powerRingColour(180.0f).r, 255);
    EXPECT_EQ(powerRingColour(180.0f).g, 255);
    // Halfway through each half of the scale the changing channel is 127.5, cut to 127.
    EXPECT_EQ(powerRingColour(270.0f).r, 127);
    EXPECT_EQ(powerRingColour(90.0f).g, 127);
}

TEST(Hud, RingIsAFanOfOneCopyPerDegree)
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 1;
    initHud(*game);
    Sprite& segment = game->hud.powerTimerSprite;
    ASSERT_TRUE(segment);
    Player& p = game->players[0];
    struct Case {
        float timer, duration;
        float lastRotation; // of the last copy drawn; 0 when none is
        const char* what;
    };
    const Case cases[] = {
        {10.0f, 10.0f, 358.0f + 90.0f - 360.0f, "full: 359 copies from 90 degrees"},
        {5.0f, 10.0f, 179.0f + 90.0f, "half: up to the 179th degree"},
        {0.01f, 10.0f, 90.0f, "a sliver: the first copy only"},
        {0.0f, 10.0f, 0.0f, "no time left"},
        {-1.0f, 10.0f, 0.0f, "a reset power"},
    };
    for (const Case& c : cases) {
        sfSprite_setRotation(segment.get(), 0.0f);
        p.powerTimer = c.timer;
        p.powerDuration = c.duration;
        drawPowerCooldownRing(*game, 0);
        EXPECT_FLOAT_EQ(sfSprite_getRotation(segment.get()), c.lastRotation) << c.what;
        if (c.lastRotation != 0.0f) {
            const sfVector2f at = sfSprite_getPosition(segment.get());
            EXPECT_FLOAT_EQ(at.x, 960.0f + 100.0f) << c.what;
            EXPECT_FLOAT_EQ(at.y, 980.0f + 35.0f) << c.what;
        }
    }
    // A shockwave used while the sprint runs takes its ring away.
    p.powerReady = 1;
    usePower(*game, 0, POWER_SPRINT);
    usePower(*game, 0, POWER_SHOCKWAVE);
    sfSprite_setRotation(segment.get(), 0.0f);
    drawPowerCooldownRing(*game, 0);
    EXPECT_FLOAT_EQ(sfSprite_getRotation(segment.get()), 0.0f) << "after a shockwave: no ring";
}

// Drawn as one shape from the trimmed segment, the ring shows what copies of
// the whole segment drawn one by one show.
TEST(Hud, RingInOneDrawLooksLikeItsCopies)
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 1;
    initHud(*game);
    HudSlot& slot = game->hud.hudSlots[0];
    slot.x = 60.0f; // the ring's centre in the middle of the small window
    slot.y = 55.0f;
    ASSERT_TRUE(game->hud.powerTimerSprite);
    const Sprite segment =
        createSprite(*game, "../Images/InGame/HUD/powerTimerSprite.png", ORIGIN_TOP_LEFT);
    ASSERT_TRUE(segment);
    sfSprite_setOrigin(segment.get(), sfVector2f{50.0f, 2.0f});
    const auto shoot = [&](const std::function<void()>& draw) {
        return shootWindow(*game, draw, sfColor{30, 20, 60, 255});
    };
    Player& p = game->players[0];
    p.powerDuration = 10.0f;
    // The view on the whole window, then mapped 40 px further right, as a
    // resized window maps it to other pixels: the ring follows.
    sfRenderWindow* window = game->window.get();
    ViewHandle moved(sfView_copy(sfRenderWindow_getDefaultView(window)));
    sfView_setViewport(moved.get(), sfFloatRect{0.125f, 0.0f, 1.0f, 1.0f});
    for (const sfView* view :
         {sfRenderWindow_getDefaultView(window), static_cast<const sfView*>(moved.get())}) {
        sfRenderWindow_setView(window, view);
        for (const float timer : {10.0f, 5.0f, 2.2f, 0.01f}) {
            p.powerTimer = timer;
            const auto atOnce = shoot([&] { drawPowerCooldownRing(*game, 0); });
            const float angle = powerRingAngle(p);
            const auto oneByOne = shoot([&] {
                sfSprite_setColor(segment.get(), powerRingColour(angle));
                for (int k = 0; static_cast<float>(k) < angle; ++k) {
                    drawSprite(segment, slot.x + 100.0f, slot.y + 35.0f, static_cast<float>(k + 90),
                               window);
                }
            });
            EXPECT_TRUE(atOnce == oneByOne) << "time left " << timer;
            EXPECT_FALSE(atOnce == shoot([] {})) << "time left " << timer;
        }
    }
    sfRenderWindow_setView(window, sfRenderWindow_getDefaultView(window));
}

TEST(Hud, DrawsOnlyInPlay)
{
    // A dead player with every optional part on: all drawn, nothing crashes;
    // a power type out of range has no icon.
    auto game = makeScriptedGame(true);
    game->nbPlayers = 2;
    game->players[0].dead = 1;
    game->players[1].powerType = 9;
    game->players[1].powerReady = 1;
    initHud(*game);
    game->hud.showScoreFrames = 1;
    game->hud.showCentrePanel = 1;
    for (int state :
         {STATE_TOURNAMENT_ROUND, STATE_STORY_LEVEL, STATE_PAUSE, STATE_MENU, STATE_BREAK}) {
        game->state = state;
        game->players[0].powerTimer = 3.0f;
        // 3 of 5 s gives 215.4 degrees, so the last copy stands at 215 + 90 = 305, clearly apart
        // from the 0 set below.
        game->players[0].powerDuration = 5.0f;
        sfSprite_setRotation(game->hud.powerTimerSprite.get(), 0.0f);
        drawHud(*game);
        // The ring's rotation stands in for the whole HUD: if it moved from 0, drawHud got as far
        // as drawing.
        const bool drawn = sfSprite_getRotation(game->hud.powerTimerSprite.get()) != 0.0f;
        // The pause counts as play, while the menu and the break must leave the ring untouched.
        EXPECT_EQ(drawn, state != STATE_MENU && state != STATE_BREAK) << "state " << state;
    }
}

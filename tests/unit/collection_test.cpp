#include "fixture.h"

#include "engine/animation.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/skin_bank.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "frontend/achievements_screen.h"
#include "frontend/gallery.h"
#include "frontend/options.h"
#include "frontend/selection.h"
#include "frontend/shop.h"
#include "frontend/skin_previews.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace {

// Folder and name are simply joined, so the folder has to end with its own slash.
std::vector<std::string> frames(const std::string& folder, std::initializer_list<const char*> names)
{
    std::vector<std::string> out;
    for (const char* name : names) {
        out.push_back(folder + name);
    }
    return out;
}

} // namespace

TEST(SkinAnimList, FoldersCountsAndRepeats)
{
    // An ORIGIN word sets the folder for all entries after it until the next ORIGIN, which is why
    // NURI is still read from a/ after a line break. An unknown word such as junk is passed over.
    // The second GEEK entry replaces both earlier frames instead of adding to them.
    const SkinAnimList list = parseSkinAnimList("ORIGIN a/ GEEK 2 1.png 2.png\n"
                                                "junk NURI 1 n.png\n"
                                                "ORIGIN b/ WOMAN 1 w.png GEEK 1 g.png\n"
                                                "TOVAN 0 VEXO 1 v.png");
    EXPECT_EQ(list[0], frames("b/", {"g.png"})); // the last entry wins
    EXPECT_EQ(list[1], frames("b/", {"w.png"}));
    EXPECT_EQ(list[2], frames("a/", {"n.png"}));
    EXPECT_TRUE(list[3].empty()); // a count of 0: no frames
    EXPECT_EQ(list[6], frames("b/", {"v.png"}));
    EXPECT_TRUE(list[12].empty()); // never named
}

TEST(SkinAnimList, BadCountsNeverOverrunAndKeepTheWordsInStep)
{
    // 25 names are more than the list keeps. The surplus s20 to s24 still has to be read past, or
    // KNIGHT and its count would be taken out of step.
    std::string many = "ORIGIN f/ SELKA 25";
    for (int i = 0; i < 25; ++i) {
        many += " s" + std::to_string(i) + ".png";
    }
    many += " KNIGHT 1 k.png";
    const SkinAnimList list = parseSkinAnimList(many);
    ASSERT_EQ(list[8].size(), static_cast<std::size_t>(kMaxAnimFrames));
    // Names count from s0, so a last name of s19 means that 20 frames were kept.
    EXPECT_EQ(list[8].back(), "f/s19.png");
    EXPECT_EQ(list[10], frames("f/", {"k.png"}));

    struct Case {
        const char* text;
        std::size_t geekFrames;
    };
    // A negative or unreadable count gives no frames, a count larger than the names left gives
    // just those names, and a text that stops right after a keyword gives none.
    for (const Case c : {Case{"GEEK -3 a.png", 0}, Case{"GEEK x a.png", 0},
                         Case{"GEEK 3 a.png b.png", 2}, Case{"ORIGIN", 0}, Case{"GEEK", 0}}) {
        EXPECT_EQ(parseSkinAnimList(c.text)[0].size(), c.geekFrames) << c.text;
    }
}

TEST(FrameAnimTiming, OneCyclePerSecondWhateverTheCount)
{
    struct Case {
        int count;
        float seconds;
        int shown;
    };
    // The cycle lasts one second, so each frame lasts 1 / count seconds. With 10 frames, 1.25 s is
    // step 12, shown as frame 2; with 6 frames, 2.5 s is step 15, shown as frame 3.
    for (const Case c : {Case{10, 0.05f, 0}, Case{10, 0.35f, 3}, Case{10, 1.25f, 2},
                         Case{1, 0.7f, 0}, Case{6, 2.5f, 3}}) {
        FrameAnim anim;
        anim.frameCount = c.count;
        advanceFrameAnim(anim, c.seconds);
        // Taking the remainder here makes the check hold whether or not advanceFrameAnim wraps the
        // number itself.
        EXPECT_EQ(anim.frame % anim.frameCount, c.shown) << c.count << " " << c.seconds;
    }
    FrameAnim empty;
    // Without frames there is no index to take, so the answer is null.
    EXPECT_EQ(currentFrame(empty), nullptr);
}

TEST(SkinBank, OutOfTableRecordsAreSkipped)
{
    // The first record comes before any count and is dropped. A count of 3 allows places 0 to 2,
    // so 3 and -1 are skipped, and the last record ends before its picture name. What remains is
    // the two records for place 1, in the order they were read.
    const SkinBankPlan plan = parseSkinBank("skin 0 1 2 early.png\n"
                                            "nbSkin 3\n"
                                            "skin 1 10 20 a.png other words\n"
                                            "skin 3 0 0 past.png skin -1 0 0 neg.png\n"
                                            "skin 1 11 21 b.png\n"
                                            "skin 2 5");
    EXPECT_EQ(plan.count, 3);
    ASSERT_EQ(plan.records.size(), 2u);
    EXPECT_EQ(plan.records[0].picture, "../skinBank/a.png");
    EXPECT_EQ(plan.records[1].a, 11); // a second record replaces the first when loaded
    EXPECT_EQ(plan.records[1].place, 1);

    // A negative count leaves no valid place, not even 0.
    EXPECT_EQ(parseSkinBank("nbSkin -4 skin 0 0 0 x.png").records.size(), 0u);
    // A count that is far too large is refused as a whole, not cut down to some maximum.
    EXPECT_EQ(parseSkinBank("nbSkin 100000").count, 0);
    // A second count starts the table again.
    EXPECT_EQ(parseSkinBank("nbSkin 5 skin 4 0 0 x.png nbSkin 2").records.size(), 0u);
}

TEST(OptionsKnob, EntryKeepsTheVolumeItFinds)
{
    struct Case {
        float volume;
        float knob;
    };
    // The knob moves between x 708 and 1365, and volumes outside that range stop at the nearer
    // end. The right end stands for 657 / 6.54, a little over 100, and that value still has to
    // lead back to 1365.
    for (const Case c : {Case{50.0f, 1035.0f}, Case{0.0f, 708.0f}, Case{-0.15f, 708.0f},
                         Case{volumeFromKnob(1365.0f), 1365.0f}, Case{500.0f, 1365.0f}}) {
        EXPECT_FLOAT_EQ(knobFromVolume(c.volume), c.knob) << c.volume;
    }
    // Every volume the knob can give comes back unchanged through an entry.
    for (float x = 708.0f; x <= 1365.0f; x += 1.0f) {
        const float v = volumeFromKnob(x);
        // The comparison is exact, so opening the options again and again cannot make the volume
        // drift.
        EXPECT_EQ(volumeFromKnob(knobFromVolume(v)), v) << x;
    }
    // 50 sits 327 px from the left end, which makes 6.54 px per unit: (1308 - 708) / 6.54 = 91.74.
    EXPECT_NEAR(volumeFromKnob(1308.0f), 91.74f, 0.01f);
}

TEST(AchievementsBoard, GridAndCursorMoves)
{
    // Cells are 150 px apart, starting at x 200. The first row holds 0 to 10, ending at 200 + 10 *
    // 150 = 1700, and the second row holds 11 to 19.
    EXPECT_EQ(achievementGridPos(10).x, 1700.0f);
    EXPECT_EQ(achievementGridPos(10).y, 200.0f);
    EXPECT_EQ(achievementGridPos(11).x, 200.0f);
    EXPECT_EQ(achievementGridPos(11).y, 300.0f);
    EXPECT_EQ(achievementGridPos(19).x, 1400.0f);

    struct Case {
        int from;
        int stepX;
        int stepY;
        int to;
    };
    // Up and down move by a whole row of 11: 8 goes to 19, but 9 would need 20, which does not
    // exist, so it stays. Sideways steps run on from one row to the next, 10 to 11 and back, and
    // stop at 0 and 19.
    const Case cases[] = {
        {10, 1, 0, 11}, {11, -1, 0, 10}, {19, 1, 0, 19}, {0, -1, 0, 0}, {8, 0, 1, 19},
        {9, 0, 1, 9},   {10, 0, 1, 10},  {11, 0, -1, 0}, {5, 0, -1, 5}, {3, 0, 0, 3},
    };
    for (const Case c : cases) {
        EXPECT_EQ(moveAchievementCursor(c.from, c.stepX, c.stepY), c.to)
            << c.from << " step " << c.stepX << "," << c.stepY;
    }
}

// Each picture is shown whole at its spot, and fits the grid's cell: the
// unlocked one is also the pop-up, so it is never cut for the board.
TEST(AchievementsBoard, WholePicturesCentredInTheirCells)
{
    auto game = makeScriptedGame(false);
    initAchievementsScreen(*game);
    for (int k = 0; k < kAchievementCount; ++k) {
        const Achievement& a = game->achievements[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.iconX, achievementGridPos(k).x);
        EXPECT_EQ(a.iconY, achievementGridPos(k).y);
        for (const Sprite* icon : {&a.iconUnlocked, &a.iconLocked}) {
            ASSERT_TRUE(*icon) << k;
            const sfVector2u size = spriteTextureSize(*icon);
            const sfIntRect shown = sfSprite_getTextureRect(icon->get());
            EXPECT_EQ(shown.width, static_cast<int>(size.x)) << k;
            EXPECT_EQ(shown.height, static_cast<int>(size.y)) << k;
            EXPECT_EQ(sfSprite_getOrigin(icon->get()).x, static_cast<float>(size.x) / 2.0f) << k;
            EXPECT_EQ(sfSprite_getOrigin(icon->get()).y, static_cast<float>(size.y) / 2.0f) << k;
            EXPECT_EQ(sfSprite_getScale(icon->get()).x, 1.0f) << k;
            EXPECT_EQ(sfSprite_getScale(icon->get()).y, 1.0f) << k;
            // Neighbours 150 px apart, rows 100 px apart: a gap between them.
            EXPECT_LT(size.x, 150u) << k;
            EXPECT_LT(size.y, 100u) << k;
        }
    }
}

TEST(ShopPrices, StrictlyMoreGoldIsNeeded)
{
    struct Case {
        int gold;
        std::string price;
        bool buys;
    };
    // Gold equal to the price is not enough. A price that is empty or not a number in full cannot
    // be bought: "12a" fails although 500 would cover the 12. unbuyablePrice has to beat the given
    // gold even at INT_MAX, where the result no longer fits in an int.
    const Case cases[] = {
        {100, "100", false},
        {101, "100", true},
        {1, "0", true},
        {0, "0", false},
        {50, "50", false},
        {51, "50", true},
        {500, "", false},
        {500, "12a", false},
        {INT_MAX, unbuyablePrice(INT_MAX), false},
        {INT_MIN, unbuyablePrice(INT_MIN), false},
        {7, unbuyablePrice(7), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canAfford(c.gold, c.price), c.buys) << c.gold << " '" << c.price << "'";
    }
    EXPECT_EQ(unbuyablePrice(INT_MAX), "2147483648");
}

namespace {

struct ShopTest : testing::Test {
    // Declared before the game, so the folder exists before the game is made and is removed after
    // it.
    ScratchDir sandbox{"run", {"Save"}};
    std::unique_ptr<Game> game = makeScriptedGame(false);

    void SetUp() override
    {
        game->state = STATE_SHOP;
        game->nbPlayers = 1;
        Shop& s = game->shop;
        s.shopCursor = 0;
        s.buyFocused = 0;
        s.stripCursor = -1;
        s.stripFirst = 0;
        s.selectedSkin = 0;
        // Skins 0 to 3 are owned from the start; the purchase tests use the ones from 4 on.
        s.skinOwned = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        initShopPrices(*game);
    }
    // Where the cursor is, as one word.
    std::string place() const
    {
        const Shop& s = game->shop;
        // The cursor is in one of three areas, and the fields of the others may be stale or idle,
        // so the order of these checks decides: buy button first, then heads, then arrows.
        if (s.buyFocused == 1) {
            return "buy";
        }
        if (s.stripCursor >= 0) {
            return "head" + std::to_string(s.stripCursor);
        }
        return "arrow" + std::to_string(s.shopCursor);
    }
    void go(int stepX, int stepY) { shopStick(*game, stepX, stepY); }
};

} // namespace

TEST_F(ShopTest, CursorWalksTheTable)
{
    struct Move {
        int stepX;
        int stepY;
        const char* expected;
    };
    // One continuous walk: every step starts where the one before it ended, so a wrong move early
    // on also spoils the later ones.
    const Move walk[] = {
        {-1, 0, "arrow0"}, {1, 0, "buy"},     {0, 1, "head0"},  {-1, 0, "arrow2"}, {1, 0, "head0"},
        {0, -1, "buy"},    {1, 0, "arrow1"},  {0, 1, "arrow3"}, {-1, 0, "head7"},  {1, 0, "arrow3"},
        {0, -1, "buy"},    {-1, 0, "arrow0"}, {0, 1, "arrow2"}, {0, -1, "buy"},
    };
    for (const Move& m : walk) {
        go(m.stepX, m.stepY);
        EXPECT_EQ(place(), m.expected);
    }

    // The second page: 8..12, then the place after the last skin.
    game->shop.stripFirst = 8;
    game->shop.shopCursor = 3;
    game->shop.buyFocused = 0;
    go(-1, 0);
    // Coming from the right arrow, the cursor enters at the last skin, 12, not at the place after
    // it. That place, 13, is only reached by going right from 12.
    EXPECT_EQ(place(), "head12");
    go(1, 0);
    EXPECT_EQ(place(), "head13");
    go(1, 0);
    EXPECT_EQ(place(), "arrow3");
    // Down from the buy button reaches head 0 on either page.
    go(0, -1);
    go(0, 1);
    EXPECT_EQ(place(), "head0");
}

TEST_F(ShopTest, OnlyTheBuyButtonBuysTheConfirmedSkin)
{
    game->gold = 500;
    Shop& s = game->shop;
    s.selectedSkin = 4;
    s.shopCursor = -1;
    s.buyFocused = 1;
    constexpr int kNoPlayer = 5; // a controller without a player: no equip
    shopButton(*game, kNoPlayer, PadButton::A);
    ASSERT_EQ(s.skinConfirmOpen, 1);
    shopButton(*game, kNoPlayer, PadButton::A); // within 0.2 s
    EXPECT_EQ(game->gold, 500);
    s.confirmTime = 0.5f;

    // An A on a head selects another skin: the confirmation goes, nothing is bought.
    s.buyFocused = 0;
    s.stripCursor = 7;
    shopButton(*game, kNoPlayer, PadButton::A);
    EXPECT_EQ(s.selectedSkin, 7);
    EXPECT_EQ(s.skinConfirmOpen, 0);
    EXPECT_EQ(game->gold, 500);
    EXPECT_EQ(s.skinOwned[4], 0);
    EXPECT_EQ(s.skinOwned[7], 0);

    // Opened again for skin 7 and confirmed on the buy button.
    s.stripCursor = -1;
    s.buyFocused = 1;
    shopButton(*game, kNoPlayer, PadButton::A);
    s.confirmTime = 0.5f;
    shopButton(*game, kNoPlayer, PadButton::A);
    EXPECT_EQ(game->gold, 400);
    EXPECT_EQ(s.skinOwned[7], 1);
    EXPECT_EQ(s.skinPrice[7], "0");
    EXPECT_EQ(s.skinConfirmOpen, 0);
    const TextFile saved = readTextFile(kSavingsPath);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved.bytes.find("GOLD 400\nSKIN_AVAILABLE 1 1 1 1 0 0 0 1 0"), std::string::npos);
}

TEST_F(ShopTest, TooLittleGoldKeepsTheConfirmationOpen)
{
    // Exactly the price, and so still one too few.
    game->gold = 100;
    Shop& s = game->shop;
    s.selectedSkin = 7; // 100
    s.shopCursor = -1;
    s.buyFocused = 1;
    shopButton(*game, 5, PadButton::A);
    s.confirmTime = 1.0f;
    shopButton(*game, 5, PadButton::A);
    EXPECT_EQ(s.skinConfirmOpen, 1);
    EXPECT_EQ(s.skinOwned[7], 0);
    shopButton(*game, 5, PadButton::B); // B closes it
    EXPECT_EQ(s.skinConfirmOpen, 0);
    EXPECT_EQ(s.confirmTime, 0.0f);
}

namespace {

// The skins the next `count` chest draws will give, the generator left as it was.
std::vector<int> nextChestDraws(Game& game, int count)
{
    const auto before = game.platform.rng;
    std::vector<int> skins;
    for (int i = 0; i < count; ++i) {
        skins.push_back(drawChestSkin(game));
    }
    game.platform.rng = before;
    return skins;
}

} // namespace

TEST_F(ShopTest, ChestsDrawOnTheirFirstFrameRefundOwnedAndGrantWithASave)
{
    for (int i = 0; i < 2000; ++i) {
        EXPECT_NE(drawChestSkin(*game), 6);
    }
    Shop& s = game->shop;
    // Only the first draw's skin is owned: it pays 15 back, the others are won.
    const std::vector<int> next = nextChestDraws(*game, 3);
    s.skinOwned.fill(0);
    s.skinOwned[static_cast<std::size_t>(next[0])] = 1;
    const auto refunds = std::count(next.begin(), next.end(), next[0]);
    ASSERT_LT(refunds, 3) << "the fixed seed draws no skin to win";
    s.selectedChest = 2;
    game->gold = 151;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    ASSERT_EQ(s.chestOpening, 1);
    EXPECT_EQ(game->gold, 1);
    EXPECT_EQ(s.chestDraw[0], kNoSkin); // drawn on the tab's next frame
    updateShopChests(*game);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.chestDraw[i], next[i]);
    }
    EXPECT_EQ(game->gold, 1 + 15 * refunds);
    updateShopChests(*game); // once an opening
    EXPECT_EQ(game->gold, 1 + 15 * refunds);
    // No second chest while this one opens, and the stick stays.
    shopChestStick(*game, -1);
    EXPECT_EQ(s.selectedChest, 2);
    s.chestConfirmOpen = 1;
    game->gold = 1000;
    shopChestButtonA(*game);
    EXPECT_EQ(game->gold, 1000);

    std::array<int, kSkinCount> expected{};
    for (const int skin : next) {
        expected[static_cast<std::size_t>(skin)] = 1;
    }
    game->dt = 10.0f;
    updateChestOpening(*game);
    EXPECT_EQ(s.chestOpening, 0);
    EXPECT_EQ(s.skinOwned, expected);
    for (const int skin : next) {
        EXPECT_EQ(s.skinPrice[static_cast<std::size_t>(skin)], "0") << skin;
    }
    EXPECT_EQ(s.chestDraw[0], kNoSkin); // idle is not skin 0
    const TextFile saved = readTextFile(kSavingsPath);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved.bytes.find(renderSavings(*game)), std::string::npos);
}

TEST_F(ShopTest, OneSkinChestGrantsOnlyItsSkin)
{
    Shop& s = game->shop;
    const int skin = nextChestDraws(*game, 1)[0];
    s.skinOwned.fill(0);
    s.selectedChest = 0;
    game->gold = 51;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    ASSERT_EQ(s.chestOpening, 1);
    updateShopChests(*game);
    EXPECT_EQ(s.chestDraw[0], skin);
    EXPECT_EQ(s.chestDraw[1], kNoSkin);
    EXPECT_EQ(game->gold, 1); // a skin not owned pays nothing back
    std::array<int, kSkinCount> expected{};
    expected[static_cast<std::size_t>(skin)] = 1;
    game->dt = 10.0f;
    updateChestOpening(*game);
    EXPECT_EQ(s.skinOwned, expected);
    EXPECT_EQ(s.chestOpening, 0);
}

// A chest bought and left for the skins tab before its tab's next frame is
// drawn at the grant: the gold paid always brings its skins.
TEST_F(ShopTest, ChestLeftBeforeItsDrawStillGrants)
{
    Shop& s = game->shop;
    const std::vector<int> next = nextChestDraws(*game, 2);
    s.skinOwned.fill(0);
    s.selectedChest = 1;
    game->gold = 101;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    shopButton(*game, 0, PadButton::LB);
    ASSERT_EQ(s.shopTab, 0);
    game->dt = 10.0f;
    updateChestOpening(*game);
    EXPECT_EQ(s.chestOpening, 0);
    for (const int skin : next) {
        EXPECT_EQ(s.skinOwned[static_cast<std::size_t>(skin)], 1) << skin;
    }
}

// The flying pictures turn and pulse on from where the last opening left
// them: neither a purchase nor a grant sets them back.
TEST_F(ShopTest, FlyOutKeepsItsTurnAndPulseAcrossOpenings)
{
    Shop& s = game->shop;
    s.wonSkinRotation = {30.0f, 45.0f, 60.0f};
    s.wonSkinScale = {sfVector2f{0.4f, 1.0f}, sfVector2f{0.7f, 1.0f}, sfVector2f{0.1f, 1.0f}};
    s.wonSkinScaleDir = {1, 0, 1};
    const auto unchanged = [&s](const char* when) {
        EXPECT_EQ(s.wonSkinRotation, (std::array<float, 3>{30.0f, 45.0f, 60.0f})) << when;
        EXPECT_EQ(s.wonSkinScaleDir, (std::array<int, 3>{1, 0, 1})) << when;
        EXPECT_EQ(s.wonSkinScale[0].x, 0.4f) << when;
        EXPECT_EQ(s.wonSkinScale[1].x, 0.7f) << when;
        EXPECT_EQ(s.wonSkinScale[2].x, 0.1f) << when;
    };
    s.selectedChest = 2;
    game->gold = 500;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    ASSERT_EQ(s.chestOpening, 1);
    updateShopChests(*game);
    unchanged("after the purchase");
    game->dt = 10.0f;
    updateChestOpening(*game);
    ASSERT_EQ(s.chestOpening, 0);
    unchanged("after the grant");
}

// The flying pictures wait where the last grant left them (the chest's place
// at that moment), not where the bobbing chest is at the next purchase.
TEST_F(ShopTest, FlyOutLeavesFromWhereTheLastOpeningEnded)
{
    Shop& s = game->shop;
    FrameAnim& chest = s.pictures.chestAnim;
    const auto expectAt = [&s](float y, const char* when) {
        for (const sfVector2f at : s.wonSkinPos) {
            EXPECT_EQ(at.x, 960.0f) << when;
            EXPECT_EQ(at.y, y) << when;
        }
    };
    chest.x = 960.0f;
    s.wonSkinPos.fill(sfVector2f{960.0f, 540.0f}); // as the shop's entry leaves them
    s.selectedChest = 2;
    game->gold = 1000;
    for (const float chestY : {570.0f, 515.0f}) {
        const float waiting = s.wonSkinPos[0].y;
        chest.y = chestY;
        s.chestConfirmOpen = 1;
        shopChestButtonA(*game);
        ASSERT_EQ(s.chestOpening, 1);
        expectAt(waiting, "after the purchase");
        chest.y = chestY - 40.0f;
        game->dt = 10.0f;
        updateChestOpening(*game);
        ASSERT_EQ(s.chestOpening, 0);
        expectAt(chestY - 40.0f, "after the grant");
    }
}

namespace {

// A screen of the real data tree in a window whose view is the game's.
struct ScreenTest : testing::Test {
    std::unique_ptr<Game> game = makeScriptedGame(true);
    ViewHandle view{sfView_createFromRect(sfFloatRect{0.0f, 0.0f, 1920.0f, 1080.0f})};

    void SetUp() override
    {
        sfRenderWindow_setView(game->window.get(), view.get());
        game->reward.goldText = createText(*game, "0", 40, "../Fonts/roboclone.ttf");
    }
};

} // namespace

// A skin's confirmation and a chest's may be open at once (the skins tab
// left with RB): both are shown, since the next A on the chests buys.
TEST_F(ScreenTest, ShopShowsBothConfirmationsWhenBothAreOpen)
{
    initShop(*game);
    Shop& s = game->shop;
    s.shopTab = 1;
    const auto shot = [&](int skinOpen, int chestOpen) {
        s.skinConfirmOpen = skinOpen;
        s.chestConfirmOpen = chestOpen;
        return shootWindow(*game, [&] { displayShop(*game); });
    };
    const auto both = shot(1, 1);
    EXPECT_NE(both, shot(1, 0)) << "the chest's confirmation is missing";
    EXPECT_NE(both, shot(0, 1)) << "the skin's confirmation is missing";
    s.skinConfirmOpen = 0;
    s.chestConfirmOpen = 0;
    destroyShop(*game);
}

// Each tab shows only the bumper that leaves it: RB on the skins tab, none
// on the chests tab.
TEST_F(ScreenTest, ShopTabsShowOnlyTheirOwnBumperPicture)
{
    initShop(*game);
    Shop& s = game->shop;
    struct Case {
        int tab;
        std::size_t bumper; // 0 LB, 1 RB
        bool shown;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{0, 1, true}, Case{1, 0, false}, Case{1, 1, false}}) {
        s.shopTab = c.tab;
        Sprite& bumper = s.pictures.bumperPictures[c.bumper];
        const auto with = shootWindow(*game, [&] { displayShop(*game); });
        Sprite kept = std::move(bumper);
        const auto without = shootWindow(*game, [&] { displayShop(*game); });
        bumper = std::move(kept);
        EXPECT_EQ(with != without, c.shown) << "tab " << c.tab << ", bumper " << c.bumper;
    }
    destroyShop(*game);
}

TEST_F(ScreenTest, SkinPreviewsTakeTheirScreensScale)
{
    const std::vector<std::string> paths{"../Images/Shop/Piece.png"};
    FrameAnim gallery;
    FrameAnim shop;
    loadSkinAnimFramesGallery(*game, gallery, paths);
    loadSkinAnimFramesShop(*game, shop, paths);
    ASSERT_EQ(gallery.frameCount, 1);
    ASSERT_EQ(shop.frameCount, 1);
    EXPECT_FLOAT_EQ(sfSprite_getScale(gallery.frames[0].get()).x, 0.3f);
    EXPECT_FLOAT_EQ(sfSprite_getScale(shop.frames[0].get()).y, 0.7f);
}

namespace {

// Two players in the gallery: player 0 with skin 0, player 1 with skin 1.
struct GalleryTest : ScreenTest {
    void SetUp() override
    {
        ScreenTest::SetUp();
        game->state = STATE_GALLERY;
        game->nbPlayers = 2;
        for (int p = 0; p < 2; ++p) {
            loadPlayerSkin(*game, p, p);
            game->gallery.loadedSkin[static_cast<std::size_t>(p)] = p;
        }
        game->shop.skinOwned = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        initShopPrices(*game);
        initGallery(*game);
    }
    void TearDown() override
    {
        if (game->gallery.pictures.galleryBackground) {
            destroyGallery(*game);
        }
    }
    void stick(int pad, int stepX, int stepY) { galleryStick(*game, pad, stepX, stepY); }
    void press(int pad, PadButton button) { galleryButton(*game, pad, button); }
};

} // namespace

TEST_F(GalleryTest, TabRowIsControllerZerosAndTheBumpersSwitch)
{
    Gallery& g = game->gallery;
    stick(1, 1, 0); // another controller's stick: no tab cursor
    EXPECT_EQ(g.galleryTabCursor, 0);
    stick(0, 1, 0);
    EXPECT_EQ(g.galleryTabCursor, 1);
    EXPECT_EQ(g.arrowHighlight, (std::array<int, 2>{0, 1}));
    stick(0, 1, 0); // already at the right
    EXPECT_EQ(g.galleryTabCursor, 1);
    press(1, PadButton::A); // only controller 0 picks the tab
    EXPECT_EQ(g.galleryTab, 0);
    press(0, PadButton::A);
    EXPECT_EQ(g.galleryTab, 1);
    press(0, PadButton::RB); // already on the powers
    EXPECT_EQ(g.galleryTab, 1);
    press(1, PadButton::LB);
    EXPECT_EQ(g.galleryTab, 1);
    press(0, PadButton::LB);
    EXPECT_EQ(g.galleryTab, 0);
    press(0, PadButton::LB); // already on the skins
    EXPECT_EQ(g.galleryTab, 0);
    press(0, PadButton::RB);
    EXPECT_EQ(g.galleryTab, 1);

    // In the content row, player 0's stick moves his own cursor, not the tabs.
    stick(0, 0, 1);
    stick(0, -1, 0);
    EXPECT_EQ(g.galleryTabCursor, 1);
    EXPECT_EQ(g.arrowHighlight, (std::array<int, 2>{0, 1}));
    // Back in the tab row, left brings the cursor back to the skins.
    stick(0, 0, -1);
    stick(0, -1, 0);
    EXPECT_EQ(g.galleryTabCursor, 0);
    EXPECT_EQ(g.arrowHighlight, (std::array<int, 2>{1, 0}));
}

TEST_F(GalleryTest, TheChosenSkinIsGivenAndTheNextVisitStartsOnIt)
{
    Gallery& g = game->gallery;
    stick(0, 0, 1);
    stick(0, 1, 0);
    stick(0, 1, 0);
    press(0, PadButton::A); // Nuri
    stick(0, 1, 0);         // then on to Tovan
    EXPECT_EQ(g.chosenSkin[0], 2);
    EXPECT_EQ(g.gallerySkinCursor[0], 3);
    destroyGallery(*game);
    EXPECT_EQ(game->players[0].skin, 2);
    EXPECT_EQ(game->players[1].skin, 1);

    initGallery(*game);
    EXPECT_EQ(g.gallerySkinCursor, (std::array<int, 4>{2, 1, 0, 0}));
    EXPECT_EQ(g.chosenSkin[0], 2);
}

// A choice made just before leaving keeps its confirmation: the marker shows
// it on the next visit until its 0.2 s have run.
TEST_F(GalleryTest, AConfirmationOutlivesTheVisitUntilItsTimeRuns)
{
    Gallery& g = game->gallery;
    stick(0, 0, 1);
    press(0, PadButton::A);
    ASSERT_EQ(g.galleryConfirmed[0], 1);
    destroyGallery(*game);
    initGallery(*game);
    EXPECT_EQ(g.galleryConfirmed[0], 1);
    game->dt = 0.1f;
    loopGallery(*game);
    EXPECT_EQ(g.galleryConfirmed[0], 1);
    game->dt = 0.15f;
    loopGallery(*game);
    EXPECT_EQ(g.galleryConfirmed[0], 0);
}

// With the secret skin's achievement, the gallery owns the skin and prices it
// "0", as the shop does.
TEST_F(GalleryTest, TheSecretSkinIsOwnedAndFree)
{
    EXPECT_EQ(game->shop.skinOwned[6], 0);
    destroyGallery(*game);
    game->achievements[ACH_VEXO].unlocked = 1;
    initGallery(*game);
    EXPECT_EQ(game->shop.skinOwned[6], 1);
    EXPECT_EQ(game->shop.skinPrice[6], "0");
}

// B closes through the wipe over the scene: the players stand at their spots
// under it, so their animation runs while it covers the screen.
TEST_F(GalleryTest, TheClosingWipeDrawsThePlayersAtTheirSpots)
{
    ASSERT_EQ(game->players[0].animTimer, 0.0f); // the gallery's own frames never draw them
    press(1, PadButton::B);
    EXPECT_EQ(game->state, STATE_MENU);
    for (int p = 0; p < 2; ++p) {
        const Player& player = game->players[static_cast<std::size_t>(p)];
        EXPECT_GT(player.animTimer, 0.0f) << p;
        EXPECT_EQ(player.x, game->gallery.gallerySpots[static_cast<std::size_t>(p)].x);
    }
}

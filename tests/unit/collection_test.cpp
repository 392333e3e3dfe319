#include "fixture.h"

#include "engine/savings.h"
#include "engine/skin_bank.h"
#include "engine/text_file.h"
#include "frontend/achievements_screen.h"
#include "frontend/options.h"
#include "frontend/shop.h"
#include "frontend/skin_previews.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace {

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
    std::string many = "ORIGIN f/ SELKA 25";
    for (int i = 0; i < 25; ++i) {
        many += " s" + std::to_string(i) + ".png";
    }
    many += " KNIGHT 1 k.png";
    const SkinAnimList list = parseSkinAnimList(many);
    ASSERT_EQ(list[8].size(), static_cast<std::size_t>(kMaxAnimFrames));
    EXPECT_EQ(list[8].back(), "f/s19.png");
    EXPECT_EQ(list[10], frames("f/", {"k.png"}));

    struct Case {
        const char* text;
        std::size_t geekFrames;
    };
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
    for (const Case c : {Case{10, 0.05f, 0}, Case{10, 0.35f, 3}, Case{10, 1.25f, 2},
                         Case{1, 0.7f, 0}, Case{6, 2.5f, 3}}) {
        FrameAnim anim;
        anim.frameCount = c.count;
        advanceFrameAnim(anim, c.seconds);
        EXPECT_EQ(anim.frame % anim.frameCount, c.shown) << c.count << " " << c.seconds;
    }
    FrameAnim empty;
    EXPECT_EQ(currentFrame(empty), nullptr);
}

TEST(SkinBank, OutOfTableRecordsAreSkipped)
{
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

    EXPECT_EQ(parseSkinBank("nbSkin -4 skin 0 0 0 x.png").records.size(), 0u);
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
    for (const Case c : {Case{50.0f, 1035.0f}, Case{0.0f, 708.0f}, Case{-0.15f, 708.0f},
                         Case{volumeFromKnob(1365.0f), 1365.0f}, Case{500.0f, 1365.0f}}) {
        EXPECT_FLOAT_EQ(knobFromVolume(c.volume), c.knob) << c.volume;
    }
    // Every volume the knob can give comes back unchanged through an entry.
    for (float x = 708.0f; x <= 1365.0f; x += 1.0f) {
        const float v = volumeFromKnob(x);
        EXPECT_EQ(volumeFromKnob(knobFromVolume(v)), v) << x;
    }
    EXPECT_NEAR(volumeFromKnob(1308.0f), 91.74f, 0.01f);
}

TEST(AchievementsBoard, GridAndCursorMoves)
{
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
    const Case cases[] = {
        {10, 1, 0, 11}, {11, -1, 0, 10}, {19, 1, 0, 19}, {0, -1, 0, 0}, {8, 0, 1, 19},
        {9, 0, 1, 9},   {10, 0, 1, 10},  {11, 0, -1, 0}, {5, 0, -1, 5}, {3, 0, 0, 3},
    };
    for (const Case c : cases) {
        EXPECT_EQ(moveAchievementCursor(c.from, c.stepX, c.stepY), c.to)
            << c.from << " step " << c.stepX << "," << c.stepY;
    }
}

TEST(ShopPrices, StrictlyMoreGoldIsNeeded)
{
    struct Case {
        int gold;
        std::string price;
        bool buys;
    };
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
        s.skinOwned = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        initShopPrices(*game);
    }
    // Where the cursor is, as one word.
    std::string place() const
    {
        const Shop& s = game->shop;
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

TEST_F(ShopTest, ChestsDrawAtPurchaseRefundOwnedAndGrantWithASave)
{
    for (int i = 0; i < 2000; ++i) {
        EXPECT_NE(drawChestSkin(*game), 6);
    }
    Shop& s = game->shop;
    // Every skin but 12 owned: each draw of another skin pays 15 back.
    s.skinOwned.fill(1);
    s.skinOwned[12] = 0;
    s.selectedChest = 2;
    game->gold = 151;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    ASSERT_EQ(s.chestOpening, 1);
    int refunds = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(s.chestDraw[static_cast<std::size_t>(i)], 0);
        refunds += s.chestDraw[static_cast<std::size_t>(i)] != 12 ? 1 : 0;
    }
    EXPECT_EQ(game->gold, 1 + 15 * refunds);
    // No second chest while this one opens, and the stick stays.
    shopChestStick(*game, -1);
    EXPECT_EQ(s.selectedChest, 2);
    s.chestConfirmOpen = 1;
    game->gold = 1000;
    shopChestButtonA(*game);
    EXPECT_EQ(game->gold, 1000);

    const std::array<int, kChestCount> drawn = s.chestDraw;
    grantChest(*game);
    EXPECT_EQ(s.chestOpening, 0);
    for (const int skin : drawn) {
        EXPECT_EQ(s.skinOwned[static_cast<std::size_t>(skin)], 1);
    }
    EXPECT_EQ(s.chestDraw[0], kNoSkin); // idle is not skin 0
    const TextFile saved = readTextFile(kSavingsPath);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved.bytes.find(renderSavings(*game)), std::string::npos);
}

TEST_F(ShopTest, OneSkinChestGrantsOnlyItsSkin)
{
    Shop& s = game->shop;
    s.selectedChest = 0;
    game->gold = 51;
    s.chestConfirmOpen = 1;
    shopChestButtonA(*game);
    ASSERT_EQ(s.chestOpening, 1);
    const int skin = s.chestDraw[0];
    EXPECT_EQ(s.chestDraw[1], kNoSkin);
    std::array<int, kSkinCount> expected = s.skinOwned;
    expected[static_cast<std::size_t>(skin)] = 1;
    game->dt = 10.0f;
    updateChestOpening(*game);
    EXPECT_EQ(s.skinOwned, expected);
    EXPECT_EQ(s.chestOpening, 0);
}

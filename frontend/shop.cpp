/*
 * Runs the shop screen: a tab of skins to preview, equip and buy, and a tab of chests whose work
 * is handed to chest functions. Pad events enter through eventsShop, which moves the cursor or
 * presses what it rests on; loopShop then refreshes the preview and texts from the selected skin,
 * and displayShop draws the result. All of them share game.shop, so input changes that state and
 * the next update and draw pick it up. initShop must run before the others, as it creates the
 * pictures and texts they use, and destroyShop releases these and brings the HUD back.
 */
#include "frontend/shop.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/scene.h"
#include "engine/texts.h"
#include "engine/update.h"
#include "frontend/selection.h"

#include <algorithm>
#include <climits>

namespace {

// Index of the skin whose table price initShopPrices overwrites with one above the current gold.
// With the ACH_VEXO achievement unlocked, initShop marks it owned instead.
constexpr int kUnbuyableSkin = 6;

// Values of shopCursor, which are also indices into shopArrows: drawSkinsTab compares the two
// directly, so the order here must match the rows of the arrow table in initShop.
constexpr int kPreviewLeft = 0;
constexpr int kPreviewRight = 1;
constexpr int kStripLeft = 2;
constexpr int kStripRight = 3;
constexpr int kHeadsPerPage = 8;

// This table, kPrices and kHeads are parallel and indexed by skin number, so a new skin needs an
// entry at the same position in all three.
constexpr std::array<const char*, kSkinCount> kNames{
    "pim-lo aka Geek",  "Velmora", "Nuri",         "Tovan", "Plumko",
    "Brindo",           "RPZ",     "Blond Raider", "Selka", "Kukukatchu",
    "Praise the stars", "GoodGuy", "Blond Roh-da"};
// Prices are digit strings because the same text is shown on screen and parsed by readPrice.
constexpr std::array<const char*, kSkinCount> kPrices{"0",   "0",   "0",   "0",   "50",  "0",  "",
                                                      "100", "100", "150", "150", "200", "200"};
constexpr std::array<const char*, kSkinCount> kHeads{
    "cadre_skin_pim_lo.png",      "cadre_skin_velmora.png",          "cadre_skin_Nuri.png",
    "cadre_skin_tovan.png",       "cadre_skin_plumko.png",           "cadre_skin_brindo.png",
    "cadre_skin_rpz.png",         "cadre_skin_blond_raider.png",     "cadre_skin_Selka.png",
    "cadre_skin_Kaka_kuku.png",   "cadre_skin_praise_the_stars.png", "cadre_skin_good_guy.png",
    "cadre_skin_blond_roh_da.png"};

// An index outside the skin range counts as not owned, and the range test comes first so that the
// array is never read out of bounds.
bool isOwned(const Game& game, int skin)
{
    return skin >= 0 && skin < kSkinCount &&
           game.shop.skinOwned[static_cast<std::size_t>(skin)] == 1;
}

// Ownership is held twice, in the shop state and in the head pictures, and both are written here
// to keep them in step. The index is not checked, so the caller must pass a valid skin.
void setSkinOwned(Game& game, int skin)
{
    Shop& s = game.shop;
    s.skinOwned[static_cast<std::size_t>(skin)] = 1;
    s.pictures.skinHeads[static_cast<std::size_t>(skin)].owned = 1;
}

// This helper, focusBuy and focusHead each set all three focus fields, so that just one of arrow,
// buy button or head has the focus. Setting a field alone could leave two of them active.
void placeCursor(Shop& s, int arrow)
{
    s.shopCursor = arrow;
    s.buyFocused = 0;
    s.stripCursor = -1;
}

void focusBuy(Shop& s)
{
    s.shopCursor = -1;
    s.buyFocused = 1;
    s.stripCursor = -1;
}

void focusHead(Shop& s, int head)
{
    s.shopCursor = -1;
    s.buyFocused = 0;
    s.stripCursor = head;
}

// Also forgets the skin and the elapsed time, so a later confirmation starts its delay from zero.
void closeSkinConfirm(Shop& s)
{
    s.skinConfirmOpen = 0;
    s.confirmSkin = kNoSkin;
    s.confirmTime = 0.0f;
}

// A confirmation belongs to the skin it was opened for.
void selectSkin(Shop& s, int skin)
{
    if (skin != s.selectedSkin && s.skinConfirmOpen != 0) {
        closeSkinConfirm(s);
    }
    s.selectedSkin = skin;
}

// Expects confirmSkin to be a valid index and the price to have passed canAfford, as pressSkinsTab
// ensures. That check also keeps the price below an int amount of gold, which makes the narrowing
// cast below lossless.
void buySkin(Game& game, int pad)
{
    Shop& s = game.shop;
    const int skin = s.confirmSkin;
    const auto i = static_cast<std::size_t>(skin);
    const std::int64_t price = readPrice(s.skinPrice[i]);
    setSkinOwned(game, skin);
    // The savings write of addGold already holds the skin.
    addGold(game, -static_cast<int>(price));
    // The price was read into a local above, so clearing the stored one here does not change what
    // was charged.
    s.skinPrice[i] = "0";
    equipSkin(game, pad, skin);
    closeSkinConfirm(s);
}

// Acts on whatever has the focus. On the buy button an owned skin is equipped at once, while an
// unowned one takes two presses: the first opens the confirmation, a later one buys.
void pressSkinsTab(Game& game, int pad)
{
    Shop& s = game.shop;
    bool onBuy = false;
    if (s.shopCursor == kPreviewRight) {
        if (s.selectedSkin < kSkinCount - 1) {
            selectSkin(s, s.selectedSkin + 1);
        }
    } else if (s.shopCursor == kPreviewLeft) {
        if (s.selectedSkin > 0) {
            selectSkin(s, s.selectedSkin - 1);
        }
    } else if (s.shopCursor == kStripRight) {
        // stripFirst takes the values 0 and 8: from 0 the test passes and gives 8, from 8 it fails
        // and the strip stays on its last page.
        if (s.stripFirst < 7) {
            s.stripFirst += kHeadsPerPage;
        }
    } else if (s.shopCursor == kStripLeft) {
        if (s.stripFirst > 0) {
            s.stripFirst -= kHeadsPerPage;
        }
    } else if (s.buyFocused == 1) {
        onBuy = true;
        if (isOwned(game, s.selectedSkin)) {
            equipSkin(game, pad, s.selectedSkin);
        } else if (s.skinConfirmOpen == 0) {
            s.skinConfirmOpen = 1;
            s.confirmSkin = s.selectedSkin;
            // The purchase test below runs in this same press, so the zeroed time is what keeps
            // the opening press from also buying.
            s.confirmTime = 0.0f;
            s.shopCursor = -1;
            s.stripCursor = -1;
        }
    } else if (s.stripCursor >= 0 && s.stripCursor < kSkinCount) {
        // Pressing on a head only changes the preview; equipping or buying still goes through the
        // buy button.
        selectSkin(s, s.stripCursor);
    }
    // Only the buy button buys, and only the skin its confirmation shows.
    if (onBuy && s.skinConfirmOpen == 1 && s.confirmSkin == s.selectedSkin &&
        s.confirmTime > kConfirmDelay &&
        canAfford(game.gold, s.skinPrice[static_cast<std::size_t>(s.confirmSkin)])) {
        buySkin(game, pad);
    }
}

void leaveShop(Game& game)
{
    runClosingSequence(game, STATE_MENU, false);
}

void drawSkinsTab(Game& game)
{
    Shop& s = game.shop;
    ShopPictures& p = s.pictures;
    sfRenderWindow* window = game.window.get();
    drawSprite(p.bumperPictures[1], s.bumperPos[1].x, s.bumperPos[1].y, 0.0f, window);
    for (std::size_t k = 0; k < p.shopArrows.size(); ++k) {
        const ShopArrow& arrow = p.shopArrows[k];
        drawSprite(arrow.sprite, arrow.x, arrow.y, arrow.rotation, window);
        if (s.shopCursor == static_cast<int>(k)) {
            drawSprite(p.selectMarker, arrow.x, arrow.y, arrow.rotation, window);
        }
    }
    const auto selected = static_cast<std::size_t>(s.selectedSkin);
    // There may be no current frame to show, in which case the preview is left out for this draw.
    if (const Sprite* frame = currentFrame(s.skinPreviews[selected])) {
        drawSprite(*frame, 960.0f, 405.0f, 0.0f, window);
    }
    if (s.buyFocused == 1) {
        drawSprite(p.buyButton, 846.0f, 193.0f, 0.0f, window);
    }
    // The confirmation delay advances here, in the drawing, so it only counts while the skins tab
    // is being shown.
    if (s.skinConfirmOpen == 1) {
        s.confirmTime += game.dt;
    }
    drawText(p.skinNameText, 250.0f, 364.0f, 0.0f, window);
    if (!isOwned(game, s.selectedSkin)) {
        drawText(p.priceLabelText, 250.0f, 430.0f, 0.0f, window);
        drawText(p.priceText, 400.0f, 430.0f, 0.0f, window);
        drawSprite(p.padlocks[1], 960.0f, 405.0f, 0.0f, window);
    }
    // Draws one page, cut short at the last skin. Positions count from the first head of the page:
    // with stripFirst at 8, head 10 lands at 355 + 175 * 2 = 705.
    for (int k = s.stripFirst; k < s.stripFirst + kHeadsPerPage && k < kSkinCount; ++k) {
        const float x = 355.0f + 175.0f * static_cast<float>(k - s.stripFirst);
        const SkinHead& head = p.skinHeads[static_cast<std::size_t>(k)];
        drawSprite(head.sprite, x, 800.0f, 0.0f, window);
        if (k == s.stripCursor) {
            drawSprite(p.selectHead, x, 800.0f, 0.0f, window);
        }
        if (!isOwned(game, k)) {
            drawSprite(p.lockedHeadFrame, x, 800.0f, 0.0f, window);
            drawSprite(p.padlocks[0], x, 800.0f, 0.0f, window);
        }
    }
}

// Only the selected skin's preview is animated. Name, price and tint are set again on each call,
// so a purchase or a new selection shows without any extra notification.
void updateSkinsTab(Game& game)
{
    Shop& s = game.shop;
    const auto selected = static_cast<std::size_t>(s.selectedSkin);
    FrameAnim& preview = s.skinPreviews[selected];
    updateSkinAnimShop(game, preview);
    setTextString(s.pictures.skinNameText, s.skinNames[selected]);
    setTextString(s.pictures.priceText, s.skinPrice[selected]);
    const sfColor tint =
        isOwned(game, s.selectedSkin) ? sfColor{255, 255, 255, 255} : sfColor{127, 127, 127, 255};
    // The tint belongs to each frame's sprite, so the whole animation is coloured, not just the
    // current frame. The second bound keeps the index inside the frame array.
    for (int i = 0; i < preview.frameCount && i < kMaxAnimFrames; ++i) {
        sfSprite_setColor(preview.frames[static_cast<std::size_t>(i)].get(), tint);
    }
}

} // namespace

// Text that is not a plain number yields the largest value, so canAfford refuses it. Eighteen
// digits always fit in 64 bits, which means stoll cannot throw here; signs and spaces are rejected
// too.
std::int64_t readPrice(const std::string& price)
{
    if (price.empty() || price.size() > 18 ||
        !std::all_of(price.begin(), price.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return INT64_MAX;
    }
    return std::stoll(price);
}

std::string unbuyablePrice(int gold)
{
    // Widened before the addition, since adding 1 to the largest int would overflow.
    return std::to_string(std::int64_t{gold} + 1);
}

// The comparison is strict: 51 gold passes for a price of 50, while 50 gold does not.
bool canAfford(int gold, const std::string& price)
{
    return std::int64_t{gold} > readPrice(price);
}

void initShopSkinNames(Game& game)
{
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        game.shop.skinNames[k] = kNames[k];
    }
}

void initShopPrices(Game& game)
{
    for (std::size_t k = 0; k < kPrices.size(); ++k) {
        game.shop.skinPrice[k] = kPrices[k];
    }
    // Must follow the loop, which has just stored the table entry for this skin. The price is
    // fixed from the gold held at this moment.
    game.shop.skinPrice[kUnbuyableSkin] = unbuyablePrice(game.gold);
}

void loadShopSkinHeads(Game& game)
{
    ShopPictures& p = game.shop.pictures;
    p.lockedHeadFrame = createSprite(game, "../Images/Shop/cadre_skin_locked.png", ORIGIN_CENTRE);
    p.selectHead = createSprite(game, "../Images/Shop/selectHead.png", ORIGIN_CENTRE);
    for (std::size_t k = 0; k < kHeads.size(); ++k) {
        p.skinHeads[k].sprite =
            createSprite(game, std::string("../Images/Shop/") + kHeads[k], ORIGIN_CENTRE);
    }
}

// Does nothing when the pad has no matching player. Otherwise the old animation is destroyed
// before the new skin is loaded into the same player, and loadedSkin records the result.
void equipSkin(Game& game, int pad, int skin)
{
    if (pad < 0 || pad >= game.nbPlayers || pad >= kMaxPlayers) {
        return;
    }
    destroyPlayerAnim(game, pad);
    loadPlayerSkin(game, pad, skin);
    game.gallery.loadedSkin[static_cast<std::size_t>(pad)] = skin;
}

void initShop(Game& game)
{
    Shop& s = game.shop;
    ShopPictures& p = s.pictures;
    destroyHud(game);
    s.buyFocused = 0;
    p.padlocks[0] = createSprite(game, "../Images/Shop/Cadenas1.png", ORIGIN_CENTRE);
    p.padlocks[1] = createSprite(game, "../Images/Shop/Cadenas2.png", ORIGIN_CENTRE);
    p.shopBackground = createSprite(game, "../Images/Shop/background.jpg", ORIGIN_TOP_LEFT);
    p.tabFrames[0] = createSprite(game, "../Images/Shop/cadre1.png", ORIGIN_TOP_LEFT);
    p.tabFrames[1] = createSprite(game, "../Images/Shop/cadre2.png", ORIGIN_TOP_LEFT);
    p.selectMarker = createSprite(game, "../Images/Shop/select.png", ORIGIN_CENTRE);
    sfSprite_setScale(p.selectMarker.get(), sfVector2f{0.5f, 0.5f});
    p.bumperPictures[0] = createSprite(game, "../Images/Shop/XboxOne_LB.png", ORIGIN_CENTRE);
    p.bumperPictures[1] = createSprite(game, "../Images/Shop/XboxOne_RB.png", ORIGIN_CENTRE);
    for (ShopArrow& arrow : p.shopArrows) {
        arrow.sprite = createSprite(game, "../Images/Shop/curseur.png", ORIGIN_CENTRE);
        sfSprite_setScale(arrow.sprite.get(), sfVector2f{0.5f, 0.5f});
        arrow.rotation = 0.0f;
    }
    s.previewAnchor = sfVector2f{835.0f, 165.0f};
    s.chestAnchor = sfVector2f{265.0f, 660.0f};
    // Ownership is copied to the heads before their sprites are loaded; loadShopSkinHeads assigns
    // only the sprite, so the flag survives.
    for (std::size_t k = 0; k < kSkinCount; ++k) {
        s.skinPreviews[k].x = 960.0f;
        s.skinPreviews[k].y = 405.0f;
        p.skinHeads[k].owned = s.skinOwned[k];
    }
    for (int i = 0; i < game.nbPlayers && i < kMaxPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.vx = 0.0f;
        player.vy = 0.0f;
        setAnimName(game, i, "IDLE");
    }
    const sfVector2f a = s.previewAnchor;
    const sfVector2f c = s.chestAnchor;
    // Rows are x, y and rotation, in the order of the arrow constants. The left preview arrow, for
    // example, sits at 835 - 35 = 800 and 165 + 265 = 430, turned by 180 degrees.
    const std::array<std::array<float, 3>, 4> arrows{{{a.x - 35.0f, a.y + 265.0f, 180.0f},
                                                      {a.x + 280.0f, a.y + 265.0f, 0.0f},
                                                      {c.x - 60.0f, c.y + 136.0f, 180.0f},
                                                      {c.x + 1450.0f, c.y + 136.0f, 0.0f}}};
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        p.shopArrows[k].x = arrows[k][0];
        p.shopArrows[k].y = arrows[k][1];
        p.shopArrows[k].rotation = arrows[k][2];
    }
    s.bumperPos = {sfVector2f{265.0f, 540.0f}, sfVector2f{1655.0f, 540.0f}};
    s.shopCursor = kPreviewLeft;
    s.shopTab = 0;
    s.selectedSkin = 0;
    p.chestAnim.frameCount = kChestFrames;
    p.chestAnim.playing = 0;

    p.buyButton = createSprite(game, "../Images/Shop/buySkin.png", ORIGIN_TOP_LEFT);
    loadShopChestAnim(game, p.chestAnim, "../Images/Shop/chest/");
    loadSkinAnimsShop(game, kSkinAnimPath);
    s.skinCount = kSkinCount;
    loadShopSkinHeads(game);

    s.stripFirst = 0;
    s.stripCursor = -1;
    closeSkinConfirm(s);
    p.confirmPopup = createSprite(game, "../Images/Shop/Confirmer.png", ORIGIN_TOP_LEFT);
    p.coinPicture =
        createSprite(game, "../Images/InGame/MiniGames/GoldRush/piece/1.png", ORIGIN_CENTRE);

    initShopSkinNames(game);
    p.skinNameText = createText(game, "", 50, "../Fonts/roboclone.ttf");
    setTextString(p.skinNameText, s.skinNames[0]);
    initShopPrices(game);
    p.priceText = createText(game, s.skinPrice[0], 50, "../Fonts/roboclone.ttf");
    p.priceLabelText = createText(game, "Prix : ", 50, "../Fonts/roboclone.ttf");
    initShopChests(game);

    // The gold text is shared with the rest of the game; destroyShop sets its size to 40 on the
    // way out.
    sfText_setCharacterSize(game.reward.goldText.get(), 80);
    s.selectedChest = 0;
    s.chestDrawDone = 0;
    s.chestOpenTime = 0.0f;

    // Has to come after initShopPrices, which would otherwise replace this zero price.
    if (game.achievements[ACH_VEXO].unlocked == 1) {
        setSkinOwned(game, kUnbuyableSkin);
        s.skinPrice[kUnbuyableSkin] = "0";
    }
    p.shopCoinSprite = createSprite(game, "../Images/Shop/Piece.png", ORIGIN_CENTRE);
}

void loopShop(Game& game)
{
    if (game.shop.shopTab == 1) {
        updateShopChests(game);
    } else {
        updateSkinsTab(game);
    }
    // Called on both tabs, so a chest that is being opened carries on when the player switches
    // tab.
    updateChestOpening(game);
}

void displayShop(Game& game)
{
    Shop& s = game.shop;
    sfRenderWindow* window = game.window.get();
    ShopPictures& p = s.pictures;
    drawSprite(p.shopBackground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(p.tabFrames[s.shopTab == 1 ? 1 : 0], 0.0f, 0.0f, 0.0f, window);
    if (s.shopTab == 1) {
        drawShopChests(game);
    } else {
        drawSkinsTab(game);
    }
    drawText(game.reward.goldText, 220.0f, 90.0f, 0.0f, window);
    drawSprite(p.coinPicture, 160.0f, 85.0f, 0.0f, window);
    // The popups are drawn last so that they lie over the tab and the gold.
    if (s.skinConfirmOpen == 1) {
        drawSprite(p.confirmPopup, 1186.0f, 241.0f, 0.0f, window);
    }
    if (s.chestConfirmOpen == 1) {
        drawSprite(p.confirmPopup, 1210.0f, 270.0f, 0.0f, window);
    }
}

void destroyShop(Game& game)
{
    Shop& s = game.shop;
    // What was paid for is given now rather than lost with the visit.
    if (s.chestOpening == 1) {
        grantChest(game);
    }
    releaseSkinAnims(game);
    // Assigning an empty set drops the sprites and texts held by the previous one.
    s.pictures = ShopPictures{};
    s.chestConfirmOpen = 0;
    closeSkinConfirm(s);
    sfText_setCharacterSize(game.reward.goldText.get(), 40);
    initHud(game);
}

// Moves the focus by one step. Within a branch the horizontal direction is tested first, so a
// diagonal step counts as left or right where that direction leads somewhere.
void shopStick(Game& game, int stepX, int stepY)
{
    Shop& s = game.shop;
    if (s.shopTab == 1) {
        shopChestStick(game, stepX);
        return;
    }
    const bool right = stepX == 1;
    const bool left = stepX == -1;
    const bool down = stepY == 1;
    const bool up = stepY == -1;
    if (!right && !left && !down && !up) {
        return;
    }
    if (s.buyFocused == 1) {
        if (right) {
            placeCursor(s, kPreviewRight);
        } else if (left) {
            placeCursor(s, kPreviewLeft);
        } else if (down) {
            focusHead(s, 0);
        }
    } else if (s.stripCursor >= 0) {
        const int k = s.stripCursor;
        if (right) {
            // The last head of a full page leads to the right arrow: with stripFirst at 0, head 7
            // goes to the arrow and head 6 to head 7. Pages turn only by pressing an arrow.
            if (k >= kSkinCount || k + 1 >= s.stripFirst + kHeadsPerPage) {
                placeCursor(s, kStripRight);
            } else {
                focusHead(s, k + 1);
            }
        } else if (left) {
            if (k > s.stripFirst) {
                focusHead(s, k - 1);
            } else {
                placeCursor(s, kStripLeft);
            }
        } else if (up) {
            focusBuy(s);
        }
    } else if (s.shopCursor == kPreviewLeft) {
        if (right) {
            focusBuy(s);
        } else if (down) {
            placeCursor(s, kStripLeft);
        }
    } else if (s.shopCursor == kPreviewRight) {
        if (right) {
            placeCursor(s, kStripLeft);
        } else if (left) {
            focusBuy(s);
        } else if (down) {
            placeCursor(s, kStripRight);
        }
    } else if (s.shopCursor == kStripLeft) {
        if (right) {
            focusHead(s, s.stripFirst);
        } else if (left) {
            placeCursor(s, kPreviewRight);
        } else if (up) {
            focusBuy(s);
        }
    } else if (s.shopCursor == kStripRight) {
        if (left) {
            // Enters the strip at the last head of the page. With 13 skins, the first page gives 0
            // + 7 = 7 and the second, holding five heads, gives 8 + 4 = 12.
            focusHead(s, kSkinCount - s.stripFirst > kHeadsPerPage ? s.stripFirst + 7
                                                                   : s.stripFirst + 4);
        } else if (up) {
            focusBuy(s);
        }
    }
}

void shopButton(Game& game, int pad, PadButton button)
{
    Shop& s = game.shop;
    if (button == PadButton::RB && s.shopTab == 0) {
        s.shopTab = 1;
    } else if (button == PadButton::LB && s.shopTab == 1) {
        s.shopTab = 0;
        // drawSkinsTab passes no scale when drawing these sprites, so they are put back to full
        // size on returning to its tab.
        for (SkinHead& head : s.pictures.skinHeads) {
            sfSprite_setScale(head.sprite.get(), sfVector2f{1.0f, 1.0f});
        }
        sfSprite_setScale(s.pictures.lockedHeadFrame.get(), sfVector2f{1.0f, 1.0f});
    }
    // Each press undoes one thing: an open skin confirmation first, then a chest confirmation, and
    // only with neither open does it leave the shop.
    if (button == PadButton::B) {
        if (s.skinConfirmOpen == 1) {
            closeSkinConfirm(s);
        } else if (s.chestConfirmOpen == 1) {
            s.chestConfirmOpen = 0;
        } else {
            leaveShop(game);
        }
        return;
    }
    if (button == PadButton::A) {
        if (s.shopTab == 0) {
            pressSkinsTab(game, pad);
        } else {
            shopChestButtonA(game);
        }
    }
}

void eventsShop(Game& game, const PadEvent& event)
{
    // An event that carries a button is handled as a press alone, and its stick steps are ignored.
    if (event.button != PadButton::None) {
        shopButton(game, static_cast<int>(event.pad), event.button);
    } else {
        shopStick(game, event.stepX, event.stepY);
    }
}

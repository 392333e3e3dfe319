/*
 * Runs the chest tab, from choosing and paying for a chest to handing over its skins. A purchase
 * in buyChest only sets flags; on the following updates updateShopChests plays the opening and
 * draws the skins once, while updateChestOpening counts the time and ends in grantChest. Drawn
 * skins stay in chestDraw, apart from skinOwned, until that grant writes them and saves. Drawing
 * also moves state here: once the chest shows its last frame, each drawShopChests call pushes the
 * won pictures one step further, so it belongs once in a displayed frame.
 */
#include "frontend/shop.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/spread.h"
#include "engine/texts.h"

#include <cmath>

namespace {

constexpr int kUnbuyableSkin = 6;
constexpr float kWonTargetY = 270.0f;
constexpr float kWonSpeed = 100.0f; // px/s
constexpr float kWonSpin = 150.0f;  // degrees/s
constexpr float kPulseStep = 0.01f; // per displayed frame
constexpr float kBobSpeed = 20.0f;  // px/s

constexpr std::array<const char*, kChestCount> kChestPictures{"../Images/Shop/Coffre_expo1.png",
                                                              "../Images/Shop/Double_coffre.png",
                                                              "../Images/Shop/Triple_coffre.png"};
constexpr std::array<const char*, kChestCount> kChestPrices{"50", "100", "150"};

// An index outside the skin table counts as not owned, so a slot without a skin can be passed in.
bool isOwned(const Game& game, int skin)
{
    return skin >= 0 && skin < kSkinCount &&
           game.shop.skinOwned[static_cast<std::size_t>(skin)] == 1;
}

// The coin stands for a refunded skin and also for a slot that holds no draw; testing for a
// negative draw first keeps it from being used as an index into skinHeads.
const Sprite& wonPicture(Game& game, int slot)
{
    Shop& s = game.shop;
    const auto i = static_cast<std::size_t>(slot);
    if (s.wonSkinWasOwned[i] == 1 || s.chestDraw[i] < 0) {
        return s.pictures.shopCoinSprite;
    }
    return s.pictures.skinHeads[static_cast<std::size_t>(s.chestDraw[i])].sprite;
}

// Draws the picture where the last call left it, then moves it for the next one. The vertical
// travel from a chest at 540 to 270 takes 2.7 seconds at 100 px/s. Sideways, a picture stops on
// the first step that reaches or passes its target, and only then is its rotation set upright.
void flyOut(Game& game, int slot, int pictures)
{
    Shop& s = game.shop;
    const auto i = static_cast<std::size_t>(slot);
    const float targetX = spreadPosition(960.0f, 300.0f, slot, pictures);
    sfVector2f& at = s.wonSkinPos[i];
    float& rotation = s.wonSkinRotation[i];
    const Sprite& picture = wonPicture(game, slot);
    drawSprite(picture, at.x, at.y, rotation, game.window.get());
    sfSprite_setScale(picture.get(), s.wonSkinScale[i]);

    const float step = kWonSpeed * game.dt;
    // A picture whose target is exactly 960 enters neither branch: it rises straight up and its
    // rotation is left alone.
    if (targetX < 960.0f) {
        if (at.x > targetX) {
            at.x -= step;
            rotation += kWonSpin * game.dt;
        } else {
            rotation = 0.0f;
        }
    } else if (targetX > 960.0f) {
        if (at.x < targetX) {
            at.x += step;
            rotation += kWonSpin * game.dt;
        } else {
            rotation = 0.0f;
        }
    }
    if (at.y > kWonTargetY) {
        // The clamp keeps the picture from stepping over 270 and then swinging around it on every
        // frame.
        at.y = std::fmax(kWonTargetY, at.y - step);
    } else if (at.y < kWonTargetY) {
        at.y = std::fmin(kWonTargetY, at.y + step);
    }

    // Only the x scale changes, so the picture narrows and widens like a turning coin. Going from
    // 1 to 0 takes about 100 calls, then the direction flips.
    float& pulse = s.wonSkinScale[i].x;
    pulse += s.wonSkinScaleDir[i] == 1 ? kPulseStep : -kPulseStep;
    if (pulse >= 1.0f) {
        s.wonSkinScaleDir[i] = 0;
    } else if (pulse <= 0.0f) {
        s.wonSkinScaleDir[i] = 1;
    }
}

// Back to idle: the flying pictures wait where the chest is now, and the
// next opening's leave from there however far the chest has bobbed since.
// Their turn and their pulse carry on from where this opening left them.
void resetWonSlots(Shop& s)
{
    for (std::size_t i = 0; i < kChestCount; ++i) {
        s.chestDraw[i] = kNoSkin;
        s.wonSkinWasOwned[i] = 0;
        s.wonSkinPos[i] = sfVector2f{s.pictures.chestAnim.x, s.pictures.chestAnim.y};
    }
}

} // namespace

void loadShopChestAnim(Game& game, FrameAnim& anim, const std::string& folder)
{
    // The caller sets frameCount to the number of files it wants. It is brought into
    // 0..kMaxAnimFrames before it bounds the loop and is stored back, since other methods use it
    // to find the last frame.
    const int count = anim.frameCount < 0
                          ? 0
                          : (anim.frameCount > kMaxAnimFrames ? kMaxAnimFrames : anim.frameCount);
    for (int i = 0; i < count; ++i) {
        Sprite& frame = anim.frames[static_cast<std::size_t>(i)];
        // File names count from 1 and frames from 0, so frame 0 comes from "1.png".
        frame = createSprite(game, folder + std::to_string(i + 1) + ".png", ORIGIN_CENTRE);
        sfSprite_setScale(frame.get(), sfVector2f{0.5f, 0.5f});
    }
    anim.frameCount = count;
    anim.frame = 0;
    anim.timer = 0.0f;
    anim.x = 960.0f;
    anim.y = 540.0f;
    anim.bobState = 3;
}

void initShopChests(Game& game)
{
    Shop& s = game.shop;
    for (std::size_t k = 0; k < kChestCount; ++k) {
        s.pictures.chestPictures[k] = createSprite(game, kChestPictures[k], ORIGIN_CENTRE);
        s.chestPrice[k] = kChestPrices[k];
    }
    s.pictures.chestPriceText = createText(game, "50", 50, "../Fonts/roboclone.ttf");
    // Copies the chest's current position into the slots, so loadShopChestAnim must have run
    // before for them to start at 960, 540.
    resetWonSlots(s);
    s.wonSkinRotation.fill(0.0f);
    s.wonSkinScale.fill(sfVector2f{1.0f, 1.0f});
    s.wonSkinScaleDir.fill(0);
}

// Plays once, in one second whatever the number of frames: with 20 frames, a timer of 0.5 gives
// frame 10. The call after the last frame is reached clears `playing` but leaves `frame` there,
// which drawShopChests relies on to show the won pictures.
void updateShopChestAnim(Game& game, FrameAnim& anim)
{
    if (anim.frame == anim.frameCount - 1) {
        anim.timer = 0.0f;
        anim.playing = 0;
        return;
    }
    anim.timer += game.dt;
    anim.frame = static_cast<int>(static_cast<float>(anim.frameCount) * anim.timer);
    if (anim.frame > anim.frameCount - 1) {
        anim.frame = anim.frameCount - 1; // a long frame lands on the last picture
    }
}

int drawChestSkin(Game& game)
{
    // Starting from the excluded skin makes the loop draw at least once, and it repeats until
    // another skin comes up.
    int skin = kUnbuyableSkin;
    while (skin == kUnbuyableSkin) {
        skin = gameRandom(game) % kSkinCount;
    }
    return skin;
}

// Takes the gold without checking it; shopChestButtonA makes that check before calling. Clearing
// chestDrawDone is what lets the next update draw the skins, and frame and timer go back to zero
// so that the opening plays from its start.
void buyChest(Game& game)
{
    Shop& s = game.shop;
    const auto chest = static_cast<std::size_t>(s.selectedChest);
    addGold(game, -static_cast<int>(readPrice(s.chestPrice[chest])));
    s.openedChest = s.selectedChest;
    s.chestOpening = 1;
    s.chestDrawDone = 0;
    s.chestOpenTime = 0.0f;
    s.chestConfirmOpen = 0;
    s.pictures.chestAnim.playing = 1;
    s.pictures.chestAnim.frame = 0;
    s.pictures.chestAnim.timer = 0.0f;
}

void drawChestSkins(Game& game)
{
    Shop& s = game.shop;
    // The chest's index sets the number of draws: chest 0 gives one skin and chest 2 gives three.
    for (int i = 0; i <= s.openedChest && i < kChestCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        s.chestDraw[slot] = drawChestSkin(game);
        // Ownership is not changed in this loop, so each slot is compared with what the players
        // owned before the opening.
        if (isOwned(game, s.chestDraw[slot])) {
            s.wonSkinWasOwned[slot] = 1;
            addGold(game, kChestRefund);
        }
    }
    s.chestDrawDone = 1;
}

void grantChest(Game& game)
{
    Shop& s = game.shop;
    // A chest bought and left at once (LB in the same frame) was never drawn
    // on its tab: it is drawn now rather than paid for nothing.
    if (s.chestDrawDone == 0) {
        drawChestSkins(game);
    }
    for (int i = 0; i <= s.openedChest && i < kChestCount; ++i) {
        const int skin = s.chestDraw[static_cast<std::size_t>(i)];
        if (skin >= 0 && skin < kSkinCount) {
            s.skinOwned[static_cast<std::size_t>(skin)] = 1;
            // The head picture keeps its own copy of the ownership flag, so both are set together.
            s.pictures.skinHeads[static_cast<std::size_t>(skin)].owned = 1;
        }
    }
    s.chestOpening = 0;
    // Must come after the loop above, because it wipes chestDraw. It also clears wonSkinWasOwned,
    // which drawChestSkins sets but never clears.
    resetWonSlots(s);
    s.chestDrawDone = 0;
    s.chestOpenTime = 0.0f;
    s.pictures.chestAnim.frame = 0;
    s.pictures.chestAnim.playing = 0;
    for (std::size_t k = 0; k < kSkinCount; ++k) {
        if (s.skinOwned[k] == 1) {
            s.skinPrice[k] = "0";
        }
    }
    // Saving comes last, once ownership and prices are up to date.
    writeSavings(game);
}

void updateShopChests(Game& game)
{
    Shop& s = game.shop;
    FrameAnim& anim = s.pictures.chestAnim;
    if (anim.playing == 1) {
        updateShopChestAnim(game, anim);
    }
    // State 3 moves the chest down and state 2 up, turning just past 570 and 510. At 20 px/s a
    // full sweep of 60 px takes three seconds.
    if (anim.bobState == 3) {
        anim.y += kBobSpeed * game.dt;
        if (anim.y > 570.0f) {
            anim.bobState = 2;
        }
    } else if (anim.bobState == 2) {
        anim.y -= kBobSpeed * game.dt;
        if (anim.y < 510.0f) {
            anim.bobState = 3;
        }
    }
    setTextString(s.pictures.chestPriceText,
                  s.chestPrice[static_cast<std::size_t>(s.selectedChest)]);
    if (s.chestOpening == 1 && s.chestDrawDone == 0) {
        drawChestSkins(game);
    }
}

// grantChest clears chestOpening, so this does nothing more until the next purchase.
void updateChestOpening(Game& game)
{
    Shop& s = game.shop;
    if (s.chestOpening != 1) {
        return;
    }
    s.chestOpenTime += game.dt;
    if (s.chestOpenTime >= kChestOpeningSeconds) {
        grantChest(game);
    }
}

void drawShopChests(Game& game)
{
    Shop& s = game.shop;
    ShopPictures& p = s.pictures;
    sfRenderWindow* window = game.window.get();
    drawText(p.priceLabelText, 250.0f, 430.0f, 0.0f, window);
    drawText(p.chestPriceText, 400.0f, 430.0f, 0.0f, window);
    if (const Sprite* frame = currentFrame(p.chestAnim)) {
        drawSprite(*frame, p.chestAnim.x, p.chestAnim.y, 0.0f, window);
    }
    // The three chests stand at x 665, 965 and 1265; the selection mark below uses the same
    // formula, so the two must change together.
    for (std::size_t k = 0; k < kChestCount; ++k) {
        drawSprite(p.chestPictures[k], 665.0f + 300.0f * static_cast<float>(k), 800.0f, 0.0f,
                   window);
    }
    drawSprite(p.selectHead, 665.0f + 300.0f * static_cast<float>(s.selectedChest), 800.0f, 0.0f,
               window);
    // The pictures wait for the chest's last frame, and as flyOut is what moves them, their flight
    // starts there too.
    if (s.chestOpening == 1 && p.chestAnim.frame == p.chestAnim.frameCount - 1) {
        const int pictures = s.openedChest + 1;
        for (int v = 0; v < pictures; ++v) {
            flyOut(game, v, pictures);
        }
    }
}

void shopChestStick(Game& game, int stepX)
{
    Shop& s = game.shop;
    // The choice is frozen during an opening. Otherwise it stops at either end without wrapping
    // round.
    if (s.chestOpening == 1) {
        return;
    }
    if (stepX == 1 && s.selectedChest < kChestCount - 1) {
        s.selectedChest += 1;
    } else if (stepX == -1 && s.selectedChest > 0) {
        s.selectedChest -= 1;
    }
}

// Buying takes two presses: the first opens the confirmation, the second pays if no opening is
// running and the gold suffices. When the second press buys nothing, the confirmation stays open.
void shopChestButtonA(Game& game)
{
    Shop& s = game.shop;
    if (s.chestConfirmOpen == 0) {
        s.chestConfirmOpen = 1;
        return;
    }
    if (s.chestOpening == 0 &&
        canAfford(game.gold, s.chestPrice[static_cast<std::size_t>(s.selectedChest)])) {
        buyChest(game);
    }
}

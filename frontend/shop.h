#pragma once
// The shop: the players' shared gold buys skins one at a time, and chests
// of one to three random skins.

#include "engine/handles.h"
#include "frontend/skin_previews.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <cstdint>
#include <string>

struct Game;

inline constexpr int kChestCount = 3;
inline constexpr int kChestFrames = 10;
inline constexpr int kChestRefund = 15;
inline constexpr float kChestOpeningSeconds = 10.0f;
inline constexpr float kConfirmDelay = 0.2f;
inline constexpr int kNoSkin = -1;

struct ShopArrow {
    Sprite sprite;
    float x = 0.0f;
    float y = 0.0f;
    float unused = 0.0f;
    float rotation = 0.0f;
};

struct SkinHead {
    Sprite sprite;
    int owned = 0;
};

// What one visit loads.
struct ShopPictures {
    Text skinNameText;
    std::array<ShopArrow, 4> shopArrows;
    std::array<SkinHead, kSkinCount> skinHeads;
    Text priceLabelText;
    Text priceText;
    Sprite lockedHeadFrame;
    Sprite selectHead;
    std::array<Sprite, 2> padlocks;
    Sprite buyButton;
    Sprite confirmPopup;
    Sprite coinPicture;
    Sprite shopBackground;
    std::array<Sprite, 2> tabFrames;
    Sprite selectMarker;
    std::array<Sprite, 2> bumperPictures;
    FrameAnim chestAnim;
    std::array<Sprite, kChestCount> chestPictures;
    Text chestPriceText;
    Sprite shopCoinSprite;
};

struct Shop {
    ShopPictures pictures;
    int shopTab = 0; // 0 skins, 1 chests
    std::array<std::string, kSkinCount> skinNames;
    int selectedSkin = 0;
    sfVector2f previewAnchor{};
    std::array<FrameAnim, kSkinCount> skinPreviews;
    int stripFirst = 0;
    int stripCursor = -1; // -1 none, 13 the place after the last skin
    int skinCount = kSkinCount;
    std::array<int, kSkinCount> skinOwned{}; // saved
    std::array<std::string, kSkinCount> skinPrice;
    sfVector2f chestAnchor{};
    int buyFocused = 0;
    int skinConfirmOpen = 0;
    int confirmSkin = kNoSkin; // the skin the open confirmation is for
    float confirmTime = 0.0f;
    int shopCursor = 0; // 0, 1 preview arrows, 2, 3 strip arrows, -1 none
    std::array<sfVector2f, 2> bumperPos{};

    // Chests.
    std::array<std::string, kChestCount> chestPrice{"50", "100", "150"};
    int chestConfirmOpen = 0;
    int chestOpening = 0;
    std::array<int, kChestCount> chestDraw{kNoSkin, kNoSkin, kNoSkin};
    std::array<sfVector2f, kChestCount> wonSkinPos{};
    std::array<sfVector2f, kChestCount> wonSkinScale{};
    std::array<int, kChestCount> wonSkinScaleDir{};
    std::array<float, kChestCount> wonSkinRotation{};
    std::array<int, kChestCount> wonSkinWasOwned{}; // paid back: a coin flies out
    int selectedChest = 0;
    int openedChest = 0; // the chest of the running opening
    float chestOpenTime = 0.0f;
};

void runShop(Game& game);
void initShop(Game& game);
void loopShop(Game& game);
void destroyShop(Game& game);
void eventsShop(Game& game);
void initShopPrices(Game& game);
void loadShopSkinHeads(Game& game);
void initShopSkinNames(Game& game);

// A price text as a number; an unreadable one is never affordable.
std::int64_t readPrice(const std::string& price);
// The price of the one skin that is never for sale: one above the gold.
std::string unbuyablePrice(int gold);
// Whether `gold` buys something at that price (strictly more is needed).
bool canAfford(int gold, const std::string& price);

// One stick move or button press from controller `pad`.
void shopStick(Game& game, unsigned axis, float position);
void shopButton(Game& game, int pad, unsigned button);
// Gives skin s to the player of controller `pad`, if he is in play.
void equipSkin(Game& game, int pad, int skin);

// Chests.
void initShopChests(Game& game);
void loadShopChestAnim(Game& game, FrameAnim& anim, const std::string& folder);
void updateShopChestAnim(Game& game, FrameAnim& anim);
// Pays the selected chest and draws its skins at once (refunds included).
void buyChest(Game& game);
// A random skin a chest may hold (never skin 6).
int drawChestSkin(Game& game);
// Makes the drawn skins owned and saves: at ten seconds, or on leaving.
void grantChest(Game& game);
// The per-frame rules of the chest tab (animation, bobbing, price text).
void updateShopChests(Game& game);
// The opening's clock and grant, on both tabs.
void updateChestOpening(Game& game);
void drawShopChests(Game& game);
void shopChestStick(Game& game, unsigned axis, float position);
void shopChestButtonA(Game& game);

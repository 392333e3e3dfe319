#pragma once
// The shop's member group, with the skin previews the gallery shares and
// the frame animation record of the previews and the chest.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <string>

inline constexpr int kSkinCount = 13;
inline constexpr int kMaxAnimFrames = 20;

// A sprite animation of up to twenty frames, one cycle per second.
struct FrameAnim {
    int frame = 0; // not wrapped: users take it modulo frameCount
    float timer = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    int frameCount = 0;
    int playing = 0;  // the chest's one-shot opening
    int bobState = 0; // the chest's bobbing: 3 down, 2 up
    std::array<Sprite, kMaxAnimFrames> frames;
};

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
    int openedChest = 0;   // the chest of the running opening
    int chestDrawDone = 0; // the running opening's skins are drawn
    float chestOpenTime = 0.0f;
};

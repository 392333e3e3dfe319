#pragma once
// The shop: the players' shared gold buys skins one at a time, and chests
// of one to three random skins.

#include "engine/groups/shop.h"
#include "engine/pad_event.h"
#include "frontend/skin_previews.h"

#include <cstdint>
#include <string>

struct Game;

void initShop(Game& game);
void loopShop(Game& game);
void displayShop(Game& game);
void destroyShop(Game& game);
void eventsShop(Game& game, const PadEvent& event);
void initShopPrices(Game& game);
void loadShopSkinHeads(Game& game);
void initShopSkinNames(Game& game);

// A price text as a number; an unreadable one is never affordable.
std::int64_t readPrice(const std::string& price);
// The price of the one skin that is never for sale: one above the gold.
std::string unbuyablePrice(int gold);
// Whether `gold` buys something at that price (strictly more is needed).
bool canAfford(int gold, const std::string& price);

// One stick step or button press from controller `pad`.
void shopStick(Game& game, int stepX, int stepY);
void shopButton(Game& game, int pad, PadButton button);
// Gives skin s to the player of controller `pad`, if he is in play.
void equipSkin(Game& game, int pad, int skin);

// Chests.
void initShopChests(Game& game);
void loadShopChestAnim(Game& game, FrameAnim& anim, const std::string& folder);
void updateShopChestAnim(Game& game, FrameAnim& anim);
// Pays the selected chest and starts its opening.
void buyChest(Game& game);
// The opening's draw, once: its skins, and 15 gold back for each one owned.
void drawChestSkins(Game& game);
// A random skin a chest may hold (never skin 6).
int drawChestSkin(Game& game);
// Makes the drawn skins owned and saves: at ten seconds, or on leaving.
void grantChest(Game& game);
// The per-frame rules of the chest tab (animation, bobbing, price text, the
// opening's draw).
void updateShopChests(Game& game);
// The opening's clock and grant, on both tabs.
void updateChestOpening(Game& game);
void drawShopChests(Game& game);
void shopChestStick(Game& game, int stepX);
void shopChestButtonA(Game& game);

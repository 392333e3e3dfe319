#pragma once
// Items of the collect group laid on free ground (GoldRush's coins, the
// story's cells and keys) and the coins a knocked player drops.

struct Game;

// Places item `item` on free ground and starts its pop-in; nothing above 99.
void spawnItemGoldRush(Game& game, int item);
// The same spawn for items that rest `clearance` px above the ground (a coin
// 15): the spot is free at that depth and solid one pixel deeper.
void spawnItemOnGround(Game& game, int item, float clearance);
// 1 when an item of lower index lies within 20 px in both x and y.
int isItemOverlappingGoldRush(Game& game, int item);
// Every player being knocked back loses what he carries, strewn round him.
void dropItemsGoldRush(Game& game);

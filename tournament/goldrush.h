#pragma once
// GoldRush and the collect family of modes: carried pickups and a drop point.

#include "engine/groups/collect.h"
#include "engine/tables.h"

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

struct Game;

// The mode's entry in the mini-game table.
const PlayMode& goldRushMode();

void initGoldRush(Game& game);
void loopGoldRush(Game& game);
void destroyGoldRush(Game& game);

void loadPopFramesGoldRush(Game& game);
void destroyPopFramesGoldRush(Game& game);

// Places the chest on the first ground below (960, 700), walking right.
void placeDropPointGoldRush(Game& game);
// Places item `item` on free ground and starts its pop-in; nothing above 99.
void spawnItemGoldRush(Game& game, int item);
// The same spawn for items that rest `clearance` px above the ground (a coin
// 15): the spot is free at that depth and solid one pixel deeper.
void spawnItemOnGround(Game& game, int item, float clearance);
// From `start` down to the first point whose `probe` px below is solid,
// walking right column by column; false (and `start`) when no column has one.
bool placeOnGround(Game& game, sfVector2f& point, sfVector2f start, float probe);
// 1 when an item of lower index lies within 20 px in both x and y.
int isItemOverlappingGoldRush(Game& game, int item);
void collectItemsGoldRush(Game& game);
void dropItemsGoldRush(Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesGoldRush(Game& game);
// The end tests: true when the round is over, with the winner or -1.
bool roundOverGoldRush(const Game& game, int& winner);
// HUD timer and scores, before the scene is drawn.
void showScoresGoldRush(Game& game);
float timeLeftGoldRush(const Game& game);
// The overlay drawScene draws in mini-game 1, under the players.
void drawItemsGoldRush(Game& game);

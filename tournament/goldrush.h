#pragma once
// GoldRush: coins appear on the map, the players carry them to the chest;
// the most coins delivered when the time runs out wins. A member of the
// collect family (gameplay/collect.h, gameplay/coins.h).

#include "engine/tables.h"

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
void collectItemsGoldRush(Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesGoldRush(Game& game);
// The end tests: true when the round is over, with the winner or -1.
bool roundOverGoldRush(const Game& game, int& winner);
// HUD timer and scores, before the scene is drawn.
void showScoresGoldRush(Game& game);
float timeLeftGoldRush(const Game& game);
// The overlay drawScene draws in mini-game 1, under the players.
void drawItemsGoldRush(Game& game);

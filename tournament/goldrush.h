#pragma once
// GoldRush and the collect family of modes: carried pickups and a drop point.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>

struct Game;

inline constexpr int kMaxPickups = 100;
inline constexpr int kCarryLimit = 5;
inline constexpr int kCollectPlayers = 4;

// One carryable item: coin, cell, key, chicken or chicken bomb.
struct Pickup {
    float x = 0.0f; // centre, world pixels
    float y = 0.0f;
    int collected = 0; // coins: from the pick-up until the take animation has played
    int popping = 0;   // the pop-in after a spawn is playing
    float animTimer = 0.0f;
    int frame = 0;
    int carried = 0; // no longer free
    int walkRight = 0;
    unsigned char carrier = 0;
};

struct Collect {
    std::array<Pickup, kMaxPickups> pickups{};
    int pickupCount = 0;
    sfVector2f dropPoint{};                       // the chest
    std::array<int, kCollectPlayers> delivered{}; // the round's score
    std::array<int, kCollectPlayers> carried{};   // 0 to kCarryLimit
    float roundTimer = 0.0f;                      // seconds left
    float spawnTimer = 0.0f;                      // seconds to the next coin
    int dropAnimOn = 0;
    float dropAnimTimer = 0.0f;
    int dropFrameCount = 0;
    int pickupFrameCount = 0;
    int popFrameCount = 0;
    std::array<Sprite, 8> coinFrames; // the take animation
    std::array<Sprite, 8> idleFrames; // a free coin
    std::array<Sprite, 6> chestFrames;
    std::array<Sprite, 6> stackFrames; // picture k for k coins carried
    std::array<Sprite, 5> popFrames;
    Text collectText;
};

void runGoldRush(Game& game);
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
void updateRulesGoldRush(Game& game);
// The end tests: true when the round is over, with the winner or -1.
bool roundOverGoldRush(const Game& game, int& winner);
// The overlay drawScene draws in mini-game 1, under the players.
void drawItemsGoldRush(Game& game);

#pragma once
// What the story's collect levels (cells, keys) share: the pick-up and
// delivery boxes, the count delivered, and a taken item leaving its slot.

#include "engine/handles.h"

struct Game;

// Strict half-widths: a player takes an item whose centre is within takeX,
// takeY of his; he delivers within dropX across and from dropAbove above the
// drop point to dropBelow below it.
struct CollectBoxes {
    float takeX = 0.0f;
    float takeY = 0.0f;
    float dropX = 0.0f;
    float dropAbove = 0.0f;
    float dropBelow = 0.0f;
};

// Every free item in index order goes to the first player in play inside
// its box who carries fewer than the limit; then every player inside the
// drop box delivers what he carries. Nobody's knock-out is looked at.
void collectItemsInBoxes(Game& game, const CollectBoxes& boxes, const Sound& takeSound,
                         const Sound& dropSound);
// The sum of the items the players in play have delivered.
int deliveredTotal(const Game& game);
// The last item fills the slot of item `k`.
void removePickup(Game& game, int k);

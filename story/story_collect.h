#pragma once
// What the story's collect levels (cells, keys) share: the pick-up and
// delivery boxes, the count delivered, and a taken item leaving its slot.

#include "engine/groups/collect.h"
#include "engine/handles.h"
#include "engine/shared.h"

#include <array>
#include <string>

struct Game;

// How an item's three looks play: frame = scale x time / seconds; the pop-in
// and the take end once the frame reaches their end.
struct ItemTimings {
    float popScale = 0.0f;
    float popSeconds = 0.0f;
    int popEnd = 0;
    float takeScale = 0.0f;
    float takeSeconds = 0.0f;
    int takeEnd = 0;
    float idleScale = 0.0f;
    float idleSeconds = 0.0f;
};

// Strict half-widths: a player takes an item whose centre is within takeX,
// takeY of his; he delivers within dropX across and from dropAbove above the
// drop point to dropBelow below it.
struct CollectBoxes {
    float takeX = 0.0f;
    float takeY = 0.0f;
    float dropX = 0.0f;
    float dropAbove = 0.0f;
    float dropBelow = 0.0f;
    bool livingDeliver = false; // a put-out player keeps what he carries
};

// Every free item in index order goes to the first player in play inside
// its box who carries fewer than the limit; then every player inside the
// drop box delivers what he carries. Knocked-out players take items too, and
// deliver unless the boxes say only the living do.
void collectItemsInBoxes(Game& game, const CollectBoxes& boxes, const Sound& takeSound,
                         const Sound& dropSound);
// The sum of the items the players in play have delivered.
int deliveredTotal(const Game& game);
// The last item fills the slot of item `k`.
void removePickup(Game& game, int k);
// Pop-in, idle and take frames of every item; a taken item leaves its slot
// once its take has played.
void animateCollectItems(Game& game, const ItemTimings& timings);

// Over the head of every living player in play, the stack picture of what he
// carries (picture k for k items).
void drawCarriedStacks(Game& game, const std::array<Sprite, kCarryLimit + 1>& stacks);

// Frames folder + "1.png" to folder + "N.png", centred.
template <std::size_t N>
void loadNumberedFrames(Game& game, std::array<Sprite, N>& frames, const std::string& folder)
{
    for (std::size_t k = 0; k < N; ++k) {
        frames[k] = createSprite(game, folder + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
    }
}

template <std::size_t N> void releaseFrames(std::array<Sprite, N>& frames)
{
    for (Sprite& s : frames) {
        s.reset();
    }
}

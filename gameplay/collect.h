#pragma once
// What every mode of the collect family shares (GoldRush and the story's
// cell and key levels): the pick-up and delivery boxes, the carried stacks,
// and the clean-up of the scores on the HUD.

#include "engine/handles.h"

#include <array>
#include <span>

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
    bool livingDeliver = false; // a put-out player keeps what he carries
};

// Every free item in index order goes to the first player in play inside
// its box who carries fewer than the limit; then every player inside the
// drop box delivers what he carries. Knocked-out players take items too, and
// deliver unless the boxes say only the living do.
void collectItemsInBoxes(Game& game, const CollectBoxes& boxes, const Sound& takeSound,
                         const Sound& dropSound);

// Picture k (k items carried) 100 px above each player in play; with
// `skipKnockedOut`, not above a knocked-out one.
void drawCarriedStacks(Game& game, std::span<const Sprite> stackFrames, bool skipKnockedOut);

// The end of a collect round: nothing delivered or carried, the HUD's scores
// at 0 and its frames and centre panel off.
void clearCollectScores(Game& game);

template <std::size_t N> void releaseFrames(std::array<Sprite, N>& frames)
{
    for (Sprite& s : frames) {
        s.reset();
    }
}

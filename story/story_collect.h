#pragma once
// What the story's collect levels (cells, keys) share beside the collect
// family's own (gameplay/collect.h): the count delivered, the items' looks, and
// a taken item leaving its slot.

#include "engine/handles.h"
#include "engine/pictures.h"
#include "gameplay/collect.h"

#include <array>
#include <span>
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

// The sum of the items the players in play have delivered.
int deliveredTotal(const Game& game);
// What the counter shows: the deliveries still wanted for `goal`, never below 0.
int deliveriesLeft(const Game& game, int goal);
// The last item fills the slot of item `k`.
void removePickup(Game& game, int k);
// Pop-in, idle and take frames of every item; a taken item leaves its slot
// once its take has played.
void animateCollectItems(Game& game, const ItemTimings& timings);
// Each item in its look of the moment: popping in (drawn `popLift` px up),
// being taken (50 px up) or at rest.
void drawCollectItems(Game& game, std::span<const Sprite> pop, float popLift,
                      std::span<const Sprite> take, std::span<const Sprite> idle);

// Frames folder + "1.png" to folder + "N.png", centred.
template <std::size_t N>
void loadNumberedFrames(Game& game, std::array<Sprite, N>& frames, const std::string& folder)
{
    for (std::size_t k = 0; k < N; ++k) {
        frames[k] = createSprite(game, folder + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
    }
}

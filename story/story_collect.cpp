/*
 * Counts deliveries and keeps a packed list of items, choosing each one's animation frame and
 * drawing it. An item is popping in, being taken or at rest, and its two flags are tested in that
 * order both when animating and when drawing, so the two must stay in step. The frames come from
 * timers that are read and reset here but advanced elsewhere.
 */
#include "story/story_collect.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"

int deliveredTotal(const Game& game)
{
    int total = 0;
    for (int i = 0; i < game.nbPlayers; ++i) {
        total += game.collect.delivered[at(i)];
    }
    return total;
}

int deliveriesLeft(const Game& game, int goal)
{
    // Capping the total first keeps the result at 0 or more: for a goal of 10, 4 delivered leaves
    // 6, and 12 delivered leaves 0.
    return goal - std::min(deliveredTotal(game), goal);
}

void removePickup(Game& game, int k)
{
    Collect& c = game.collect;
    if (k < 0 || k >= c.pickupCount) {
        return;
    }
    // Slots 0 to pickupCount - 1 stay filled without gaps, but the order changes: with 5 items,
    // removing 1 moves item 4 into slot 1. Removing the last one copies it onto itself before it
    // is cleared.
    c.pickups[at(k)] = c.pickups[at(c.pickupCount - 1)];
    c.pickups[at(c.pickupCount - 1)] = Pickup{};
    c.pickupCount -= 1;
}

void animateCollectItems(Game& game, const ItemTimings& t)
{
    Collect& c = game.collect;
    auto frameAt = [](float timer, float scale, float seconds) {
        // Truncated to a whole frame: scale 8, timer 0.25 and 0.5 seconds give frame 4.
        return static_cast<int>(scale * timer / seconds);
    };
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        if (it.popping == 1) {
            it.frame = frameAt(it.animTimer, t.popScale, t.popSeconds);
            if (it.frame >= t.popEnd) {
                it.popping = 0;
                // The idle look starts from its first frame instead of carrying on from the
                // pop-in's time.
                it.animTimer = 0.0f;
                it.frame = 0;
            }
        } else if (it.collected == 1) {
            it.frame = frameAt(it.animTimer, t.takeScale, t.takeSeconds);
            if (it.frame >= t.takeEnd) {
                // The last item fills the gap and is looked at next.
                removePickup(game, k);
                // Cancels the loop's increment, so the item moved into slot k is not skipped.
                --k;
            }
        } else {
            it.frame = frameAt(it.animTimer, t.idleScale, t.idleSeconds);
        }
    }
}

void drawCollectItems(Game& game, std::span<const Sprite> pop, float popLift,
                      std::span<const Sprite> take, std::span<const Sprite> idle)
{
    const Collect& c = game.collect;
    sfRenderWindow* window = game.window.get();
    auto frame = [](std::span<const Sprite> frames, int k) -> const Sprite& {
        // The wrap lets the idle frame number grow without end; it also means that no span may be
        // empty.
        return frames[static_cast<std::size_t>(k) % frames.size()];
    };
    for (int k = 0; k < c.pickupCount; ++k) {
        const Pickup& it = c.pickups[at(k)];
        if (it.popping == 1) {
            drawSprite(frame(pop, it.frame), it.x, it.y - popLift, 0.0f, window);
        } else if (it.collected == 1) {
            drawSprite(frame(take, it.frame), it.x, it.y - 50.0f, 0.0f, window);
        } else {
            drawSprite(frame(idle, it.frame), it.x, it.y, 0.0f, window);
        }
    }
}

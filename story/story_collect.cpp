#include "story/story_collect.h"

#include "engine/game.h"
#include "engine/shared.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

void collectItemsInBoxes(Game& game, const CollectBoxes& boxes, const Sound& takeSound,
                         const Sound& dropSound)
{
    Collect& c = game.collect;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        for (int i = 0; i < game.nbPlayers; ++i) {
            const Player& p = game.players[at(i)];
            if (std::fabs(p.x - it.x) < boxes.takeX && std::fabs(p.y - it.y) < boxes.takeY &&
                c.carried[at(i)] < kCarryLimit && it.carried == 0) {
                playSound(takeSound);
                it.collected = 1;
                it.carried = 1;
                it.animTimer = 0.0f;
                it.frame = 0;
                c.carried[at(i)] += 1;
            }
        }
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        if (boxes.livingDeliver && p.dead != 0) {
            continue;
        }
        const float dy = p.y - c.dropPoint.y;
        if (std::fabs(p.x - c.dropPoint.x) < boxes.dropX && dy > -boxes.dropAbove &&
            dy < boxes.dropBelow) {
            if (c.carried[at(i)] > 0) {
                c.dropAnimOn = 1;
                playSound(dropSound);
            }
            c.delivered[at(i)] += c.carried[at(i)];
            c.carried[at(i)] = 0;
        }
    }
}

void drawCarriedStacks(Game& game, const std::array<Sprite, kCarryLimit + 1>& stacks)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        if (p.dead == 0) {
            const int stack = std::clamp(game.collect.carried[at(i)], 0, kCarryLimit);
            drawSprite(stacks[at(stack)], p.x, p.y - 100.0f, 0.0f, game.window.get());
        }
    }
}

int deliveredTotal(const Game& game)
{
    int total = 0;
    for (int i = 0; i < game.nbPlayers; ++i) {
        total += game.collect.delivered[at(i)];
    }
    return total;
}

void removePickup(Game& game, int k)
{
    Collect& c = game.collect;
    if (k < 0 || k >= c.pickupCount) {
        return;
    }
    c.pickups[at(k)] = c.pickups[at(c.pickupCount - 1)];
    c.pickups[at(c.pickupCount - 1)] = Pickup{};
    c.pickupCount -= 1;
}

void animateCollectItems(Game& game, const ItemTimings& t)
{
    Collect& c = game.collect;
    auto frameAt = [](float timer, float scale, float seconds) {
        return static_cast<int>(scale * timer / seconds);
    };
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        if (it.popping == 1) {
            it.frame = frameAt(it.animTimer, t.popScale, t.popSeconds);
            if (it.frame >= t.popEnd) {
                it.popping = 0;
                it.animTimer = 0.0f;
                it.frame = 0;
            }
        } else if (it.collected == 1) {
            it.frame = frameAt(it.animTimer, t.takeScale, t.takeSeconds);
            if (it.frame >= t.takeEnd) {
                // The last item fills the gap and is looked at next.
                removePickup(game, k);
                --k;
            }
        } else {
            it.frame = frameAt(it.animTimer, t.idleScale, t.idleSeconds);
        }
    }
}

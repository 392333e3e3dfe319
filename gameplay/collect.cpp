/*
 * Moves items from the ground to the players and from the players to the drop point, keeping
 * counts per player, and draws and clears those counts. Taking runs before delivering, so an item
 * picked up inside the drop box is delivered in the same call.
 */
#include "gameplay/collect.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"

#include <algorithm>
#include <cmath>

void collectItemsInBoxes(Game& game, const CollectBoxes& boxes, const Sound& takeSound,
                         const Sound& dropSound)
{
    Collect& c = game.collect;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        for (int i = 0; i < game.nbPlayers; ++i) {
            const Player& p = game.players[at(i)];
            // No break is needed: once the item's carried is 1, the remaining players fail this
            // test.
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
        // Positive dy is below the point. With dropAbove 80, dropBelow 20 and the point at y 500,
        // a player delivers strictly between 420 and 520.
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

void drawCarriedStacks(Game& game, std::span<const Sprite> stackFrames, bool skipKnockedOut)
{
    const Collect& c = game.collect;
    sfRenderWindow* window = game.window.get();
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        if (skipKnockedOut && p.dead != 0) {
            continue;
        }
        // Picture 0 is drawn for empty hands too, so stackFrames needs kCarryLimit + 1 pictures.
        const int stack = std::clamp(c.carried[at(i)], 0, kCarryLimit);
        drawSprite(stackFrames[at(stack)], p.x, p.y - 100.0f, 0.0f, window);
    }
}

void clearCollectScores(Game& game)
{
    Collect& c = game.collect;
    for (int i = 0; i < game.nbPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
        setHudScoreText(game, i, 0.0f);
    }
    // Enough to retire the items, as the loops stop at pickupCount; the entries keep their old
    // content.
    c.pickupCount = 0;
    game.hud.showScoreFrames = 0;
    game.hud.showCentrePanel = 0;
}

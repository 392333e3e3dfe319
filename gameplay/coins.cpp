/*
 * Lays items on free ground as entries of the shared pickup table, and turns what a knocked player
 * carries into new entries. A spawn draws ground spots, tests each against the players and the
 * lower-indexed items, and keeps the last ground spot when none is clear. pickupCount marks the
 * end of the used part, so new items must come in at that index.
 */
#include "gameplay/coins.h"

#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "gameplay/ground_spot.h"

#include <cmath>
#include <cstdio>

namespace {

// A map without room must not hang the round: spawns give up after this many
// draws.
constexpr int kPlacementTries = 200;
constexpr sfVector2f kNoGroundSpot{960.0f, 540.0f};

// Anywhere above a player in his 140-px column is too close to him.
bool nearAPlayer(const Game& game, float x, float y)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        // Height only limits the spot from below: with a player at (500, 800), (560, 300) is
        // refused and (560, 900) passes, being lower than 870.
        if (x >= p.x - 70.0f && x <= p.x + 70.0f && y <= p.y + 70.0f) {
            return true;
        }
    }
    return false;
}

} // namespace

int isItemOverlappingGoldRush(Game& game, int item)
{
    if (item < 0 || item >= kMaxPickups) {
        return 0;
    }
    const Pickup& it = game.collect.pickups[at(item)];
    for (int j = 0; j < item; ++j) {
        const Pickup& other = game.collect.pickups[at(j)];
        if (std::fabs(other.x - it.x) <= 20.0f && std::fabs(other.y - it.y) <= 20.0f) {
            return 1;
        }
    }
    return 0;
}

void spawnItemGoldRush(Game& game, int item)
{
    spawnItemOnGround(game, item, 15.0f);
}

void spawnItemOnGround(Game& game, int item, float clearance)
{
    if (item < 0 || item >= kMaxPickups) {
        return;
    }
    Collect& c = game.collect;
    Pickup& it = c.pickups[at(item)];
    int tries = 0;
    bool grounded = false; // a spot on the ground was found, even a crowded one
    sfVector2f lastGround{};
    bool placed = false;
    float x = 0.0f;
    float y = 0.0f;
    while (dropToGround(game, clearance, x, y, tries, kPlacementTries)) {
        grounded = true;
        lastGround = sfVector2f{x, y};
        // Written before the test, because isItemOverlappingGoldRush reads the position from the
        // table.
        it.x = x;
        it.y = y;
        if (!nearAPlayer(game, x, y) && isItemOverlappingGoldRush(game, item) == 0) {
            placed = true;
            break;
        }
    }
    if (!placed) {
        const sfVector2f spot = grounded ? lastGround : kNoGroundSpot;
        it.x = spot.x;
        it.y = spot.y;
        std::printf("Pas de place libre pour l'objet %d apres %d essais, place en "
                    "(%.0f, %.0f)\n",
                    item, kPlacementTries, static_cast<double>(spot.x),
                    static_cast<double>(spot.y));
    }
    it.carried = 0;
    it.collected = 0;
    it.popping = 1;
    it.animTimer = 0.0f;
    // Respawning a listed item keeps the count; item 3 with a count of 3 raises it to 4.
    if (item >= c.pickupCount) {
        c.pickupCount += 1;
    }
}

void dropItemsGoldRush(Game& game)
{
    Collect& c = game.collect;
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        if (std::fabs(p.knockX) <= 0.1f) {
            continue;
        }
        for (int k = 0; k < c.carried[at(i)]; ++k) {
            if (c.pickupCount >= kMaxPickups) {
                break; // a full table loses the coin
            }
            Pickup& it = c.pickups[at(c.pickupCount)];
            // Offsets run from -100 to 99 across and from -50 to 49 in height, with no ground
            // test.
            it.x = p.x + static_cast<float>(gameRandom(game) % 200 - 100);
            it.y = p.y + static_cast<float>(gameRandom(game) % 100 - 50);
            it.collected = 0;
            it.popping = 0;
            it.carried = 0;
            it.animTimer = 0.0f;
            it.frame = 0;
            c.pickupCount += 1;
        }
        // Emptied even if the table was full, so the next frames of the same knock drop nothing
        // more.
        c.carried[at(i)] = 0;
    }
}

/*
 * Runs the cycle in which chickens walk, are caught, carried and delivered, on records kept in
 * game.collect. A catch links player and chicken through the player's carried count, the chicken's
 * flag and carrier, and carriedIndex; a delivery undoes the link by respawning that chicken.
 * Walking also places carried chickens over their carriers, and drawing reuses those positions.
 * The drop point must be set before a spawn whose rules use dropGap, since the distance is
 * measured from it.
 */
#include "gameplay/chickens.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "gameplay/ground_spot.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/GoldRush/";
constexpr std::size_t kDeliverySound = 2;
constexpr float kChickenFeet = 41.0f; // from a chicken's centre to the ground
constexpr float kSackGround = 44.0f;
// A map without room must not hang the round: the spawn gives up after this
// many draws.
constexpr int kPlacementTries = 200;

// A chicken comes back well away from every player (and, for some modes,
// from the drop point), whatever the heights.
bool clearOfOthers(const Game& game, float x, const ChickenRules& rules)
{
    // Only x counts, and a gap of 0 turns its test off. Both limits are inclusive: with playerGap
    // 77, a player at x 500 refuses a spot at 577 and lets 578 through.
    if (rules.dropGap > 0.0f && std::fabs(x - game.collect.dropPoint.x) <= rules.dropGap) {
        return false;
    }
    if (rules.playerGap <= 0.0f) {
        return true;
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (std::fabs(x - game.players[at(i)].x) <= rules.playerGap) {
            return false;
        }
    }
    return true;
}

} // namespace

void loadChickenPictures(Game& game, const std::string& walkFolder)
{
    Chickens& ch = game.collect.chickens;
    for (int k = 0; k < kChickenFrames; ++k) {
        ch.chickenFrames[at(k)] =
            createSprite(game, walkFolder + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
    }
    ch.carrySprite = createSprite(game, kFolder + "Poulet Take.png", ORIGIN_CENTRE);
    game.collect.pickupFrameCount = kChickenFrames;
    game.audio.modeSounds[kDeliverySound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Drop_poulet.ogg");
}

void loadChickens(Game& game)
{
    Chickens& ch = game.collect.chickens;
    loadChickenPictures(game, kFolder + "Poulet/");
    for (int k = 0; k < kSackFrames; ++k) {
        ch.sackFrames[at(k)] = createSprite(
            game, kFolder + "Sac A Poulet/" + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
    }
    game.collect.dropFrameCount = kSackFrames;
}

void releaseChickens(Game& game)
{
    Chickens& ch = game.collect.chickens;
    for (Sprite& s : ch.chickenFrames) {
        s.reset();
    }
    for (Sprite& s : ch.sackFrames) {
        s.reset();
    }
    ch.carrySprite.reset();
    game.audio.modeSounds[kDeliverySound].reset();
}

void placeSackChaseRush(Game& game)
{
    sfVector2f& sack = game.collect.dropPoint;
    if (!placeOnGround(game, sack, sfVector2f{960.0f, 700.0f}, kSackGround)) {
        std::printf("ChaseRush : aucun sol pour le sac, place en (%.0f, %.0f)\n",
                    static_cast<double>(sack.x), static_cast<double>(sack.y));
    }
}

void spawnChickenChaseRush(Game& game, int chicken)
{
    spawnChicken(game, chicken, kChaseRushChickens);
}

// Draws ground spots until one passes clearOfOthers, then resets the record. pickupCount is left
// alone, so the caller must count the chicken for the loops here to reach it.
void spawnChicken(Game& game, int chicken, const ChickenRules& rules)
{
    if (chicken < 0 || chicken >= kMaxPickups) {
        return;
    }
    Pickup& it = game.collect.pickups[at(chicken)];
    // The chicken's centre stands 41 px above the ground.
    int tries = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool placed = false;
    sfVector2f spot{960.0f, 540.0f}; // without any ground
    // tries lives outside the loop so that one limit of 200 draws covers the whole search.
    while (dropToGround(game, kChickenFeet - 1.0f, x, y, tries, kPlacementTries)) {
        spot = sfVector2f{x, y}; // kept even when crowded: better than no ground
        if (clearOfOthers(game, x, rules)) {
            placed = true;
            break;
        }
    }
    if (!placed) {
        std::printf("Pas de place libre pour la poule %d apres %d essais, placee en "
                    "(%.0f, %.0f)\n",
                    chicken, kPlacementTries, static_cast<double>(spot.x),
                    static_cast<double>(spot.y));
    }
    it.x = spot.x;
    it.y = spot.y;
    it.carried = 0;
    it.collected = 0;
    it.popping = 0;
    it.animTimer = 0.0f;
    it.frame = 0;
    it.walkRight = 1;
}

void walkChickens(Game& game, bool ridePlatforms)
{
    Collect& c = game.collect;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        // The carrier's position already holds the movement, so the edge test and the platform
        // ride are skipped.
        if (it.carried == 1) {
            const Player& carrier = game.players[at(it.carrier % kMaxPlayers)];
            it.x = carrier.x;
            it.y = carrier.y - 60.0f;
            continue;
        }
        // Per frame, not per second: 120 px a second at the game's pace.
        const float ahead = it.walkRight == 1 ? 16.0f : -16.0f;
        // Looks 16 px ahead and 45 px down, which is 4 px below the feet and so inside the ground.
        // At (600, 459) walking right the probe is (616, 504): solid moves x to 601, empty flips
        // walkRight and leaves x as it is for this frame.
        if (isSolidAt(game, it.x + ahead, it.y + 45.0f) != 0) {
            it.x += it.walkRight == 1 ? 1.0f : -1.0f;
        } else {
            it.walkRight = it.walkRight == 1 ? 0 : 1;
        }
        if (ridePlatforms) {
            carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, kChickenFeet});
        }
    }
}

void catchChickens(Game& game)
{
    Collect& c = game.collect;
    Chickens& ch = c.chickens;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        for (int i = 0; i < game.nbPlayers; ++i) {
            const Player& p = game.players[at(i)];
            // Both carried marks are tested again for each pair: once player 0 takes the chicken,
            // player 1 in the same box gets nothing, and a player who holds one passes by the
            // rest.
            if (p.dead == 0 && std::fabs(p.x - it.x) < 60.0f && std::fabs(p.y - it.y) < 70.0f &&
                c.carried[at(i)] == 0 && it.carried == 0) {
                c.carried[at(i)] = 1;
                it.carried = 1;
                it.carrier = static_cast<unsigned char>(i);
                ch.carriedIndex[at(i)] = static_cast<unsigned char>(k);
            }
        }
    }
}

int deliverChickens(Game& game)
{
    return deliverChickens(game, kChaseRushChickens);
}

int deliverChickens(Game& game, const ChickenRules& rules)
{
    Collect& c = game.collect;
    int count = 0;
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        // A knocked-out carrier keeps his chicken out of play.
        if ((p.dead != 0 && !rules.deadCarriersDeliver) ||
            std::fabs(p.x - c.dropPoint.x) >= 53.0f || std::fabs(p.y - c.dropPoint.y) >= 58.0f) {
            // carried is left as it is, so the player still holds his chicken and can deliver it
            // on a later call.
            continue;
        }
        if (c.carried[at(i)] == 1) {
            c.dropAnimOn = 1;
            playSound(game.audio.modeSounds[kDeliverySound]);
            // The respawn clears the chicken's own flag, and the reset of c.carried below clears
            // the player's. Without the first the chicken would stay over his head; without the
            // second he could not catch another.
            spawnChicken(game, c.chickens.carriedIndex[at(i)], rules);
            ++count;
        }
        c.delivered[at(i)] += c.carried[at(i)];
        c.carried[at(i)] = 0;
    }
    return count;
}

void drawWalkingChickens(Game& game)
{
    Collect& c = game.collect;
    Chickens& ch = c.chickens;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        if (it.carried == 1) {
            continue;
        }
        // The walk loops every 0.9 s, also while the game is paused.
        it.animTimer += game.dt;
        it.frame = animationFrameAt(it.animTimer, kChickenFrames, 0.9f);
        const Sprite& s = ch.chickenFrames[at(it.frame % kChickenFrames)];
        // The walk pictures are shared by all chickens and a sprite keeps its scale, so it is set
        // before each draw; otherwise a chicken walking right could inherit the mirroring of one
        // walking left.
        if (s) {
            // Drawn facing right: mirrored while walking left.
            sfSprite_setScale(s.get(), sfVector2f{it.walkRight == 1 ? 1.0f : -1.0f, 1.0f});
        }
        drawSprite(s, it.x, it.y, 0.0f, game.window.get());
    }
}

void drawCarriedChickens(Game& game)
{
    const Collect& c = game.collect;
    for (int k = 0; k < c.pickupCount; ++k) {
        const Pickup& it = c.pickups[at(k)];
        if (it.carried == 1 && game.players[at(it.carrier % kMaxPlayers)].dead == 0) {
            drawSprite(c.chickens.carrySprite, it.x, it.y, 0.0f, game.window.get());
        }
    }
}

void drawChickensChaseRush(Game& game)
{
    Collect& c = game.collect;
    Chickens& ch = c.chickens;
    sfRenderWindow* window = game.window.get();
    drawWalkingChickens(game);
    drawCarriedChickens(game);
    if (c.dropAnimOn == 0) {
        drawSprite(ch.sackFrames[0], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
        return;
    }
    // A delivery during the animation just sets dropAnimOn again; the timer runs on and the sack
    // does not start over.
    c.dropAnimTimer += game.dt;
    const int frame = animationFrameAt(c.dropAnimTimer, kSackFrames, 0.8f);
    // frame can reach kSackFrames on the last draw; the modulo turns that into picture 0 before
    // the timer and flag are cleared.
    drawSprite(ch.sackFrames[at(frame % kSackFrames)], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    if (frame >= kSackFrames) {
        c.dropAnimTimer = 0.0f;
        c.dropAnimOn = 0;
    }
}

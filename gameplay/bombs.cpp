/*
 * Drops bombs on living players, explodes them and draws them with their landing markers. The live
 * bombs fill the first bombCount slots of fight.bombs with no gaps, and both spawning and removal
 * keep it so. Each update may spawn one bomb, then moves them all, then handles explosions and
 * removals. A vertical speed of exactly zero is the signal between the last two steps: fallStep
 * sets it on landing or on touching a player, and updateBombs answers by starting the explosion.
 */
#include "gameplay/bombs.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/FightRush/";
constexpr float kBombContact = 70.0f;
constexpr float kBlastRadius = 120.0f;
constexpr float kExplosionSeconds = 0.4f;
constexpr int kExplosionFrames = 6;
constexpr int kBlastFrame = 3;
constexpr int kTargetDraws = 1000;

// Picks at random among the living by drawing again whenever a dead player comes up. The draws are
// limited so that bad luck cannot stall the frame. With nobody alive it returns -1 before the
// modulo, which also covers a player count of zero.
int pickTarget(Game& game)
{
    // The highest living index: where the bomb goes when the draws miss.
    int last = -1;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[at(i)].dead == 0) {
            last = i;
        }
    }
    if (last < 0) {
        return -1;
    }
    for (int draw = 0; draw < kTargetDraws; ++draw) {
        const int i = gameRandom(game) % game.nbPlayers;
        if (game.players[at(i)].dead == 0) {
            return i;
        }
    }
    return last;
}

// Moves the last bomb into the freed slot, so the order of the bombs is not kept and a reference
// to this slot then shows another bomb.
void removeBomb(Fight& fight, int slot)
{
    fight.bombs[at(slot)] = fight.bombs[at(fight.bombCount - 1)];
    fight.bombCount -= 1;
}

// Moves one bomb by a frame under a quarter of the game's gravity. Only passing from empty to
// solid counts as meeting a surface, so a bomb already inside a block is not stopped by it and
// meets the next surface after leaving it.
void fallStep(Game& game, Bomb& b, const BombRules& rules)
{
    b.vy += game.gravity * game.dt / 4.0f;
    const float nextY = b.y + b.vy * game.dt;
    if (isSolidAt(game, b.x, nextY) != 0 && isSolidAt(game, b.x, b.y) == 0) {
        if (!rules.lands) {
            // Falls on through the surface; no contact test on this frame.
        } else if (b.platformsToPass > 0) {
            b.platformsToPass -= 1;
        } else {
            b.vy = 0.0f; // stops above the surface
            b.vx = rules.landingVx;
        }
    } else {
        for (int i = 0; i < game.nbPlayers; ++i) {
            Player& p = game.players[at(i)];
            // Contact is a square of 70 px either way around the bomb. The loop goes on after a
            // hit, so one bomb can kill several players in the same frame.
            if (p.dead == 0 && std::fabs(p.x - b.x) < kBombContact &&
                std::fabs(p.y - b.y) < kBombContact) {
                p.dead = 1;
                b.vy = 0.0f;
            }
        }
    }
    b.x += b.vx * game.dt;
    b.y += b.vy * game.dt;
}

// Unlike the contact test, this one is a circle, 120 px around the bomb.
void blast(Game& game, const Bomb& b)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        if (std::hypot(p.x - b.x, p.y - b.y) < kBlastRadius) {
            p.dead = 1;
        }
    }
}

} // namespace

Sprite& fightSprite(Game& game, int slot)
{
    return game.fight.fightSprites[at(slot)];
}

void loadFightSprite(Game& game, int slot, const std::string& name)
{
    fightSprite(game, slot) = createSprite(game, kFolder + name, ORIGIN_CENTRE);
}

// At 0.1 s this gives 6 * 0.1 / 0.4 = 1.5, so frame 1. At 0.4 s it would give 6, which the clamp
// brings back to 5, the last picture.
int explosionFrame(float timer)
{
    const int frame = static_cast<int>(
        std::floor(static_cast<float>(kExplosionFrames) * timer / kExplosionSeconds));
    return std::clamp(frame, 0, kExplosionFrames - 1);
}

void loadBombSprites(Game& game)
{
    for (int k = 0; k < 8; ++k) {
        loadFightSprite(game, kBombFrame + k, "bomb/" + std::to_string(k) + ".png");
    }
    loadWarningSign(game);
    for (int k = 0; k < kExplosionFrames; ++k) {
        loadFightSprite(game, kExplosionFrame + k, "Explosion/" + std::to_string(k + 1) + ".png");
    }
    for (int k = 0; k < 3; ++k) {
        // The reference is to the slot, not to the sprite in it, so after the load it shows the
        // new ring.
        Sprite& ring = fightSprite(game, kMarkerRing + k);
        loadFightSprite(game, kMarkerRing + k, "Feedback/" + std::to_string(k + 1) + ".png");
        if (ring) {
            sfSprite_setScale(ring.get(), sfVector2f{1.5f, 1.5f});
        }
    }
}

void releaseFightSprites(Game& game)
{
    for (Sprite& s : game.fight.fightSprites) {
        s.reset();
    }
}

void spawnBomb(Game& game, int slot)
{
    Fight& fight = game.fight;
    if (slot < 0 || slot >= kMaxBombs) {
        return; // a full table skips this bomb
    }
    const int target = pickTarget(game);
    if (target < 0) {
        return;
    }
    const Player& p = game.players[at(target)];
    Bomb& b = fight.bombs[at(slot)];
    // Slots are reused after removals, so whatever the earlier bomb left there is cleared first.
    b = Bomb{};
    b.x = p.x;
    b.y = -500.0f;
    b.targetX = p.x;
    b.targetY = p.y + p.height / 2.0f + 5.0f;
    // Slides the marker down from just under the player's feet, a pixel at a time, until the point
    // 10 px above it is solid. Over a pit it stops at the bottom of the world.
    while (isSolidAt(game, b.targetX, b.targetY - 10.0f) == 0 &&
           b.targetY < static_cast<float>(kWorldHeight)) {
        b.targetY += 1.0f;
    }
    // Every block underside above the target in his column is a surface the
    // bomb falls through before it may land.
    int undersides = 0;
    for (int y = static_cast<int>(std::ceil(p.y)); y >= 1; --y) {
        // Solid here and empty one pixel below marks the underside of a block. With two blocks
        // above the player the bomb passes two surfaces and lands on the third. The cap below
        // keeps the count within a short.
        if (isSolidAt(game, p.x, static_cast<float>(y)) != 0 &&
            isSolidAt(game, p.x, static_cast<float>(y + 1)) == 0) {
            ++undersides;
        }
    }
    b.platformsToPass = static_cast<short>(std::min(undersides, 1000));
    // updateBombs passes bombCount as the slot, which appends; a lower slot replaces a bomb and
    // leaves the count as it is.
    if (slot >= fight.bombCount) {
        fight.bombCount = slot + 1;
    }
}

void loadWarningSign(Game& game)
{
    Sprite& sign = fightSprite(game, kWarningSign);
    sign = createSprite(game, kFolder + "Signe_haut.png", ORIGIN_TOP_LEFT);
    if (sign) {
        const sfVector2u size = spriteTextureSize(sign);
        // With its origin at the middle of its top edge, the sign hangs from the top of the
        // screen, centred on the bomb's column.
        sfSprite_setOrigin(sign.get(), sfVector2f{static_cast<float>(size.x) / 2.0f, 0.0f});
    }
}

void updateBombs(Game& game, float floor)
{
    BombRules rules;
    rules.floor = floor;
    updateBombs(game, rules);
}

void updateBombs(Game& game, const BombRules& rules)
{
    const float floor = rules.floor;
    Fight& fight = game.fight;
    fight.bombSpawnTimer -= game.dt;
    if (fight.bombSpawnTimer < 0.0f) {
        spawnBomb(game, fight.bombCount);
        // Bombs come faster until the interval reaches the floor. With a floor of 1.0, an interval
        // of 2.0 becomes 1.8, while 1.1 goes straight to 1.0. This happens even when spawnBomb
        // adds no bomb.
        if (static_cast<double>(fight.bombInterval) - 0.2 > static_cast<double>(floor)) {
            fight.bombInterval -= 0.2f;
        } else {
            fight.bombInterval = floor;
        }
        fight.bombSpawnTimer = fight.bombInterval;
    }
    for (int k = 0; k < fight.bombCount; ++k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            fallStep(game, b, rules);
        }
        // Runs for falling bombs too, as it drives their animation.
        b.timer += game.dt;
    }
    // Goes backwards because removeBomb fills slot k with the last bomb, which this loop has
    // already handled.
    for (int k = fight.bombCount - 1; k >= 0; --k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0 && b.vy == 0.0f) {
            b.exploding = 1;
            // The timer held the time of the fall; from here it measures the explosion.
            b.timer = 0.0f;
        }
        if (b.exploding == 1) {
            const int frame = static_cast<int>(
                std::floor(static_cast<float>(rules.blastFrames) * b.timer / kExplosionSeconds));
            // The blast kills only during this one frame. With 6 blast frames that is from 0.2 s
            // to about 0.27 s, and each update in that span tests the players again. The pictures
            // use kExplosionFrames instead, so changing blastFrames moves the deadly moment but
            // not the animation.
            if (frame == kBlastFrame) {
                blast(game, b);
            }
            if (b.timer > kExplosionSeconds) {
                removeBomb(fight, k);
                // The reference `b` no longer shows the removed bomb, so the test below must be
                // skipped.
                continue;
            }
        }
        if (b.y > 1500.0f) {
            removeBomb(fight, k); // found no surface
        }
    }
}

// Only the marker's position is handed over. The fall never reads targetX or targetY, so this does
// not change where the bomb lands.
void carryBombMarkers(Game& game)
{
    Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            carryByPlatform(game, &b.targetX, &b.targetY, sfVector2f{0.0f, 0.0f});
        }
    }
}

namespace {

// The landing rings and, while the bomb is above the screen, the sign.
void drawBombMarker(Game& game, const Bomb& b)
{
    sfRenderWindow* window = game.window.get();
    const float height = b.targetY - b.y;
    // Rings add up as the bomb comes closer: one at first, two under 700 px and three under 300
    // px.
    drawSprite(fightSprite(game, kMarkerRing), b.targetX, b.targetY, 0.0f, window);
    if (height < 700.0f) {
        drawSprite(fightSprite(game, kMarkerRing + 1), b.targetX, b.targetY, 0.0f, window);
    }
    if (height < 300.0f) {
        drawSprite(fightSprite(game, kMarkerRing + 2), b.targetX, b.targetY, 0.0f, window);
    }
    if (b.y < 0.0f) {
        drawSprite(fightSprite(game, kWarningSign), b.x, 0.0f, 0.0f, window);
    }
}

void drawBombBody(Game& game, const Bomb& b)
{
    sfRenderWindow* window = game.window.get();
    if (b.exploding == 0) {
        // The eight pictures loop every half second: at 0.25 s it is frame 4, and at 0.6 s the
        // result 9 wraps to 1.
        const int frame = static_cast<int>(std::floor(8.0f * b.timer / 0.5f)) % 8;
        drawSprite(fightSprite(game, kBombFrame + frame), b.x, b.y, 0.0f, window);
    } else {
        drawSprite(fightSprite(game, kExplosionFrame + explosionFrame(b.timer)), b.x, b.y - 50.0f,
                   0.0f, window);
    }
}

} // namespace

// Draws each bomb's marker and body together, so a later bomb's marker can cover an earlier bomb.
// drawBombsMarkersFirst uses two passes to keep all the bodies on top.
void drawBombs(Game& game)
{
    const Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        const Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            drawBombMarker(game, b);
        }
        drawBombBody(game, b);
    }
}

void drawBombsMarkersFirst(Game& game)
{
    drawBombMarkers(game);
    drawBombBodies(game);
}

void drawBombMarkers(Game& game)
{
    const Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        if (fight.bombs[at(k)].exploding == 0) {
            drawBombMarker(game, fight.bombs[at(k)]);
        }
    }
}

void drawBombBodies(Game& game)
{
    const Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        drawBombBody(game, fight.bombs[at(k)]);
    }
}

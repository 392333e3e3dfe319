/*
 * Moves a shared pool of falling objects down the screen and marks as dead the players whose
 * position lies in an object's box. The wave number links the rule functions: stepFallingObjects
 * raises it when the last active object passes the bottom, and applyFallWave turns it into the
 * count and speed that later steps use. The hit box is measured on the first frame, so the frames
 * have to be loaded before setUpFallingObjects. Drawing the objects changes nothing, but
 * drawDebris also ages the particles and so belongs once in a frame.
 */
#include "gameplay/falling.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"

#include <algorithm>
#include <cstdio>

namespace {

float randomFallX(Game& game)
{
    // Shifting by a whole hit width keeps the left edge of the box at least half a width inside
    // the screen.
    return static_cast<float>(gameRandom(game) % kWorldWidth) + game.fall.fallHitSize.x;
}

bool insideHitBox(const Fall& fall, const FallingObject& o, const Player& p)
{
    // The test takes the player's position as a single point, not his own hitbox, and the borders
    // of the box count as inside.
    const float halfW = fall.fallHitSize.x / 2.0f;
    const float halfH = fall.fallHitSize.y / 2.0f;
    return p.x >= o.x - halfW && p.x <= o.x + halfW && p.y >= o.y - halfH && p.y <= o.y + halfH;
}

} // namespace

void loadFallFrames(Game& game, const std::string& folder, int count)
{
    const int frames = std::min(count, static_cast<int>(game.fall.fallSprites.size()));
    for (int k = 0; k < frames; ++k) {
        game.fall.fallSprites[at(k)] =
            createSprite(game, folder + std::to_string(k + 1) + ".png", ORIGIN_FEET);
    }
}

void setUpFallingObjects(Game& game, sfVector2f inset)
{
    Fall& fall = game.fall;
    fall.fallScale = sfVector2f{0.5f, 0.5f};
    for (Sprite& s : fall.fallSprites) {
        if (s) {
            sfSprite_setScale(s.get(), fall.fallScale);
        }
    }
    // One size serves every frame. The 0.5 matches the sprite scale, so the box is in screen
    // pixels: a 256 x 400 picture less (170, 240) gives 43 x 80.
    const sfVector2u size = spriteTextureSize(fall.fallSprites[0]);
    fall.fallHitSize = sfVector2f{(static_cast<float>(size.x) - inset.x) * 0.5f,
                                  (static_cast<float>(size.y) - inset.y) * 0.5f};
    if (fall.fallHitSize.x < 0.0f || fall.fallHitSize.y < 0.0f) {
        // A picture smaller than its inset would give a box turned inside out.
        std::printf("Objets qui tombent : image trop petite (%u x %u)\n", size.x, size.y);
        fall.fallHitSize.x = std::max(fall.fallHitSize.x, 0.0f);
        fall.fallHitSize.y = std::max(fall.fallHitSize.y, 0.0f);
    }
    fall.fallWave = 0;
    // With a count of 0 nothing falls, kills or is drawn until applyFallWave sets one.
    fall.fallActiveCount = 0;
    for (FallingObject& o : fall.fallObjects) {
        // Heights run from -30 to -229, so the objects of the first wave come in one after another
        // rather than in a row.
        o.y = -static_cast<float>(gameRandom(game) % 200 + 30);
        o.x = randomFallX(game);
    }
}

void applyFallWave(Game& game, const FallWaveTable& table)
{
    Fall& fall = game.fall;
    if (fall.fallWave < 0 || fall.fallWave >= kFallWaveCount) {
        return;
    }
    const FallWave& wave = table[at(fall.fallWave)];
    fall.fallActiveCount = std::clamp(wave.count, 0, kMaxFallObjects);
    if (wave.speed > 0.0f) {
        fall.fallSpeed = wave.speed;
    }
}

void stepFallingObjects(Game& game, const FallRules& rules)
{
    Fall& fall = game.fall;
    const int count = std::clamp(fall.fallActiveCount, 0, kMaxFallObjects);
    for (int k = 0; k < count; ++k) {
        FallingObject& o = fall.fallObjects[at(k)];
        o.y += 100.0f * fall.fallSpeed * game.dt;
        if (!rules.parked) {
            // While objects are not parked, this can hold just on the last object's own turn,
            // because the block below sends it back up in that same turn. The wave so rises once
            // per fall of that object; testing after the restart would never raise it.
            if (fall.fallObjects[at(count - 1)].y > static_cast<float>(kWorldHeight)) {
                fall.fallWave += 1;
            }
            if (o.y > static_cast<float>(kWorldHeight)) {
                o.y = -100.0f;
                o.x = randomFallX(game);
            }
        } else if (o.y > static_cast<float>(kWorldHeight)) {
            o.y = 1411.0f; // out of sight for good
        }
        // The map is probed at the object's position after any restart, so an object that has just
        // gone back up is tested at y = -100.
        if (rules.breakBlocks && isSolidAt(game, o.x, o.y) != 0) {
            breakBlocksAt(game, o.x, o.y);
            if (rules.withDebris) {
                addDebris(game, o.x, o.y);
            }
        }
        for (int i = 0; i < game.nbPlayers; ++i) {
            Player& p = game.players[at(i)];
            if (insideHitBox(fall, o, p)) {
                p.dead = 1;
            }
        }
    }
}

void drawFallingObjects(Game& game, int frameCount, float rate)
{
    Fall& fall = game.fall;
    if (frameCount <= 0) {
        return;
    }
    // At 0.37 s and 20 pictures a second, 7.4 becomes 7, and with four frames picture 3 is shown.
    const int frame = static_cast<int>(fall.fallAnimClock * rate) % frameCount;
    const Sprite& sprite = fall.fallSprites[at(std::clamp(frame, 0, 7))];
    const int count = std::clamp(fall.fallActiveCount, 0, kMaxFallObjects);
    for (int k = 0; k < count; ++k) {
        const FallingObject& o = fall.fallObjects[at(k)];
        drawSprite(sprite, o.x, o.y, 0.0f, game.window.get());
    }
}

void restartFallWaves(Game& game)
{
    Fall& fall = game.fall;
    // The count and speed stay those of the last wave until applyFallWave runs again.
    const int count = std::clamp(fall.fallActiveCount, 0, kMaxFallObjects);
    for (int k = 0; k < count; ++k) {
        fall.fallObjects[at(k)].y = -100.0f;
    }
    fall.fallWave = 0;
}

void loadDebrisFrames(Game& game)
{
    Fall& fall = game.fall;
    for (std::size_t k = 0; k < fall.debrisFrames.size(); ++k) {
        Sprite& s = fall.debrisFrames[k];
        s = createSprite(game,
                         "../Images/InGame/MiniGames/DodgeRush/Destruction-Bloc/" +
                             std::to_string(k + 1) + ".png",
                         ORIGIN_CENTRE);
        if (s) {
            sfSprite_setScale(s.get(), sfVector2f{0.7f, 0.7f});
        }
    }
    fall.debrisFrameCount = static_cast<int>(fall.debrisFrames.size());
    fall.debrisCount = 0;
}

void addDebris(Game& game, float x, float y)
{
    Fall& fall = game.fall;
    if (fall.debrisCount >= kMaxDebris) {
        return; // the table is full: the block still broke, without a burst
    }
    // Live particles fill slots 0 to debrisCount - 1 without holes, which drawDebris keeps true
    // when it retires one.
    fall.debris[at(fall.debrisCount)] = Debris{x, y, 0, 0.0f};
    fall.debrisCount += 1;
}

void drawDebris(Game& game)
{
    Fall& fall = game.fall;
    const int frames = std::clamp(fall.debrisFrameCount, 1, 5);
    for (int k = 0; k < fall.debrisCount; ++k) {
        Debris& d = fall.debris[at(k)];
        d.timer += game.dt;
        // Five frames share 0.5 s: at 0.23 s the result is 2. It reaches 5 at the end of the life,
        // so the remainder below keeps the index in range on that last draw.
        d.frame = static_cast<int>(static_cast<float>(frames) * d.timer / 0.5f);
        drawSprite(fall.debrisFrames[at(d.frame % frames)], d.x, d.y, 0.0f, game.window.get());
        if (d.frame >= frames) {
            // The last live particle takes the slot; it is drawn next frame.
            fall.debris[at(k)] = fall.debris[at(fall.debrisCount - 1)];
            fall.debrisCount -= 1;
        }
    }
}

void releaseFallFrames(Game& game)
{
    for (Sprite& s : game.fall.fallSprites) {
        s.reset();
    }
    for (Sprite& s : game.fall.debrisFrames) {
        s.reset();
    }
}

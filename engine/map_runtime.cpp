// The map at run time: decor and platform motion, collision queries,
// carriage, breakable blocks.
#include "engine/map.h"

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/map_common.h"

using namespace mapdetail;

namespace {

// --- runtime steps ---

void rotateDecor(Map& map, float dt)
{
    // A rotDir other than 1 or 0 leaves the angle alone. The angle is not brought back under 360
    // degrees, so it keeps growing or falling while the map runs.
    for (Decor& d : map.decor) {
        if (d.rotDir == 1) {
            d.angle += static_cast<float>(d.rotSpeed) * dt;
        } else if (d.rotDir == 0) {
            d.angle -= static_cast<float>(d.rotSpeed) * dt;
        }
    }
}

// The timer is not reset here: the frame number climbs past frameCount and drawLayer takes the
// remainder. With 8 frames, a cycle of 2 s and a timer of 2.5 s, the frame is 8 * 2.5 / 2 = 10,
// drawn as picture 2.
void updateMapAnimClocks(Map& map, float dt)
{
    for (MapAnim& anim : map.animations) {
        for (MapAnimItem& item : anim.items) {
            item.timer += dt;
            // A cycle of no length would divide by zero: such an item keeps frame 0.
            item.frame = item.cycleSeconds > 0.0f
                             ? toInt(static_cast<double>(static_cast<float>(item.frameCount) *
                                                         item.timer / item.cycleSeconds))
                             : 0;
        }
    }
}

// Slides turn after the step and are never clamped.
void slideX(float& x, int& dirX, float speed, float minX, float maxX, float dt)
{
    if (dirX == 0) {
        x += speed * dt;
    } else if (dirX == 1) {
        x -= speed * dt;
    }
    // The turn also tests the direction, so an item still past its limit but already heading back
    // does not turn again. From x = 498 with maxX 500, 300 px/s and dt 0.02, the step ends on 504
    // and only dirX changes; the next one returns to 498.
    if (x >= maxX && dirX == 0) {
        dirX = 1;
    } else if (x <= minX && dirX == 1) {
        dirX = 0;
    }
}

// Y grows downward: direction 2 climbs towards minY, 3 descends towards maxY, and any other value
// neither moves nor turns.
void slideY(float& y, int& dirY, float speed, float minY, float maxY, float dt)
{
    if (dirY == 2) {
        y -= speed * dt;
    } else if (dirY == 3) {
        y += speed * dt;
    }
    if (y >= maxY && dirY == 3) {
        dirY = 2;
    } else if (y <= minY && dirY == 2) {
        dirY = 3;
    }
}

void moveDecorX(Decor& d, float dt)
{
    slideX(d.x, d.dirX, static_cast<float>(d.speed), d.minX, d.maxX, dt);
}

void moveDecorY(Decor& d, float dt)
{
    slideY(d.y, d.dirY, static_cast<float>(d.speed), d.minY, d.maxY, dt);
}

// Mirroring is a negative horizontal scale, chosen from the direction before the step, so a turn
// made by slideX shows at the next update. The look goes on every loaded frame, since the clock
// decides which one is drawn.
void moveAnimX(MapAnim& anim, MapAnimItem& item, float dt)
{
    const bool mirrored = item.dirX == 0 && item.flip == 1;
    const sfVector2f scale{mirrored ? -item.scaleX : item.scaleX, item.scaleY};
    for (const Sprite& frame : anim.frames) {
        if (frame) {
            sfSprite_setScale(frame.get(), scale);
            sfSprite_setColor(frame.get(), whiteWithAlpha(item.alpha));
        }
    }
    slideX(item.x, item.dirX, item.speedX, item.minX, item.maxX, dt);
}

void moveAnimItemY(MapAnimItem& item, float dt)
{
    slideY(item.y, item.dirY, item.speedY, item.minY, item.maxY, dt);
}

void moveDecorAndAnims(Map& map, float dt)
{
    for (Decor& d : map.decor) {
        if (d.axis == 1 || d.axis == 3) {
            moveDecorX(d, dt);
        }
        if (d.axis == 2 || d.axis == 3) {
            moveDecorY(d, dt);
        }
    }
    for (MapAnim& anim : map.animations) {
        for (MapAnimItem& item : anim.items) {
            if (item.axis == 1 || item.axis == 3) {
                moveAnimX(anim, item, dt);
            }
            if (item.axis == 2 || item.axis == 3) {
                moveAnimItemY(item, dt);
            }
        }
    }
}

// A bounce reverses the speed without pulling the platform back inside.
void stepX(Game& game, int i, Platform& p)
{
    if (p.wrap == 1) {
        movePlatformX(game, i, p.speedX, 1);
        return;
    }
    movePlatformX(game, i, p.speedX, 0);
    const float centre = getPlatformCenterX(p);
    // Only the speed changes here; the next move refreshes dirX from its sign. With maxX 500, a
    // centre stepping from 498 to 502 turns 200 px/s into -200, and an equal step brings it back
    // to 498.
    if (centre < p.minX || centre > p.maxX) {
        p.speedX = -p.speedX;
    }
}

void stepY(Game& game, int i, Platform& p)
{
    if (p.wrap == 1) {
        movePlatformY(game, i, p.speedY, 1);
        return;
    }
    movePlatformY(game, i, p.speedY, 0);
    const float centre = getPlatformCenterY(p);
    if (centre < p.minY || centre > p.maxY) {
        p.speedY = -p.speedY;
    }
}

void updatePlatforms(Game& game, Map& map)
{
    for (std::size_t n = 0; n < map.platforms.size(); ++n) {
        Platform& p = map.platforms[n];
        const int i = static_cast<int>(n);
        switch (p.moveKind) {
        case MOVE_HORIZONTAL:
            stepX(game, i, p);
            break;
        case MOVE_VERTICAL:
            stepY(game, i, p);
            break;
        case MOVE_BOTH:
            stepX(game, i, p);
            stepY(game, i, p);
            break;
        default:
            break;
        }
    }
}

} // namespace

// --- runtime ---

void updateMap(Game& game)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    rotateDecor(map, game.dt);
    updateMapAnimClocks(map, game.dt);
    moveDecorAndAnims(map, game.dt);
    updatePlatforms(game, map);
}

// Measured from block 0 over the full block count, broken blocks included, so breaking one does
// not shift where the platform turns. Three blocks of 64 put the centre 192 / 2 = 96 pixels right
// of block 0's left edge.
float getPlatformCenterX(const Platform& platform)
{
    return platform.blockPos[0].x +
           static_cast<float>(platform.blockCount * platform.blockSize / 2);
}

float getPlatformCenterY(const Platform& platform)
{
    return platform.blockPos[0].y + static_cast<float>(platform.blockSize / 2);
}

int isSolidAt(Game& game, float x, float y)
{
    return findPlatformAt(game, x, y) >= 0 ? 1 : 0;
}

int findPlatformAt(Game& game, float x, float y)
{
    if (!game.map) {
        return -1;
    }
    const std::vector<Platform>& platforms = game.map->platforms;
    // The lowest index wins where platforms overlap, and a broken block is a hole.
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const Platform& p = platforms[i];
        for (int k = 0; k < blocksOf(p); ++k) {
            if (p.blockAlive[static_cast<std::size_t>(k)] == 1 && blockContains(p, k, x, y)) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

void carryByPlatform(Game& game, float* x, float* y, sfVector2f offset)
{
    if (!game.map || x == nullptr || y == nullptr) {
        return;
    }
    // The platform is looked up once, before x or y changes, so both parts come from the same one.
    // The direction only says whether an axis carries (4 does not); the sign comes from the speed:
    // -120 px/s at dt 0.02 shifts the rider by -2.4.
    const int i = findPlatformAt(game, *x, *y + offset.y);
    if (i < 0) {
        return;
    }
    const Platform& p = game.map->platforms[static_cast<std::size_t>(i)];
    if (p.dirX == 0 || p.dirX == 1) {
        *x += static_cast<float>(p.speedX) * game.dt;
    }
    if (p.dirY == 2 || p.dirY == 3) {
        *y += static_cast<float>(p.speedY) * game.dt;
    }
}

// A wrapping platform crossing an edge is split between the two sides until
// all its blocks have passed: each block wraps on its own.
void movePlatformX(Game& game, int index, int speed, int wrap)
{
    if (!game.map || index < 0 || static_cast<std::size_t>(index) >= game.map->platforms.size()) {
        return;
    }
    Platform& p = game.map->platforms[static_cast<std::size_t>(index)];
    // Speed and direction are stored together because carryByPlatform reads both. A speed of 0
    // counts as direction 0.
    p.speedX = speed;
    p.dirX = speed < 0 ? 1 : 0;
    const auto size = static_cast<float>(p.blockSize);
    const auto width = static_cast<float>(kWorldWidth);
    // Broken blocks move too, which keeps the spacing and keeps block 0 valid as the reference for
    // the centre.
    for (int k = 0; k < blocksOf(p); ++k) {
        float& bx = p.blockPos[static_cast<std::size_t>(k)].x;
        bx += static_cast<float>(p.speedX) * game.dt;
        if (wrap == 1) {
            // A block wraps once it is wholly off the screen and jumps by the screen width plus
            // its own size, which preserves the overshoot: at -65 with size 64 it lands on width -
            // 1. The speed test leaves alone a block that starts beyond an edge and is heading in.
            if (bx + size < 0.0f && speed < 0) {
                bx += size + width;
            } else if (bx > width && speed > 0) {
                bx -= size + width;
            }
        }
    }
}

void movePlatformY(Game& game, int index, int speed, int wrap)
{
    if (!game.map || index < 0 || static_cast<std::size_t>(index) >= game.map->platforms.size()) {
        return;
    }
    Platform& p = game.map->platforms[static_cast<std::size_t>(index)];
    p.speedY = speed;
    // Negative speed is up, and a speed of 0 counts as down.
    p.dirY = speed < 0 ? 2 : 3;
    const auto size = static_cast<float>(p.blockSize);
    const auto height = static_cast<float>(kWorldHeight);
    for (int k = 0; k < blocksOf(p); ++k) {
        float& by = p.blockPos[static_cast<std::size_t>(k)].y;
        by += static_cast<float>(p.speedY) * game.dt;
        if (wrap == 1) {
            if (by + size < 0.0f && speed < 0) {
                by += size + height;
            } else if (by > height && speed > 0) {
                by -= size + height;
            }
        }
    }
}

// With 15 effects live the block still breaks, without an effect of its own.
void breakBlocksAt(Game& game, float x, float y)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    // The search does not stop at the first hit: where platforms overlap at the point, each live
    // block there breaks.
    for (Platform& p : map.platforms) {
        for (int k = 0; k < blocksOf(p); ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (p.blockAlive[kk] != 1 || !blockContains(p, k, x, y)) {
                continue;
            }
            p.blockAlive[kk] = 0;
            playSound(game.audio.modeSounds[3]);
            if (map.breakEffectCount < kMaxBreakEffects) {
                // Live effects are packed at the front, so breakEffectCount is the first free
                // slot. It may still hold an ended effect, hence the frame and timer set back to
                // zero.
                BreakEffect& e = map.breakEffects[static_cast<std::size_t>(map.breakEffectCount)];
                e.x = p.blockPos[kk].x - kBreakEffectOffset;
                e.y = p.blockPos[kk].y - kBreakEffectOffset;
                e.frame = 0;
                e.timer = 0.0f;
                map.breakEffectCount += 1;
            }
        }
    }
}

int getPlatformCount(Game& game)
{
    return game.map ? game.map->platformCount : 0;
}

// No reference to the map or its platforms may be kept across this call.
void freeMap(Game& game)
{
    game.map.reset();
    // The map load made the block-break sound: it goes with the map.
    game.audio.modeSounds[3].reset();
}

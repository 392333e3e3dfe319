// Drawing the map: background, decor layers, platforms, block-break effects.
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/map_common.h"

#include <cmath>

using namespace mapdetail;

namespace {

void drawLayer(const Map& map, int layer, sfRenderWindow* window)
{
    for (const MapAnim& anim : map.animations) {
        for (const MapAnimItem& item : anim.items) {
            if (item.layer != layer || item.frameCount <= 0) {
                continue;
            }
            const int f = item.frame % item.frameCount;
            if (f < 0 || static_cast<std::size_t>(f) >= anim.frames.size()) {
                continue; // fewer pictures than announced
            }
            drawSprite(anim.frames[static_cast<std::size_t>(f)], item.x, item.y, 0.0f, window);
        }
    }
    for (const Decor& d : map.decor) {
        if (d.layer == layer) {
            drawSprite(d.sprite, d.x, d.y, d.angle, window);
        }
    }
}

void drawMiddleLayer(const Map& map, sfRenderWindow* window)
{
    drawLayer(map, kLayerMiddle, window);
}

void drawFrontLayer(const Map& map, sfRenderWindow* window)
{
    drawLayer(map, kLayerFront, window);
}

void drawDecorLayers(const Map& map, sfRenderWindow* window)
{
    drawMiddleLayer(map, window);
    drawFrontLayer(map, window);
}

// The live blocks in platform and block order, as few draw calls as the
// order allows: blocks at whole pixels go in one batch; one between pixels
// (a moving platform) is drawn on its own texture, which samples exactly as
// it always has where a pixel's centre falls on a texel's edge.
void drawPlatforms(Map& map, sfRenderWindow* window)
{
    if (!map.blockBatch) {
        return;
    }
    sfVertexArray* batch = map.blockBatch.get();
    sfVertexArray_clear(batch);
    for (const Platform& p : map.platforms) {
        const std::vector<Sprite>* pictures = sizeSet(map, p.sizeClass);
        if (pictures == nullptr) {
            continue;
        }
        const std::size_t first = map.blockAtlasFirst[static_cast<std::size_t>(p.sizeClass)];
        const int count = std::min(blocksOf(p), static_cast<int>(pictures->size()));
        for (int k = 0; k < count; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (p.blockAlive[kk] != 1) {
                continue;
            }
            const sfVector2f at = p.blockPos[kk];
            if (at.x == std::floor(at.x) && at.y == std::floor(at.y)) {
                appendAtlasPicture(map.blockAtlas, first + kk, at.x, at.y, batch);
                continue;
            }
            drawAtlasBatch(map.blockAtlas, batch, window);
            sfVertexArray_clear(batch);
            drawSprite((*pictures)[kk], at.x, at.y, 0.0f, window);
        }
    }
    drawAtlasBatch(map.blockAtlas, batch, window);
}

// Runs while paused too. An ended effect takes the last live one into its
// slot, which is handled again only on the next frame.
void drawBreakEffects(Game& game, Map& map, sfRenderWindow* window)
{
    const int frames = std::clamp(map.breakFrameCount, 0, kBreakFrameCount);
    for (int i = 0; i < map.breakEffectCount; ++i) {
        BreakEffect& e = map.breakEffects[static_cast<std::size_t>(i)];
        e.timer += game.dt;
        e.frame = toInt(std::floor(static_cast<double>(static_cast<float>(map.breakFrameCount) *
                                                       e.timer / kBreakSeconds)));
        if (frames > 0 && e.frame >= 0) {
            drawSprite(map.breakFrames[static_cast<std::size_t>(e.frame % frames)], e.x, e.y, 0.0f,
                       window);
        }
        if (e.frame >= map.breakFrameCount) {
            map.breakEffects[static_cast<std::size_t>(i)] =
                map.breakEffects[static_cast<std::size_t>(map.breakEffectCount - 1)];
            map.breakEffectCount -= 1;
        }
    }
}

} // namespace

void updateAndDrawMap(Game& game, sfRenderWindow* window)
{
    if (!game.map) {
        return;
    }
    Map& map = *game.map;
    if (game.state != STATE_PAUSE) {
        updateMap(game);
    }
    drawSprite(map.background, 0.0f, 0.0f, 0.0f, window);
    drawDecorLayers(map, window);
    drawPlatforms(map, window);
    drawBreakEffects(game, map, window);
}

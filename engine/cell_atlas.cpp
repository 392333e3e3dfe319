#include "engine/cell_atlas.h"

#include "engine/platform.h"
#include "engine/shared.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

constexpr unsigned kAtlasWidth = 4096;

// Each cell sits in a slot with a one-pixel border of its picture's own
// neighbours, so a sample that lands a hair outside the cell reads what the
// whole picture would have shown there.
struct Packer {
    Packer(unsigned cellSize, std::size_t mostSlots)
        : cell(cellSize), slotSize(cellSize + 2),
          slot(static_cast<std::size_t>(slotSize) * slotSize * 4)
    {
        const unsigned width = std::min(kAtlasWidth, sfTexture_getMaximumSize());
        slotsPerRow = static_cast<unsigned>(
            std::clamp<std::size_t>(mostSlots, 1, std::max(1U, width / slotSize)));
        stripWidth = slotsPerRow * slotSize;
    }

    unsigned cell;
    unsigned slotSize;
    unsigned slotsPerRow = 1;
    unsigned stripWidth = 0; // pixels
    std::vector<std::vector<sfUint8>> strips;
    std::unordered_multimap<std::size_t, unsigned> byHash;
    unsigned slotCount = 0;
    std::vector<sfUint8> slot;

    sfVector2u slotCorner(unsigned index) const
    {
        return {index % slotsPerRow * slotSize, index / slotsPerRow * slotSize};
    }

    bool sameAsStored(unsigned index) const
    {
        const std::vector<sfUint8>& strip = strips[index / slotsPerRow];
        const std::size_t column = static_cast<std::size_t>(index % slotsPerRow) * slotSize;
        for (unsigned y = 0; y < slotSize; ++y) {
            const sfUint8* stored = strip.data() + (y * stripWidth + column) * 4;
            if (std::memcmp(stored, slot.data() + static_cast<std::size_t>(y) * slotSize * 4,
                            slotSize * 4) != 0) {
                return false;
            }
        }
        return true;
    }

    // The slot of the cell now in `slot`: an equal one already stored, or a new one.
    unsigned place()
    {
        const std::size_t hash = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(slot.data()), slot.size()));
        const auto [first, last] = byHash.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (sameAsStored(it->second)) {
                return it->second;
            }
        }
        const unsigned index = slotCount++;
        if (index % slotsPerRow == 0) {
            strips.emplace_back(static_cast<std::size_t>(stripWidth) * slotSize * 4, sfUint8{0});
        }
        std::vector<sfUint8>& strip = strips.back();
        const std::size_t column = static_cast<std::size_t>(index % slotsPerRow) * slotSize;
        for (unsigned y = 0; y < slotSize; ++y) {
            std::memcpy(strip.data() + (y * stripWidth + column) * 4,
                        slot.data() + static_cast<std::size_t>(y) * slotSize * 4, slotSize * 4);
        }
        byHash.emplace(hash, index);
        return index;
    }
};

void appendQuad(std::vector<sfVertex>& out, sfVector2f at, sfVector2f size, sfVector2f tex)
{
    const auto v = [&](float dx, float dy) {
        return sfVertex{{at.x + dx, at.y + dy}, sfWhite, {tex.x + dx, tex.y + dy}};
    };
    out.insert(out.end(), {v(0, 0), v(size.x, 0), v(size.x, size.y), v(0, 0), v(size.x, size.y),
                           v(0, size.y)});
}

VertexArrayHandle toTriangles(const std::vector<sfVertex>& vertices)
{
    if (vertices.empty()) {
        return nullptr;
    }
    VertexArrayHandle array(sfVertexArray_create());
    sfVertexArray_setPrimitiveType(array.get(), sfTriangles);
    for (const sfVertex& vertex : vertices) {
        sfVertexArray_append(array.get(), vertex);
    }
    return array;
}

void addPicture(Packer& packer, const sfImage* image, CellAtlas::Picture& picture)
{
    const sfVector2u size = sfImage_getSize(image);
    picture.size = size;
    if (size.x == 0 || size.y == 0) {
        return;
    }
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    const auto at = [&](long x, long y) {
        // Outside the picture a texture repeats its edge.
        const auto cx = static_cast<std::size_t>(std::clamp(x, 0L, static_cast<long>(size.x) - 1));
        const auto cy = static_cast<std::size_t>(std::clamp(y, 0L, static_cast<long>(size.y) - 1));
        return pixels + (cy * size.x + cx) * 4;
    };
    std::vector<sfVertex> opaque;
    std::vector<sfVertex> blended;
    for (unsigned top = 0; top < size.y; top += packer.cell) {
        const unsigned height = std::min(packer.cell, size.y - top);
        for (unsigned left = 0; left < size.x; left += packer.cell) {
            const unsigned width = std::min(packer.cell, size.x - left);
            bool any = false;
            bool all = true;
            for (unsigned y = 0; y < height; ++y) {
                const sfUint8* row = at(left, top + y);
                for (unsigned x = 0; x < width; ++x) {
                    const sfUint8 alpha = row[x * 4 + 3];
                    any = any || alpha != 0;
                    all = all && alpha == 255;
                }
            }
            if (!any) {
                continue; // nothing to see: drawing it would change no pixel
            }
            for (unsigned y = 0; y < packer.slotSize; ++y) {
                for (unsigned x = 0; x < packer.slotSize; ++x) {
                    std::memcpy(packer.slot.data() +
                                    (static_cast<std::size_t>(y) * packer.slotSize + x) * 4,
                                at(static_cast<long>(left + x) - 1, static_cast<long>(top + y) - 1),
                                4);
                }
            }
            const sfVector2u corner = packer.slotCorner(packer.place());
            appendQuad(all ? opaque : blended, {static_cast<float>(left), static_cast<float>(top)},
                       {static_cast<float>(width), static_cast<float>(height)},
                       {static_cast<float>(corner.x + 1), static_cast<float>(corner.y + 1)});
        }
    }
    picture.opaque = toTriangles(opaque);
    picture.blended = toTriangles(blended);
}

} // namespace

namespace {

// Packs the pictures `next` hands out one after the other (null: nothing to draw).
unsigned powerOfTwoFrom(unsigned n)
{
    unsigned p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

template <class Next>
CellAtlas packPictures(std::size_t count, unsigned cell, std::size_t mostSlots, Next next)
{
    CellAtlas atlas;
    atlas.pictures.resize(count);
    Packer packer(cell, mostSlots);
    const unsigned slotSize = packer.slotSize;
    next([&](std::size_t k, const sfImage* image) {
        if (image != nullptr) {
            addPicture(packer, image, atlas.pictures[k]);
        }
    });
    // Sides of a power of two keep the texture coordinates exact once
    // divided by them, so a picture drawn at a half pixel samples the same
    // texels as on a texture of its own.
    const auto height = powerOfTwoFrom(static_cast<unsigned>(packer.strips.size()) * slotSize);
    if (packer.strips.empty() || height > sfTexture_getMaximumSize()) {
        atlas.pictures.clear();
        atlas.pictures.resize(count);
        return atlas;
    }
    atlas.texture.reset(sfTexture_create(powerOfTwoFrom(packer.stripWidth), height));
    if (!atlas.texture) {
        atlas.pictures.clear();
        atlas.pictures.resize(count);
        return atlas;
    }
    for (std::size_t i = 0; i < packer.strips.size(); ++i) {
        sfTexture_updateFromPixels(atlas.texture.get(), packer.strips[i].data(), packer.stripWidth,
                                   slotSize, 0, static_cast<unsigned>(i) * slotSize);
        std::vector<sfUint8>().swap(packer.strips[i]);
    }
    return atlas;
}

} // namespace

CellAtlas createCellAtlas(Game& game, const std::vector<std::string>& paths)
{
    return packPictures(paths.size(), kAtlasCell, SIZE_MAX, [&](const auto& add) {
        decodePictures(paths, [&](std::size_t k, const sfImage* image) {
            if (image == nullptr) {
                reportLoadFailure(game, paths[k]);
            }
            add(k, image);
        });
    });
}

CellAtlas cellAtlasOf(const std::vector<const Sprite*>& sprites)
{
    // Small pictures stay whole: one cell each, drawn as the sprite would be.
    unsigned cell = 1;
    for (const Sprite* sprite : sprites) {
        if (sprite != nullptr) {
            const sfVector2u size = spriteTextureSize(*sprite);
            cell = std::max({cell, size.x, size.y});
        }
    }
    return packPictures(sprites.size(), cell, sprites.size(), [&](const auto& add) {
        for (std::size_t k = 0; k < sprites.size(); ++k) {
            const sfTexture* texture = sprites[k] != nullptr ? sprites[k]->texture.get() : nullptr;
            const ImageHandle image(texture != nullptr ? sfTexture_copyToImage(texture) : nullptr);
            add(k, image.get());
        }
    });
}

void appendAtlasPicture(const CellAtlas& atlas, std::size_t index, float x, float y,
                        sfVertexArray* out)
{
    if (!atlas || index >= atlas.pictures.size()) {
        return;
    }
    const CellAtlas::Picture& picture = atlas.pictures[index];
    for (const VertexArrayHandle* cells : {&picture.opaque, &picture.blended}) {
        if (!*cells) {
            continue;
        }
        const std::size_t count = sfVertexArray_getVertexCount(cells->get());
        for (std::size_t i = 0; i < count; ++i) {
            sfVertex vertex = *sfVertexArray_getVertex(cells->get(), i);
            vertex.position.x += x;
            vertex.position.y += y;
            sfVertexArray_append(out, vertex);
        }
    }
}

void drawAtlasBatch(const CellAtlas& atlas, const sfVertexArray* batch, sfRenderWindow* window)
{
    if (!atlas || window == nullptr || batch == nullptr ||
        sfVertexArray_getVertexCount(batch) == 0) {
        return;
    }
    const sfRenderStates states{sfBlendAlpha, sfTransform_Identity, atlas.texture.get(), nullptr};
    sfRenderWindow_drawVertexArray(window, batch, &states);
}

void drawAtlasPicture(const CellAtlas& atlas, std::size_t index, float x, float y,
                      sfRenderWindow* window)
{
    if (!atlas || window == nullptr || index >= atlas.pictures.size()) {
        return;
    }
    const CellAtlas::Picture& picture = atlas.pictures[index];
    sfTransform transform = sfTransform_Identity;
    sfTransform_translate(&transform, x, y);
    if (picture.opaque) {
        const sfRenderStates states{sfBlendNone, transform, atlas.texture.get(), nullptr};
        sfRenderWindow_drawVertexArray(window, picture.opaque.get(), &states);
    }
    if (picture.blended) {
        const sfRenderStates states{sfBlendAlpha, transform, atlas.texture.get(), nullptr};
        sfRenderWindow_drawVertexArray(window, picture.blended.get(), &states);
    }
}

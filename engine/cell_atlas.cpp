#include "engine/cell_atlas.h"

#include "engine/platform.h"
#include "engine/shared.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Each cell sits in a slot with a one-pixel border of its picture's own
// neighbours, so a sample that lands a hair outside the cell reads what the
// whole picture would have shown there.
constexpr unsigned kSlot = kAtlasCell + 2;
constexpr unsigned kAtlasWidth = 4096;
constexpr std::size_t kSlotBytes = static_cast<std::size_t>(kSlot) * kSlot * 4;

struct Packer {
    unsigned slotsPerRow = 1;
    unsigned stripWidth = kSlot; // pixels
    std::vector<std::vector<sfUint8>> strips;
    std::unordered_multimap<std::size_t, unsigned> byHash;
    unsigned slotCount = 0;
    std::vector<sfUint8> slot = std::vector<sfUint8>(kSlotBytes);

    sfVector2u slotCorner(unsigned index) const
    {
        return {index % slotsPerRow * kSlot, index / slotsPerRow * kSlot};
    }

    bool sameAsStored(unsigned index) const
    {
        const std::vector<sfUint8>& strip = strips[index / slotsPerRow];
        const std::size_t column = static_cast<std::size_t>(index % slotsPerRow) * kSlot;
        for (unsigned y = 0; y < kSlot; ++y) {
            const sfUint8* stored = strip.data() + (y * stripWidth + column) * 4;
            if (std::memcmp(stored, slot.data() + static_cast<std::size_t>(y) * kSlot * 4,
                            kSlot * 4) != 0) {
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
            strips.emplace_back(static_cast<std::size_t>(stripWidth) * kSlot * 4, sfUint8{0});
        }
        std::vector<sfUint8>& strip = strips.back();
        const std::size_t column = static_cast<std::size_t>(index % slotsPerRow) * kSlot;
        for (unsigned y = 0; y < kSlot; ++y) {
            std::memcpy(strip.data() + (y * stripWidth + column) * 4,
                        slot.data() + static_cast<std::size_t>(y) * kSlot * 4, kSlot * 4);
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
    for (unsigned top = 0; top < size.y; top += kAtlasCell) {
        const unsigned height = std::min(kAtlasCell, size.y - top);
        for (unsigned left = 0; left < size.x; left += kAtlasCell) {
            const unsigned width = std::min(kAtlasCell, size.x - left);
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
            for (unsigned y = 0; y < kSlot; ++y) {
                for (unsigned x = 0; x < kSlot; ++x) {
                    std::memcpy(packer.slot.data() + (static_cast<std::size_t>(y) * kSlot + x) * 4,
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

CellAtlas createCellAtlas(Game& game, const std::vector<std::string>& paths)
{
    CellAtlas atlas;
    atlas.pictures.resize(paths.size());
    Packer packer;
    const unsigned width = std::min(kAtlasWidth, sfTexture_getMaximumSize());
    packer.slotsPerRow = std::max(1U, width / kSlot);
    packer.stripWidth = packer.slotsPerRow * kSlot;
    decodePictures(paths, [&](std::size_t k, const sfImage* image) {
        if (image == nullptr) {
            reportLoadFailure(game, paths[k]);
            return;
        }
        addPicture(packer, image, atlas.pictures[k]);
    });
    const auto height = static_cast<unsigned>(packer.strips.size()) * kSlot;
    if (height == 0) {
        return atlas;
    }
    if (height > sfTexture_getMaximumSize()) {
        for (const std::string& path : paths) {
            reportLoadFailure(game, path);
        }
        atlas.pictures.clear();
        atlas.pictures.resize(paths.size());
        return atlas;
    }
    atlas.texture.reset(sfTexture_create(packer.stripWidth, height));
    if (!atlas.texture) {
        atlas.pictures.clear();
        atlas.pictures.resize(paths.size());
        return atlas;
    }
    for (std::size_t i = 0; i < packer.strips.size(); ++i) {
        sfTexture_updateFromPixels(atlas.texture.get(), packer.strips[i].data(), packer.stripWidth,
                                   kSlot, 0, static_cast<unsigned>(i) * kSlot);
        std::vector<sfUint8>().swap(packer.strips[i]);
    }
    return atlas;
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

/*
 * Cuts pictures into square cells, drops the fully transparent ones and packs the others, equal
 * cells once, into a single texture; a picture then becomes two triangle lists that point into it.
 * Both creators go through packPictures, which gets the pictures from a callback, fills strips in
 * ordinary memory and uploads them at the end. Analysis and packing must build a slot the same
 * way, since the hash from the first looks up the slot copied by the second. If packing fails the
 * atlas has no texture and tests false, and the append and draw functions then return at once.
 */
#include "engine/cell_atlas.h"

#include "engine/draw.h"
#include "engine/linear_fill.h"
#include "engine/pictures.h"
#include "engine/platform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Upper bound of a strip's width in pixels; a smaller texture limit lowers it.
constexpr unsigned kAtlasWidth = 4096;

// Each cell sits in a slot with a one-pixel border of its picture's own
// neighbours, so a sample that lands a hair outside the cell reads what the
// whole picture would have shown there.
struct Packer {
    // mostSlots keeps a handful of pictures from getting a full-width texture. With 32-pixel cells
    // a slot is 34 wide, and 4096 / 34 gives 120 slots, a strip of 4080 pixels.
    Packer(unsigned cellSize, std::size_t mostSlots)
        : cell(cellSize), slotSize(cellSize + 2),
          slot(static_cast<std::size_t>(slotSize) * slotSize * 4)
    {
        const unsigned width = std::min(kAtlasWidth, sfTexture_getMaximumSize());
        // The inner max keeps std::clamp's upper bound from falling below its lower one. At least
        // one slot per row comes out, so the divisions by slotsPerRow hold.
        slotsPerRow = static_cast<unsigned>(
            std::clamp<std::size_t>(mostSlots, 1, std::max(1U, width / slotSize)));
        stripWidth = slotsPerRow * slotSize;
    }

    unsigned cell;
    unsigned slotSize;
    unsigned slotsPerRow = 1;
    unsigned stripWidth = 0; // pixels
    // One RGBA buffer per row of slots, stripWidth by slotSize pixels. The atlas grows downwards
    // by whole strips, so the texture coordinates already handed out stay right.
    std::vector<std::vector<sfUint8>> strips;
    // A multimap, because different cells may have the same hash.
    std::unordered_multimap<std::size_t, unsigned> byHash;
    unsigned slotCount = 0;
    // Scratch space: the caller copies a cell here before place(), and the next cell overwrites
    // it.
    std::vector<sfUint8> slot;

    sfVector2u slotCorner(unsigned index) const
    {
        // With 120 slots of 34 pixels per row, slot 125 is column 5 of strip 1, at (170, 34). This
        // is the corner of the border, not of the cell.
        return {index % slotsPerRow * slotSize, index / slotsPerRow * slotSize};
    }

    // Goes row by row, because a slot's rows are stripWidth pixels apart in the strip but back to
    // back in `slot`.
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

    // The slot of the cell now in `slot`, of that hash: an equal one already
    // stored, or a new one.
    unsigned place(std::size_t hash)
    {
        // The hash only narrows the search and the bytes decide, so two different cells with one
        // hash get a slot each.
        const auto [first, last] = byHash.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (sameAsStored(it->second)) {
                return it->second;
            }
        }
        const unsigned index = slotCount++;
        // Slots are numbered without gaps, so each multiple of slotsPerRow opens a strip and a new
        // index belongs to strips.back().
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

// Two triangles. Texture offsets equal the position offsets, which gives one texel per pixel, as
// SFML counts both in pixels here.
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
    // A null handle stands for "no cells of this kind"; the append and draw functions test for it.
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

// A non-empty cell of a picture and the hash of its slot.
struct CellInfo {
    unsigned left = 0;
    unsigned top = 0;
    // Smaller than the cell size at the right and bottom edges: a picture 100 pixels wide ends
    // with a cell 4 wide.
    unsigned width = 0;
    unsigned height = 0;
    bool opaque = false;
    std::size_t hash = 0;
};

// Cell (left, top) with its border, as it goes in a slot. The cell starts
// inside the picture.
void copySlot(const sfImage* image, unsigned left, unsigned top, unsigned slotSize,
              std::vector<sfUint8>& slot)
{
    const sfVector2u size = sfImage_getSize(image);
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    // Slot column x shows picture column left + x - 1. Those inside the
    // picture are one run; outside, a texture repeats its edge.
    const unsigned inFrom = left == 0 ? 1 : 0;
    // For that picture and left = 96, inTo is min(34, 5) = 5: slot columns 0 to 4 take picture
    // columns 95 to 99, and columns 5 to 33 repeat column 99.
    const unsigned inTo = std::min(slotSize, size.x + 1 - left);
    for (unsigned y = 0; y < slotSize; ++y) {
        // Signed arithmetic, because the border row above the first cell is -1 before the clamp
        // brings it to 0.
        const auto sy = static_cast<std::size_t>(
            std::clamp(static_cast<long>(top + y) - 1, 0L, static_cast<long>(size.y) - 1));
        const sfUint8* row = pixels + sy * size.x * 4;
        sfUint8* out = slot.data() + static_cast<std::size_t>(y) * slotSize * 4;
        for (unsigned x = 0; x < inFrom; ++x) {
            std::memcpy(out + x * 4, row, 4);
        }
        std::memcpy(out + inFrom * 4, row + (left + inFrom - 1) * std::size_t{4},
                    (inTo - inFrom) * std::size_t{4});
        for (unsigned x = inTo; x < slotSize; ++x) {
            std::memcpy(out + x * 4, row + (size.x - 1) * std::size_t{4}, 4);
        }
    }
}

// The border is hashed too, so cells that look alike but have different neighbours keep separate
// slots.
std::size_t slotHash(const std::vector<sfUint8>& slot)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(slot.data()), slot.size()));
}

// Which cells hold something, and their hashes. Safe on any thread.
std::vector<CellInfo> analyseCells(const sfImage* image, unsigned cell)
{
    std::vector<CellInfo> cells;
    const sfVector2u size = sfImage_getSize(image);
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    const unsigned slotSize = cell + 2;
    std::vector<sfUint8> slot(static_cast<std::size_t>(slotSize) * slotSize * 4);
    for (unsigned top = 0; top < size.y; top += cell) {
        const unsigned height = std::min(cell, size.y - top);
        for (unsigned left = 0; left < size.x; left += cell) {
            const unsigned width = std::min(cell, size.x - left);
            bool any = false;
            bool all = true;
            // Only the cell's own pixels count here; a see-through pixel in the border does not
            // make the cell blended.
            for (unsigned y = 0; y < height; ++y) {
                const sfUint8* row =
                    pixels + (static_cast<std::size_t>(top + y) * size.x + left) * 4;
                for (unsigned x = 0; x < width; ++x) {
                    const sfUint8 alpha = row[x * 4 + 3];
                    any = any || alpha != 0;
                    all = all && alpha == 255;
                }
            }
            if (!any) {
                continue; // nothing to see: drawing it would change no pixel
            }
            // One buffer serves every cell and only its hash is kept, which spares holding the
            // pixels of all cells.
            copySlot(image, left, top, slotSize, slot);
            cells.push_back(CellInfo{left, top, width, height, all, slotHash(slot)});
        }
    }
    return cells;
}

// The cells must have been analysed with the packer's cell size, or their hashes would describe
// other slots than those copied here.
void addPicture(Packer& packer, const sfImage* image, const std::vector<CellInfo>& cells,
                CellAtlas::Picture& picture)
{
    picture.size = sfImage_getSize(image);
    std::vector<sfVertex> opaque;
    std::vector<sfVertex> blended;
    for (const CellInfo& cell : cells) {
        copySlot(image, cell.left, cell.top, packer.slotSize, packer.slot);
        const sfVector2u corner = packer.slotCorner(packer.place(cell.hash));
        // The + 1 steps over the border. The quad has the cell's real size, so the repeated edge
        // in a partial cell's slot is not shown.
        appendQuad(cell.opaque ? opaque : blended,
                   {static_cast<float>(cell.left), static_cast<float>(cell.top)},
                   {static_cast<float>(cell.width), static_cast<float>(cell.height)},
                   {static_cast<float>(corner.x + 1), static_cast<float>(corner.y + 1)});
    }
    picture.opaque = toTriangles(opaque);
    picture.blended = toTriangles(blended);
}

} // namespace

namespace {

// Packs the pictures `next` hands out one after the other (null: nothing to draw).
unsigned powerOfTwoFrom(unsigned n)
{
    // Gives 4096 for 4080, 512 for 13 strips of 34 (442), and 1 for 0.
    unsigned p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// `next` is called once with a function that adds picture k, k below count. It must finish with
// that function before returning, as it refers to locals of this call.
template <class Next>
CellAtlas packPictures(std::size_t count, unsigned cell, std::size_t mostSlots,
                       std::shared_ptr<FillShaders> fill, Next next)
{
    CellAtlas atlas;
    atlas.pictures.resize(count);
    Packer packer(cell, mostSlots);
    const unsigned slotSize = packer.slotSize;
    next([&](std::size_t k, const sfImage* image, const std::vector<CellInfo>& cells) {
        if (image != nullptr) {
            addPicture(packer, image, cells, atlas.pictures[k]);
        }
    });
    // Sides of a power of two keep the texture coordinates exact once
    // divided by them, so a picture drawn at a half pixel samples the same
    // texels as on a texture of its own.
    const auto height = powerOfTwoFrom(static_cast<unsigned>(packer.strips.size()) * slotSize);
    // With nothing to draw or too tall a texture, the pictures are emptied but keep their number,
    // and the texture stays null.
    if (packer.strips.empty() || height > sfTexture_getMaximumSize()) {
        atlas.pictures.clear();
        atlas.pictures.resize(count);
        return atlas;
    }
    // The columns past stripWidth and the rows below the last strip are never filled; no quad
    // points there.
    atlas.texture.reset(sfTexture_create(powerOfTwoFrom(packer.stripWidth), height));
    if (!atlas.texture) {
        atlas.pictures.clear();
        atlas.pictures.resize(count);
        return atlas;
    }
    // The storage is settled before the pixels go in, and the atlas keeps the shaders only when
    // its texture was stored for them.
    if (fill) {
        storeAsBgra(atlas.texture.get());
        atlas.fill = std::move(fill);
    }
    for (std::size_t i = 0; i < packer.strips.size(); ++i) {
        sfTexture_updateFromPixels(atlas.texture.get(), packer.strips[i].data(), packer.stripWidth,
                                   slotSize, 0, static_cast<unsigned>(i) * slotSize);
        // Swapping with an empty vector frees the strip at once, where clear() would keep its
        // memory.
        std::vector<sfUint8>().swap(packer.strips[i]);
    }
    return atlas;
}

} // namespace

CellAtlas createCellAtlas(Game& game, const std::vector<std::string>& paths)
{
    // The cells are looked at on the decoding threads; only the packing,
    // which shares the slots, runs here.
    std::vector<std::vector<CellInfo>> cells(paths.size());
    std::shared_ptr<FillShaders> shaders = fillShadersOf(game);
    return packPictures(paths.size(), kAtlasCell, SIZE_MAX, shaders, [&](const auto& add) {
        decodePictures(
            paths,
            [&cells](std::size_t k, const sfImage* image) {
                if (image != nullptr) {
                    // Each picture writes its own element of a vector sized beforehand, so the
                    // decoding threads need no lock.
                    cells[k] = analyseCells(image, kAtlasCell);
                }
            },
            [&](std::size_t k, const sfImage* image) {
                if (image == nullptr) {
                    reportLoadFailure(game, paths[k]);
                }
                // A failed picture comes through as null and keeps an empty entry, so later
                // indices still match the paths.
                add(k, image, cells[k]);
                std::vector<CellInfo>().swap(cells[k]);
            });
    });
}

CellAtlas cellAtlasOf(const std::vector<const Sprite*>& sprites)
{
    // Small pictures stay whole: one cell each, drawn as the sprite would be.
    unsigned cell = 1;
    std::shared_ptr<FillShaders> fill;
    for (const Sprite* sprite : sprites) {
        if (sprite != nullptr) {
            const sfVector2u size = spriteTextureSize(*sprite);
            // The largest side of any sprite becomes the cell: 64 x 48 and 32 x 80 give cells of
            // 80 and slots of 82.
            cell = std::max({cell, size.x, size.y});
            // The first shaders found serve the whole atlas.
            if (!fill) {
                fill = sprite->fill;
            }
        }
    }
    return packPictures(sprites.size(), cell, sprites.size(), fill, [&](const auto& add) {
        for (std::size_t k = 0; k < sprites.size(); ++k) {
            const sfTexture* texture = sprites[k] != nullptr ? sprites[k]->texture.get() : nullptr;
            // The pixels are read back from the texture into an image freed at the end of each
            // turn.
            const ImageHandle image(texture != nullptr ? sfTexture_copyToImage(texture) : nullptr);
            add(k, image.get(), image ? analyseCells(image.get(), cell) : std::vector<CellInfo>{});
        }
    });
}

// The vertices come in threes, so `out` has to be a list of sfTriangles.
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
            // A copy, so the picture's own vertices stay at the origin for the next append.
            // Texture coordinates are left alone.
            sfVertex vertex = *sfVertexArray_getVertex(cells->get(), i);
            vertex.position.x += x;
            vertex.position.y += y;
            sfVertexArray_append(out, vertex);
        }
    }
}

void drawAtlasBatch(const CellAtlas& atlas, sfVertexArray* batch, sfRenderWindow* window)
{
    if (!atlas || window == nullptr || batch == nullptr ||
        sfVertexArray_getVertexCount(batch) == 0) {
        return;
    }
    // Opaque and see-through cells are mixed in the batch, so all are blended; an alpha of 255
    // still covers what is beneath.
    const sfRenderStates states{sfBlendAlpha, sfTransform_Identity, atlas.texture.get(), nullptr};
    // A cell's corners are its picture's plus whole pixels: any vertex tells.
    const std::optional<sfVector2f> view = pixelExactView(window);
    bool fits = view.has_value();
    const std::size_t count = sfVertexArray_getVertexCount(batch);
    // Stops at the first vertex that does not fit: one is enough to draw the whole batch without
    // the fill shader.
    for (std::size_t i = 0; fits && i < count; ++i) {
        fits = clearOfTexelEdges(*view, sfVertexArray_getVertex(batch, i)->position);
    }
    useFillShader(fits ? atlas.fill.get() : nullptr, sfWhite);
    drawQuads(window, batch, states, fits);
}

void drawAtlasPicture(const CellAtlas& atlas, std::size_t index, float x, float y,
                      sfRenderWindow* window)
{
    if (!atlas || window == nullptr || index >= atlas.pictures.size()) {
        return;
    }
    const CellAtlas::Picture& picture = atlas.pictures[index];
    sfTransform transform = sfTransform_Identity;
    // The offset goes in the transform, so the stored vertices are drawn unchanged.
    sfTransform_translate(&transform, x, y);
    const std::optional<sfVector2f> view = pixelExactView(window);
    // Testing (x, y) alone is enough, since the cell corners are whole pixels away from it.
    useFillShader(view && clearOfTexelEdges(*view, sfVector2f{x, y}) ? atlas.fill.get() : nullptr,
                  sfWhite);
    // The two lists hold different cells of one grid, which do not overlap, so their order does
    // not change the result.
    if (picture.opaque) {
        const sfRenderStates states{sfBlendNone, transform, atlas.texture.get(), nullptr};
        drawUnblended(window, picture.opaque.get(), states);
    }
    if (picture.blended) {
        const sfRenderStates states{sfBlendAlpha, transform, atlas.texture.get(), nullptr};
        drawQuads(window, picture.blended.get(), states, false);
    }
}

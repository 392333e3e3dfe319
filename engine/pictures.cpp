#include "engine/pictures.h"

#include "engine/files.h"
#include "engine/game.h"
#include "engine/linear_fill.h"
#include "engine/platform.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace {

// Pictures smaller than this are drawn whole: skipping their empty parts
// would save less than the extra triangles cost.
constexpr unsigned kCellMinArea = 256U * 256U;
constexpr unsigned kCell = 32;
// Keep the cells only when they leave out at least this share of the
// picture, or when at least this share is opaque cells, drawn unblended.
constexpr double kCellMinSaving = 0.2;
// Texels of margin a trimmed picture keeps round its visible box: a screen
// pixel of a frame drawn at a quarter of its size spans four.
constexpr unsigned kTrimMargin = 4;
// Pictures decoded side by side when several are loaded at once.
constexpr std::size_t kDecodeBatch = 4;

void addQuad(std::vector<sfVertex>& out, float x0, float y0, float x1, float y1)
{
    const auto v = [](float x, float y) { return sfVertex{{x, y}, sfWhite, {x, y}}; };
    out.insert(out.end(), {v(x0, y0), v(x1, y0), v(x1, y1), v(x0, y0), v(x1, y1), v(x0, y1)});
}

// A picture read and looked at, ready to become a texture on the thread
// that owns the window's context.
struct DecodedPicture {
    ImageHandle image;
    bool opaque = false;
    std::vector<sfVertex> cells;
    std::vector<sfVertex> splitCells;
    std::size_t opaqueCells = 0;
    bool clearBorder = false;
    std::vector<unsigned char> usedCells; // by 32 x 32 cell, row by row
    unsigned usedColumns = 0;
    sfVector2u fileSize{0, 0}; // set when trimmed
    sfVector2u offset{0, 0};
};

// Whether every texel of the outer rows and columns is fully transparent.
bool hasClearBorder(const sfImage* image)
{
    const sfVector2u size = sfImage_getSize(image);
    if (size.x == 0 || size.y == 0) {
        return false;
    }
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    const auto alphaAt = [&](unsigned x, unsigned y) {
        return pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3];
    };
    for (unsigned x = 0; x < size.x; ++x) {
        if (alphaAt(x, 0) != 0 || alphaAt(x, size.y - 1) != 0) {
            return false;
        }
    }
    for (unsigned y = 0; y < size.y; ++y) {
        if (alphaAt(0, y) != 0 || alphaAt(size.x - 1, y) != 0) {
            return false;
        }
    }
    return true;
}

// Cuts a decoded picture down to the box of its visible pixels. The texels
// kept are the same ones, placed where they were; what is cut was fully
// transparent and drew nothing. Only a pixel whose centre falls on a texel's
// edge may sample its neighbour now, as the rounding differs.
void trimToVisible(DecodedPicture& picture)
{
    const sfVector2u size = sfImage_getSize(picture.image.get());
    const sfUint8* pixels = sfImage_getPixelsPtr(picture.image.get());
    unsigned left = size.x;
    unsigned top = size.y;
    unsigned right = 0;
    unsigned bottom = 0;
    for (unsigned y = 0; y < size.y; ++y) {
        const sfUint8* row = pixels + static_cast<std::size_t>(y) * size.x * 4;
        for (unsigned x = 0; x < size.x; ++x) {
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right) {
        return; // nothing visible
    }
    // A transparent margin: a pixel on the box's edge still samples empty
    // texels, not the edge ones repeated.
    left -= std::min(left, kTrimMargin);
    top -= std::min(top, kTrimMargin);
    right = std::min(size.x, right + kTrimMargin);
    bottom = std::min(size.y, bottom + kTrimMargin);
    if (right - left == size.x && bottom - top == size.y) {
        return; // nothing to cut
    }
    ImageHandle box(sfImage_create(right - left, bottom - top));
    if (!box) {
        return;
    }
    const sfIntRect area{static_cast<int>(left), static_cast<int>(top),
                         static_cast<int>(right - left), static_cast<int>(bottom - top)};
    sfImage_copyImage(box.get(), picture.image.get(), 0, 0, area, sfFalse);
    picture.image = std::move(box);
    picture.fileSize = size;
    picture.offset = sfVector2u{left, top};
}

// Runs of the cells `wanted` along each row, as quads; adds their area to
// `area`.
template <typename Wanted>
void addRuns(std::vector<sfVertex>& quads, double& area, sfVector2u size, unsigned columns,
             Wanted wanted)
{
    const unsigned rows = (size.y + kCell - 1) / kCell;
    for (unsigned r = 0; r < rows; ++r) {
        const float y0 = static_cast<float>(r * kCell);
        const float y1 = static_cast<float>(std::min((r + 1) * kCell, size.y));
        const std::size_t rowCells = static_cast<std::size_t>(r) * columns;
        unsigned c = 0;
        while (c < columns) {
            if (!wanted(rowCells + c)) {
                ++c;
                continue;
            }
            const unsigned first = c;
            while (c < columns && wanted(rowCells + c)) {
                ++c;
            }
            const float x0 = static_cast<float>(first * kCell);
            const float x1 = static_cast<float>(std::min(c * kCell, size.x));
            area += static_cast<double>((x1 - x0) * (y1 - y0));
            addQuad(quads, x0, y0, x1, y1);
        }
    }
}

// Looks at a decoded picture once: fully opaque, or which cells of it hold
// any visible pixel and which only opaque ones (runs of such cells along a
// row become one quad).
void measureFill(DecodedPicture& picture)
{
    const sfImage* image = picture.image.get();
    picture.clearBorder = hasClearBorder(image);
    const sfVector2u size = sfImage_getSize(image);
    if (size.x * size.y < kCellMinArea) {
        return;
    }
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    const unsigned columns = (size.x + kCell - 1) / kCell;
    const unsigned rows = (size.y + kCell - 1) / kCell;
    std::vector<unsigned char> used(static_cast<std::size_t>(columns) * rows, 0);
    std::vector<unsigned char> seeThrough(used.size(), 0);
    bool opaque = true;
    for (unsigned y = 0; y < size.y; ++y) {
        const sfUint8* row = pixels + static_cast<std::size_t>(y) * size.x * 4;
        const std::size_t rowCells = static_cast<std::size_t>(y / kCell) * columns;
        for (unsigned x = 0; x < size.x; ++x) {
            const sfUint8 alpha = row[x * 4 + 3];
            if (alpha != 0) {
                used[rowCells + x / kCell] = 1;
            }
            if (alpha != 255) {
                seeThrough[rowCells + x / kCell] = 1;
                opaque = false;
            }
        }
    }
    if (opaque) {
        picture.opaque = true;
        return;
    }
    if (picture.clearBorder) {
        picture.usedCells = used;
        picture.usedColumns = columns;
    }
    const double whole = static_cast<double>(size.x) * size.y;
    std::vector<sfVertex> quads;
    double kept = 0.0;
    addRuns(quads, kept, size, columns, [&](std::size_t cell) { return used[cell] != 0; });
    const bool skipsEnough = kept <= whole * (1.0 - kCellMinSaving);
    if (skipsEnough) {
        picture.cells = std::move(quads);
    }
    std::vector<sfVertex> split;
    double solid = 0.0;
    addRuns(split, solid, size, columns,
            [&](std::size_t cell) { return used[cell] != 0 && seeThrough[cell] == 0; });
    if (solid == 0.0 || (!skipsEnough && solid < whole * kCellMinSaving)) {
        return;
    }
    picture.opaqueCells = split.size();
    double rest = 0.0;
    addRuns(split, rest, size, columns,
            [&](std::size_t cell) { return used[cell] != 0 && seeThrough[cell] != 0; });
    picture.splitCells = std::move(split);
}

// Safe on any thread: touches no GL object.
DecodedPicture decodePicture(const std::string& path, bool trim)
{
    DecodedPicture picture;
    if (fileExists(path)) {
        picture.image.reset(sfImage_createFromFile(path.c_str()));
    }
    if (picture.image) {
        if (trim) {
            trimToVisible(picture);
        }
        measureFill(picture);
    }
    return picture;
}

// Trimmed pictures are kept apart from whole ones of the same file.
std::string cacheKey(const std::string& path, bool trim)
{
    return trim ? path + "\n(trimmed)" : path;
}

// A new sprite on a texture already made, with what is known of its pixels.
Sprite spriteOn(std::shared_ptr<sfTexture> texture, const PictureCache::Entry& entry,
                const PictureCache& cache, int originMode)
{
    Sprite result;
    result.sprite.reset(sfSprite_create());
    result.texture.handle = std::move(texture);
    result.opaque = entry.opaque;
    result.opaqueCells = entry.opaqueCells;
    result.clearBorder = entry.clearBorder;
    result.usedCells = entry.usedCells;
    result.usedColumns = entry.usedColumns;
    result.fill = cache.fill;
    // Each sprite has its own copy: drawing sets the vertices' colour.
    const auto copyOf = [](const std::vector<sfVertex>& vertices) {
        VertexArrayHandle copy(sfVertexArray_create());
        sfVertexArray_setPrimitiveType(copy.get(), sfTriangles);
        for (const sfVertex& vertex : vertices) {
            sfVertexArray_append(copy.get(), vertex);
        }
        return copy;
    };
    if (entry.cells) {
        result.cells = copyOf(*entry.cells);
    }
    if (entry.splitCells) {
        result.splitCells = copyOf(*entry.splitCells);
    }
    sfSprite_setTexture(result.sprite.get(), result.texture.get(), sfTrue);
    const bool trimmed = entry.fileSize.x != 0;
    const sfVector2u size = trimmed ? entry.fileSize : sfTexture_getSize(result.texture.get());
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    sfVector2f origin{0.0f, 0.0f};
    if (originMode == ORIGIN_CENTRE) {
        origin = sfVector2f{w / 2.0f, h / 2.0f};
    } else if (originMode == ORIGIN_FEET) {
        origin = sfVector2f{w / 2.0f, h * 3.0f / 4.0f};
    }
    // The whole picture's origin, seen from the trimmed box's corner.
    origin.x -= static_cast<float>(entry.offset.x);
    origin.y -= static_cast<float>(entry.offset.y);
    if (origin.x != 0.0f || origin.y != 0.0f) {
        sfSprite_setOrigin(result.sprite.get(), origin);
    }
    return result;
}

// A sprite of `path` if a live sprite already shows that file.
bool cachedSprite(Game& game, const std::string& path, bool trim, int originMode, Sprite& out)
{
    const auto found = game.pictures.entries.find(cacheKey(path, trim));
    if (found == game.pictures.entries.end()) {
        return false;
    }
    std::shared_ptr<sfTexture> texture = found->second.texture.lock();
    if (!texture) {
        game.pictures.entries.erase(found);
        return false;
    }
    out = spriteOn(std::move(texture), found->second, game.pictures, originMode);
    return true;
}

// A texture of `image`, stored for the fill shaders once the window has them.
sfTexture* textureOf(Game& game, const sfImage* image)
{
    if (!fillShadersOf(game)) {
        return sfTexture_createFromImage(image, nullptr);
    }
    const sfVector2u size = sfImage_getSize(image);
    sfRenderWindow_setActive(game.window.get(), sfTrue);
    TextureHandle texture(sfTexture_create(size.x, size.y));
    if (!texture) {
        return nullptr;
    }
    storeAsBgra(texture.get());
    sfTexture_updateFromImage(texture.get(), image, 0, 0);
    return texture.release();
}

Sprite spriteFromPicture(Game& game, const std::string& path, bool trim, DecodedPicture& picture,
                         int originMode)
{
    SharedTexture texture;
    if (picture.image) {
        texture.reset(textureOf(game, picture.image.get()));
        picture.image.reset();
    }
    if (!texture) {
        // An empty stand-in: the sprite exists and draws nothing.
        reportLoadFailure(game, path);
        Sprite result;
        result.sprite.reset(sfSprite_create());
        return result;
    }
    PictureCache::Entry& entry = game.pictures.entries[cacheKey(path, trim)];
    entry.texture = texture.handle;
    entry.opaque = picture.opaque;
    entry.fileSize = picture.fileSize;
    entry.offset = picture.offset;
    entry.cells.reset();
    if (!picture.cells.empty()) {
        entry.cells = std::make_shared<const std::vector<sfVertex>>(std::move(picture.cells));
    }
    entry.splitCells.reset();
    entry.opaqueCells = picture.opaqueCells;
    entry.clearBorder = picture.clearBorder;
    entry.usedColumns = picture.usedColumns;
    entry.usedCells.reset();
    if (!picture.usedCells.empty()) {
        entry.usedCells =
            std::make_shared<const std::vector<unsigned char>>(std::move(picture.usedCells));
    }
    if (!picture.splitCells.empty()) {
        entry.splitCells =
            std::make_shared<const std::vector<sfVertex>>(std::move(picture.splitCells));
    }
    return spriteOn(texture.handle, entry, game.pictures, originMode);
}

Sprite makeSprite(Game& game, const std::string& path, bool trim, int originMode)
{
    Sprite cached;
    if (cachedSprite(game, path, trim, originMode, cached)) {
        return cached;
    }
    DecodedPicture picture = decodePicture(path, trim);
    return spriteFromPicture(game, path, trim, picture, originMode);
}

} // namespace

Sprite createSprite(Game& game, const std::string& path, int originMode)
{
    return makeSprite(game, path, false, originMode);
}

Sprite createTrimmedSprite(Game& game, const std::string& path, int originMode)
{
    return makeSprite(game, path, true, originMode);
}

namespace {

// Runs `work(k)` for k in 0..count-1 a few side by side on threads of their
// own (decoding needs no GL context), handing each result in order to
// `use(k, result)` on this thread, where the context is. A small batch keeps
// the peak of memory near that of one decoded picture at a time.
template <class Work, class Use> void inDecodeBatches(std::size_t count, Work work, Use use)
{
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t batch = std::min<std::size_t>(cores, kDecodeBatch);
    for (std::size_t first = 0; first < count; first += batch) {
        const std::size_t size = std::min(batch, count - first);
        std::vector<decltype(work(first))> results(size);
        std::vector<std::thread> threads;
        for (std::size_t k = 1; k < size; ++k) {
            threads.emplace_back([&results, &work, first, k] { results[k] = work(first + k); });
        }
        results[0] = work(first);
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (std::size_t k = 0; k < size; ++k) {
            use(first + k, results[k]);
        }
    }
}

std::vector<Sprite> makeSprites(Game& game, const std::vector<std::string>& paths, bool trim,
                                int originMode)
{
    std::vector<Sprite> sprites(paths.size());
    std::vector<std::size_t> toDecode;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        if (!cachedSprite(game, paths[k], trim, originMode, sprites[k])) {
            toDecode.push_back(k);
        }
    }
    inDecodeBatches(
        toDecode.size(), [&](std::size_t k) { return decodePicture(paths[toDecode[k]], trim); },
        [&](std::size_t k, DecodedPicture& picture) {
            const std::size_t slot = toDecode[k];
            // The same file twice in the list: the first one made it.
            if (!cachedSprite(game, paths[slot], trim, originMode, sprites[slot])) {
                sprites[slot] = spriteFromPicture(game, paths[slot], trim, picture, originMode);
            }
        });
    return sprites;
}

// a * b / 255, rounded as llvmpipe rounds its 8-bit blending.
int mulNorm(int a, int b)
{
    const int x = a * b;
    return (x + (x >> 8) + 128) >> 8;
}

// `over` blended onto a copy of `base` where they overlap: source alpha for
// the colours, one for the alpha, as SFML's alpha blending.
ImageHandle blendOnto(const sfImage* base, const sfImage* over)
{
    const sfVector2u size = sfImage_getSize(base);
    const sfVector2u overSize = sfImage_getSize(over);
    const sfUint8* basePixels = sfImage_getPixelsPtr(base);
    std::vector<sfUint8> pixels(basePixels,
                                basePixels + static_cast<std::size_t>(size.x) * size.y * 4);
    const sfUint8* from = sfImage_getPixelsPtr(over);
    const unsigned width = std::min(size.x, overSize.x);
    const unsigned height = std::min(size.y, overSize.y);
    for (unsigned y = 0; y < height; ++y) {
        sfUint8* d = pixels.data() + static_cast<std::size_t>(y) * size.x * 4;
        const sfUint8* s = from + static_cast<std::size_t>(y) * overSize.x * 4;
        for (unsigned x = 0; x < width; ++x, d += 4, s += 4) {
            const int alpha = s[3];
            for (int c = 0; c < 3; ++c) {
                d[c] = static_cast<sfUint8>(
                    std::min(255, mulNorm(s[c], alpha) + mulNorm(d[c], 255 - alpha)));
            }
            d[3] = static_cast<sfUint8>(std::min(255, alpha + mulNorm(d[3], 255 - alpha)));
        }
    }
    return ImageHandle(sfImage_createFromPixels(size.x, size.y, pixels.data()));
}

} // namespace

Sprite createSpriteWithOverlay(Game& game, const std::string& basePath, const std::string& overPath,
                               int originMode)
{
    const std::string key = basePath + "\n(under " + overPath + ")";
    Sprite cached;
    if (cachedSprite(game, key, false, originMode, cached)) {
        return cached;
    }
    const std::array<const std::string*, 2> paths{&basePath, &overPath};
    std::array<ImageHandle, 2> images;
    inDecodeBatches(
        paths.size(),
        [&paths](std::size_t k) {
            ImageHandle image;
            if (fileExists(*paths[k])) {
                image.reset(sfImage_createFromFile(paths[k]->c_str()));
            }
            return image;
        },
        [&](std::size_t k, ImageHandle& image) {
            if (!image) {
                reportLoadFailure(game, *paths[k]);
            }
            images[k] = std::move(image);
        });
    if (!images[0] && !images[1]) {
        Sprite standIn;
        standIn.sprite.reset(sfSprite_create());
        return standIn;
    }
    DecodedPicture picture;
    if (images[0] && images[1]) {
        picture.image = blendOnto(images[0].get(), images[1].get());
    } else {
        picture.image = std::move(images[0] ? images[0] : images[1]);
    }
    measureFill(picture);
    return spriteFromPicture(game, key, false, picture, originMode);
}

std::vector<Sprite> createSprites(Game& game, const std::vector<std::string>& paths, int originMode)
{
    return makeSprites(game, paths, false, originMode);
}

std::vector<Sprite> createTrimmedSprites(Game& game, const std::vector<std::string>& paths,
                                         int originMode)
{
    return makeSprites(game, paths, true, originMode);
}

void decodePictures(const std::vector<std::string>& paths,
                    const std::function<void(std::size_t, const sfImage*)>& onThread,
                    const std::function<void(std::size_t, const sfImage*)>& use)
{
    inDecodeBatches(
        paths.size(),
        [&paths, &onThread](std::size_t k) {
            ImageHandle image;
            if (fileExists(paths[k])) {
                image.reset(sfImage_createFromFile(paths[k].c_str()));
            }
            if (onThread) {
                onThread(k, image.get());
            }
            return image;
        },
        [&use](std::size_t k, ImageHandle& image) {
            use(k, image.get());
            image.reset();
        });
}

void adoptFillShaders(Game& game, const std::vector<Sprite*>& sprites)
{
    const std::shared_ptr<FillShaders> shaders = fillShadersOf(game);
    if (!shaders) {
        return;
    }
    sfRenderWindow_setActive(game.window.get(), sfTrue);
    // Sprites of one file share a texture: it is stored again once.
    std::vector<const sfTexture*> stored;
    for (Sprite* sprite : sprites) {
        if (sprite == nullptr || !*sprite || sprite->fill || !sprite->texture) {
            continue;
        }
        sfTexture* texture = sprite->texture.get();
        if (std::find(stored.begin(), stored.end(), texture) == stored.end()) {
            const ImageHandle pixels(sfTexture_copyToImage(texture));
            if (!pixels) {
                continue;
            }
            storeAsBgra(texture);
            sfTexture_updateFromImage(texture, pixels.get(), 0, 0);
            stored.push_back(texture);
        }
        sprite->fill = shaders;
    }
}

sfVector2u spriteTextureSize(const Sprite& sprite)
{
    if (!sprite.texture) {
        return sfVector2u{0, 0};
    }
    return sfTexture_getSize(sprite.texture.get());
}

int animationFrameAt(float timer, int count, float seconds)
{
    return static_cast<int>(static_cast<float>(count) * timer / seconds);
}

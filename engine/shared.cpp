#include "engine/shared.h"

#include "engine/game.h"
#include "engine/linear_fill.h"
#include "engine/platform.h"
#include "engine/text_utf.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// Pictures smaller than this are drawn whole: skipping their empty parts
// would save less than the extra triangles cost.
constexpr unsigned kCellMinArea = 256U * 256U;
constexpr unsigned kCell = 32;
// Keep the cells only when they leave out at least this share of the picture.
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
    sfVector2u fileSize{0, 0}; // set when trimmed
    sfVector2u offset{0, 0};
};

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

// Looks at a decoded picture once: fully opaque, or which cells of it hold
// any visible pixel (runs of such cells along a row become one quad).
void measureFill(DecodedPicture& picture)
{
    const sfImage* image = picture.image.get();
    const sfVector2u size = sfImage_getSize(image);
    if (size.x * size.y < kCellMinArea) {
        return;
    }
    const sfUint8* pixels = sfImage_getPixelsPtr(image);
    const unsigned columns = (size.x + kCell - 1) / kCell;
    const unsigned rows = (size.y + kCell - 1) / kCell;
    std::vector<unsigned char> used(static_cast<std::size_t>(columns) * rows, 0);
    bool opaque = true;
    for (unsigned y = 0; y < size.y; ++y) {
        const sfUint8* row = pixels + static_cast<std::size_t>(y) * size.x * 4;
        unsigned char* usedRow = used.data() + static_cast<std::size_t>(y / kCell) * columns;
        for (unsigned x = 0; x < size.x; ++x) {
            const sfUint8 alpha = row[x * 4 + 3];
            if (alpha != 0) {
                usedRow[x / kCell] = 1;
            }
            opaque = opaque && alpha == 255;
        }
    }
    if (opaque) {
        picture.opaque = true;
        return;
    }
    std::vector<sfVertex> quads;
    double kept = 0.0;
    for (unsigned r = 0; r < rows; ++r) {
        const float y0 = static_cast<float>(r * kCell);
        const float y1 = static_cast<float>(std::min((r + 1) * kCell, size.y));
        unsigned c = 0;
        while (c < columns) {
            if (used[static_cast<std::size_t>(r) * columns + c] == 0) {
                ++c;
                continue;
            }
            const unsigned first = c;
            while (c < columns && used[static_cast<std::size_t>(r) * columns + c] != 0) {
                ++c;
            }
            const float x0 = static_cast<float>(first * kCell);
            const float x1 = static_cast<float>(std::min(c * kCell, size.x));
            kept += static_cast<double>((x1 - x0) * (y1 - y0));
            addQuad(quads, x0, y0, x1, y1);
        }
    }
    const double whole = static_cast<double>(size.x) * size.y;
    if (kept <= whole * (1.0 - kCellMinSaving)) {
        picture.cells = std::move(quads);
    }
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
    result.fill = cache.fill;
    if (entry.cells) {
        // Each sprite has its own copy: drawing sets the vertices' colour.
        result.cells.reset(sfVertexArray_create());
        sfVertexArray_setPrimitiveType(result.cells.get(), sfTriangles);
        for (const sfVertex& vertex : *entry.cells) {
            sfVertexArray_append(result.cells.get(), vertex);
        }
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
    return spriteOn(texture.handle, entry, game.pictures, originMode);
}

bool showsWholeTexture(const Sprite& sprite)
{
    const sfIntRect rect = sfSprite_getTextureRect(sprite.get());
    const sfVector2u size = sfTexture_getSize(sprite.texture.get());
    return rect.left == 0 && rect.top == 0 && rect.width == static_cast<int>(size.x) &&
           rect.height == static_cast<int>(size.y);
}

bool sameColour(sfColor a, sfColor b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

namespace {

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

FontHandle createFont(Game& game, const std::string& path)
{
    FontHandle font;
    if (fileExists(path)) {
        font.reset(sfFont_createFromFile(path.c_str()));
    }
    if (!font) {
        reportLoadFailure(game, path);
    }
    return font;
}

Text createText(Game& game, const std::string& string, unsigned characterSize,
                const std::string& fontPath)
{
    Text result;
    result.font = createFont(game, fontPath);
    result.text.reset(sfText_create());
    if (result.font) {
        sfText_setFont(result.text.get(), result.font.get());
    }
    sfText_setCharacterSize(result.text.get(), characterSize);
    sfText_setFillColor(result.text.get(), sfWhite);
    setTextString(result, string);
    return result;
}

Sound createSound(Game& game, const std::string& path)
{
    Sound result;
    if (!audioAvailable(game)) {
        return result;
    }
    if (fileExists(path)) {
        result.buffer.reset(sfSoundBuffer_createFromFile(path.c_str()));
    }
    if (!result.buffer) {
        reportLoadFailure(game, path);
        return result;
    }
    result.sound.reset(sfSound_create());
    sfSound_setBuffer(result.sound.get(), result.buffer.get());
    return result;
}

Music createMusic(Game& game, const std::string& path)
{
    Music result;
    if (!audioAvailable(game)) {
        return result;
    }
    if (fileExists(path)) {
        result.music.reset(sfMusic_createFromFile(path.c_str()));
    }
    if (!result.music) {
        reportLoadFailure(game, path);
    }
    return result;
}

void setTextString(Text& text, const std::string& utf8)
{
    if (!text) {
        return;
    }
    std::u32string wide = utf8ToUtf32(utf8);
    // French spacing uses no-break spaces, which our cartoon font draws as a dot.
    for (char32_t& c : wide) {
        if (c == U'\u00A0' || c == U'\u202F') {
            c = U' ';
        }
    }
    static_assert(sizeof(sfUint32) == sizeof(char32_t));
    sfText_setUnicodeString(text.get(), reinterpret_cast<const sfUint32*>(wide.c_str()));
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

namespace {

template <typename Draw> void withBlendingOff(sfRenderWindow* window, Draw draw)
{
    // The window's context must be the current one for the GL calls; SFML
    // turns blending on only when it resets its own states, so it is put back.
    sfRenderWindow_setActive(window, sfTrue);
    glDisable(GL_BLEND);
    draw();
    glEnable(GL_BLEND);
}

// Each quad is six vertices: (x0, y0) (x1, y0) (x1, y1), (x0, y0) (x1, y1) (x0, y1).
constexpr std::size_t kQuadVertices = 6;

void drawInPieces(sfRenderWindow* window, const sfVertex* first, std::size_t count,
                  const sfRenderStates& states)
{
    // The most vertices of whole quads in one of the rasteriser's pieces.
    constexpr std::size_t kQuadVerticesPerDraw = 4092;
    for (std::size_t at = 0; at < count; at += kQuadVerticesPerDraw) {
        sfRenderWindow_drawPrimitives(
            window, first + at, std::min(kQuadVerticesPerDraw, count - at), sfTriangles, &states);
    }
}

// The window's pixels in the view's units, a quarter pixel in from its edges:
// a quad cut there covers the same pixel centres.
std::optional<sfFloatRect> drawnArea(const sfRenderWindow* window)
{
    const std::optional<sfVector2f> corner = pixelExactView(window);
    if (!corner) {
        return std::nullopt;
    }
    const sfVector2u size = sfRenderWindow_getSize(window);
    return sfFloatRect{corner->x + 0.25f, corner->y + 0.25f, static_cast<float>(size.x) - 0.5f,
                       static_cast<float>(size.y) - 0.5f};
}

bool inArea(const sfFloatRect& area, sfVector2f point)
{
    return point.x >= area.left && point.x <= area.left + area.width && point.y >= area.top &&
           point.y <= area.top + area.height;
}

// One axis of a quad cut to [lo, hi], its texels following; false when
// nothing of it is left.
bool cutAxis(float& p0, float& p1, float& t0, float& t1, float lo, float hi)
{
    if (p0 == p1 || std::max(p0, p1) <= lo || std::min(p0, p1) >= hi) {
        return false;
    }
    const float from = p0;
    const float texel = t0;
    const float perUnit = (t1 - t0) / (p1 - p0);
    const float q0 = std::clamp(p0, lo, hi);
    const float q1 = std::clamp(p1, lo, hi);
    if (q0 != p0) {
        t0 = texel + (q0 - from) * perUnit;
    }
    if (q1 != p1) {
        t1 = texel + (q1 - from) * perUnit;
    }
    p0 = q0;
    p1 = q1;
    return true;
}

// The quads placed by `transform` (no turn), cut to `area`, in the view's
// units.
std::vector<sfVertex> cutToArea(const sfVertex* quads, std::size_t count,
                                const sfTransform& transform, const sfFloatRect& area)
{
    std::vector<sfVertex> out;
    out.reserve(count);
    for (std::size_t q = 0; q + kQuadVertices <= count; q += kQuadVertices) {
        const sfVertex& a = quads[q];
        const sfVertex& c = quads[q + 2];
        sfVector2f p0 = sfTransform_transformPoint(&transform, a.position);
        sfVector2f p1 = sfTransform_transformPoint(&transform, c.position);
        sfVector2f t0 = a.texCoords;
        sfVector2f t1 = c.texCoords;
        if (!cutAxis(p0.x, p1.x, t0.x, t1.x, area.left, area.left + area.width) ||
            !cutAxis(p0.y, p1.y, t0.y, t1.y, area.top, area.top + area.height)) {
            continue;
        }
        const auto v = [&](float x, float y, float u, float w) {
            return sfVertex{{x, y}, a.color, {u, w}};
        };
        out.insert(out.end(), {v(p0.x, p0.y, t0.x, t0.y), v(p1.x, p0.y, t1.x, t0.y),
                               v(p1.x, p1.y, t1.x, t1.y), v(p0.x, p0.y, t0.x, t0.y),
                               v(p1.x, p1.y, t1.x, t1.y), v(p0.x, p1.y, t0.x, t1.y)});
    }
    return out;
}

void drawQuadsFrom(sfRenderWindow* window, const sfVertex* quads, std::size_t count,
                   const sfRenderStates& states, bool mayCut)
{
    if (count == 0) {
        return;
    }
    const std::optional<sfFloatRect> area = mayCut ? drawnArea(window) : std::nullopt;
    bool inside = true;
    for (std::size_t i = 0; area && inside && i < count; ++i) {
        inside = inArea(*area, sfTransform_transformPoint(&states.transform, quads[i].position));
    }
    if (inside) {
        drawInPieces(window, quads, count, states);
        return;
    }
    // A vertex outside the window sends the whole draw down the rasteriser's
    // clipping stage, which takes every quad for two triangles.
    const std::vector<sfVertex> cut = cutToArea(quads, count, states.transform, *area);
    sfRenderStates placed = states;
    placed.transform = sfTransform_Identity;
    drawInPieces(window, cut.data(), cut.size(), placed);
}

// Whether the picture is drawn with the fill shaders (linear_fill.h): on the
// rasteriser's fast path where it is unturned.
bool withFillShader(const Sprite& sprite, const sfTransform& transform, sfVector2f scale,
                    float angle, sfRenderWindow* window)
{
    if (!sprite.fill) {
        return false;
    }
    const std::optional<sfVector2f> view = pixelExactView(window);
    if (!view) {
        return false;
    }
    const sfVector2f corner = sfTransform_transformPoint(&transform, {0.0f, 0.0f});
    if (angle != 0.0f) {
        // Turned, the rasteriser's general path fills it with the shader.
        // Scaled too, a few of its pixels came out another texel there.
        return std::fabs(scale.x) == 1.0f && std::fabs(scale.y) == 1.0f &&
               clearOfTexelEdges(*view, corner);
    }
    return clearOfTexelEdges(*view, corner, scale, sfSprite_getGlobalBounds(sprite.get()),
                             sfRenderWindow_getSize(window));
}

} // namespace

void drawSprite(const Sprite& sprite, float x, float y, float angle, sfRenderWindow* window)
{
    if (!sprite || window == nullptr) {
        return;
    }
    sfSprite_setPosition(sprite.get(), sfVector2f{x, y});
    sfSprite_setRotation(sprite.get(), angle);
    const sfColor colour = sfSprite_getColor(sprite.get());
    const sfVector2f scale = sfSprite_getScale(sprite.get());
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return; // covers no pixel (an emote before it grows)
    }
    const sfTransform transform = sfSprite_getTransform(sprite.get());
    const bool shaded = withFillShader(sprite, transform, scale, angle, window);
    useFillShader(shaded ? sprite.fill.get() : nullptr, colour);
    // The stand-in of a missing picture draws nothing: its file was named
    // once when it was made, not again at every frame.
    if (!sprite.texture) {
        return;
    }
    const bool whole = showsWholeTexture(sprite);
    // Split into cells, a turned or scaled picture would sample a few texels
    // differently along the cell edges: those are drawn whole, unless no
    // pixel centre falls near a texel's edge (the fast path's rule), and so
    // near a cell's.
    if (sprite.cells && whole && angle == 0.0f &&
        ((scale.x == 1.0f && scale.y == 1.0f) || shaded)) {
        sfVertexArray* cells = sprite.cells.get();
        if (!sameColour(sfVertexArray_getVertex(cells, 0)->color, colour)) {
            const std::size_t count = sfVertexArray_getVertexCount(cells);
            for (std::size_t i = 0; i < count; ++i) {
                sfVertexArray_getVertex(cells, i)->color = colour;
            }
        }
        const sfRenderStates states{sfBlendAlpha, transform, sprite.texture.get(), nullptr};
        drawQuads(window, cells, states, shaded);
        return;
    }
    const bool unblended = sprite.opaque && whole && colour.a == 255;
    if (shaded && angle == 0.0f) {
        // As one quad of two triangles, which the rasteriser takes for a
        // rectangle (a strip it would not), cut to the window if it overlaps.
        const sfIntRect rect = sfSprite_getTextureRect(sprite.get());
        const auto w = static_cast<float>(std::abs(rect.width));
        const auto h = static_cast<float>(std::abs(rect.height));
        const auto u0 = static_cast<float>(rect.left);
        const auto v0 = static_cast<float>(rect.top);
        const auto u1 = static_cast<float>(rect.left + rect.width);
        const auto v1 = static_cast<float>(rect.top + rect.height);
        const auto v = [&](float px, float py, float u, float t) {
            return sfVertex{{px, py}, colour, {u, t}};
        };
        const std::array<sfVertex, kQuadVertices> quad{v(0, 0, u0, v0), v(w, 0, u1, v0),
                                                       v(w, h, u1, v1), v(0, 0, u0, v0),
                                                       v(w, h, u1, v1), v(0, h, u0, v1)};
        const sfRenderStates states{unblended ? sfBlendNone : sfBlendAlpha, transform,
                                    sprite.texture.get(), nullptr};
        const auto draw = [&] { drawQuadsFrom(window, quad.data(), quad.size(), states, true); };
        if (unblended) {
            withBlendingOff(window, draw);
        } else {
            draw();
        }
        return;
    }
    if (unblended) {
        const sfRenderStates states{sfBlendNone, sfTransform_Identity, nullptr, nullptr};
        drawUnblended(window, sprite.get(), states);
        return;
    }
    sfRenderWindow_drawSprite(window, sprite.get(), nullptr);
}

void drawQuads(sfRenderWindow* window, sfVertexArray* quads, const sfRenderStates& states,
               bool mayCut)
{
    const std::size_t count = sfVertexArray_getVertexCount(quads);
    if (count != 0) {
        // The array's vertices are contiguous.
        drawQuadsFrom(window, sfVertexArray_getVertex(quads, 0), count, states, mayCut);
    }
}

void drawUnblended(sfRenderWindow* window, sfVertexArray* vertices, const sfRenderStates& states)
{
    withBlendingOff(window, [&] { drawQuads(window, vertices, states, false); });
}

void drawUnblended(sfRenderWindow* window, const sfSprite* sprite, const sfRenderStates& states)
{
    withBlendingOff(window, [&] { sfRenderWindow_drawSprite(window, sprite, &states); });
}

void drawRectangle(const sfRectangleShape* shape, sfRenderWindow* window)
{
    if (shape == nullptr || window == nullptr) {
        return;
    }
    useFixedPipeline();
    sfRenderWindow_drawRectangleShape(window, shape, nullptr);
}

void drawTriangles(const sfVertexArray* triangles, const sfTexture* texture, sfRenderWindow* window)
{
    if (triangles == nullptr || window == nullptr || sfVertexArray_getVertexCount(triangles) == 0) {
        return;
    }
    useFixedPipeline();
    const sfRenderStates states{sfBlendAlpha, sfTransform_Identity, texture, nullptr};
    sfRenderWindow_drawVertexArray(window, triangles, &states);
}

void drawText(const Text& text, float x, float y, float angle, sfRenderWindow* window)
{
    if (!text || window == nullptr) {
        return;
    }
    sfText_setPosition(text.get(), sfVector2f{x, y});
    sfText_setRotation(text.get(), angle);
    useFixedPipeline();
    sfRenderWindow_drawText(window, text.get(), nullptr);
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

float spreadPosition(float centre, float spacing, int index, int count)
{
    if (count == 1) {
        return centre;
    }
    if (count < 2 || count > 4 || index < 0 || index >= count) {
        return 0.0f;
    }
    // Items sit symmetrically round the centre, `spacing` apart.
    const float first = centre - static_cast<float>(count - 1) * 0.5f * spacing;
    return first + static_cast<float>(index) * spacing;
}

void playSound(const Sound& sound)
{
    ++sound.plays;
    if (sound) {
        sfSound_play(sound.get());
    }
}

void stopSound(const Sound& sound)
{
    if (sound) {
        sfSound_stop(sound.get());
    }
}

void setSoundVolume(const Sound& sound, float volume)
{
    if (sound) {
        sfSound_setVolume(sound.get(), volume);
    }
}

void playMusic(const Music& music)
{
    if (music) {
        sfMusic_play(music.get());
    }
}

void pauseMusic(const Music& music)
{
    if (music) {
        sfMusic_pause(music.get());
    }
}

void stopMusic(const Music& music)
{
    if (music) {
        sfMusic_stop(music.get());
    }
}

void setMusicVolume(const Music& music, float volume)
{
    if (music) {
        sfMusic_setVolume(music.get(), volume);
    }
}

void loadWorldMusics(Game& game)
{
    Audio& audio = game.audio;
    audio.musicAdventure = createMusic(game, "../Sounds/Worlds/SongAventureNormalisé.wav");
    audio.musicHorror =
        createMusic(game, "../Sounds/Worlds/Monde Horreur qui fait pas peur sa mere.wav");
    audio.musicRetro = createMusic(game, "../Sounds/Worlds/SongRetroNormalisé.wav");
    audio.musicSciFi = createMusic(game, "../Sounds/Worlds/Song Scifi .wav");
    audio.musicBreak = createMusic(game, "../Sounds/Worlds/Break/BreakNormalisé.wav");
    for (const Music* music : {&audio.musicAdventure, &audio.musicHorror, &audio.musicRetro,
                               &audio.musicSciFi, &audio.musicBreak}) {
        if (*music) {
            sfMusic_setLoop(music->get(), sfTrue);
        }
    }
    game.options.masterVolume = 50.0f;
}

void playWorldMusic(Game& game)
{
    Audio& audio = game.audio;
    switch (game.mapWorld) {
    case 0:
        playMusic(audio.musicHorror);
        break;
    case 1:
    case 5:
        playMusic(audio.musicAdventure);
        break;
    case 2:
        playMusic(audio.musicRetro);
        break;
    case 3:
    case 4:
    case 6:
        playMusic(audio.musicSciFi);
        break;
    default:
        break;
    }
}

void stopWorldMusics(Game& game)
{
    Audio& audio = game.audio;
    stopMusic(audio.musicHorror);
    stopMusic(audio.musicAdventure);
    stopMusic(audio.musicRetro);
    stopMusic(audio.musicSciFi);
}

void applyVolumes(int masterVolume, Game& game)
{
    const float v = 0.9f * static_cast<float>(masterVolume);
    Audio& audio = game.audio;

    // Every sound effect follows the setting, so volume 0 is silence.
    for (const Sound* sound : {&audio.hitSound, &audio.punchSound, &game.storySelect.errorSound,
                               &game.storySelect.selectSound, &game.powerFx.shieldSound,
                               &game.powerFx.shockwaveSound, &game.reward.rewardSound}) {
        setSoundVolume(*sound, v);
    }
    if (game.dialogue.dialogueActive == 1) {
        setSoundVolume(game.dialogue.typingSound, v);
    }

    // Over the pause (and the options opened from it) the paused round's
    // musics follow the setting too.
    switch (game.state == STATE_PAUSE ? game.stateBeforePause : game.state) {
    case STATE_MENU:
        setMusicVolume(audio.hubMusic, v);
        break;
    case STATE_TOURNAMENT_ROUND:
    case STATE_STORY_LEVEL:
        // Rounds and story levels of every act play the world musics.
        for (const Music* music :
             {&audio.musicAdventure, &audio.musicHorror, &audio.musicRetro, &audio.musicSciFi}) {
            setMusicVolume(*music, v);
        }
        for (const Sound& sound : audio.modeSounds) {
            setSoundVolume(sound, v);
        }
        break;
    case STATE_BREAK:
        setMusicVolume(audio.musicBreak, v);
        break;
    default:
        break;
    }
}

void spreadPlayers(Game& game, float y)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.dead = 0;
        player.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        player.y = y;
        player.vx = 0.0f;
        player.vy = 0.0f;
        player.knockX = 0.0f;
        player.knockY = 0.0f;
    }
}

void resetPlayersForRound(Game& game)
{
    spreadPlayers(game, 400.0f);
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& player = game.players[static_cast<std::size_t>(i)];
        player.powerReady = 1;
        // Negative: the next power step ends whatever power still runs.
        player.powerTimer = -1.0f;
    }
}

#include "engine/draw.h"

#include "engine/linear_fill.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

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

// Shifts, in pixels, that take a picture drawn at a tie clear of it (by the
// fast path's margin at scales down to a quarter), the smallest first.
constexpr std::array<float, 3> kTieNudges{1.0f / 32.0f, -1.0f / 32.0f, 1.0f / 16.0f};

// Screen cells a turned picture is drawn over, in the view's units: small
// enough to leave out most of a ring's empty middle.
constexpr float kTurnedCell = 16.0f;
// The most of its cells a picture drawn turned over its cells may use.
constexpr double kTurnedMaxUsed = 0.85;
// The texture's cells (pictures.cpp measures them in 32 x 32 texels).
constexpr float kTextureCell = 32.0f;

// Whether any texture cell the box [x0, x1] x [y0, y1] (texels) reaches holds
// a visible texel; the texture's own box when its cells are not known.
bool reachesUsedCell(const Sprite& sprite, sfVector2u size, float x0, float y0, float x1, float y1)
{
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    if (x1 <= 0.0f || y1 <= 0.0f || x0 >= w || y0 >= h) {
        return false;
    }
    if (!sprite.usedCells || sprite.usedColumns == 0) {
        return true;
    }
    const std::vector<unsigned char>& used = *sprite.usedCells;
    const unsigned rows = static_cast<unsigned>(used.size()) / sprite.usedColumns;
    const auto cell = [](float v, unsigned count) {
        return std::min(count - 1, static_cast<unsigned>(std::max(0.0f, v) / kTextureCell));
    };
    const unsigned c0 = cell(x0, sprite.usedColumns);
    const unsigned c1 = cell(x1, sprite.usedColumns);
    const unsigned r0 = cell(y0, rows);
    const unsigned r1 = cell(y1, rows);
    for (unsigned r = r0; r <= r1; ++r) {
        for (unsigned c = c0; c <= c1; ++c) {
            if (used[static_cast<std::size_t>(r) * sprite.usedColumns + c] != 0) {
                return true;
            }
        }
    }
    return false;
}

// Whether a turned picture's visible cells leave out enough of it to pay
// for the cells round its edges that its two triangles would not cover.
bool mostlyEmptyCells(const Sprite& sprite)
{
    if (!sprite.usedCells || sprite.usedCells->empty()) {
        return false;
    }
    const std::vector<unsigned char>& used = *sprite.usedCells;
    const auto kept = static_cast<double>(std::count(used.begin(), used.end(), 1));
    return kept <= kTurnedMaxUsed * static_cast<double>(used.size());
}

// A turned picture as unturned screen rectangles whose texels turn instead,
// over only the screen cells its visible texels reach (the rasteriser still
// fills them on its general path: its fast one steps along the axes only).
// Each pixel centre samples the texel it did, but for rounding at a near
// tie. Past the picture's edges the texture (never repeated) is clamped to
// its border, which must be transparent.
void drawTurned(const Sprite& sprite, const sfTransform& transform, sfColor colour,
                const sfFloatRect& area, sfVector2f viewCorner, sfRenderWindow* window)
{
    const sfVector2u size = sfTexture_getSize(sprite.texture.get());
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    float left = area.left + area.width;
    float top = area.top + area.height;
    float right = area.left;
    float bottom = area.top;
    for (const sfVector2f local :
         {sfVector2f{0, 0}, sfVector2f{w, 0}, sfVector2f{w, h}, sfVector2f{0, h}}) {
        const sfVector2f p = sfTransform_transformPoint(&transform, local);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    left = std::max(left, area.left);
    top = std::max(top, area.top);
    right = std::min(right, area.left + area.width);
    bottom = std::min(bottom, area.top + area.height);
    if (left >= right || top >= bottom) {
        return;
    }
    const sfTransform inverse = sfTransform_getInverse(&transform);
    const auto texel = [&](float x, float y) {
        return sfTransform_transformPoint(&inverse, sfVector2f{x, y});
    };
    // Cells on the window's pixel grid.
    const auto gridStart = [](float from, float corner) {
        return corner + std::floor((from - corner) / kTurnedCell) * kTurnedCell;
    };
    std::vector<sfVertex> quads;
    const auto addRun = [&](float x0, float y0, float x1, float y1) {
        const auto v = [&](float x, float y) { return sfVertex{{x, y}, colour, texel(x, y)}; };
        quads.insert(quads.end(),
                     {v(x0, y0), v(x1, y0), v(x1, y1), v(x0, y0), v(x1, y1), v(x0, y1)});
    };
    for (float y = gridStart(top, viewCorner.y); y < bottom; y += kTurnedCell) {
        const float y0 = std::max(y, top);
        const float y1 = std::min(y + kTurnedCell, bottom);
        float runFrom = 0.0f;
        bool inRun = false;
        float x = gridStart(left, viewCorner.x);
        for (; x < right; x += kTurnedCell) {
            const float x0 = std::max(x, left);
            const float x1 = std::min(x + kTurnedCell, right);
            float tx0 = w;
            float ty0 = h;
            float tx1 = 0.0f;
            float ty1 = 0.0f;
            for (const sfVector2f t :
                 {texel(x0, y0), texel(x1, y0), texel(x1, y1), texel(x0, y1)}) {
                tx0 = std::min(tx0, t.x);
                ty0 = std::min(ty0, t.y);
                tx1 = std::max(tx1, t.x);
                ty1 = std::max(ty1, t.y);
            }
            const bool used = reachesUsedCell(sprite, size, tx0, ty0, tx1, ty1);
            if (used && !inRun) {
                runFrom = x0;
                inRun = true;
            } else if (!used && inRun) {
                addRun(runFrom, y0, x0, y1);
                inRun = false;
            }
        }
        if (inRun) {
            addRun(runFrom, y0, right, y1);
        }
    }
    if (quads.empty()) {
        return;
    }
    const sfRenderStates states{sfBlendAlpha, sfTransform_Identity, sprite.texture.get(), nullptr};
    drawInPieces(window, quads.data(), quads.size(), states);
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
    sfTransform transform = sfSprite_getTransform(sprite.get());
    if (angle != 0.0f && sprite.fill && sprite.texture && sprite.clearBorder &&
        showsWholeTexture(sprite) && mostlyEmptyCells(sprite)) {
        const std::optional<sfFloatRect> area = drawnArea(window);
        if (area) {
            useFillShader(sprite.fill.get(), colour);
            drawTurned(sprite, transform, colour, *area, *pixelExactView(window), window);
            return;
        }
    }
    bool shaded = withFillShader(sprite, transform, scale, angle, window);
    if (!shaded && angle == 0.0f && sprite.fill) {
        // At a tie (a pixel centre on a texel's edge) the fast and the slow
        // path pick different texels, and the picture would tear at a tile's
        // edge. A few hundredths of a pixel off, every pixel centre picks one
        // texel on both: the tie's neighbour at most, the same picture.
        for (const float nudge : kTieNudges) {
            sfSprite_setPosition(sprite.get(), sfVector2f{x + nudge, y + nudge});
            transform = sfSprite_getTransform(sprite.get());
            shaded = withFillShader(sprite, transform, scale, angle, window);
            if (shaded) {
                break;
            }
        }
        if (!shaded) {
            sfSprite_setPosition(sprite.get(), sfVector2f{x, y});
            transform = sfSprite_getTransform(sprite.get());
        }
    }
    useFillShader(shaded ? sprite.fill.get() : nullptr, colour);
    // The stand-in of a missing picture draws nothing: its file was named
    // once when it was made, not again at every frame.
    if (!sprite.texture) {
        return;
    }
    const bool whole = showsWholeTexture(sprite);
    const bool splitUsed = sprite.splitCells && whole && angle == 0.0f && shaded && colour.a == 255;
    // Split into cells, a turned or scaled picture would sample a few texels
    // differently along the cell edges: those are drawn whole, unless no
    // pixel centre falls near a texel's edge (the fast path's rule), and so
    // near a cell's. Split by opaque and see-through cells, only there.
    if (splitUsed || (sprite.cells && whole && angle == 0.0f &&
                      ((scale.x == 1.0f && scale.y == 1.0f) || shaded))) {
        sfVertexArray* cells = splitUsed ? sprite.splitCells.get() : sprite.cells.get();
        const std::size_t count = sfVertexArray_getVertexCount(cells);
        if (!sameColour(sfVertexArray_getVertex(cells, 0)->color, colour)) {
            for (std::size_t i = 0; i < count; ++i) {
                sfVertexArray_getVertex(cells, i)->color = colour;
            }
        }
        const sfRenderStates states{sfBlendAlpha, transform, sprite.texture.get(), nullptr};
        const sfVertex* first = sfVertexArray_getVertex(cells, 0);
        const std::size_t solid = splitUsed ? std::min(sprite.opaqueCells, count) : 0;
        if (solid != 0) {
            // Opaque texels cover what is under them: blending would only
            // read those pixels back.
            withBlendingOff(window, [&] { drawQuadsFrom(window, first, solid, states, shaded); });
        }
        drawQuadsFrom(window, first + solid, count - solid, states, shaded);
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

void endScene(sfRenderWindow* window)
{
    if (window == nullptr) {
        return;
    }
    sfRenderWindow_setActive(window, sfTrue);
    glFlush();
}

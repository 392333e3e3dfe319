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

void endScene(sfRenderWindow* window)
{
    if (window == nullptr) {
        return;
    }
    sfRenderWindow_setActive(window, sfTrue);
    glFlush();
}

/*
 * Loads the player slots along the bottom of the screen and draws them, together with the centre
 * panel and the ring that shows how much of a timed power is left. Building reads the number of
 * players and their skins, so both must be set first; each draw then reads the players' current
 * state. The ring is not drawn as turned sprites: the pixels that its copies would fill are worked
 * out once per slot and kept in the HUD record. Each frame then picks out the pixels belonging to
 * the current angle and sends them as flat rectangles. The kept pixels are measured again when the
 * slot, the view or the viewport changes.
 */
#include "engine/hud.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/linear_fill.h"
#include "engine/pictures.h"
#include "engine/spread.h"
#include "engine/texts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr const char* kHudFont = "../Fonts/roboclone.ttf";

// Indexed by slot, not by skin: player 0 is blue, then yellow, red and green. kPowerFrames follows
// the same order, so a change in one table needs the same change in the other.
constexpr std::array<const char*, kHudSlots> kColourBands = {
    "../Images/HUD/fg_bleu.png", "../Images/HUD/fg_jaune.png", "../Images/HUD/fg_rouge.png",
    "../Images/HUD/fg_vert.png"};

constexpr std::array<const char*, kHudSlots> kPowerFrames = {
    "../Images/HUD/cadre_pouvoir_bleu.png", "../Images/HUD/cadre_pouvoir_jaune.png",
    "../Images/HUD/cadre_pouvoir_rouge.png", "../Images/HUD/cadre_pouvoir_vert.png"};

// Indexed by the player's powerType, as is kCooldownIcons. The two orders must stay equal, or an
// icon would turn into another power's when the cooldown starts.
constexpr std::array<const char*, kPowerIcons> kReadyIcons = {
    "../Images/HUD/pouvoir_bouclier_disponible.png", "../Images/HUD/pouvoir_sprint_disponible.png",
    "../Images/HUD/pouvoir_double_saut_disponible.png", "../Images/HUD/pouvoir_onde_disponible.png",
    "../Images/HUD/pouvoir_surprise_disponible.png"};

constexpr std::array<const char*, kPowerIcons> kCooldownIcons = {
    "../Images/HUD/pouvoir_bouclier_cooldown.png", "../Images/HUD/pouvoir_sprint_cooldown.png",
    "../Images/HUD/pouvoir_double_saut_cooldown.png", "../Images/HUD/pouvoir_onde_cooldown.png",
    "../Images/HUD/pouvoir_surprise_cooldown.png"};

// Skin 6 has no head of its own and borrows skin 0's.
constexpr std::array<const char*, 13> kHeads = {"../Images/HUD/pim_lo.png",
                                                "../Images/HUD/velmora.png",
                                                "../Images/HUD/nuri.png",
                                                "../Images/HUD/tovan.png",
                                                "../Images/HUD/plumko.png",
                                                "../Images/HUD/brindo.png",
                                                "../Images/HUD/pim_lo.png",
                                                "../Images/HUD/blond_raider.png",
                                                "../Images/HUD/selka.png",
                                                "../Images/HUD/koko_kuku.png",
                                                "../Images/HUD/praise_the_stars.png",
                                                "../Images/HUD/good_guy.png",
                                                "../Images/HUD/blond_roh_da.png"};

bool inRange(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

std::string noDecimals(float value)
{
    // A float has at most 39 digits before its point, so 64 characters hold any value. The text is
    // rounded, not cut: 2.6 gives "3" and 0.4 gives "0", so a timer can read 0 shortly before it
    // ends.
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(value));
    return buffer.data();
}

} // namespace

namespace {

// A point on the rasteriser's grid: 1/256 of a pixel, from the window's
// first pixel centre.
struct GridPoint {
    // 64 bits because covers() multiplies differences of these values: 1920 pixels are 491520 grid
    // steps, and the product of two such numbers no longer fits in 32 bits.
    std::int64_t x;
    std::int64_t y;
};

// Where the rasteriser puts a point of the view: the view's matrix and the
// viewport in floats as the vertex stage computes them, snapped to its grid.
GridPoint toGrid(sfVector2f at, const std::array<float, 9>& m, sfIntRect viewport)
{
    // The matrix is stored row by row. It takes the view's rectangle to -1..1 on both axes, which
    // the viewport's half sizes then stretch to window pixels.
    const float nx = m[0] * at.x + m[1] * at.y + m[2];
    const float ny = m[3] * at.x + m[4] * at.y + m[5];
    const float halfW = static_cast<float>(viewport.width) * 0.5f;
    const float halfH = static_cast<float>(viewport.height) * 0.5f;
    const float x = nx * halfW + (static_cast<float>(viewport.left) + halfW);
    // The height is negated because the matrix result points up while window rows count down: ny =
    // 1 lands on the viewport's top row.
    const float y = ny * -halfH + (static_cast<float>(viewport.top) + halfH);
    // Half a pixel is taken off so that whole multiples of 256 are pixel centres. A point at x =
    // 960.5 becomes 960 * 256, the centre of column 960, and one at x = 960 becomes 245632,
    // halfway between two centres.
    return GridPoint{std::lrint((x - 0.5f) * 256.0f), std::lrint((y - 0.5f) * 256.0f)};
}

// The view's matrix, made as SFML makes it for the rasteriser.
std::array<float, 9> viewMatrix(const sfView* view)
{
    const sfVector2f centre = sfView_getCenter(view);
    const sfVector2f size = sfView_getSize(view);
    const float angle = sfView_getRotation(view) * 3.141592654f / 180.0f;
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    const float tx = -centre.x * cosine - centre.y * sine + centre.x;
    const float ty = centre.x * sine - centre.y * cosine + centre.y;
    // For an unturned view 1920 wide centred on 960, a is 2/1920 and c is -1, so x = 0 gives -1
    // and x = 1920 gives 1. b is negative because the view's y grows downwards.
    const float a = 2.0f / size.x;
    const float b = -2.0f / size.y;
    const float c = -a * centre.x;
    const float d = -b * centre.y;
    return {a * cosine, a * sine, a * tx + c, -b * sine, b * cosine, b * ty + d, 0.0f, 0.0f, 1.0f};
}

// Whether the quad's pixel centre `p` is filled: inside every edge, or on
// an edge that is a top or a left one (each pixel of two quads sharing an
// edge filled once).
bool covers(const std::array<GridPoint, 4>& quad, bool clockwise, GridPoint p)
{
    for (std::size_t i = 0; i < quad.size(); ++i) {
        GridPoint a = quad[i];
        GridPoint b = quad[(i + 1) % quad.size()];
        // Walking the edges the other way round makes the inside positive for both windings, so
        // one sign test serves both.
        if (!clockwise) {
            std::swap(a, b);
        }
        const std::int64_t dx = b.x - a.x;
        const std::int64_t dy = b.y - a.y;
        const std::int64_t e = dx * (p.y - a.y) - dy * (p.x - a.x);
        // Zero means that the centre lies exactly on the edge. With y downwards and clockwise
        // corners, a top edge runs right and a left edge runs up. For a square from (0,0) to
        // (256,256), the centre (0,0) is on such edges and is filled, while (256,0) is on the
        // right edge and is left to the neighbour.
        if (e < 0 || (e == 0 && !((dy == 0 && dx > 0) || dy < 0))) {
            return false;
        }
    }
    return true;
}

// The ring's copies are opaque: a pixel shows the ring's colour from the
// first copy covering it on. Measured once for a place of the centre.
void measureRingCover(RingCover& cover, Sprite& segment, sfVector2f centre,
                      const std::array<float, 9>& view, sfIntRect viewport)
{
    // The copies show only the rect's opaque texels (the trim keeps a
    // transparent border): the box of those, in the sprite's own units.
    const sfIntRect rect = sfSprite_getTextureRect(segment.get());
    // Copies the whole texture back into memory, which is slow and the main reason not to measure
    // in every frame. The caller must have checked that the segment is loaded.
    const ImageHandle image(sfTexture_copyToImage(segment.texture.get()));
    // The box starts inside out and grows with each texel whose alpha is not zero. The far sides
    // are exclusive: visible columns 1 to 12 give bx0 = 1 and bx1 = 13, a width of 12.
    int bx0 = rect.width;
    int by0 = rect.height;
    int bx1 = 0;
    int by1 = 0;
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const sfColor texel =
                sfImage_getPixel(image.get(), static_cast<unsigned>(rect.left + x),
                                 static_cast<unsigned>(rect.top + y));
            if (texel.a != 0) {
                bx0 = std::min(bx0, x);
                by0 = std::min(by0, y);
                bx1 = std::max(bx1, x + 1);
                by1 = std::max(by1, y + 1);
            }
        }
    }
    const auto f = [](int v) { return static_cast<float>(v); };
    const std::array<sfVector2f, 4> local{
        {{f(bx0), f(by0)}, {f(bx1), f(by0)}, {f(bx1), f(by1)}, {f(bx0), f(by1)}}};
    std::vector<std::array<GridPoint, 4>> quads;
    std::int64_t x0 = INT64_MAX;
    std::int64_t y0 = INT64_MAX;
    std::int64_t x1 = INT64_MIN;
    std::int64_t y1 = INT64_MIN;
    // This moves the one segment sprite that all slots share. drawPowerCooldownRing places it
    // again after it has built its rows.
    sfSprite_setPosition(segment.get(), centre);
    for (int k = 0; k < kRingCopies; ++k) {
        // Copy k is turned by k + 90 degrees, so copy 0 stands at 90 and copy 358 at 448, which is
        // 88 after a full turn. The colour and the copy count of the drawing rely on this order.
        sfSprite_setRotation(segment.get(), static_cast<float>(k + 90));
        const sfTransform transform = sfSprite_getTransform(segment.get());
        std::array<GridPoint, 4> quad{};
        for (std::size_t c = 0; c < quad.size(); ++c) {
            // The sprite's own transform includes its origin, which must therefore be set before
            // the first measurement.
            quad[c] = toGrid(sfTransform_transformPoint(&transform, local[c]), view, viewport);
            x0 = std::min(x0, quad[c].x);
            y0 = std::min(y0, quad[c].y);
            x1 = std::max(x1, quad[c].x);
            y1 = std::max(y1, quad[c].y);
        }
        quads.push_back(quad);
    }
    cover.centre = centre;
    cover.view = view;
    cover.viewport = viewport;
    // Division cuts towards zero, so the extra pixel on each side keeps negative coordinates
    // inside the box too. With x0 = 1000 and x1 = 2600, left is 3 - 1 = 2 and width is 10 + 2 - 2
    // = 10, that is columns 2 to 11.
    cover.left = static_cast<int>(x0 / 256) - 1;
    cover.top = static_cast<int>(y0 / 256) - 1;
    cover.width = static_cast<int>(x1 / 256) + 2 - cover.left;
    cover.height = static_cast<int>(y1 / 256) + 2 - cover.top;
    // Pixels start with a number one past the last copy. The drawing asks for values below its
    // copy count, which is at most 359, so an uncovered pixel is not picked.
    cover.first.assign(static_cast<std::size_t>(cover.width * cover.height),
                       static_cast<std::uint16_t>(kRingCopies));
    // From the last copy to the first: a lower number overwrites a higher one, so each pixel ends
    // with the first copy that covers it.
    for (int k = kRingCopies - 1; k >= 0; --k) {
        const auto& quad = quads[static_cast<std::size_t>(k)];
        const GridPoint& a = quad[0];
        // The sign tells the winding of the corners on the grid: positive is clockwise with y
        // downwards. A view that mirrors the picture would turn it negative, and covers() takes
        // both.
        const std::int64_t area =
            (quad[1].x - a.x) * (quad[2].y - a.y) - (quad[1].y - a.y) * (quad[2].x - a.x);
        // Only the pixels of the copy's own box.
        std::int64_t qx0 = INT64_MAX;
        std::int64_t qy0 = INT64_MAX;
        std::int64_t qx1 = INT64_MIN;
        std::int64_t qy1 = INT64_MIN;
        for (const GridPoint& c : quad) {
            qx0 = std::min(qx0, c.x);
            qy0 = std::min(qy0, c.y);
            qx1 = std::max(qx1, c.x);
            qy1 = std::max(qy1, c.y);
        }
        // From here on the coordinates count from the cover's corner instead of the window's. The
        // loops below clamp them to the box, so the index into first stays within bounds.
        const int fromX = static_cast<int>(qx0 / 256) - cover.left;
        const int toX = static_cast<int>(qx1 / 256) + 1 - cover.left;
        const int fromY = static_cast<int>(qy0 / 256) - cover.top;
        const int toY = static_cast<int>(qy1 / 256) + 1 - cover.top;
        for (int y = std::max(fromY, 0); y <= std::min(toY, cover.height - 1); ++y) {
            for (int x = std::max(fromX, 0); x <= std::min(toX, cover.width - 1); ++x) {
                const GridPoint p{static_cast<std::int64_t>(cover.left + x) * 256,
                                  static_cast<std::int64_t>(cover.top + y) * 256};
                if (covers(quad, area > 0, p)) {
                    cover.first[static_cast<std::size_t>(y * cover.width + x)] =
                        static_cast<std::uint16_t>(k);
                }
            }
        }
    }
}

// The ring's pixels for the slot's place in the window's view, measured
// again only when either moved.
RingCover& ringCoverOf(Game& game, std::size_t slot)
{
    // The reference points into the HUD record, so it must not be kept across destroyHud or
    // initHud. Both the window and the segment must exist, which the two callers check.
    RingCover& cover = game.hud.ringCovers[slot];
    sfRenderWindow* window = game.window.get();
    const HudSlot& place = game.hud.hudSlots[slot];
    // The same offset from the slot as in drawPowerCooldownRing. Change both together, or the rows
    // and the segment would no longer share a centre.
    const sfVector2f centre{place.x + 100.0f, place.y + 35.0f};
    const sfView* view = sfRenderWindow_getView(window);
    const std::array<float, 9> m = viewMatrix(view);
    // A resized window (fullscreen, a window manager's maximise) maps the view
    // to other pixels: the cover is measured again.
    const sfIntRect viewport = sfRenderWindow_getViewport(window, view);
    const sfIntRect& had = cover.viewport;
    // Exact float comparison is enough, since the same view gives the same matrix again. A new
    // cover has an empty viewport and the centre (-1, -1), so its first use measures it.
    if (cover.centre.x != centre.x || cover.centre.y != centre.y || cover.view != m ||
        had.left != viewport.left || had.top != viewport.top || had.width != viewport.width ||
        had.height != viewport.height) {
        measureRingCover(cover, game.hud.powerTimerSprite, centre, m, viewport);
    }
    return cover;
}

} // namespace

void destroyHud(Game& game)
{
    // Replacing the whole record releases the old pictures and texts, puts the flags back to 0 and
    // forgets the measured covers. Another field that has to outlive a rebuild must be moved
    // across here, as the markers are.
    Hud fresh;
    fresh.playerMarkers = std::move(game.hud.playerMarkers);
    game.hud = std::move(fresh);
}

void initHud(Game& game)
{
    destroyHud(game);
    Hud& hud = game.hud;
    for (int i = 0; i < game.nbPlayers && i < kHudSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        HudSlot& slot = hud.hudSlots[s];
        slot.x = spreadPosition(960.0f, 400.0f, i, game.nbPlayers);
        slot.y = 980.0f;
        hud.scoreTexts[s] = createText(game, "0", 40, kHudFont);
        // The skin is read only here: a player who changes skin later keeps the old head until the
        // HUD is built again. A skin outside 0..12 leaves the head empty.
        const int skin = game.players[s].skin;
        if (inRange(skin, kHeads.size())) {
            slot.head = createSprite(game, kHeads[static_cast<std::size_t>(skin)], ORIGIN_CENTRE);
        }
    }
    hud.centreText = createText(game, "0", 50, kHudFont);
    hud.centrePanel = createSprite(game, "../Images/HUD/panneau.png", ORIGIN_CENTRE);
    hud.centrePanelPos = sfVector2f{960.0f, 0.0f};
    for (std::size_t k = 0; k < kPowerIcons; ++k) {
        hud.powerReadyIcons[k] = createSprite(game, kReadyIcons[k], ORIGIN_CENTRE);
        hud.powerCooldownIcons[k] = createSprite(game, kCooldownIcons[k], ORIGIN_CENTRE);
    }
    hud.hudBackground = createSprite(game, "../Images/HUD/background.png", ORIGIN_CENTRE);
    hud.scoreFrame = createSprite(game, "../Images/HUD/cadre_scores.png", ORIGIN_CENTRE);
    for (std::size_t s = 0; s < kHudSlots; ++s) {
        hud.hudSlots[s].colour = createSprite(game, kColourBands[s], ORIGIN_CENTRE);
        hud.hudSlots[s].powerFrame = createSprite(game, kPowerFrames[s], ORIGIN_CENTRE);
    }
    hud.koStatus = createSprite(game, "../Images/HUD/statut_KO.png", ORIGIN_CENTRE);
    hud.powerCooldownFrame =
        createSprite(game, "../Images/HUD/cadre_pouvoir_cooldown.png", ORIGIN_CENTRE);
    // Score frames and centre panel start hidden, so code that wants them must set its flags after
    // this call, not before.
    hud.showScoreFrames = 0;
    hud.showCentrePanel = 0;
    // Only 12 of the segment's 100 columns show: the ring's copies draw
    // those, the trimmed texture placed as the whole picture would be.
    hud.powerTimerSprite =
        createTrimmedSprite(game, "../Images/InGame/HUD/powerTimerSprite.png", ORIGIN_TOP_LEFT);
    if (hud.powerTimerSprite) {
        // The offset is added to the origin that trimming left, not put in its place, so the
        // segment still turns about point (50, 2) of the whole picture.
        const sfVector2f trimmed = sfSprite_getOrigin(hud.powerTimerSprite.get());
        sfSprite_setOrigin(hud.powerTimerSprite.get(),
                           sfVector2f{trimmed.x + 50.0f, trimmed.y + 2.0f});
    }
    // Measured while the round loads, not on the frame a power starts.
    if (hud.powerTimerSprite && game.window) {
        // One cover per player in play. If the view differs by the time of drawing, ringCoverOf
        // measures again on that frame.
        for (int i = 0; i < game.nbPlayers && i < kHudSlots; ++i) {
            ringCoverOf(game, static_cast<std::size_t>(i));
        }
    }
}

void drawHud(Game& game)
{
    if (game.state == STATE_MENU || game.state == STATE_BREAK) {
        return;
    }
    Hud& hud = game.hud;
    sfRenderWindow* window = game.window.get();
    if (hud.showCentrePanel == 1) {
        drawSprite(hud.centrePanel, hud.centrePanelPos.x, hud.centrePanelPos.y, 0.0f, window);
        drawText(hud.centreText, hud.centrePanelPos.x - 50.0f, hud.centrePanelPos.y, 0.0f, window);
    }
    for (int i = 0; i < game.nbPlayers && i < kHudSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const HudSlot& slot = hud.hudSlots[s];
        const Player& p = game.players[s];
        if (hud.showScoreFrames == 1) {
            drawSprite(hud.scoreFrame, slot.x, slot.y, 0.0f, window);
        }
        // The order is the layering: the ring goes over the background but under the head, the
        // colour band and the power icon.
        drawSprite(hud.hudBackground, slot.x, slot.y, 0.0f, window);
        drawPowerCooldownRing(game, i);
        drawSprite(slot.head, slot.x, slot.y, 0.0f, window);
        drawSprite(slot.colour, slot.x, slot.y, 0.0f, window);
        if (p.dead != 0) {
            drawSprite(hud.koStatus, slot.x, slot.y, 0.0f, window);
        }
        // One test decides both frame and icon, so the two agree. The ready frame is the slot's
        // own, while the cooldown frame is shared by all players.
        const bool ready = p.powerReady == 1;
        drawSprite(ready ? slot.powerFrame : hud.powerCooldownFrame, slot.x, slot.y, 0.0f, window);
        // A power type outside 0..4 gets its frame but no icon.
        if (inRange(p.powerType, kPowerIcons)) {
            const auto type = static_cast<std::size_t>(p.powerType);
            drawSprite(ready ? hud.powerReadyIcons[type] : hud.powerCooldownIcons[type], slot.x,
                       slot.y, 0.0f, window);
        }
        if (hud.showScoreFrames == 1) {
            drawText(hud.scoreTexts[s], slot.x + 50.0f, slot.y - 80.0f, 0.0f, window);
        }
    }
}

void setHudScoreText(Game& game, int playerIndex, float value)
{
    if (inRange(playerIndex, kHudSlots)) {
        setTextString(game.hud.scoreTexts[static_cast<std::size_t>(playerIndex)],
                      noDecimals(value));
    }
}

void setHudTimerText(Game& game, float value)
{
    setTextString(game.hud.centreText, noDecimals(value));
}

float powerRingAngle(const Player& player)
{
    // Without a duration there is nothing to divide by, and the ring counts as empty.
    if (player.powerDuration <= 0.0f || player.powerTimer <= 0.0f) {
        return 0.0f;
    }
    // With 5 of 10 seconds left the angle is 179.5. The cap holds the result at the number of ring
    // copies even when the timer exceeds the duration.
    return std::min(player.powerTimer / player.powerDuration * 359.0f, 359.0f);
}

sfColor powerRingColour(float angle)
{
    // Keeps both formulas below within 0..255, so the conversion to a byte cannot overflow.
    angle = std::clamp(angle, 0.0f, 359.0f);
    // The upper half raises red as time runs out, the lower half then lowers green. 359 gives red
    // 1 and green 255, 270 gives red 127, 180 gives full yellow, 90 gives green 127 and 0 gives
    // pure red.
    if (angle > 180.0f) {
        const auto red = static_cast<sfUint8>(255.0f - (angle - 180.0f) / 180.0f * 255.0f);
        return sfColor{red, 255, 0, 255};
    }
    const auto green = static_cast<sfUint8>(255.0f - (180.0f - angle) / 180.0f * 255.0f);
    return sfColor{255, green, 0, 255};
}

void drawPowerCooldownRing(Game& game, int playerIndex)
{
    if (!inRange(playerIndex, kHudSlots)) {
        return;
    }
    const auto s = static_cast<std::size_t>(playerIndex);
    const float angle = powerRingAngle(game.players[s]);
    Sprite& segment = game.hud.powerTimerSprite;
    sfRenderWindow* window = game.window.get();
    if (angle <= 0.0f || !segment || window == nullptr) {
        return;
    }
    const sfColor colour = powerRingColour(angle);
    const HudSlot& slot = game.hud.hudSlots[s];
    const sfVector2f centre{slot.x + 100.0f, slot.y + 35.0f};
    // One copy per whole degree, from 90 degrees on: a fan growing with the
    // time left. Up to 359 turned copies cost the rasteriser each a triangle
    // setup and the tiles under them its slow path: the same pixels go as
    // rows of the pixels covered, unturned rectangles in one colour.
    const RingCover& cover = ringCoverOf(game, s);
    const sfView* view = sfRenderWindow_getView(window);
    // A single vertex array serves all slots. It is cleared, filled and drawn within one call, so
    // no player's rows mix with another's.
    VertexArrayHandle& ring = game.hud.powerRing;
    if (!ring) {
        ring.reset(sfVertexArray_create());
        sfVertexArray_setPrimitiveType(ring.get(), sfTriangles);
    }
    sfVertexArray_clear(ring.get());
    // Rounded up so that even 0.4 degrees shows one copy; 179.5 gives 180 and the maximum gives
    // 359.
    const int copies = static_cast<int>(std::ceil(angle));
    // The view's units back from the window's pixels.
    const auto toView = [&](int x, int y) {
        return sfRenderWindow_mapPixelToCoords(window, sfVector2i{x, y}, view);
    };
    for (int y = 0; y < cover.height; ++y) {
        int x = 0;
        while (x < cover.width) {
            // A pixel belongs to the fan when its first copy is among those shown. If a row holds
            // 359, 12, 40, 359 and 50 copies show, columns 1 and 2 form one run; with 30 copies
            // only column 1 is left.
            const auto at = [&](int i) {
                return cover.first[static_cast<std::size_t>(y * cover.width + i)] < copies;
            };
            if (!at(x)) {
                ++x;
                continue;
            }
            const int run = x;
            while (x < cover.width && at(x)) {
                ++x;
            }
            const sfVector2f a = toView(cover.left + run, cover.top + y);
            // x has stopped one past the run and the row is y + 1, so b is the far corner of the
            // last pixel and the rectangles of neighbouring rows meet without a gap.
            const sfVector2f b = toView(cover.left + x, cover.top + y + 1);
            const std::array<sfVector2f, 6> corners{
                {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, a.y}, {b.x, b.y}, {a.x, b.y}}};
            for (const sfVector2f& c : corners) {
                sfVertexArray_append(ring.get(), sfVertex{c, colour, sfVector2f{0.0f, 0.0f}});
            }
        }
    }
    // The segment left where the last copy stands, as drawing the copies leaves it.
    sfSprite_setPosition(segment.get(), centre);
    sfSprite_setRotation(segment.get(), static_cast<float>(copies - 1 + 90));
    useFixedPipeline();
    // The colour's alpha is 255, so writing straight over the pixels looks the same as blending
    // would.
    const sfRenderStates states{sfBlendNone, sfTransform_Identity, nullptr, nullptr};
    drawUnblended(window, ring.get(), states);
}

/*
 * Runs the screen where players pick skins and powers. Loading comes before layoutGallery, which
 * places everything from the measured picture sizes. Events change cursors, rows and choices;
 * loopGallery turns them into marker positions and lit tabs, and the two draw functions read the
 * result. A chosen skin waits in chosenSkin until destroyGallery loads it, whereas a power is
 * written to the player at once. The HUD is destroyed on entry and built again on exit.
 */
#include "frontend/gallery.h"

#include "engine/animation.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/pictures.h"
#include "frontend/selection.h"
#include "frontend/skin_previews.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kTabSkins = 0;
constexpr int kTabPowers = 1;

// The place in this list is the power's number: selectedPower picks the icon position with it and
// is copied to powerType.
constexpr std::array<const char*, kGalleryPowers> kGalleryPowerFiles{
    "pouvoir_bouclier_disponible.png", "pouvoir_sprint_disponible.png",
    "pouvoir_double_saut_disponible.png", "pouvoir_onde_disponible.png",
    "pouvoir_surprise_disponible.png"};

sfVector2f textureSize(const Sprite& sprite)
{
    const sfVector2u size = spriteTextureSize(sprite);
    return sfVector2f{static_cast<float>(size.x), static_cast<float>(size.y)};
}

// Bounds the player count to 0..kGalleryPlayers, because it limits loops over arrays with one slot
// per gallery player.
int playersInPlay(const Game& game)
{
    return game.nbPlayers < 0
               ? 0
               : (game.nbPlayers > kGalleryPlayers ? kGalleryPlayers : game.nbPlayers);
}

// A skin number outside the table counts as not owned, so it is never used as an index.
bool owned(const Game& game, int skin)
{
    return skin >= 0 && skin < kSkinCount &&
           game.shop.skinOwned[static_cast<std::size_t>(skin)] == 1;
}

// The closing wipe goes over the scene: the players stand at their spots.
void leaveGallery(Game& game)
{
    runClosingSequence(game, STATE_MENU);
}

} // namespace

// Must run before layoutGallery: it measures the tab button and the case that the layout is spaced
// by.
void loadGalleryImages(Game& game)
{
    GalleryPictures& p = game.gallery.pictures;
    const std::string folder = "../Images/Galerie/";
    p.galleryBackground = createSprite(game, "../Images/Options/fond.jpg", ORIGIN_TOP_LEFT);
    p.galleryFrame = createSprite(game, folder + "cadre.png", ORIGIN_TOP_LEFT);
    p.tabButtons[0][0] = createSprite(game, folder + "bouton_skin_inactif.png", ORIGIN_TOP_LEFT);
    p.tabButtons[0][1] = createSprite(game, folder + "bouton_skin_actif.png", ORIGIN_TOP_LEFT);
    p.tabButtons[1][0] = createSprite(game, folder + "bouton_pouvoir_inactif.png", ORIGIN_TOP_LEFT);
    p.tabButtons[1][1] = createSprite(game, folder + "bouton_pouvoir_actif.png", ORIGIN_TOP_LEFT);
    p.caseSprite = createSprite(game, folder + "case.PNG", ORIGIN_TOP_LEFT);
    p.skinsFrame = createSprite(game, folder + "cadre_skins.PNG", ORIGIN_TOP_LEFT);
    p.powersFrame = createSprite(game, folder + "cadre_pouvoirs.PNG", ORIGIN_TOP_LEFT);
    for (std::size_t k = 0; k < 2; ++k) {
        p.selectMarkers[k] = createSprite(game, "../Images/Shop/select.png", ORIGIN_CENTRE);
        p.tabArrows[k] = createSprite(game, "../Images/Shop/fleche.png", ORIGIN_CENTRE);
    }
    // A negative x scale mirrors the picture about its centre, giving the left arrow and its
    // marker from the same files as the right ones.
    sfSprite_setScale(p.selectMarkers[0].get(), sfVector2f{-0.5f, 0.5f});
    sfSprite_setScale(p.selectMarkers[1].get(), sfVector2f{0.5f, 0.5f});
    sfSprite_setScale(p.tabArrows[0].get(), sfVector2f{-1.0f, 1.0f});
    for (std::size_t i = 0; i < kGalleryPowerFiles.size(); ++i) {
        p.galleryPowerIcons[i] =
            createSprite(game, folder + "Powers/" + kGalleryPowerFiles[i], ORIGIN_CENTRE);
    }
    for (std::size_t k = 0; k < kGalleryPlayers; ++k) {
        const std::string n = std::to_string(k + 1);
        // Row 0 is the moving marker, row 1 the one shown for a moment after a confirmed choice.
        p.galleryPlayerMarkers[0][k] =
            createSprite(game, folder + "Powers/J" + n + ".png", ORIGIN_CENTRE);
        p.galleryPlayerMarkers[1][k] =
            createSprite(game, folder + "Powers/selection_j" + n + "_valider.PNG", ORIGIN_CENTRE);
    }
    game.gallery.tabButtonSize = textureSize(p.tabButtons[0][0]);
    game.gallery.caseSize = textureSize(p.caseSprite);
}

void loadGallerySkins(Game& game)
{
    Gallery& g = game.gallery;
    g.gallerySkinCount = kSkinCount;
    g.pictures.thumbnails.clear();
    g.pictures.thumbnails.resize(static_cast<std::size_t>(g.gallerySkinCount));
    for (int k = 0; k < g.gallerySkinCount; ++k) {
        Thumbnail& t = g.pictures.thumbnails[static_cast<std::size_t>(k)];
        t.picture =
            createSprite(game, "../Images/Galerie/" + std::to_string(k) + ".png", ORIGIN_TOP_LEFT);
        // Overwritten each time round, so the last thumbnail's size stands for all of them in the
        // layout.
        g.thumbSize = textureSize(t.picture);
    }
    g.pictures.skinLock = createSprite(game, "../Images/Galerie/skinLock.jpg", ORIGIN_TOP_LEFT);
    loadSkinAnimsGallery(game, kSkinAnimPath);
}

void layoutGallery(Game& game)
{
    Gallery& g = game.gallery;
    g.tabButtonPos = {sfVector2f{186.0f, 244.0f}, sfVector2f{433.0f, 244.0f}};
    g.galleryFramePos = sfVector2f{174.0f, 322.0f};
    for (int p = 0; p < kGalleryPlayers; ++p) {
        g.gallerySpots[static_cast<std::size_t>(p)] =
            sfVector2f{880.0f + 280.0f * static_cast<float>(p), 850.0f};
    }
    const float arrowY = 244.0f + g.tabButtonSize.y / 2.0f;
    g.tabArrowPos = {sfVector2f{186.0f - 50.0f, arrowY},
                     sfVector2f{433.0f + g.tabButtonSize.x + 50.0f, arrowY}};

    auto& thumbs = g.pictures.thumbnails;
    for (std::size_t k = 0; k < thumbs.size(); ++k) {
        if (k == 0) {
            thumbs[k].pos = sfVector2f{209.0f, 359.0f};
            continue;
        }
        // Each thumbnail follows the one before until x reaches 600. With pictures 100 wide, x
        // runs 209, 329, 449, 569 and the fifth (k = 4) would be at 689, so it goes back to 209 at
        // y 359 + 2 * 50 = 459; k = 8 then starts a row at 559. The k / 2 gives rows 100 apart
        // when four fit side by side, so another picture width also changes the row spacing.
        sfVector2f at{thumbs[k - 1].pos.x + g.thumbSize.x + 20.0f, thumbs[k - 1].pos.y};
        if (at.x >= 600.0f) {
            at = sfVector2f{209.0f, 359.0f + static_cast<float>(k / 2) * 50.0f};
        }
        thumbs[k].pos = at;
    }

    // With one thumbnail or none, the power cases still get a starting point.
    const sfVector2f first = thumbs.empty() ? sfVector2f{209.0f, 359.0f} : thumbs[0].pos;
    const sfVector2f second = thumbs.size() < 2 ? first : thumbs[1].pos;
    g.powerCasePos[0] = first;
    for (std::size_t i = 1; i < 4; ++i) {
        g.powerCasePos[i] =
            sfVector2f{g.powerCasePos[i - 1].x + g.caseSize.x + 20.0f, g.powerCasePos[i - 1].y};
    }
    // The fifth case goes below the other four, near their middle. With cases and thumbnails 100
    // wide the row spans 209 to 669, centre 439, and this case starts at 329 + 50 + 20 = 399,
    // centre 449.
    g.powerCasePos[4] = sfVector2f{second.x + g.caseSize.x / 2.0f + 20.0f, second.y + 150.0f};
    for (std::size_t i = 0; i < g.powerIconPos.size(); ++i) {
        g.powerIconPos[i] = sfVector2f{g.powerCasePos[i].x + g.caseSize.x / 2.0f,
                                       g.powerCasePos[i].y + g.caseSize.y / 2.0f};
    }
}

void initGallery(Game& game)
{
    Gallery& g = game.gallery;
    destroyHud(game);
    loadGalleryImages(game);
    loadGallerySkins(game);
    layoutGallery(game);
    for (int p = 0; p < playersInPlay(game); ++p) {
        const auto i = static_cast<std::size_t>(p);
        Player& player = game.players[i];
        player.x = g.gallerySpots[i].x;
        player.y = g.gallerySpots[i].y;
        setAnimName(game, p, "IDLE");
        player.animTimer = 0.0f;
        player.selectedPower = 0;
        g.galleryRow[i] = 0;
    }
    g.galleryTab = kTabSkins;
    for (int p = 0; p < playersInPlay(game); ++p) {
        const auto i = static_cast<std::size_t>(p);
        // loadedSkin becomes an index into the previews and thumbnails, so it is brought into
        // range before the cursor and the choice start from it. As the choice equals the loaded
        // skin, leaving without choosing reloads nothing.
        g.loadedSkin[i] = std::clamp(g.loadedSkin[i], 0, kSkinCount - 1);
        g.gallerySkinCursor[i] = g.loadedSkin[i];
        g.chosenSkin[i] = g.loadedSkin[i];
    }
    g.galleryTabCursor = 0;
    g.arrowHighlight = {0, 0};
    // The achievement grants skin 6: it is marked as owned and priced at 0 each time the gallery
    // opens.
    if (game.achievements[ACH_VEXO].unlocked == 1) {
        game.shop.skinOwned[6] = 1;
        game.shop.skinPrice[6] = "0";
    }
    g.blinkTimer = {0.0f, 0.0f, 0.0f, 0.0f};
}

void displayGallery(Game& game)
{
    Gallery& g = game.gallery;
    GalleryPictures& p = g.pictures;
    sfRenderWindow* window = game.window.get();
    drawSprite(p.galleryBackground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(p.galleryFrame, 0.0f, 0.0f, 0.0f, window);
    for (std::size_t tab = 0; tab < 2; ++tab) {
        drawSprite(p.tabButtons[tab][g.tabLit[tab] == 1 ? 1 : 0], g.tabButtonPos[tab].x,
                   g.tabButtonPos[tab].y, 0.0f, window);
    }
    for (std::size_t k = 0; k < 2; ++k) {
        drawSprite(p.tabArrows[k], g.tabArrowPos[k].x, g.tabArrowPos[k].y, 0.0f, window);
        if (g.arrowHighlight[k] == 1) {
            drawSprite(p.selectMarkers[k], g.tabArrowPos[k].x, g.tabArrowPos[k].y, 0.0f, window);
        }
    }
    if (g.galleryTab == kTabSkins) {
        drawSprite(p.skinsFrame, g.galleryFramePos.x, g.galleryFramePos.y, 0.0f, window);
        for (std::size_t k = 0; k < p.thumbnails.size(); ++k) {
            const Thumbnail& t = p.thumbnails[k];
            // A skin that is not owned shows the lock at its place, though the cursor can still
            // stand on it.
            drawSprite(owned(game, static_cast<int>(k)) ? t.picture : p.skinLock, t.pos.x, t.pos.y,
                       0.0f, window);
        }
    } else {
        drawSprite(p.powersFrame, g.galleryFramePos.x, g.galleryFramePos.y, 0.0f, window);
        for (const sfVector2f at : g.powerCasePos) {
            drawSprite(p.caseSprite, at.x, at.y, 0.0f, window);
        }
        for (std::size_t i = 0; i < p.galleryPowerIcons.size(); ++i) {
            drawSprite(p.galleryPowerIcons[i], g.powerIconPos[i].x, g.powerIconPos[i].y, 0.0f,
                       window);
        }
    }
    for (int q = 0; q < playersInPlay(game); ++q) {
        const auto i = static_cast<std::size_t>(q);
        // A player on the tab row has no marker; a confirmed choice switches to the second picture
        // until loopGallery clears it.
        if (g.galleryRow[i] == 1) {
            drawSprite(p.galleryPlayerMarkers[g.galleryConfirmed[i] == 1 ? 1 : 0][i],
                       g.markerPos[i].x, g.markerPos[i].y, 0.0f, window);
        }
    }
}

void loopGallery(Game& game)
{
    Gallery& g = game.gallery;
    const int players = playersInPlay(game);
    for (int q = 0; q < players; ++q) {
        const int skin = g.gallerySkinCursor[static_cast<std::size_t>(q)];
        updateSkinAnimGallery(game, game.shop.skinPreviews[static_cast<std::size_t>(skin)]);
    }
    for (int q = 0; q < players; ++q) {
        const auto i = static_cast<std::size_t>(q);
        if (g.galleryTab == kTabPowers) {
            const int power = game.players[i].selectedPower;
            // powerIconPos already holds centres, while a thumbnail's pos is its corner, hence the
            // half sizes added below.
            g.markerTarget[i] = g.powerIconPos[static_cast<std::size_t>(power)];
        } else if (!g.pictures.thumbnails.empty()) {
            const Thumbnail& t =
                g.pictures.thumbnails[static_cast<std::size_t>(g.gallerySkinCursor[i])];
            g.markerTarget[i] =
                sfVector2f{t.pos.x + g.thumbSize.x / 2.0f, t.pos.y + g.thumbSize.y / 2.0f};
        }
        g.markerPos[i] = g.markerTarget[i];
    }
    for (int q = 0; q < players; ++q) {
        const auto i = static_cast<std::size_t>(q);
        if (g.galleryConfirmed[i] == 1) {
            // Ten units a second up to 2: the confirmed marker lasts 0.2 seconds.
            g.blinkTimer[i] += 10.0f * game.dt;
            if (g.blinkTimer[i] >= 2.0f) {
                g.galleryConfirmed[i] = 0;
                g.blinkTimer[i] = 0.0f;
            }
        }
    }
    g.tabLit = g.galleryTab == kTabSkins ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1};
}

void drawGalleryPreviews(Game& game)
{
    Gallery& g = game.gallery;
    const int players = playersInPlay(game);
    sfRenderWindow* window = game.window.get();
    for (int q = 0; q < players; ++q) {
        const auto i = static_cast<std::size_t>(q);
        const FrameAnim& preview =
            game.shop.skinPreviews[static_cast<std::size_t>(g.gallerySkinCursor[i])];
        if (const Sprite* frame = currentFrame(preview)) {
            drawSprite(*frame, g.gallerySpots[i].x, g.gallerySpots[i].y, 0.0f, window);
        }
    }
}

void destroyGallery(Game& game)
{
    Gallery& g = game.gallery;
    for (int q = 0; q < playersInPlay(game); ++q) {
        const auto i = static_cast<std::size_t>(q);
        // Only a changed skin is reloaded, the old animations being released before the new ones
        // load. loadedSkin is kept for the next visit, where initGallery starts from it.
        if (g.chosenSkin[i] != g.loadedSkin[i]) {
            destroyPlayerAnim(game, q);
            loadPlayerSkin(game, q, g.chosenSkin[i]);
        }
        g.loadedSkin[i] = g.chosenSkin[i];
    }
    releaseSkinAnims(game);
    g.pictures = GalleryPictures{};
    initHud(game);
}

void galleryButton(Game& game, int pad, PadButton button)
{
    Gallery& g = game.gallery;
    if (button == PadButton::B) {
        leaveGallery(game);
        return;
    }
    if (pad == 0) {
        // On the tab row A opens the tab under controller 0's cursor; LB and RB switch tabs from
        // either row.
        if (button == PadButton::A && g.galleryRow[0] == 0) {
            g.galleryTab = g.galleryTabCursor;
        } else if (button == PadButton::RB && g.galleryTab == kTabSkins) {
            g.galleryTab = kTabPowers;
        } else if (button == PadButton::LB && g.galleryTab == kTabPowers) {
            g.galleryTab = kTabSkins;
        }
    }
    if (button != PadButton::A) {
        return;
    }
    for (int q = 0; q < playersInPlay(game); ++q) {
        const auto i = static_cast<std::size_t>(q);
        // Row 0 is the tab row, row 1 the grid; a player up on the tabs confirms nothing.
        if (g.galleryRow[i] != 1) {
            continue;
        }
        if (g.galleryTab == kTabPowers) {
            g.galleryConfirmed[i] = 1;
            game.players[i].powerType = game.players[i].selectedPower;
        } else if (pad == q && owned(game, g.gallerySkinCursor[i])) {
            g.galleryConfirmed[i] = 1;
            g.chosenSkin[i] = g.gallerySkinCursor[i];
        }
    }
}

void galleryStick(Game& game, int pad, int stepX, int stepY)
{
    Gallery& g = game.gallery;
    // Controller 0 alone moves the tab cursor, and moving it does not open the tab: that waits for
    // A in galleryButton.
    if (pad == 0 && stepX != 0 && g.galleryRow[0] == 0) {
        if (stepX == 1 && g.galleryTabCursor == 0) {
            g.galleryTabCursor = 1;
            g.arrowHighlight = {0, 1};
        } else if (stepX == -1 && g.galleryTabCursor == 1) {
            g.galleryTabCursor = 0;
            g.arrowHighlight = {1, 0};
        }
    }
    // Controllers without a player stop here, before their number is used as an index.
    if (pad < 0 || pad >= playersInPlay(game)) {
        return;
    }
    const auto i = static_cast<std::size_t>(pad);
    // The row change comes first: a step down and right at once enters the grid and moves there in
    // the same call.
    if (stepY == -1 && g.galleryRow[i] == 1) {
        g.galleryRow[i] = 0;
    } else if (stepY == 1 && g.galleryRow[i] == 0) {
        g.galleryRow[i] = 1;
    }
    if (g.galleryRow[i] != 1 || stepX == 0) {
        return;
    }
    if (g.galleryTab == kTabPowers) {
        int& power = game.players[i].selectedPower;
        // Steps past either end are dropped, so the cursor does not wrap and stays a valid index.
        if (power + stepX >= 0 && power + stepX < kGalleryPowers) {
            power += stepX;
        }
    } else {
        int& skin = g.gallerySkinCursor[i];
        if (skin + stepX >= 0 && skin + stepX < g.gallerySkinCount) {
            skin += stepX;
        }
    }
}

void eventsGallery(Game& game, const PadEvent& event)
{
    const int pad = static_cast<int>(event.pad);
    if (event.button != PadButton::None) {
        galleryButton(game, pad, event.button);
    } else {
        galleryStick(game, pad, event.stepX, event.stepY);
    }
}

#include "engine/hud.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/spread.h"
#include "engine/texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr const char* kHudFont = "../Fonts/roboclone.ttf";

constexpr std::array<const char*, kHudSlots> kColourBands = {
    "../Images/HUD/fg_bleu.png", "../Images/HUD/fg_jaune.png", "../Images/HUD/fg_rouge.png",
    "../Images/HUD/fg_vert.png"};

constexpr std::array<const char*, kHudSlots> kPowerFrames = {
    "../Images/HUD/cadre_pouvoir_bleu.png", "../Images/HUD/cadre_pouvoir_jaune.png",
    "../Images/HUD/cadre_pouvoir_rouge.png", "../Images/HUD/cadre_pouvoir_vert.png"};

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
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(value));
    return buffer.data();
}

} // namespace

void destroyHud(Game& game)
{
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
    hud.showScoreFrames = 0;
    hud.showCentrePanel = 0;
    // Only 12 of the segment's 100 columns show: the ring's copies draw
    // those, the trimmed texture placed as the whole picture would be.
    hud.powerTimerSprite =
        createTrimmedSprite(game, "../Images/InGame/HUD/powerTimerSprite.png", ORIGIN_TOP_LEFT);
    if (hud.powerTimerSprite) {
        const sfVector2f trimmed = sfSprite_getOrigin(hud.powerTimerSprite.get());
        sfSprite_setOrigin(hud.powerTimerSprite.get(),
                           sfVector2f{trimmed.x + 50.0f, trimmed.y + 2.0f});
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
        drawSprite(hud.hudBackground, slot.x, slot.y, 0.0f, window);
        drawPowerCooldownRing(game, i);
        drawSprite(slot.head, slot.x, slot.y, 0.0f, window);
        drawSprite(slot.colour, slot.x, slot.y, 0.0f, window);
        if (p.dead != 0) {
            drawSprite(hud.koStatus, slot.x, slot.y, 0.0f, window);
        }
        const bool ready = p.powerReady == 1;
        drawSprite(ready ? slot.powerFrame : hud.powerCooldownFrame, slot.x, slot.y, 0.0f, window);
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
    if (player.powerDuration <= 0.0f || player.powerTimer <= 0.0f) {
        return 0.0f;
    }
    return std::min(player.powerTimer / player.powerDuration * 359.0f, 359.0f);
}

sfColor powerRingColour(float angle)
{
    angle = std::clamp(angle, 0.0f, 359.0f);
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
    const Sprite& segment = game.hud.powerTimerSprite;
    if (angle <= 0.0f || !segment) {
        return;
    }
    const sfColor colour = powerRingColour(angle);
    const HudSlot& slot = game.hud.hudSlots[s];
    VertexArrayHandle& ring = game.hud.powerRing;
    if (!ring) {
        ring.reset(sfVertexArray_create());
        sfVertexArray_setPrimitiveType(ring.get(), sfTriangles);
    }
    sfVertexArray_clear(ring.get());
    // One copy per whole degree, from 90 degrees on: a fan growing with the
    // time left. Up to 359 copies, so they go in one draw.
    const sfIntRect rect = sfSprite_getTextureRect(segment.get());
    const auto w = static_cast<float>(rect.width);
    const auto h = static_cast<float>(rect.height);
    const auto u = static_cast<float>(rect.left);
    const auto v = static_cast<float>(rect.top);
    constexpr std::array<int, 6> kCorners{0, 1, 2, 0, 2, 3};
    const std::array<sfVector2f, 4> local{{{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}};
    sfSprite_setPosition(segment.get(), sfVector2f{slot.x + 100.0f, slot.y + 35.0f});
    for (int k = 0; static_cast<float>(k) < angle; ++k) {
        sfSprite_setRotation(segment.get(), static_cast<float>(k + 90));
        const sfTransform transform = sfSprite_getTransform(segment.get());
        for (const int c : kCorners) {
            const sfVector2f at = local[static_cast<std::size_t>(c)];
            sfVertexArray_append(ring.get(), sfVertex{sfTransform_transformPoint(&transform, at),
                                                      colour, sfVector2f{u + at.x, v + at.y}});
        }
    }
    drawTriangles(ring.get(), segment.texture.get(), game.window.get());
}

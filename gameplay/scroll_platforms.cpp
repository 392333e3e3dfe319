/*
 * Moves the map's platforms sideways by a shift kept for each one, puts out players who leave by
 * the sides, and draws the corner picture. The shift is a float, so small changes add up from
 * frame to frame although platforms move by whole pixels. setUpScrollPlatforms sizes the list of
 * shifts and needs the map loaded first.
 */
#include "gameplay/scroll_platforms.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"

#include <algorithm>

namespace {

int platformCount(Game& game)
{
    // The smaller count keeps indexes inside the platform list, and without a map there is nothing
    // to move.
    return game.map ? std::min(getPlatformCount(game), static_cast<int>(game.map->platforms.size()))
                    : 0;
}

} // namespace

void setUpScrollPlatforms(Game& game, int speedX, int speedY)
{
    ScrollPlatforms& s = game.scrollPlatforms;
    const int count = platformCount(game);
    s.platformShift.assign(at(count), static_cast<float>(speedX));
    s.platformShiftY.assign(at(count), static_cast<float>(speedY));
    for (int i = 0; i < count; ++i) {
        Platform& p = game.map->platforms[at(i)];
        p.speedX = speedX;
        p.speedY = speedY;
    }
}

void scrollPlatforms(Game& game, float change)
{
    ScrollPlatforms& s = game.scrollPlatforms;
    // Platforms beyond the list made at set-up stay where they are; before set-up the list is
    // empty and nothing scrolls.
    const int count = std::min(platformCount(game), static_cast<int>(s.platformShift.size()));
    for (int i = 0; i < count; ++i) {
        float& shift = s.platformShift[at(i)];
        shift += change * game.dt;
        // The shift is in pixels per call, not per second, and the cast drops the fraction: -5.9
        // still moves by -5.
        movePlatformX(game, i, static_cast<int>(shift), 1);
    }
}

void stopScrollPlatforms(Game& game, bool platformsToo)
{
    ScrollPlatforms& s = game.scrollPlatforms;
    // A later scrollPlatforms call would build the shift up again from 0, so standing still also
    // means no longer calling it.
    std::fill(s.platformShift.begin(), s.platformShift.end(), 0.0f);
    if (platformsToo) {
        for (int i = 0; i < platformCount(game); ++i) {
            game.map->platforms[at(i)].speedX = 0;
        }
    }
}

void killPlayersOffScreenSides(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        if (p.x < 0.0f || p.x > static_cast<float>(kWorldWidth)) {
            p.dead = 1;
        }
    }
}

void loadScreenCorners(Game& game)
{
    game.scrollPlatforms.screenCorners = createSprite(
        game, "../Images/InGame/MiniGames/Fade Rush/Coin_ecran_faderush.png", ORIGIN_TOP_LEFT);
}

void drawScreenCorners(Game& game)
{
    // One corner picture, mirrored into the four corners: a full-screen
    // picture with a clear middle would cost a whole screen of pixels.
    const Sprite& corner = game.scrollPlatforms.screenCorners;
    if (!corner) {
        return;
    }
    const float w = static_cast<float>(kWorldWidth);
    const float h = static_cast<float>(kWorldHeight);
    // A negative scale mirrors the picture about its top left origin, so the one placed at x =
    // 1920 reaches back to the left, onto the screen.
    const struct {
        float x, y, sx, sy;
    } corners[] = {{0.0f, 0.0f, 1.0f, 1.0f},
                   {w, 0.0f, -1.0f, 1.0f},
                   {0.0f, h, 1.0f, -1.0f},
                   {w, h, -1.0f, -1.0f}};
    for (const auto& c : corners) {
        sfSprite_setScale(corner.get(), sfVector2f{c.sx, c.sy});
        drawSprite(corner, c.x, c.y, 0.0f, game.window.get());
    }
}

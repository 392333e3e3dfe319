/*
 * Searches the map for standing room by probing single points with isSolidAt. The random searches
 * count on the caller's `tries`, so it must be set before the first call, and several spots can
 * share one budget.
 */
#include "gameplay/ground_spot.h"

#include "engine/game.h"
#include "engine/map.h"

bool drawAirSpot(Game& game, float clearance, float& x, float& y, int& tries, int maxTries)
{
    do {
        if (tries >= maxTries) {
            return false;
        }
        ++tries;
        x = static_cast<float>(gameRandom(game) % 1904 + 8);
        y = static_cast<float>(gameRandom(game) % 800 + 15);
    } while (isSolidAt(game, x, y + clearance) != 0);
    return true;
}

bool dropToGround(Game& game, float clearance, float& x, float& y, int& tries, int maxTries)
{
    if (!drawAirSpot(game, clearance, x, y, tries, maxTries)) {
        return false;
    }
    // Ends with solid ground at clearance + 1 and none at clearance: with clearance 20 over a
    // block whose top is at 500, y stops at 479.
    while (isSolidAt(game, x, y + clearance + 1.0f) == 0) {
        y += 1.0f;
        if ((isSolidAt(game, x, y + clearance) != 0 || y >= static_cast<float>(kWorldHeight)) &&
            !drawAirSpot(game, clearance, x, y, tries, maxTries)) {
            return false;
        }
    }
    return true;
}

bool placeOnGround(Game& game, sfVector2f& point, sfVector2f start, float probe)
{
    point = start;
    while (isSolidAt(game, point.x, point.y + probe) == 0) {
        point.y += 1.0f;
        if (point.y > 1080.0f) {
            // Later columns are searched from the top of the screen, not from the start height.
            point.y = 0.0f;
            point.x += 1.0f;
            if (point.x >= static_cast<float>(kWorldWidth)) {
                point = start;
                return false;
            }
        }
    }
    return true;
}

/*
 * Moves a capture zone with a drone above it, and gives a point to a player who is alone in it
 * long enough. Each update counts the players inside, advances or holds the capture, then moves
 * the zone and turns it at the limits of its range; a capture sends it to a random corner. The
 * state lives in game.drone, which startDroneZone must prepare before the first update; the two
 * draw functions only read it.
 */
#include "gameplay/drone_zone.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"

#include <algorithm>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/colorRush/";
// The drone hangs above the zone: its picture's top-left corner sits this far
// up and left of the zone's, so it is centred over the rectangle.
constexpr sfVector2f kDroneOffset{135.0f, 180.0f};

sfVector2f droneAbove(sfVector2f zone)
{
    // A zone at (960, 540) puts the drone at (825, 360).
    return sfVector2f{zone.x - kDroneOffset.x, zone.y - kDroneOffset.y};
}

} // namespace

float drawChangeTimer(Game& game)
{
    // Gives 2, 3 or 4 seconds until the next change of direction.
    return static_cast<float>(gameRandom(game) % 3 + 2);
}

void loadDroneZone(Game& game)
{
    DroneZone& z = game.drone;
    z.zoneSprites[ZONE_FREE] = createSprite(game, kFolder + "Zone/zone_libre.png", ORIGIN_CENTRE);
    z.zoneSprites[ZONE_TAKEN] = createSprite(game, kFolder + "Zone/zone_prise.png", ORIGIN_CENTRE);
    z.zoneSprites[ZONE_CONTESTED] =
        createSprite(game, kFolder + "Zone/zone_contest.png", ORIGIN_CENTRE);
    z.droneSprites[0] = createSprite(game, kFolder + "drone.png", ORIGIN_TOP_LEFT);
    z.droneSprites[1] = createSprite(game, kFolder + "drone2.png", ORIGIN_TOP_LEFT);
    z.gaugeSprites[0] = createSprite(game, kFolder + "jauge/Jauge.png", ORIGIN_CENTRE);
    z.gaugeSprites[1] = createSprite(game, kFolder + "jauge/Barre.png", ORIGIN_CENTRE);
}

void releaseDroneZone(Game& game)
{
    DroneZone& z = game.drone;
    for (Sprite& s : z.zoneSprites) {
        s.reset();
    }
    for (Sprite& s : z.droneSprites) {
        s.reset();
    }
    for (Sprite& s : z.gaugeSprites) {
        s.reset();
    }
}

// changeTimer, droneDirection, captureTimers and zonePoints are not set here and keep their
// values.
void startDroneZone(Game& game)
{
    DroneZone& z = game.drone;
    z.zoneState = ZONE_FREE;
    z.zoneCorners = {sfVector2f{200.0f, 100.0f}, sfVector2f{1500.0f, 100.0f},
                     sfVector2f{200.0f, 800.0f}, sfVector2f{1500.0f, 800.0f}};
    z.droneSpeed = 125.0f;
    z.captureTime = 1.5f;
    z.capturing = 0;
    z.zonePos = sfVector2f{960.0f, 540.0f};
    z.zoneSize = sfVector2i{100, 200};
    z.playersInZone = 0;
    z.dronePos = droneAbove(z.zonePos);
    z.directionTimer = 0.0f;
    z.playerInZoneNum = 0;
}

int isPlayerInZoneColorRush(const Player& player, const DroneZone& zone)
{
    const float zx = zone.zonePos.x;
    const float zy = zone.zonePos.y;
    const auto zw = static_cast<float>(zone.zoneSize.x);
    const auto zh = static_cast<float>(zone.zoneSize.y);
    const float hw = player.width / 2.0f;
    const float hh = player.height / 2.0f;
    // zonePos is the top-left corner, and touching edges count. With the zone at x 960, 100 wide,
    // and a player 60 wide, his centre may lie from 930 to 1090.
    const bool inside = player.x + hw >= zx && zx + zw >= player.x - hw &&
                        zy + zh >= player.y - hh && player.y + hh >= zy;
    return inside ? 1 : 0;
}

void moveDroneToCornerColorRush(Game& game)
{
    DroneZone& z = game.drone;
    z.cornerIndex = static_cast<signed char>(gameRandom(game) % 4);
    // Every corner lies outside the bounce box: head back inward.
    constexpr std::array<int, 4> kHeading = {1, 3, 2, 0};
    // Directions are 0 left, 1 right, 2 up, 3 down. The limit tests at the end of updateDroneZone
    // may replace this heading in the same call: at (1500, 100) the right edge is 1600, past 1520,
    // so 3 becomes 0.
    z.droneDirection = kHeading[at(z.cornerIndex)];
    z.zonePos = z.zoneCorners[at(z.cornerIndex)];
    // The drone keeps hanging over its zone, also in the frame of the jump.
    z.dronePos = droneAbove(z.zonePos);
}

int updateDroneZone(Game& game, bool sharedCaptures)
{
    DroneZone& z = game.drone;
    int captured = -1;
    z.playersInZone = 0;
    z.directionTimer += game.dt;
    // Taken before the zone moves, so the drone trails by one step, 2 px at 125 px/s with a dt of
    // 0.016.
    z.dronePos = droneAbove(z.zonePos);
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (isPlayerInZoneColorRush(game.players[at(i)], z) == 1) {
            z.playersInZone = static_cast<signed char>(z.playersInZone + 1);
            // Holds the last player found, so it names the capturer only when the count is 1.
            z.playerInZoneNum = i;
        }
    }
    if (z.playersInZone == 1) {
        const auto p = at(z.playerInZoneNum);
        // Time adds up over separate visits: leaving the zone does not clear the timer here, only
        // the player's own capture does.
        z.captureTimers[p] += game.dt;
        z.zoneState = ZONE_TAKEN;
        z.capturing = 1;
        if (z.captureTimers[p] >= z.captureTime) {
            // Shared captures all score in entry 0, while the return value still names the player.
            z.zonePoints[sharedCaptures ? 0 : p] += 1.0f;
            captured = z.playerInZoneNum;
            moveDroneToCornerColorRush(game);
            z.captureTimers[p] = 0.0f;
        }
    } else if (z.playersInZone >= 2) {
        z.zoneState = ZONE_CONTESTED; // the drone keeps its look
    } else {
        z.zoneState = ZONE_FREE;
        z.capturing = 0;
    }
    if (z.directionTimer >= z.changeTimer) {
        z.droneDirection = gameRandom(game) % 4;
        z.directionTimer = 0.0f;
        z.changeTimer = drawChangeTimer(game);
    }
    const float step = z.droneSpeed * game.dt;
    switch (z.droneDirection) {
    case 0:
        z.zonePos.x -= step;
        break;
    case 1:
        z.zonePos.x += step;
        break;
    case 2:
        z.zonePos.y -= step;
        break;
    default:
        z.zonePos.y += step;
        break;
    }
    // The invisible box: horizontal first, the vertical test overrides it.
    if (z.zonePos.x <= 400.0f) {
        z.droneDirection = 1;
    } else if (z.zonePos.x + static_cast<float>(z.zoneSize.x) >= 1520.0f) {
        z.droneDirection = 0;
    }
    // From the corner (1500, 800) the bottom is at 1000, so up wins over left until y is below
    // 480; then the horizontal test sends the zone left.
    if (z.zonePos.y + static_cast<float>(z.zoneSize.y) >= 680.0f) {
        z.droneDirection = 2;
    } else if (z.zonePos.y <= 0.0f) {
        z.droneDirection = 3;
    }
    return captured;
}

void drawZoneAndDrone(Game& game)
{
    DroneZone& z = game.drone;
    sfRenderWindow* window = game.window.get();
    const auto state = static_cast<std::size_t>(std::clamp<int>(z.zoneState, 0, 2));
    // The picture is centred on zonePos: it is drawn so that what shows is
    // the capture rectangle, right and below that point.
    drawSprite(z.zoneSprites[state], z.zonePos.x, z.zonePos.y, 0.0f, window);
    drawSprite(z.droneSprites[z.capturing == 1 ? 1 : 0], z.dronePos.x, z.dronePos.y, 0.0f, window);
}

void drawCaptureGauges(Game& game, int bars)
{
    DroneZone& z = game.drone;
    sfRenderWindow* window = game.window.get();
    for (int i = 0; i < game.nbPlayers; ++i) {
        const Player& p = game.players[at(i)];
        if (p.dead != 0) {
            continue;
        }
        drawSprite(z.gaugeSprites[0], p.x, p.y - 90.0f, 0.0f, window);
        const float share = z.captureTime > 0.0f ? z.captureTimers[at(i)] / z.captureTime : 0.0f;
        // Half the time, 0.75 s of 1.5, with 60 bars gives 30, stacked a pixel apart from 76 to
        // 105 px above the player. The clamp keeps a longer timer to a full gauge.
        const int filled = std::clamp(static_cast<int>(share * static_cast<float>(bars)), 0, bars);
        for (int j = 0; j < filled; ++j) {
            drawSprite(z.gaugeSprites[1], p.x, p.y - 76.0f - static_cast<float>(j), 0.0f, window);
        }
    }
}

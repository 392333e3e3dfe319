#pragma once
// The drone zone: a drone carries a capture rectangle that wanders over the
// upper middle of the screen; a player alone inside it long enough captures
// it, and the zone jumps to a corner. ColorRush and the story levels with a
// drone zone call the functions below on the same group of Game:
// - loadDroneZone / releaseDroneZone: the zone, drone and gauge pictures;
// - startDroneZone: the zone in the middle with the ColorRush values;
// - updateDroneZone: one frame of the zone (scan, capture, look, wander,
//   bounce) without the round's timer; captures go to each player's
//   zonePoints entry or, shared, to entry 0;
// - drawZoneAndDrone and drawCaptureGauges: the two halves of the overlay.

#include "engine/groups/drone.h"

struct Game;
struct Player;

void loadDroneZone(Game& game);
void releaseDroneZone(Game& game);
// Zone in the middle (960, 540), 100 x 200, 125 px/s, captures after 1.5 s,
// the four corners; the direction is not drawn here.
void startDroneZone(Game& game);
// Seconds to the next random direction: 2, 3 or 4.
float drawChangeTimer(Game& game);
// 1 when the player's hitbox touches or overlaps the capture rectangle.
int isPlayerInZoneColorRush(const Player& player, const DroneZone& zone);
// After a capture: the zone jumps to a random corner, heading inward.
void moveDroneToCornerColorRush(Game& game);
// One frame of the zone, the round's timer aside. Returns the player who
// captured it this frame, or -1.
int updateDroneZone(Game& game, bool sharedCaptures);

void drawZoneAndDrone(Game& game);
// Above every living player in play, `bars` bars for a full capture time.
void drawCaptureGauges(Game& game, int bars);

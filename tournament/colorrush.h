#pragma once
// ColorRush and the drone zone: a drone carries a capture rectangle that
// wanders over the upper middle of the screen; a player alone inside it
// long enough captures it, and the zone jumps to a corner. The story levels
// with a drone zone call the functions below on the same group of Game:
// - loadDroneZone / releaseDroneZone: the zone, drone and gauge pictures;
// - startDroneZone: the zone in the middle with the ColorRush values;
// - updateDroneZone: one frame of the zone (scan, capture, look, wander,
//   bounce) without the round's timer; captures go to each player's
//   zonePoints entry or, shared, to entry 0;
// - drawZoneAndDrone and drawCaptureGauges: the two halves of the overlay.

#include "engine/groups/drone.h"
#include "engine/tables.h"

struct Game;
struct Player;

// The mode's entry in the mini-game table.
const PlayMode& colorRushMode();

void initColorRush(Game& game);
void destroyColorRush(Game& game);

void loadDroneZone(Game& game);
void releaseDroneZone(Game& game);
// Zone in the middle (960, 540), 100 x 200, 125 px/s, captures after 1.5 s,
// the four corners; the direction is not drawn here.
void startDroneZone(Game& game);
// 1 when the player's hitbox touches or overlaps the capture rectangle.
int isPlayerInZoneColorRush(const Player& player, const DroneZone& zone);
// After a capture: the zone jumps to a random corner, heading inward.
void moveDroneToCornerColorRush(Game& game);
// One frame of the zone, the round's timer aside. Returns the player who
// captured it this frame, or -1.
int updateDroneZone(Game& game, bool sharedCaptures);
// The strict top of zonePoints among the players in play, else -1.
int zoneWinnerColorRush(const Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesColorRush(Game& game);
float timeLeftColorRush(const Game& game);

void drawZoneAndDrone(Game& game);
// Above every living player in play, `bars` bars for a full capture time.
void drawCaptureGauges(Game& game, int bars);
// The overlay drawScene draws in mini-game 3, under the players.
void drawZoneColorRush(Game& game);

#pragma once
// Spots on the ground of the loaded map, for the modes that lay items, traps,
// chests or sacks. A random spot: a point in the air is drawn, then lowered
// until the map is solid `clearance` + 1 px below it; every draw counts
// against a budget, so a map without room ends the search instead of hanging
// it. A fixed spot: lowered from a start point, column by column.

#include <SFML/System/Vector2.h>

struct Game;

// x in 8..1911, y in 15..814, drawn again while (x, y + clearance) is solid.
// False once `tries` reaches `maxTries`.
bool drawAirSpot(Game& game, float clearance, float& x, float& y, int& tries, int maxTries);
// A drawn spot lowered onto the ground; a spot that sinks into a block or off
// the screen is drawn again. False once the budget is spent.
bool dropToGround(Game& game, float clearance, float& x, float& y, int& tries, int maxTries);
// From `start` down to the first point whose `probe` px below is solid,
// walking right column by column; false (and `start`) when no column has one.
bool placeOnGround(Game& game, sfVector2f& point, sfVector2f start, float probe);

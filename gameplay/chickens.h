#pragma once
// The chicken family: chickens walk the platforms, a player catches one by
// touching it, carries it over his head and drops it into the sack for a
// point. The chickens are pickups of the collect group; ChaseRush and the
// story levels with chickens call the functions below on that same group:
// - spawnChickenChaseRush places a chicken on free ground, walking right;
// - walkChickens moves the free chickens along their ground (carried ones
//   follow their carrier), with or without the platform ride;
// - catchChickens and deliverChickens are the touch rules, each usable alone;
// - drawChickensChaseRush draws the chickens and the sack.
// Where a mode's chickens differ (where they may come back), it says so with
// ChickenRules.

#include <string>

struct Game;

// Where a chicken may not come back after a delivery: within `playerGap` px
// in x of a player in play, within `dropGap` px in x of the drop point (0:
// either test off); and whether a knocked-out carrier lying at the drop
// point still delivers.
struct ChickenRules {
    float playerGap = 77.0f;
    float dropGap = 0.0f;
    bool deadCarriersDeliver = false;
};

inline constexpr ChickenRules kChaseRushChickens{};

// The pictures and the delivery sound; releaseChickens frees them all.
void loadChickens(Game& game);
// The 20 walk frames "<walkFolder>1.png".., the carried chicken and the
// delivery sound, without the sack.
void loadChickenPictures(Game& game, const std::string& walkFolder);
void releaseChickens(Game& game);

// The sack: its ground is 44 px below its point.
void placeSackChaseRush(Game& game);
// Places chicken `chicken` on free ground 41 px above it, more than 77 px in
// x from every player in play, free and walking right; nothing above 99.
void spawnChickenChaseRush(Game& game, int chicken);
// The same with the mode's rules. A map without room keeps the last spot on
// the ground it found (or the middle of the screen) and says so.
void spawnChicken(Game& game, int chicken, const ChickenRules& rules);

// One pixel a frame along the ground, turning at its edge; a carried chicken
// sits over its carrier's head. With `ridePlatforms` free chickens also ride
// the platform under them.
void walkChickens(Game& game, bool ridePlatforms);
// Catch (60 x 70 around the chicken, one chicken per living player), in
// index order.
void catchChickens(Game& game);
// Delivery into the sack (53 x 58 around it) by a living carrier (or a
// knocked-out one, where the rules say so): the chicken goes back onto free
// ground and the carrier's `delivered` grows. Returns how many chickens were
// delivered.
int deliverChickens(Game& game);
int deliverChickens(Game& game, const ChickenRules& rules);

// The chickens and the sack: the overlay drawScene draws in mini-game 9,
// over the players.
void drawChickensChaseRush(Game& game);
// The free chickens, walking (their animation advances by dt).
void drawWalkingChickens(Game& game);
// The carried chickens over their carriers' heads; a knocked-out carrier's
// is not shown.
void drawCarriedChickens(Game& game);

#pragma once
// The bomb machinery: bombs aimed at living players that fall through a
// counted number of platforms, land where their target stood and explode.
// FightRush and the story levels that drop bombs (or ghosts) use the same
// group and functions:
//   loadBombSprites                 at the start, bombCount 0, interval set;
//   updateBombs (its floor)         on each rule frame;
//   carryBombMarkers                on each frame that is not paused;
//   drawBombs                       on each frame it draws (or its two
//   drawBombMarkers, drawBombBodies  halves, where they go on layers apart);
//   releaseFightSprites             at the end.

#include "engine/groups/fight.h"

#include <string>

struct Game;

// How a user's bombs behave: the floor of the spawn interval, whether they
// land (the story's ghosts fall through everything and only strike where
// they touch a player), and the pictures their 0.4-s blast is counted in
// (the kill comes on the fourth).
// A landing bomb may also ride its surface's scroll, `landingVx` px/s, for
// the frame it lands (it explodes where that leaves it).
struct BombRules {
    float floor = 1.0f;
    bool lands = true;
    int blastFrames = 6;
    float landingVx = 0.0f;
};

// Slot `slot` of the group's pictures.
Sprite& fightSprite(Game& game, int slot);
// Picture `name` of the FightRush folder into slot `slot`, centred.
void loadFightSprite(Game& game, int slot, const std::string& name);
// The bombs, the warning sign, the explosion and the marker rings.
void loadBombSprites(Game& game);
// The warning sign alone, hanging from the middle of its top edge.
void loadWarningSign(Game& game);
void releaseFightSprites(Game& game);
// Fills slot `slot` with a bomb aimed at a random living player; nothing
// when nobody lives or the slot is past the table.
void spawnBomb(Game& game, int slot);
// Spawn rhythm (the interval shrinks by 0.2 s down to `floor`), fall,
// contact, landing, explosion and removal.
void updateBombs(Game& game, float floor);
void updateBombs(Game& game, const BombRules& rules);
// The landing markers ride the platforms under them.
void carryBombMarkers(Game& game);
void drawBombs(Game& game);
// The same pictures, every marker first, so no ring covers another bomb.
void drawBombsMarkersFirst(Game& game);
// The landing rings and warning signs of the falling bombs.
void drawBombMarkers(Game& game);
// The bombs and the explosions.
void drawBombBodies(Game& game);
// One explosion frame: floor(6 x timer / 0.4), kept on the last picture.
int explosionFrame(float timer);

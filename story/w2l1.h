#pragma once
// Act 2, level 1: twenty seconds in the haunted manor under falling ghosts.
// A ghost is a bomb of Game.fight that never lands: it falls through every
// platform, kills the player it touches and strikes round him.

#include "engine/tables.h"
#include "gameplay/bombs.h"

struct Game;

// The strike's picture for a strike `timer` seconds old, 0..4 (it lasts
// 0.4 s; the last instant must not read past the five pictures).
int ghostStrikeFrame(float timer);

// The bomb step for ghosts: never landing, a strike of five pictures, one
// more ghost every second at the most.
inline constexpr BombRules kGhostRules{.floor = 1.0f, .lands = false, .blastFrames = 5};

const PlayMode& w2l1Mode();

void initW2L1(Game& game);
void rulesW2L1(Game& game);
// The ghosts and their signs, over the players and the HUD.
void drawW2L1(Game& game);
void destroyW2L1(Game& game);

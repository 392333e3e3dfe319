#pragma once
// ChaseRush: chickens of the chicken family (gameplay/chickens.h) carried to
// the sack for a point each; touching a carrier steals his chicken. The same
// end tests as GoldRush, on the same collect group.

#include "engine/tables.h"

struct Game;

inline constexpr float kStealCooldown = 1.0f;

// The mode's entry in the mini-game table.
const PlayMode& chaseRushMode();

void initChaseRush(Game& game);
void destroyChaseRush(Game& game);

// A player without a chicken touching (20 x 20) a carrier takes it; both are
// then protected for a second.
void stealChickens(Game& game);
void moveChickensChaseRush(Game& game);
void collectChickensChaseRush(Game& game);
// The rules of one frame once the countdown is over, end of round included.
void rulesChaseRush(Game& game);
// HUD timer and scores, before the scene is drawn.
void showScoresChaseRush(Game& game);
float timeLeftChaseRush(const Game& game);

#pragma once
// Player input in the hub, tournament rounds and story levels.

struct Game;

void eventsPlay(Game& game);
void movePlayerWithStick(Game& game, int playerIndex);
void pollEmotes(Game& game);
void applyPunchKnockback(Game& game, int puncher);
void updateGuard(Game& game, int playerIndex);

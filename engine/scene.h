#pragma once

struct Game;

// The layers every screen shares, drawn after the screen's own pictures. In
// a round or a level, `overPlayers` (the mode's layer, if any) comes after
// the HUD and before the pause layer, the dialogue box and the wipe.
void drawScene(Game& game, void (*overPlayers)(Game&) = nullptr);

void drawPlayers(Game& game);
void drawPowerEffects(Game& game);
void drawDoubleJumpWings(Game& game);
void drawSceneHud(Game& game);

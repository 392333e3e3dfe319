#pragma once

struct Game;

// The layers every screen shares, drawn after the screen's own pictures.
void drawScene(Game& game);

void drawPlayers(Game& game);
void drawPowerEffects(Game& game);
void drawDoubleJumpWings(Game& game);
void drawSceneHud(Game& game);

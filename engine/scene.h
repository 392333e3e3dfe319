#pragma once

struct Game;

// The layers every screen shares, drawn after the screen's own pictures.
void drawScene(Game& game);

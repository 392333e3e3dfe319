#pragma once
// Players and items laid out round a centre.

struct Game;

float spreadPosition(float centre, float spacing, int index, int count);
// The players in play, alive and still, spread 150 px apart around x 960 at y.
void spreadPlayers(Game& game, float y);
// spreadPlayers at y 400, powers ready.
void resetPlayersForRound(Game& game);

#pragma once
// A test fixture: the joined players on a loaded map with no mini-game
// rules, so movement, powers and the pause can be played and checked.

struct Game;

// Makes player i ready for play as leaving the selection screen would.
void preparePlayerForPlay(Game& game, int playerIndex);

// The sounds, dust and HUD that leaving the selection screen makes.
void prepareForRounds(Game& game);

// Runs one bare round on `theme` until it is quit, then frees the map.
void runBareRound(Game& game, int theme, bool countdown);

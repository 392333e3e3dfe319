#pragma once
// A test fixture: the joined players on a loaded map with no mini-game
// rules, so movement, powers and the pause can be played and checked.

struct Game;

// Makes player i ready for play as leaving the selection screen would.
void preparePlayerForPlay(Game& game, int playerIndex);
// What leaving the selection screen makes: punch sounds, dust, the HUD.
void prepareLeftSelection(Game& game);

// Runs one bare round on `theme` until it is quit, then frees the map.
void runBareRound(Game& game, int theme, bool countdown);

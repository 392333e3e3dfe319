#pragma once
// A test fixture: the joined players on a loaded map with no mini-game
// rules, so movement, powers and the pause can be played and checked.

struct Game;

// Makes player i ready for play as leaving the selection screen would.
void preparePlayerForPlay(Game& game, int playerIndex);

// The HUD, the dust and the punch sounds leaving the selection screen makes.
void prepareForRounds(Game& game);

// Opens the second round of a two-round tournament on mini-game `miniGame`
// and MapId `mapId`, rounds of `duration` seconds: any mini-game, also one
// the roulette never draws, played as the break would start it.
void startDirectRound(Game& game, int miniGame, int mapId, int duration);

// Runs one bare round on `theme` until it is quit, then frees the map.
void runBareRound(Game& game, int theme, bool countdown);

#pragma once
// A test fixture: the joined players on a loaded map with no mini-game
// rules, so movement, powers and the pause can be played and checked. It is
// a mode like any mini-game: the runner puts it in a free slot of the
// mini-game table and the real round runner plays it, so it also shows that
// a mode is added by filling the tables alone.

struct Game;

// The slot the bare round takes: the empty one, which nothing else plays.
inline constexpr int kBareRoundSlot = 8;

// Makes player i ready for play as leaving the selection screen would.
void preparePlayerForPlay(Game& game, int playerIndex);
// What leaving the selection screen makes: punch sounds, dust, the HUD.
void prepareLeftSelection(Game& game);

// Registers the bare round and makes `theme` the next round's map; the
// main loop then plays it until it is quit from the pause.
void startBareRound(Game& game, int theme, bool countdown);

// The game as the won boss level leaves it before its end-of-story
// sequence: act 3 completed, the players alive with the level's power, no
// map, the hub's state and the level's closing wipe covering the screen.
void leaveAsWonBossLevel(Game& game);

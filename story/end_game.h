#pragma once
// The end of the story, after the boss is beaten: the players run right along
// a long floor under the rising credits, a flock of chickens behind them,
// until player 0 walks out of the exit door; then the congratulation picture
// and back to the hub. The won boss level hands over to it (its own table
// entry, run by the main loop before the hub), in the hub state.

struct Game;

// While the sequence runs.
bool endGameHolds(const Game& game);
void initEndGame(Game& game);
void loopEndGame(Game& game);
void destroyEndGame(Game& game);
// What lies behind the players, and what stands in front of them.
void displayEndGame(Game& game);
void drawEndGameFront(Game& game);
// Once the fade is over: the closing wipe at half speed, and the end.
void closeEndGame(Game& game);

// One frame of the sequence's own rules with the camera centred on
// viewCentreX: gravity and the floor, the push of players left behind, the
// chickens, the credits and the fade.
void updateEndGame(Game& game, float viewCentreX);
// The camera moves right until its centre reaches x 8000; returns the
// centre's x for this frame.
float scrollEndGameCamera(Game& game);

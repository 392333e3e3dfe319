#pragma once
// The end of the story, after the boss is beaten: the players run right along
// a long floor under the rising credits, a flock of chickens behind them,
// until player 0 walks out of the exit door; then the congratulation picture
// and back to the hub. It runs nested in the boss level, in the hub state.

struct Game;

// init, loop, destroy; returns once the sequence is over. Called with
// Game.state already STATE_MENU, behind the boss level's closing wipe.
void runEndGame(Game& game);
void initEndGame(Game& game);
void loopEndGame(Game& game);
void destroyEndGame(Game& game);
// Draws one frame and displays it.
void displayEndGame(Game& game);

// One frame of the sequence's own rules with the camera centred on
// viewCentreX: gravity and the floor, the push of players left behind, the
// chickens, the credits and the fade.
void updateEndGame(Game& game, float viewCentreX);
// The camera moves right until its centre reaches x 8000; returns the
// centre's x for this frame.
float scrollEndGameCamera(Game& game);

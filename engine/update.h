#pragma once

struct Game;

// First game step of each loop iteration: rules, dt, per-state step, title.
void updateFrame(Game& game);

// Shows the frame rate of a frame lasting dt seconds in the window title.
void showFrameRate(Game& game);

void updateGravity(Game& game);
void updatePlayersPhysics(Game& game);
void updateAttackTimers(Game& game);
void updateHubGravity(Game& game);
// Rounds and levels: every living player's centre back inside the screen's
// sides. Nothing else stops a walk off the side, and a player out there
// would never come back (a fall puts him back at the same x).
void keepPlayersOnScreen(Game& game);

// Landing test of one player in a round or level: sweeps every pixel line
// his feet cross this frame.
void landingSweep(Game& game, int playerIndex);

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

// Landing test of one player in a round or level: sweeps every pixel line
// his feet cross this frame.
void landingSweep(Game& game, int playerIndex);

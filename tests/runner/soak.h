#pragma once
// The soak run: random input on four pads, with a nudge per screen so that
// every screen is reached and left, and a limit per screen past which the
// run counts the screen as stuck (see docs/scenarios.md).

#include <map>
#include <random>
#include <string>

struct Game;

struct SoakRun {
    long frames = 0; // frames to play; 0: no soak
    std::mt19937 rng;
    int state = -1;
    long enteredAt = 0;
    int nextPortal = 0;
    int pendingPortal = -1; // the portal player 0 is being held on
    long pendingSince = 0;
    long visits = 0;                  // screens entered
    std::map<int, int> visitsByState; // how often each state was entered
    std::string failure;
};

// One frame of input, before the frame is shown; sets `failure` when the
// screen has been held longer than its limit.
void soakFrame(Game& game, SoakRun& soak);
// Both save files are whole: each reads back to exactly its own text.
std::string checkSaveFiles();

#pragma once
// The soak run: random input on four pads, with a nudge per screen so that
// every screen is reached and left, and a limit per screen past which the
// run counts the screen as stuck (see docs/scenarios.md).

#include <map>
#include <random>
#include <string>

struct Game;

struct SoakRun {
    long frames = 0;          // frames to play; 0: no soak
    bool everyScreen = false; // fail at the end if a screen was never entered
    std::mt19937 rng;
    int state = -1; // the screen: a state, or the options over the pause
    long enteredAt = 0;
    int nextPortal = 0;
    int pendingPortal = -1; // the portal player 0 is being held on
    long pendingSince = 0;
    long quietUntil = 0; // no random input before this frame: a nudge is steering
    int selectionVisits = 0;

    // The story road.
    int picksThisVisit = 0;     // levels started since the hub let the players in
    long levelPlayed = 0;       // frames of the level outside the pause
    bool quitting = false;      // Start then "Quitter" on the way
    bool optionsWanted = false; // this pause opens the options
    int pauses = 0;

    // The shop.
    int goldInShop = -1;
    bool chestsSeen = false;

    bool inEndOfStory = false; // the end of the story is playing in the hub

    long visits = 0;                    // screens entered
    std::map<std::string, int> screens; // by name, with the options over the pause
    std::map<std::string, int> levels;  // "W1L2": how often each level was started
    int purchases = 0;                  // gold spent in the shop
    std::string failure;
};

// One frame of input, before the frame is shown; sets `failure` when the
// screen has been held longer than its limit.
void soakFrame(Game& game, SoakRun& soak);
// The summary line: frames, screens and levels entered, purchases.
std::string soakSummary(const Game& game, const SoakRun& soak);
// With `everyScreen`: the screens never entered; empty when all were.
std::string soakMissingScreens(const SoakRun& soak);
// Both save files are whole: each reads back to exactly its own text.
std::string checkSaveFiles();

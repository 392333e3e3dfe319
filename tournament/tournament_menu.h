#pragma once
// The tournament set-up screen: number of rounds and round length.

#include "engine/handles.h"
#include "tournament/tournament.h"

#include <SFML/System/Vector2.h>

#include <string>

struct Game;

inline constexpr int kMinRounds = 1;
inline constexpr int kMinRoundDuration = 5;
inline constexpr int kRoundDurationStep = 5;
// Ten minutes a round is plenty, and keeps the count far from its 16-bit range.
inline constexpr int kMaxRoundDuration = 600;

struct TournamentSetup {
    int roundCount = 0;
    int roundDuration = 0;
    std::string roundCountBuffer;
    std::string roundDurationBuffer;
    Text roundCountText;
    Text roundDurationText;
    int tournamentRow = 0;    // 0 rounds, 1 duration, 2 third row
    int tournamentColumn = 0; // choice 0..2 of the third row
    sfVector2f rowCursorPos{};
    sfVector2f columnCursorPos{};
    sfVector2f buttonAPos{};
    sfVector2f buttonBPos{};
    Sprite background;
    Sprite panel;
    Sprite smallCursor;
    Sprite rowCursor;
    Sprite buttonASprite;
    Sprite buttonBSprite;
};

void runTournamentMenu(Game& game);
void initTournamentMenu(Game& game);
void loopTournamentMenu(Game& game);
void destroyTournamentMenu(Game& game);
void eventsTournamentMenu(Game& game);
void displayTournamentMenu(Game& game);

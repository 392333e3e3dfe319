#pragma once
// The tournament set-up screen's member group.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <string>

// What one visit of the set-up screen loads; leaving releases them at once.
struct TournamentSetupPictures {
    Text roundCountText;
    Text roundDurationText;
    Sprite background;
    Sprite panel;
    Sprite smallCursor;
    Sprite rowCursor;
    Sprite buttonASprite;
    Sprite buttonBSprite;
};

struct TournamentSetup {
    // The tournament's settings: the rounds read them.
    int roundCount = 0;
    int roundDuration = 0;
    TournamentSetupPictures pictures; // one visit
    std::string roundCountBuffer;
    std::string roundDurationBuffer;
    int tournamentRow = 0;    // 0 rounds, 1 duration, 2 third row
    int tournamentColumn = 0; // choice 0..2 of the third row
    sfVector2f rowCursorPos{};
    sfVector2f columnCursorPos{};
    sfVector2f buttonAPos{};
    sfVector2f buttonBPos{};
};

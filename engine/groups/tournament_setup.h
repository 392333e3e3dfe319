#pragma once
// The tournament set-up screen's member group.

#include "engine/handles.h"
#include <SFML/System/Vector2.h>
#include <string>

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

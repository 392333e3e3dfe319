#pragma once
// The pause over a tournament round or a story level.

#include "engine/handles.h"
#include "engine/pad_event.h"

#include <SFML/System/Vector2.h>

struct Game;

struct Pause {
    Sprite pauseCursor;
    Sprite pauseBackground;
    Sprite pauseFrame;
    sfVector2f pauseCursorPos{};
    sfVector2f pauseFramePos{};
    int pauseItem = 0;
};

void initPause(Game& game);
void destroyPause(Game& game);
void updatePauseCursor(Game& game);
void eventsPause(Game& game, const PadEvent& event);
void drawPauseOverlay(Game& game);

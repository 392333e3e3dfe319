#pragma once

struct Game;

// Hands this frame's events to the one handler that should see them.
void handleEvents(Game& game);

// Handler of screens that react to nothing but the window closing.
void eventsIdle(Game& game);

#include "frontend/options.h"

#include "engine/events.h"
#include "engine/game.h"

// Until the options screen has its pages, taking it from the pause comes
// straight back to the pause behind an opening wipe.
void runOptions(Game& game)
{
    openScreen(game);
    game.optionsFromPause = 0;
}

// Nothing to press yet but the window's close button, which the dispatch owns.
void eventsOptions(Game& /*game*/, const PadEvent& /*event*/) {}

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

void eventsOptions(Game& game)
{
    eventsIdle(game);
}

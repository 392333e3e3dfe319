#include "engine/events.h"

#include "engine/game.h"
#include "frontend/credits.h"

void eventsIdle(Game& game)
{
    sfEvent event;
    while (pollEvent(game, event)) {
        if (event.type == sfEvtClosed) {
            exitGame(game, 0);
        }
    }
}

void handleEvents(Game& game)
{
    // Events wait in the queue while a transition runs.
    if (game.transition.transitionActive != 0) {
        return;
    }
    switch (game.state) {
    case STATE_CREDITS:
        eventsCredits(game);
        break;
    default:
        eventsIdle(game);
        break;
    }
}

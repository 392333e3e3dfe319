/*
 * Routes the window's queued events to one handler per frame. handleEvents picks it in a fixed
 * order: nothing during a transition, then the dialogue, the options over the pause, and last the
 * current state's screen. pollEvents does the reading and decoding.
 */
#include "engine/events.h"

#include "engine/dialogue.h"
#include "engine/game.h"

void pollEvents(Game& game, EventHandler handler, bool everyEvent)
{
    const int state = game.state;
    sfEvent event;
    while (game.state == state && game.transition.transitionActive == 0 && pollEvent(game, event)) {
        if (event.type == sfEvtClosed) {
            exitGame(game, 0);
        }
        std::optional<PadEvent> decoded = decodePadEvent(event);
        // An event that decodes to nothing still reaches a screen that sees every event, marked
        // only as `other`.
        if (!decoded && everyEvent) {
            decoded = PadEvent{};
            decoded->other = true;
        }
        if (decoded && handler != nullptr) {
            handler(game, *decoded);
        }
    }
}

void handleEvents(Game& game)
{
    // Events wait in the queue while a transition runs.
    if (game.transition.transitionActive != 0) {
        return;
    }
    const Tables& tables = game.tables;
    if (game.dialogue.dialogueActive == 1) {
        pollEvents(game, eventsDialogue);
        return;
    }
    if (game.optionsFromPause != 0) {
        const ScreenEntry& options = tables.screens[STATE_OPTIONS];
        pollEvents(game, options.events);
        if (options.afterEvents != nullptr) {
            options.afterEvents(game);
        }
        return;
    }
    // Keeps the table index below in range; the null handler still empties the queue and honours a
    // window close.
    if (game.state < 0 || game.state >= kStateCount) {
        pollEvents(game, nullptr);
        return;
    }
    // Bound before polling, so if a handler changes the state, the old screen's afterEvents still
    // runs this frame.
    const ScreenEntry& screen = tables.screens[static_cast<std::size_t>(game.state)];
    pollEvents(game, screen.events, screen.seesEveryEvent);
    if (screen.afterEvents != nullptr) {
        screen.afterEvents(game);
    }
}

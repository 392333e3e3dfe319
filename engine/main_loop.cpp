#include "engine/main_loop.h"

#include "engine/game.h"
#include "engine/screen_frame.h"

#include <malloc.h>

#include <cstdio>

void runMainLoop(Game& game)
{
    while (sfRenderWindow_isOpen(game.window.get()) != 0) {
        const int state = game.state;
        // 7 has no screen and the pause lives inside a round or a level.
        if (state < 0 || state >= kStateCount || state == STATE_UNUSED || state == STATE_PAUSE) {
            // No screen lives here: spinning would freeze the game.
            std::printf("Etat d'ecran sans ecran : %d, retour au monde\n", state);
            game.state = STATE_MENU;
            continue;
        }
        const Tables& tables = game.tables;
        const ScreenEntry& screen = tables.screens[static_cast<std::size_t>(state)];
        if (game.endGame.endGameDue != 0) {
            // The won boss level handed over, in the hub's state.
            game.endGame.endGameDue = 0;
            runScreen(game, tables.endOfStory, state);
        } else if (screen.run != nullptr) {
            screen.run(game);
        } else {
            runScreen(game, screen, state);
        }
        // The screen's pictures are gone: hand the pages freed with them
        // back before the next screen loads its own, or the two add up in
        // the peak (7 MB through a tournament, 1 to 2 ms here).
        malloc_trim(0);
    }
}

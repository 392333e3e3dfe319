#include "engine/main_loop.h"

#include "engine/events.h"
#include "engine/game.h"
#include "engine/scene.h"
#include "engine/update.h"
#include "frontend/achievements_screen.h"
#include "frontend/credits.h"
#include "frontend/gallery.h"
#include "frontend/hub.h"
#include "frontend/options.h"
#include "frontend/shop.h"
#include "tournament/break_screen.h"
#include "tournament/round.h"
#include "tournament/tournament_menu.h"
#include "tournament/victory.h"

#include <cstdio>

void runEmptyScreen(Game& game)
{
    const int state = game.state;
    openScreen(game);
    while (game.state == state) {
        updateJoysticks(game);
        updateFrame(game);
        clearWindow(game);
        drawScene(game);
        displayWindow(game);
        handleEvents(game);
    }
}

void runMainLoop(Game& game)
{
    while (sfRenderWindow_isOpen(game.window.get()) != 0) {
        switch (game.state) {
        case STATE_CREDITS:
            runCredits(game);
            break;
        case STATE_SELECTION:
            runSelection(game);
            break;
        case STATE_MENU:
            runMenu(game);
            break;
        case STATE_TOURNAMENT_SETUP:
            runTournamentMenu(game);
            break;
        case STATE_TOURNAMENT_ROUND:
            runRound(game);
            break;
        case STATE_BREAK:
            runBreak(game);
            break;
        case STATE_VICTORY:
            runVictory(game);
            break;
        case STATE_OPTIONS:
            runOptions(game);
            break;
        case STATE_GALLERY:
            runGallery(game);
            break;
        case STATE_SHOP:
            runShop(game);
            break;
        case STATE_ACHIEVEMENTS:
            runAchievementsScreen(game);
            break;
        case STATE_STORY_SELECT:
        case STATE_STORY_LEVEL:
            runEmptyScreen(game);
            break;
        default:
            // No screen lives here: spinning would freeze the game.
            std::printf("Etat d'ecran sans ecran : %d, retour au monde\n", game.state);
            game.state = STATE_MENU;
            break;
        }
    }
}

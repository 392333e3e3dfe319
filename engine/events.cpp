#include "engine/events.h"

#include "engine/dialogue.h"
#include "engine/game.h"
#include "engine/input.h"
#include "frontend/achievements_screen.h"
#include "frontend/credits.h"
#include "frontend/gallery.h"
#include "frontend/options.h"
#include "frontend/shop.h"
#include "tournament/break_screen.h"
#include "tournament/tournament_menu.h"
#include "tournament/victory.h"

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
    if (game.dialogue.dialogueActive == 1) {
        eventsDialogue(game);
        return;
    }
    if (game.optionsFromPause != 0) {
        eventsOptions(game);
        return;
    }
    switch (game.state) {
    case STATE_MENU:
    case STATE_TOURNAMENT_ROUND:
    case STATE_STORY_LEVEL:
        eventsPlay(game);
        pollEmotes(game);
        break;
    case STATE_SELECTION:
        eventsSelection(game);
        break;
    case STATE_OPTIONS:
        eventsOptions(game);
        break;
    case STATE_CREDITS:
        eventsCredits(game);
        break;
    case STATE_GALLERY:
        eventsGallery(game);
        break;
    case STATE_SHOP:
        eventsShop(game);
        break;
    case STATE_ACHIEVEMENTS:
        eventsAchievementsScreen(game);
        break;
    case STATE_PAUSE:
        eventsPause(game);
        break;
    case STATE_TOURNAMENT_SETUP:
        eventsTournamentMenu(game);
        break;
    case STATE_BREAK:
        eventsBreak(game);
        break;
    case STATE_VICTORY:
        eventsVictory(game);
        break;
    default:
        eventsIdle(game);
        break;
    }
}

// The front end's screens, as the main loop, handleEvents and drawScene
// reach them.
#include "engine/tables.h"
#include "frontend/achievements_screen.h"
#include "frontend/credits.h"
#include "frontend/gallery.h"
#include "frontend/hub.h"
#include "frontend/options.h"
#include "frontend/selection.h"
#include "frontend/shop.h"

void fillFrontendTables(Tables& tables)
{
    ScreenEntry& selection = tables.screens[STATE_SELECTION];
    selection.run = runSelection;
    selection.events = eventsSelection;
    selection.sceneDecor = drawSelectionPlayers;

    // The hub's players move as in the rounds (the engine's handlers); the
    // hub adds its secret sequence and its portals around their buttons.
    ScreenEntry& hub = tables.screens[STATE_MENU];
    hub.run = runMenu;
    hub.events = eventsMenu;
    hub.sceneDecor = drawHubDecor;

    ScreenEntry& options = tables.screens[STATE_OPTIONS];
    options.run = runOptions;
    options.events = eventsOptions;
    tables.optionsOverPause = runOptions;

    ScreenEntry& credits = tables.screens[STATE_CREDITS];
    credits.run = runCredits;
    credits.events = eventsCredits;

    ScreenEntry& gallery = tables.screens[STATE_GALLERY];
    gallery.run = runGallery;
    gallery.events = eventsGallery;

    ScreenEntry& shop = tables.screens[STATE_SHOP];
    shop.run = runShop;
    shop.events = eventsShop;

    ScreenEntry& board = tables.screens[STATE_ACHIEVEMENTS];
    board.run = runAchievementsScreen;
    board.events = eventsAchievementsScreen;
}

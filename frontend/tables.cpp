// The front end's screens, as the main loop, handleEvents and drawScene
// reach them.
#include "engine/tables.h"
#include "frontend/credits.h"
#include "frontend/hub.h"
#include "frontend/options.h"
#include "frontend/selection.h"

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

    // Until the options have their pages the hub's portal shows an empty
    // screen; from the pause the options come straight back.
    tables.screens[STATE_OPTIONS].events = eventsOptions;
    tables.optionsOverPause = runOptions;

    ScreenEntry& credits = tables.screens[STATE_CREDITS];
    credits.run = runCredits;
    credits.events = eventsCredits;
}

// The front end's screens, as the main loop, handleEvents and drawScene
// reach them.
#include "engine/tables.h"
#include "engine/input.h"
#include "frontend/achievements_screen.h"
#include "frontend/credits.h"
#include "frontend/gallery.h"
#include "frontend/hub.h"
#include "frontend/options.h"
#include "frontend/selection.h"
#include "frontend/shop.h"

void fillFrontendTables(Tables& tables)
{
    // The selection shows at once, with no opening wipe: a button pressed in
    // the intro's first moments must reach the intro. Its frame step comes
    // before the controllers' update, and it draws no shared scene.
    tables.screens[STATE_SELECTION] = ScreenEntry{
        .init = initSelection,
        .loop = loopSelection,
        .display = displaySelection,
        .destroy = destroySelection,
        .frame = {.opensWithWipe = false, .timeBeforePads = true, .layer = SharedLayer::None},
        .events = eventsSelection,
        .sceneDecor = drawSelectionPlayers};

    // The hub's players move as in the rounds (the engine's handlers, which
    // eventsMenu calls); the hub adds its secret sequence and its portals
    // around their buttons. The sequence's step timer runs down on every
    // polled event, the releases included.
    tables.screens[STATE_MENU] = ScreenEntry{.init = initMenu,
                                             .loop = loopMenu,
                                             .display = displayMenu,
                                             .endOfFrame = placeHubCamera,
                                             .destroy = destroyMenu,
                                             .events = eventsMenu,
                                             .seesEveryEvent = true,
                                             .afterEvents = pollPlayInput,
                                             .sceneDecor = drawHubDecor};

    // The collection screens keep their own clock and leave out the scene.
    // The options also run over the pause, while optionsFromPause is set.
    tables.screens[STATE_OPTIONS] = ScreenEntry{.init = initOptions,
                                                .loop = loopOptions,
                                                .display = displayOptions,
                                                .destroy = destroyOptions,
                                                .holds = optionsHold,
                                                .frame = {.time = FrameTime::ClockOnly,
                                                          .timeBeforePads = true,
                                                          .layer = SharedLayer::WipeAndPopups},
                                                .events = eventsOptions,
                                                .afterEvents = stickOptions};

    tables.screens[STATE_CREDITS] = ScreenEntry{.init = initCredits,
                                                .loop = loopCredits,
                                                .display = displayCredits,
                                                .destroy = destroyCredits,
                                                .frame = {.time = FrameTime::ClockOnly,
                                                          .timeBeforePads = true,
                                                          .layer = SharedLayer::WipeAndPopups},
                                                .events = eventsCredits};

    // The skin previews show over the wipe.
    tables.screens[STATE_GALLERY] = ScreenEntry{
        .init = initGallery,
        .loop = loopGallery,
        .display = displayGallery,
        .overScene = drawGalleryPreviews,
        .destroy = destroyGallery,
        .frame = {.time = FrameTime::ClockOnly, .readsPads = false, .layer = SharedLayer::Wipe},
        .events = eventsGallery};

    tables.screens[STATE_SHOP] = ScreenEntry{.init = initShop,
                                             .loop = loopShop,
                                             .display = displayShop,
                                             .destroy = destroyShop,
                                             .frame = {.timeBeforePads = true},
                                             .events = eventsShop};

    tables.screens[STATE_ACHIEVEMENTS] = ScreenEntry{
        .init = initAchievementsScreen,
        .loop = loopAchievementsScreen,
        .display = displayAchievementsScreen,
        .destroy = destroyAchievementsScreen,
        .frame = {.time = FrameTime::ClockOnly, .timeBeforePads = true, .layer = SharedLayer::Wipe},
        .events = eventsAchievementsScreen};
}

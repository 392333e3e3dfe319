/*
 * Runs a screen from its ScreenEntry: init once, frames while the screen holds, destroy once. Each
 * frame takes its optional steps from the entry and its switches from the entry's ScreenFrame, so
 * screens differ by data and not by loops of their own. A step ends the screen by changing what
 * screenHolds reads, often game.state. The closing wipe reuses the same frame with an entry built
 * on the spot.
 */
#include "engine/screen_frame.h"

#include "engine/achievements.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/scene.h"
#include "engine/update.h"

namespace {

void frameTime(Game& game, FrameTime time)
{
    if (time == FrameTime::Update) {
        updateFrame(game);
    } else {
        game.dt = restartClock(game, game.frameClock);
    }
}

void drawSharedLayer(Game& game, SharedLayer layer)
{
    switch (layer) {
    case SharedLayer::Scene:
        drawScene(game);
        break;
    case SharedLayer::Wipe:
        drawTransition(game);
        break;
    case SharedLayer::WipeAndPopups:
        drawTransition(game);
        drawAchievementPopups(game);
        break;
    case SharedLayer::None:
        break;
    }
}

bool wipeRunning(const Game& game)
{
    return game.transition.transitionFrame != kLastTransitionPicture;
}

} // namespace

bool screenHolds(const Game& game, const ScreenEntry& screen, int state)
{
    // The state given is the one the loop was started for, so a step that changes game.state ends
    // a screen that has no test of its own.
    return screen.holds != nullptr ? screen.holds(game) : game.state == state;
}

void screenFrame(Game& game, const ScreenEntry& screen, int state)
{
    const ScreenFrame& f = screen.frame;
    if (f.timeBeforePads) {
        frameTime(game, f.time);
    }
    if (f.readsPads) {
        updateJoysticks(game);
    }
    if (!f.timeBeforePads) {
        frameTime(game, f.time);
    }
    if (f.eventsFirst) {
        handleEvents(game);
    }
    if (screen.loop != nullptr) {
        screen.loop(game);
    }
    if (f.clears) {
        clearWindow(game);
    }
    // Sampled after loop and before display: a screen left in its loop step is still drawn and
    // shown a last time. One left while drawing goes out by the return below, which also skips
    // afterDisplay, the events and endOfFrame.
    const bool heldBeforeDisplay = screenHolds(game, screen, state);
    if (screen.display != nullptr) {
        screen.display(game);
    }
    // Left in its drawing (the selection's confirm hold): the closing wipe
    // covers the screen until the next one opens, no frame comes after it.
    if (heldBeforeDisplay && !screenHolds(game, screen, state)) {
        return;
    }
    drawSharedLayer(game, f.layer);
    if (screen.overScene != nullptr) {
        screen.overScene(game);
    }
    displayWindow(game);
    if (screen.afterDisplay != nullptr) {
        screen.afterDisplay(game);
    }
    // This frame's buttons are not the next screen's.
    if (!f.eventsFirst && screenHolds(game, screen, state)) {
        handleEvents(game);
    }
    if (screen.endOfFrame != nullptr) {
        screen.endOfFrame(game);
    }
}

void runScreenLoop(Game& game, const ScreenEntry& screen, int state)
{
    if (screen.frame.opensWithWipe) {
        beginScreenLoop(game);
    } else {
        endTransition(game);
        // Drops the time spent in init, which would otherwise count in the first dt.
        restartClock(game, game.frameClock);
    }
    while (screenHolds(game, screen, state)) {
        screenFrame(game, screen, state);
    }
}

void runScreen(Game& game, const ScreenEntry& screen, int state)
{
    if (screen.init != nullptr) {
        screen.init(game);
    }
    runScreenLoop(game, screen, state);
    if (screen.destroy != nullptr) {
        screen.destroy(game);
    }
}

void runClosingWipe(Game& game, GameStep display, SharedLayer layer)
{
    // Each closing frame goes over a copy of the screen as it was left, so
    // the frames do not pile up on the window's alternating buffers.
    captureLastFrame(game);
    startTransition(game, TRANSITION_CLOSING);
    restartClock(game, game.frameClock);
    const ScreenEntry wipe{
        .display = display,
        .holds = wipeRunning,
        .frame = {
            .time = FrameTime::ClockOnly, .readsPads = false, .clears = false, .layer = layer}};
    while (wipeRunning(game)) {
        // The entry has its own holds test, so the state passed here decides nothing.
        screenFrame(game, wipe, game.state);
    }
}

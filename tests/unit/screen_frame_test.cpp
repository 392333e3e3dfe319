// The one frame of the screens: the order of its steps, the departures a
// screen's entry names, and what happens once a screen has left.
#include "engine/events.h"
#include "engine/game.h"
#include "engine/screen_frame.h"
#include "tests/unit/fixture.h"

#include <gtest/gtest.h>

namespace {

// Each step writes its digit after the ones before it, in the gold.
void mark(Game& game, int step)
{
    // The gold serves as a decimal log: from 0, steps 1, 2 and 3 leave 1, 12, then 123. A skipped
    // step drops its digit and a repeated one doubles it, so one comparison checks both presence
    // and order. This needs the gold to start at 0.
    game.gold = game.gold * 10 + step;
}

void loopStep(Game& game)
{
    mark(game, 1);
}
void displayStep(Game& game)
{
    mark(game, 2);
}
void overSceneStep(Game& game)
{
    mark(game, 3);
}
void afterDisplayStep(Game& game)
{
    mark(game, 4);
}
void eventStep(Game& game, const PadEvent& /*event*/)
{
    mark(game, 5);
}
void endOfFrameStep(Game& game)
{
    mark(game, 6);
}
// Leaves for the hub without a wipe, as the add-players portal does.
void leavingLoop(Game& game)
{
    mark(game, 1);
    game.state = STATE_MENU;
}

// Fills the hooks with marking steps, so a test can replace a single one and read from the gold
// which of the others still ran.
ScreenEntry everyStep()
{
    return ScreenEntry{.loop = loopStep,
                       .display = displayStep,
                       .overScene = overSceneStep,
                       .afterDisplay = afterDisplayStep,
                       .endOfFrame = endOfFrameStep,
                       .events = eventStep};
}

} // namespace

TEST(ScreenFrame, StepsRunInTheOrderTheEntryNames)
{
    struct Case {
        const char* name;
        ScreenFrame frame;
        int order;
    };
    // With events first, the 5 is written ahead of the rest: 5, then 1, 2, 3, 4, 6 gives 512346.
    // The last case changes four settings and must still keep the usual order.
    const Case cases[] = {
        {"usual", ScreenFrame{}, 123456},
        {"events first", ScreenFrame{.eventsFirst = true}, 512346},
        {"own clock, no pads, no clear, bare wipe",
         ScreenFrame{.time = FrameTime::ClockOnly,
                     .readsPads = false,
                     .clears = false,
                     .layer = SharedLayer::Wipe},
         123456},
    };
    for (const Case& c : cases) {
        auto game = makeScriptedGame(true);
        ScreenEntry screen = everyStep();
        screen.frame = c.frame;
        game->tables.screens[STATE_SHOP] = screen;
        game->state = STATE_SHOP;
        // Without a queued event the event step would have nothing to handle and the 5 would be
        // missing.
        game->platform.scriptedEvents.push_back(padButton(0, 0));
        const long shown = game->platform.frameNumber;
        screenFrame(*game, game->tables.screens[STATE_SHOP], STATE_SHOP);
        EXPECT_EQ(game->gold, c.order) << c.name;
        EXPECT_EQ(game->platform.frameNumber, shown + 1) << c.name;
    }
}

TEST(ScreenFrame, AScreenThatLeftReadsNoEventOfItsFrame)
{
    auto game = makeScriptedGame(true);
    ScreenEntry screen = everyStep();
    screen.loop = leavingLoop;
    game->state = STATE_SHOP;
    game->platform.scriptedEvents.push_back(padButton(0, 0));
    screenFrame(*game, screen, STATE_SHOP);
    // Drawn and shown, but the button waits for the hub.
    EXPECT_EQ(game->gold, 12346);
    EXPECT_EQ(game->platform.scriptedEvents.size(), 1U);
}

TEST(ScreenFrame, AScreenThatLeavesInItsDrawingShowsNothingAfterIt)
{
    auto game = makeScriptedGame(true);
    ScreenEntry screen = everyStep();
    // Digits 3, 4 and 6 must be missing after this departure, and the frame number must not move.
    // No event is queued here, so the absent 5 proves nothing by itself.
    screen.display = [](Game& g) {
        mark(g, 2);
        g.state = STATE_MENU;
    };
    game->state = STATE_SHOP;
    const long shown = game->platform.frameNumber;
    screenFrame(*game, screen, STATE_SHOP);
    EXPECT_EQ(game->gold, 12);
    EXPECT_EQ(game->platform.frameNumber, shown);
}

TEST(ScreenFrame, AScreenRunsWhileItsOwnTestHolds)
{
    auto game = makeScriptedGame(true);
    // The gold goes 0, 1, 11, 111. The test holds for the first three values and fails at 111, so
    // the loop step runs three times. The state differs from the one passed to runScreen, which
    // shows that holds decides here.
    ScreenEntry screen{.loop = loopStep, .holds = [](const Game& g) { return g.gold < 111; }};
    game->state = STATE_MENU;
    runScreen(*game, screen, STATE_SHOP);
    EXPECT_EQ(game->gold, 111) << "three frames, whatever the state";
}

// The machinery the screens and modes share: decoded events, the one poll
// of the queue, the tables, when the play frame runs its rules and where a
// mode's layer over the players draws.
#include "engine/events.h"
#include "engine/game.h"
#include "engine/pad_event.h"
#include "engine/play_frame.h"
#include "engine/scene.h"
#include "engine/transition.h"
#include "tests/unit/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Starts from a press so the pad and button are filled in the same way, and changes nothing but
// the type.
sfEvent released(unsigned pad, unsigned button)
{
    sfEvent e = padButton(pad, button);
    e.type = sfEvtJoystickButtonReleased;
    return e;
}

} // namespace

TEST(PadEvents, ButtonsByName)
{
    // Numbers without a name of their own, here 6, 8 and 31, still decode to an event, marked
    // Other.
    const std::vector<std::pair<unsigned, PadButton>> cases = {
        {0, PadButton::A},     {1, PadButton::B},     {2, PadButton::X},     {3, PadButton::Y},
        {4, PadButton::LB},    {5, PadButton::RB},    {6, PadButton::Other}, {7, PadButton::Start},
        {8, PadButton::Other}, {31, PadButton::Other}};
    for (const auto& [number, name] : cases) {
        const auto decoded = decodePadEvent(padButton(2, number));
        ASSERT_TRUE(decoded) << number;
        EXPECT_EQ(decoded->button, name) << number;
        EXPECT_EQ(decoded->pad, 2U);
        // A button event carries axis -1, because 0 is a real axis (sfJoystickX).
        EXPECT_EQ(decoded->axis, -1);
        // Several numbers share Other, so it has no single number to map back to.
        if (name != PadButton::Other) {
            EXPECT_EQ(padButtonNumber(name), number);
        }
    }
}

TEST(PadEvents, SticksStepOnlyAtTheirEnds)
{
    struct Case {
        int axis;
        float position;
        int stepX;
        int stepY;
    };
    // A step needs the full 100 in either direction: 99.9 and -99 give none. Only the X and Y axes
    // step; the D-pad axes and Z give 0, 0 even at their ends.
    const std::vector<Case> cases = {
        {sfJoystickX, 100.0f, 1, 0},     {sfJoystickX, -100.0f, -1, 0},
        {sfJoystickX, 99.9f, 0, 0},      {sfJoystickX, 0.0f, 0, 0},
        {sfJoystickY, 100.0f, 0, 1},     {sfJoystickY, -100.0f, 0, -1},
        {sfJoystickY, -99.0f, 0, 0},     {sfJoystickPovX, 100.0f, 0, 0},
        {sfJoystickPovY, -100.0f, 0, 0}, {sfJoystickZ, 100.0f, 0, 0}};
    for (const Case& c : cases) {
        const auto decoded = decodePadEvent(padStick(1, c.axis, c.position));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->button, PadButton::None);
        EXPECT_EQ(decoded->stepX, c.stepX) << c.axis << " " << c.position;
        EXPECT_EQ(decoded->stepY, c.stepY) << c.axis << " " << c.position;
        // The D-pad sequence needs the moves that are no steps as well.
        EXPECT_EQ(decoded->axis, c.axis);
        EXPECT_EQ(decoded->position, c.position);
    }
}

TEST(PadEvents, OtherEventsAreNotHandedOn)
{
    sfEvent connected{};
    connected.type = sfEvtJoystickConnected;
    EXPECT_FALSE(decodePadEvent(connected));
    EXPECT_FALSE(decodePadEvent(released(0, 0)));
}

// A screen that is in no folder yet: its handler counts what it sees in the
// gold, and leaves for the hub on B.
void eventsTestScreen(Game& game, const PadEvent& event)
{
    // Gold serves as the call counter, so a test can tell how many events reached the handler.
    game.gold += 1;
    if (event.button == PadButton::B) {
        game.state = STATE_MENU;
    }
}

// The shop's state with the test screen's handler in the table.
std::unique_ptr<Game> testScreenGame()
{
    auto game = makeScriptedGame(false);
    // The table belongs to this one game, so the replaced handler does not reach other tests.
    game->tables.screens[STATE_SHOP].events = eventsTestScreen;
    game->state = STATE_SHOP;
    return game;
}

TEST(EventDispatch, AScreenFilledInTheTableGetsItsEventsAndStopsAfterLeaving)
{
    auto game = testScreenGame();
    auto& queue = game->platform.scriptedEvents;
    queue.push_back(padButton(0, 0));
    queue.push_back(released(0, 0)); // read, but nothing to hand on
    queue.push_back(padButton(0, 1));
    queue.push_back(padButton(0, 0));
    // The first press makes gold 1, the release is taken off the queue without a call, and B makes
    // gold 2 and switches to the menu. Reading stops there, which leaves the last press queued.
    handleEvents(*game);
    EXPECT_EQ(game->gold, 2);
    EXPECT_EQ(game->state, STATE_MENU);
    ASSERT_EQ(queue.size(), 1U) << "what follows the change waits for the next screen";
}

TEST(EventDispatch, NothingIsReadDuringATransition)
{
    auto game = testScreenGame();
    // A transition leaves the queue untouched, so the B press is kept for later and not lost.
    game->transition.transitionActive = 1;
    game->platform.scriptedEvents.push_back(padButton(0, 1));
    handleEvents(*game);
    EXPECT_EQ(game->gold, 0);
    EXPECT_EQ(game->platform.scriptedEvents.size(), 1U);
}

TEST(EventDispatch, TheDialogueTakesTheEventsOfItsFrame)
{
    auto game = testScreenGame();
    // Unlike a transition, a dialogue empties the queue: the B press is consumed, yet the screen's
    // handler neither counts it nor leaves for the hub.
    game->dialogue.dialogueActive = 1;
    game->platform.scriptedEvents.push_back(padButton(0, 1));
    handleEvents(*game);
    EXPECT_EQ(game->gold, 0);
    EXPECT_EQ(game->state, STATE_SHOP);
    EXPECT_TRUE(game->platform.scriptedEvents.empty());
}

TEST(PlayFrame, RulesOpenOnlyWhenTheFrameAllowsThem)
{
    auto game = makeScriptedGame(false);
    struct Case {
        int state;
        float startElapsed;
        int dialogue;
        bool round;
        bool level;
    };
    // The round frame opens at 4.0 seconds but not at 3.9, and a running dialogue does not close
    // it. The level frame is the reverse: it opens at 0.0 without waiting, and a dialogue closes
    // it. Pause opens neither, even with 5 seconds elapsed.
    const std::vector<Case> cases = {
        {STATE_TOURNAMENT_ROUND, 3.9f, 0, false, false},
        {STATE_TOURNAMENT_ROUND, 4.0f, 0, true, false},
        {STATE_TOURNAMENT_ROUND, 4.0f, 1, true, false},
        {STATE_PAUSE, 5.0f, 0, false, false},
        {STATE_STORY_LEVEL, 0.0f, 0, false, true},
        {STATE_STORY_LEVEL, 0.0f, 1, false, false},
    };
    for (const Case& c : cases) {
        // One game serves all the cases, so each must write all three inputs or it would inherit
        // the values of the case before.
        game->state = c.state;
        game->countdown.startElapsed = c.startElapsed;
        game->dialogue.dialogueActive = c.dialogue;
        EXPECT_EQ(playRulesOpen(*game, kRoundFrame), c.round) << c.state << " " << c.startElapsed;
        EXPECT_EQ(playRulesOpen(*game, kLevelFrame), c.level) << c.state << " " << c.dialogue;
    }
}

// The mode's layer over the players: drawn in the rounds, the levels and
// their pause only, and before the wipe, which has not moved on yet when the
// layer draws (the gold counts the calls and, by hundreds, the wipe's picture).
void countOverPlayers(Game& game)
{
    game.gold += 1 + 100 * game.transition.transitionFrame;
}

TEST(PlayFrame, TheLayerOverThePlayersComesBeforeTheWipeInPlayOnly)
{
    auto game = makeScriptedGame(false);
    struct Case {
        int state;
        int gold;
    };
    const std::vector<Case> cases = {{STATE_STORY_LEVEL, 1}, {STATE_TOURNAMENT_ROUND, 1},
                                     {STATE_PAUSE, 1},       {STATE_MENU, 0},
                                     {STATE_BREAK, 0},       {STATE_STORY_SELECT, 0}};
    for (const Case& c : cases) {
        game->state = c.state;
        game->stateBeforePause = STATE_STORY_LEVEL;
        game->gold = 0;
        game->transition.transitionActive = 1;
        game->transition.transitionClosing = TRANSITION_CLOSING;
        game->transition.transitionTimer = 10.0f; // the wipe covers the screen
        game->transition.transitionFrame = 0;
        drawScene(*game, countOverPlayers);
        EXPECT_EQ(game->gold, c.gold) << c.state;
        EXPECT_EQ(game->transition.transitionFrame, kLastTransitionPicture) << c.state;
    }
}

#pragma once
// What the screens and modes hand the engine. The main loop, handleEvents
// and drawScene reach every screen and mode through these tables, which
// frontend/, tournament/ and story/ fill in at start-up: the engine itself
// names none of them.

#include "engine/game_state.h"
#include "engine/groups/story_select.h"
#include "engine/pad_event.h"

#include <array>

struct Game;

using GameStep = void (*)(Game&);
using EventHandler = void (*)(Game&, const PadEvent&);

// How a screen's frame departs from the usual one (engine/screen_frame.h).
enum class FrameTime {
    Update,    // updateFrame: rules, dt, the per-state step, the title
    ClockOnly, // dt from the frame clock, nothing else
};
enum class SharedLayer {
    Scene,         // drawScene
    Wipe,          // the transition only
    WipeAndPopups, // the transition, then the achievement pop-ups
    None,          // the screen draws all it shows itself
};
struct ScreenFrame {
    bool opensWithWipe = true; // else the screen shows at once, no opening wipe
    FrameTime time = FrameTime::Update;
    bool timeBeforePads = false; // the frame step comes before the controllers' update
    bool readsPads = true;       // the controllers' update
    bool eventsFirst = false;    // the events before the rules and the drawing
    bool clears = true;          // else the frame is drawn over the last one
    SharedLayer layer = SharedLayer::Scene;
};

// One screen of the main loop, by GameState; the screen frame
// (engine/screen_frame.h) calls these at their places in the frame.
struct ScreenEntry {
    GameStep init = nullptr;
    GameStep loop = nullptr;         // one frame of the screen's own rules
    GameStep display = nullptr;      // its pictures, under the shared layer
    GameStep overScene = nullptr;    // drawn over the shared layer
    GameStep afterDisplay = nullptr; // after the frame is shown, before the events
    GameStep endOfFrame = nullptr;   // after the events
    GameStep destroy = nullptr;
    // While the screen runs; unset: while the state names it.
    bool (*holds)(const Game&) = nullptr;
    ScreenFrame frame{};
    EventHandler events = nullptr;  // one decoded event at a time
    bool seesEveryEvent = false;    // also the releases and window events, as `other`
    GameStep afterEvents = nullptr; // polled input, once the queue has been read
    GameStep sceneDecor = nullptr;  // the screen's own layer inside drawScene
    // The states whose frames are the play frame's (a round, a level): the
    // dispatcher that runs the mode, in place of all the above but events.
    GameStep run = nullptr;
};

// A tournament mini-game or a story level: it lives on the play frame
// (engine/play_frame.h), which calls these at their places in the frame.
struct PlayMode {
    GameStep init = nullptr;
    GameStep loop = nullptr;                  // unset: the plain play loop
    GameStep loopEntry = nullptr;             // once, before the opening wipe (an intro, a seed)
    GameStep rules = nullptr;                 // one frame of rules, while they are open
    GameStep everyFrame = nullptr;            // after the rules, every frame, paused or not
    GameStep beforeScene = nullptr;           // drawn under the shared scene; HUD texts
    GameStep overlay = nullptr;               // drawScene's layer of the current mini-game
    bool playersOverOverlay = false;          // the players stand in front of the overlay
    GameStep afterScene = nullptr;            // drawn over the scene, under the countdowns
    GameStep overPlayers = nullptr;           // over players and HUD; under pause, dialogue, wipe
    float (*timeLeft)(const Game&) = nullptr; // timed modes: the end countdown from 5 s
    EventHandler events = nullptr;            // the mode's own buttons, after the players' ones
    GameStep destroy = nullptr;
    bool stickKeepsSpeed = false; // the stick turns the players but leaves vx alone
    // A mini-game on the break: its card and its rules card (file names in
    // the break's folder), and whether the roulette draws it at all.
    const char* roulettePicture = "";
    const char* rouletteRules = "";
    bool drawnByRoulette = false;
    // A story level: the line the story selection shows under its button.
    const char* missionText = "";
};

inline constexpr int kMiniGameSlots = 10;

struct Tables {
    std::array<ScreenEntry, kStateCount> screens{};
    std::array<PlayMode, kMiniGameSlots> miniGames{};
    std::array<std::array<PlayMode, kStoryLevels>, kStoryWorlds> storyLevels{};
    // The end of the story, after the won boss level, in the hub's state.
    ScreenEntry endOfStory{};
};

// Fills every table; called once by initGame (and by tests that need them).
void fillTables(Game& game);

// Each folder fills its own entries (frontend/tables.cpp and so on).
void fillFrontendTables(Tables& tables);
void fillTournamentTables(Tables& tables);
void fillStoryTables(Tables& tables);

// The entry of a mini-game id; an empty one for ids outside the table.
const PlayMode& miniGameMode(const Game& game);
// The mode that runs now: the story level in a level (or its pause), else
// the mini-game.
const PlayMode& currentPlayMode(const Game& game);

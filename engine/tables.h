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

// One screen of the main loop, by GameState.
struct ScreenEntry {
    GameStep run = nullptr;         // init, loop, destroy; returns once the state changed
    EventHandler events = nullptr;  // one decoded event at a time
    GameStep afterEvents = nullptr; // polled input, once the queue has been read
    GameStep sceneDecor = nullptr;  // the screen's own layer inside drawScene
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
    // The options screen run over the pause, until it clears optionsFromPause.
    GameStep optionsOverPause = nullptr;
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

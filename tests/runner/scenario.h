#pragma once
// Scenario files: scripted controller input, screenshots and checks, one
// command a line (see docs/scenarios.md).

#include <array>
#include <optional>
#include <string>
#include <vector>

struct Game;

struct ScenarioCommand {
    long frame = 0;
    int line = 0;
    std::vector<std::string> words; // the command and its arguments
};

struct StartPlayer {
    int skin = 0;
    int power = 0;
};

struct Scenario {
    std::string path;
    unsigned seed = 1;
    std::optional<int> startState;
    std::optional<int> bareRoundTheme; // play a bare round on this theme first
    bool bareRoundCountdown = false;   // ... behind the start countdown
    // Start in a tournament round of this mini-game: id, MapId, round seconds.
    std::optional<std::array<int, 3>> round;
    std::optional<int> framesPerSecond; // of the scripted clock (default 120)
    // The games the breaks' roulettes land on, round 2 first.
    std::vector<int> roulette;
    int players = 0;
    std::vector<StartPlayer> startPlayers;
    std::vector<std::pair<std::string, std::string>> saveFiles; // name, fixture path
    // A tournament already under way: rounds, rounds played, seconds a
    // round, and the MapId the last break left.
    std::optional<std::array<int, 4>> tournament;
    std::optional<std::array<int, 4>> scores;
    std::vector<ScenarioCommand> commands; // sorted by frame
    long maxFrames = 120L * 60 * 10;
    long soakFrames = 0;          // "soak N": N frames of random input instead of commands
    bool soakEveryScreen = false; // "soak N every-screen": each screen must be entered
    // Start in the end-of-story sequence, as the won boss level leaves the game.
    bool endGame = false;
    // File checks run once the game has ended and written its saves.
    std::vector<ScenarioCommand> exitChecks;
    // Files or folders of the data tree left out of the scratch tree.
    std::vector<std::string> hidden;
    // Started with this folder of the scratch tree as the working directory.
    std::optional<std::string> launchFrom;
};

// Input as the scripted pads send it (a pad not connected sends nothing).
void pushButton(Game& game, unsigned pad, unsigned button, bool pressed);
void pushAxis(Game& game, unsigned pad, unsigned axis, float position);

// Parses a scenario; on error fills `error` with "line N: ..." and returns nothing.
std::optional<Scenario> parseScenario(const std::string& path, const std::string& text,
                                      std::string& error);

struct CheckOutcome {
    bool passed = false;
    std::string message;
};

// Reads a named value of the running game (state, gold, player 0 x, ...).
std::optional<double> readGameValue(Game& game, const std::vector<std::string>& words,
                                    std::size_t& used);

// Runs one "check ..." command against the running game; `console` is what
// the run has printed so far, when it is kept.
CheckOutcome runCheck(Game& game, const std::vector<std::string>& words,
                      const std::string* console = nullptr);

// The scenario's name of a GameState ("hub", "setup", ...), "other" for none.
std::string stateName(int state);

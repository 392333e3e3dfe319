/*
 * Turns the text of a scenario into a Scenario of setup fields and frame-stamped commands, and
 * evaluates checks against a live Game. parseScenario works line by line without a Game and stops
 * at the first line it cannot accept. Setup lines fill fields directly, while "at" and "+" lines
 * are validated, expanded and appended to the commands in frame order. runCheck later takes one
 * check's words, gets the left-hand value through readGameValue and its tables of getters, and
 * compares it with the number or name written. The name tables link the two halves: parsing uses
 * them to accept words, and a failed check uses them to print a state or mini-game by name.
 */
#include "tests/runner/scenario.h"

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/pad_event.h"
#include "engine/tables.h"
#include "engine/words.h"
#include "tournament/round.h"

#include <SFML/Window/Joystick.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string_view>
#include <tuple>

namespace {

// Goes through the line once. inWord, not the length of current, tells whether a word is pending,
// so a bare pair of quotes gives an empty word instead of nothing. Quotes are dropped and may open
// or close in mid-word: a"b c"d becomes the one word ab cd. A quote that is never closed runs to
// the end of the line.
std::vector<std::string> splitWords(const std::string& line)
{
    // Words split on blanks; "double quotes" keep blanks inside one word.
    std::vector<std::string> words;
    std::string current;
    bool quoted = false;
    bool inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) {
                words.push_back(current);
                current.clear();
                inWord = false;
            }
        } else {
            current.push_back(c);
            inWord = true;
        }
    }
    // The last word has no blank after it to push it, so it is added here.
    if (inWord) {
        words.push_back(current);
    }
    return words;
}

// The names a scenario may write for the game's numbers. Where a number has
// two names, messages show the first.
struct NamedNumber {
    std::string_view name;
    int number;
};

// The span only views the names, so the array behind it has to live as long as the table. The
// functions below keep both as statics, which also makes the references they return good for the
// whole run.
struct NameTable {
    std::string_view kind; // for messages: "unknown state 'x'"
    std::span<const NamedNumber> names;
    int count; // numbers 0..count-1 still read
};

const NameTable& stateNames()
{
    static constexpr std::array<NamedNumber, 15> kNames{{
        {"selection", STATE_SELECTION},
        {"hub", STATE_MENU},
        {"menu", STATE_MENU},
        {"options", STATE_OPTIONS},
        {"credits", STATE_CREDITS},
        {"setup", STATE_TOURNAMENT_SETUP},
        {"gallery", STATE_GALLERY},
        {"round", STATE_TOURNAMENT_ROUND},
        {"pause", STATE_PAUSE},
        {"break", STATE_BREAK},
        {"storyselect", STATE_STORY_SELECT},
        {"level", STATE_STORY_LEVEL},
        {"shop", STATE_SHOP},
        {"achievements", STATE_ACHIEVEMENTS},
        {"victory", STATE_VICTORY},
    }};
    // The limit is kStateCount and not the length of kNames, so a state that has no name can still
    // be written as its number.
    static constexpr NameTable kTable{"state", kNames, kStateCount};
    return kTable;
}

const NameTable& miniGameNames()
{
    static constexpr std::array<NamedNumber, 10> kNames{{
        {"empty", MINI_GAME_NONE},
        {"goldrush", MINI_GAME_GOLD_RUSH},
        {"picpic", MINI_GAME_PICPIC},
        {"colorrush", MINI_GAME_COLOR_RUSH},
        {"fightrush", MINI_GAME_FIGHT_RUSH},
        {"xtremdodgerush", MINI_GAME_XTREM_DODGE_RUSH},
        {"laserrush", MINI_GAME_LASER_RUSH},
        {"faderush", MINI_GAME_FADE_RUSH},
        {"logrush", MINI_GAME_LOG_RUSH},
        {"chaserush", MINI_GAME_CHASE_RUSH},
    }};
    static constexpr NameTable kTable{"mini-game", kNames, kMiniGameSlots};
    return kTable;
}

// The numbers come from padButtonNumber on the first call, so a scenario's button names follow
// that mapping and need no change here when it changes.
const NameTable& buttonNames()
{
    // The controller's numbers as the game reads them.
    static const std::array<NamedNumber, 7> kNames{{
        {"A", static_cast<int>(padButtonNumber(PadButton::A))},
        {"B", static_cast<int>(padButtonNumber(PadButton::B))},
        {"X", static_cast<int>(padButtonNumber(PadButton::X))},
        {"Y", static_cast<int>(padButtonNumber(PadButton::Y))},
        {"LB", static_cast<int>(padButtonNumber(PadButton::LB))},
        {"RB", static_cast<int>(padButtonNumber(PadButton::RB))},
        {"Start", static_cast<int>(padButtonNumber(PadButton::Start))},
    }};
    static const NameTable kTable{"button", kNames, static_cast<int>(kButtonCount)};
    return kTable;
}

const NameTable& axisNames()
{
    // The game's axis numbering: both triggers on Z, the D-pad on PovX/PovY.
    static constexpr std::array<NamedNumber, 5> kNames{{
        {"x", sfJoystickX},
        {"y", sfJoystickY},
        {"triggers", sfJoystickZ},
        {"dpadx", sfJoystickPovX},
        {"dpady", sfJoystickPovY},
    }};
    // The limit is the length of AxisArray, so an axis written as a number is accepted only if it
    // is an index within such an array.
    static constexpr NameTable kTable{"axis", kNames,
                                      static_cast<int>(std::tuple_size_v<AxisArray>)};
    return kTable;
}

// The match is exact and case-sensitive: "A" is a button, "a" is not.
std::optional<int> findName(const NameTable& table, const std::string& word)
{
    for (const NamedNumber& named : table.names) {
        if (named.name == word) {
            return named.number;
        }
    }
    return std::nullopt;
}

// A name of the table, or one of its numbers.
std::optional<int> numberNamed(const NameTable& table, const std::string& word)
{
    if (const std::optional<int> named = findName(table, word)) {
        return named;
    }
    // The range is tested on the long, before the cast to int, so a large number cannot wrap into
    // the valid range. With a count of 7, "6" is accepted and "7" gives nullopt.
    long number = 0;
    if (parseLongWord(word, number) && number >= 0 && number < table.count) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

// Lists what would have been accepted. For the word z and the axis table the text is: unknown axis
// 'z' (x, y, triggers, dpadx, dpady, or 0..N), where N is the table's count less one.
std::string unknownName(const NameTable& table, const std::string& word)
{
    std::string message = "unknown " + std::string(table.kind) + " '" + word + "' (";
    for (const NamedNumber& named : table.names) {
        message += std::string(named.name) + ", ";
    }
    return message + "or 0.." + std::to_string(table.count - 1) + ")";
}

// Takes a double because readGameValue returns one; an int converts to double exactly, so == is a
// dependable match here. An empty result means that the number has no name.
std::string nameOf(const NameTable& table, double number)
{
    for (const NamedNumber& named : table.names) {
        if (named.number == number) {
            return std::string(named.name);
        }
    }
    return {};
}

// The values that hold one of the named numbers: a check may compare them
// with a name.
const NameTable* namesOfValue(const std::string& value)
{
    if (value == "state") {
        return &stateNames();
    }
    if (value == "miniGameId" || value == "nextMiniGame") {
        return &miniGameNames();
    }
    // Null means that the value has no names, so a check may compare it only with a number.
    return nullptr;
}

// The number a check compares with: a name for a named value, else a number.
std::optional<double> expectedNumber(const NameTable* names, const std::string& word)
{
    // Without a table the search is skipped, so a word such as "menu" is then only tried as a
    // number. Table numbers are not limited here: unlike numberNamed, a plain number beyond the
    // count is still accepted for the comparison.
    if (const std::optional<int> named = names ? findName(*names, word) : std::nullopt) {
        return *named;
    }
    // stod throws when the word does not begin with a number or the number is out of range.
    // Turning that into nullopt lets parseScenario report the line and runCheck fail the check,
    // instead of ending the run.
    try {
        return std::stod(word);
    } catch (...) {
        return std::nullopt;
    }
}

// Number of arguments each timed command takes.
const std::map<std::string, std::pair<std::size_t, std::size_t>>& timedCommands()
{
    // Each pair holds the least and the most arguments, not counting the command word itself:
    // "check state == hub" has 3 and just meets the lower bound. parseScenario relies on these
    // bounds before it reads arguments by position, so lowering one means looking at those reads
    // too.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> table{
        {"connect", {1, 1}}, {"disconnect", {1, 1}}, {"press", {2, 2}},      {"release", {2, 2}},
        {"tap", {2, 2}},     {"axis", {3, 3}},       {"screenshot", {1, 2}}, {"check", {3, 8}},
        {"close", {0, 0}},   {"end", {0, 0}},        {"print", {1, 8}},      {"dialogue", {1, 1}},
        {"reward", {0, 0}},  {"flick", {3, 3}},      {"set", {2, 4}},
    };
    return table;
}

} // namespace

// On failure returns nullopt with error set to "line N: why"; on success error is not touched.
// Many branches test the word count and the range in their condition, so a known word with a bad
// value, such as "fps 5", matches no branch and ends in the final "cannot read" message. Repeated
// roulette, save, hide and onexit lines add to what is there, in the order written.
std::optional<Scenario> parseScenario(const std::string& path, const std::string& text,
                                      std::string& error)
{
    Scenario scenario;
    scenario.path = path;
    std::istringstream input(text);
    std::string line;
    int lineNumber = 0;
    // The frame of the latest timed command: the base for "+N" and the lower limit for the next
    // "at N". As it starts at 0, a first "+5" means frame 5.
    long lastFrame = 0;
    // Sets the message and hands back nullopt, so a branch can report and leave in one statement.
    // lineNumber is captured by reference and so is the line being read at the time of the call.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(input, line)) {
        ++lineNumber;
        const auto hash = line.find('#');
        // A # starts a comment only when the line holds no double quote, so that quoted text may
        // contain one. On a line with quotes the # and what follows stay and are split into words
        // like the rest.
        if (hash != std::string::npos && line.find('"') == std::string::npos) {
            line.erase(hash);
        }
        std::vector<std::string> words = splitWords(line);
        // Blank and comment-only lines leave here; everything below relies on words[0] being
        // there.
        if (words.empty()) {
            continue;
        }
        const std::string& head = words[0];
        long value = 0;
        if (head == "seed" && words.size() == 2 && parseLongWord(words[1], value)) {
            scenario.seed = static_cast<unsigned>(value);
        } else if (head == "start" && words.size() == 2) {
            scenario.startState = numberNamed(stateNames(), words[1]);
            if (!scenario.startState) {
                return fail(unknownName(stateNames(), words[1]));
            }
        } else if (head == "bareround" && (words.size() == 2 || words.size() == 3) &&
                   parseLongWord(words[1], value) && value >= 0 && value <= 6) {
            scenario.bareRoundTheme = static_cast<int>(value);
            if (words.size() == 3) {
                if (words[2] != "countdown") {
                    return fail("bareround THEME [countdown]");
                }
                scenario.bareRoundCountdown = true;
            }
        } else if (head == "round" && (words.size() == 3 || words.size() == 4)) {
            const std::optional<int> game = numberNamed(miniGameNames(), words[1]);
            if (!game) {
                return fail(unknownName(miniGameNames(), words[1]));
            }
            // The 30 stays when the fourth word is left out: "round colorrush 3" gives the game's
            // number, map 3 and 30 seconds. The test *game < 1 refuses number 0, which the name
            // table itself accepts.
            long map = 0, seconds = 30;
            if (!parseLongWord(words[2], map) ||
                (words.size() == 4 && !parseLongWord(words[3], seconds)) || *game < 1 || map < 1 ||
                map > 7 || seconds < 1) {
                return fail("round GAME MAPID [SECONDS]");
            }
            scenario.round =
                std::array<int, 3>{*game, static_cast<int>(map), static_cast<int>(seconds)};
        } else if (head == "fps" && words.size() == 2 && parseLongWord(words[1], value) &&
                   value >= 10 && value <= 240) {
            scenario.framesPerSecond = static_cast<int>(value);
        } else if (head == "roulette" && words.size() >= 2) {
            for (std::size_t k = 1; k < words.size(); ++k) {
                const std::optional<int> game = numberNamed(miniGameNames(), words[k]);
                if (!game) {
                    return fail(unknownName(miniGameNames(), words[k]));
                }
                if (*game < 1) {
                    return fail("roulette GAME...");
                }
                scenario.roulette.push_back(*game);
            }
        } else if (head == "players" && words.size() == 2 && parseLongWord(words[1], value) &&
                   value >= 1 && value <= 4) {
            scenario.players = static_cast<int>(value);
            // This length is what the index of a later "player" line is checked against: after
            // "players 2" only 0 and 1 are accepted. That is why "players" has to come first.
            // Entries already filled within the new length are kept by resize.
            scenario.startPlayers.resize(static_cast<std::size_t>(value));
        } else if (head == "player" && words.size() == 6 && words[2] == "skin" &&
                   words[4] == "power") {
            long index = 0, skin = 0, power = 0;
            if (!parseLongWord(words[1], index) || !parseLongWord(words[3], skin) ||
                !parseLongWord(words[5], power) || index < 0 ||
                index >= static_cast<long>(scenario.startPlayers.size())) {
                return fail("player INDEX skin S power P, after players N");
            }
            scenario.startPlayers[static_cast<std::size_t>(index)] = {static_cast<int>(skin),
                                                                      static_cast<int>(power)};
        } else if (head == "tournament" && (words.size() == 4 || words.size() == 5)) {
            // played may equal count, so "tournament 3 3 60" is accepted as three rounds of which
            // three are played. mapId keeps its 0 when the fifth word is left out, and 0 may also
            // be written.
            long count = 0, played = 0, duration = 0, mapId = 0;
            if (!parseLongWord(words[1], count) || !parseLongWord(words[2], played) ||
                !parseLongWord(words[3], duration) ||
                (words.size() == 5 && !parseLongWord(words[4], mapId)) || count < 1 ||
                count > 100 || played < 0 || played > count || mapId < 0 || mapId > 7) {
                return fail("tournament ROUNDS PLAYED SECONDS [MAPID]");
            }
            scenario.tournament = {static_cast<int>(count), static_cast<int>(played),
                                   static_cast<int>(duration), static_cast<int>(mapId)};
        } else if (head == "scores" && words.size() == 5) {
            // Four scores are needed whatever number of players was set, because the branch is
            // entered only with exactly five words.
            std::array<int, 4> scores{};
            for (std::size_t k = 0; k < scores.size(); ++k) {
                long score = 0;
                if (!parseLongWord(words[k + 1], score) || score < 0) {
                    return fail("scores A B C D");
                }
                scores[k] = static_cast<int>(score);
            }
            scenario.scores = scores;
        } else if (head == "save" && words.size() == 3) {
            scenario.saveFiles.emplace_back(words[1], words[2]);
        } else if (head == "soak" && (words.size() == 2 || words.size() == 3) &&
                   parseLongWord(words[1], value) && value > 0) {
            if (words.size() == 3 && words[2] != "every-screen") {
                return fail("soak N [every-screen]");
            }
            scenario.soakFrames = value;
            // The third word has just been checked, so its presence alone means every-screen. A
            // later soak line without it turns the flag off again.
            scenario.soakEveryScreen = words.size() == 3;
        } else if (head == "maxframes" && words.size() == 2 && parseLongWord(words[1], value)) {
            scenario.maxFrames = value;

        } else if (head == "endgame" && words.size() == 1) {
            scenario.endGame = true;
        } else if (head == "hide" && words.size() == 2 &&
                   words[1].find("..") == std::string::npos) {
            // A path that contains ".." does not meet the condition above, and since no other
            // branch takes "hide", such a line ends in "cannot read". The launch line below works
            // the same way.
            scenario.hidden.push_back(words[1]);
        } else if (head == "launch" && words.size() == 3 && words[1] == "from" &&
                   words[2].find("..") == std::string::npos) {
            scenario.launchFrom = words[2];
        } else if (head == "onexit") {
            // "onexit check file PATH contains|lacks TEXT" or "... file PATH missing".
            std::vector<std::string> command(words.begin() + 1, words.end());
            // Four words is the shortest form, "check file PATH missing"; the contains and lacks
            // forms have five. The size test comes first so that command[0] and command[1] exist
            // when they are read.
            if (command.size() < 4 || command[0] != "check" || command[1] != "file") {
                return fail("onexit check file PATH ...");
            }
            // These go to a list of their own, so the frame 0 takes no part in the order of the
            // timed commands and lastFrame stays as it is. An empty quoted head gets past the next
            // condition without a match, because head[0] of an empty string is the null character.
            scenario.exitChecks.push_back({0, lineNumber, command});
        } else if (head == "at" || head[0] == '+') {
            // "at N command ..." or "+N command ...": absolute or relative frame.
            long frame = 0;
            // Index of the first word of the command: 2 after "at N", 1 after "+N", where the
            // number is part of the head.
            std::size_t first = 2;
            if (head == "at") {
                if (words.size() < 3 || !parseLongWord(words[1], frame)) {
                    return fail("at FRAME COMMAND ...");
                }
            } else {
                long delta = 0;
                if (!parseLongWord(head.substr(1), delta) || delta < 0) {
                    return fail("+FRAMES COMMAND ...");
                }
                frame = lastFrame + delta;
                first = 1;
            }
            // Together with the positive gap of "repeat", this keeps scenario.commands sorted by
            // frame, so it can be run from front to back. Equal frames are allowed and keep the
            // order in which they were written.
            if (frame < lastFrame) {
                return fail("frames must not go back");
            }
            std::vector<std::string> command(words.begin() + static_cast<long>(first), words.end());
            if (command.empty()) {
                return fail("missing command");
            }
            // "repeat COUNT GAP COMMAND ...": the command COUNT times, GAP frames apart.
            long count = 1;
            long gap = 0;
            if (command[0] == "repeat") {
                if (command.size() < 4 || !parseLongWord(command[1], count) ||
                    !parseLongWord(command[2], gap) || count < 1 || gap < 1) {
                    return fail("repeat COUNT GAP COMMAND ...");
                }
                // Dropping "repeat COUNT GAP" leaves a plain command, so the checks below need not
                // know about repeats. A nested repeat is refused there, since "repeat" is not in
                // timedCommands.
                command.erase(command.begin(), command.begin() + 3);
            }
            const auto known = timedCommands().find(command[0]);
            if (known == timedCommands().end()) {
                return fail("unknown command '" + command[0] + "'");
            }
            const std::size_t args = command.size() - 1;
            // Has to come before the reads of command[2] below: press, release, tap, axis and
            // flick need at least two arguments, so once this test is passed that word exists.
            if (args < known->second.first || args > known->second.second) {
                return fail("wrong number of arguments for '" + command[0] + "'");
            }
            // Buttons and axes by name go on as the numbers the game reads.
            const NameTable* named = nullptr;
            if (command[0] == "press" || command[0] == "release" || command[0] == "tap") {
                named = &buttonNames();
            } else if (command[0] == "axis" || command[0] == "flick") {
                named = &axisNames();
            }
            if (named != nullptr) {
                const std::optional<int> number = numberNamed(*named, command[2]);
                if (!number) {
                    return fail(unknownName(*named, command[2]));
                }
                // Written back as text because commands are kept as words. A number in the
                // scenario takes the same path and comes out in plain decimal form.
                command[2] = std::to_string(*number);
            }
            // "check VALUE OP NAME": the name must be one of the value's.
            if (command[0] == "check" && args == 3) {
                // Three arguments can only be a value of one word, an operator and a right-hand
                // side, or another form such as "file PATH missing". For that form, and for values
                // without names, names is null and nothing more is tested here; runCheck judges
                // them when the check runs.
                const NameTable* names = namesOfValue(command[1]);
                if (names != nullptr && !expectedNumber(names, command[3])) {
                    return fail(unknownName(*names, command[3]));
                }
            }
            long filled = 0;
            if (command[0] == "screenshot" && args == 2 &&
                !(parseLongWord(command[2], filled) && filled >= 1)) {
                return fail("screenshot NAME [FRAMES], FRAMES at least 1");
            }
            // "at 100 repeat 3 10 tap 0 A" adds the tap at frames 100, 110 and 120. The copies
            // share one line number, since they come from one line of the scenario.
            for (long k = 0; k < count; ++k) {
                scenario.commands.push_back({frame + k * gap, lineNumber, command});
            }
            // The last repetition counts, not the first: after the repeat ending at frame 120,
            // "+5" means 125, and "at 110" would be refused as going back.
            lastFrame = frame + (count - 1) * gap;
        } else {
            return fail("cannot read '" + line + "'");
        }
    }
    return scenario;
}

namespace {

using Getter = std::function<double(Game&)>;

double aliveBlocks(const Game& game)
{
    // -1 keeps "no map" apart from 0, which means that a map is there but no block of it is alive.
    if (!game.map) {
        return -1.0; // no map loaded
    }
    int alive = 0;
    for (const Platform& p : game.map->platforms) {
        // The second bound stops at kMaxPlatformBlocks whatever blockCount says. Only the value 1
        // counts as alive.
        for (int k = 0; k < p.blockCount && k < kMaxPlatformBlocks; ++k) {
            alive += p.blockAlive[static_cast<std::size_t>(k)] == 1 ? 1 : 0;
        }
    }
    return alive;
}

// The values that a check names with a single word. The table is built once, but the getters
// receive the game on each call, so they read its current state. Everything is returned as a
// double, flags as 0 or 1. A new value that holds a state or a mini-game also needs an entry in
// namesOfValue before checks can compare it by name.
const std::map<std::string, Getter>& gameValues()
{
    static const std::map<std::string, Getter> table{
        {"state", [](Game& g) { return g.state; }},
        {"nbPlayers", [](Game& g) { return g.nbPlayers; }},
        {"gold", [](Game& g) { return g.gold; }},
        {"miniGameId", [](Game& g) { return g.miniGameId; }},
        {"masterVolume", [](Game& g) { return g.options.masterVolume; }},
        {"transitionActive", [](Game& g) { return g.transition.transitionActive; }},
        {"transitionFrame", [](Game& g) { return g.transition.transitionFrame; }},
        {"dialogueActive", [](Game& g) { return g.dialogue.dialogueActive; }},
        {"frame", [](Game& g) { return static_cast<double>(g.platform.frameNumber); }},
        {"pauseItem", [](Game& g) { return g.pause.pauseItem; }},
        {"rewardState", [](Game& g) { return g.reward.rewardState; }},
        {"dialogueIndex", [](Game& g) { return g.dialogue.dialogueIndex; }},
        {"optionsRow", [](Game& g) { return g.options.optionsRow; }},
        {"optionsPage", [](Game& g) { return g.options.optionsPage; }},
        {"fullscreen", [](Game& g) { return g.options.fullscreen; }},
        {"achievementCursor", [](Game& g) { return g.progressFlags.achievementCursor; }},
        {"galleryTab", [](Game& g) { return g.gallery.galleryTab; }},
        {"shopTab", [](Game& g) { return g.shop.shopTab; }},
        {"selectedSkin", [](Game& g) { return g.shop.selectedSkin; }},
        {"skinConfirmOpen", [](Game& g) { return g.shop.skinConfirmOpen; }},
        {"chestOpening", [](Game& g) { return g.shop.chestOpening; }},
        {"selectedChest", [](Game& g) { return g.shop.selectedChest; }},
        // The owned skins as bits: skin k is 2 to the power k.
        {"ownedSkins",
         [](Game& g) {
             // Owning skins 0 and 2 gives 1 + 4 = 5, so one check can test the whole set at once.
             int mask = 0;
             for (std::size_t k = 0; k < g.shop.skinOwned.size(); ++k) {
                 mask |= g.shop.skinOwned[k] == 1 ? 1 << k : 0;
             }
             return mask;
         }},
        // The loudest of the rounds' world musics (-1 without audio).
        {"worldMusicVolume",
         [](Game& g) {
             double loudest = -1.0;
             for (const Music* m : {&g.audio.musicAdventure, &g.audio.musicHorror,
                                    &g.audio.musicRetro, &g.audio.musicSciFi}) {
                 // A Music that holds nothing has no volume to ask for and is skipped. One that is
                 // loaded but silent yields 0, which stays distinct from the starting -1.
                 if (*m) {
                     loudest = std::max(loudest, static_cast<double>(sfMusic_getVolume(m->get())));
                 }
             }
             return loudest;
         }},
        {"roundsPlayed", [](Game& g) { return g.tournament.roundsPlayed; }},
        {"score0", [](Game& g) { return g.tournament.tournamentScores[0]; }},
        {"score1", [](Game& g) { return g.tournament.tournamentScores[1]; }},
        {"score2", [](Game& g) { return g.tournament.tournamentScores[2]; }},
        {"score3", [](Game& g) { return g.tournament.tournamentScores[3]; }},
        {"fallWave", [](Game& g) { return g.fall.fallWave; }},
        {"nextMiniGame",
         [](Game& g) {
             // picks counts from 0, so the number of rounds played is also the index of the next
             // pick: after two rounds, picks[2] is the third round's game. The clamp keeps the
             // index within 0..kMaxRounds.
             return g.tournament.picks[static_cast<std::size_t>(
                 std::clamp(g.tournament.roundsPlayed, 0, kMaxRounds))];
         }},
        {"laserPhase", [](Game& g) { return g.laser.laserPhase; }},
        // The lanes as one number: digit k (from the right) is lane k's state.
        {"lanes",
         [](Game& g) {
             double lanes = 0.0;
             // Runs from the last lane down so that lane 0 ends as the rightmost digit. Three
             // lanes with states 1, 0 and 2 would build up 2, 20, 201. Zeros of the highest lanes
             // do not show, and the digits stay separate only while a state is below 10.
             for (int k = kLaserLanes - 1; k >= 0; --k) {
                 lanes = lanes * 10.0 + g.laser.laserLanes[static_cast<std::size_t>(k)].state;
             }
             return lanes;
         }},
        {"delivered0", [](Game& g) { return g.collect.delivered[0]; }},
        {"delivered1", [](Game& g) { return g.collect.delivered[1]; }},
        {"delivered2", [](Game& g) { return g.collect.delivered[2]; }},
        {"delivered3", [](Game& g) { return g.collect.delivered[3]; }},
        {"zoneX", [](Game& g) { return g.drone.zonePos.x; }},
        {"zoneY", [](Game& g) { return g.drone.zonePos.y; }},
        {"zonePoints0", [](Game& g) { return g.drone.zonePoints[0]; }},
        {"zonePoints1", [](Game& g) { return g.drone.zonePoints[1]; }},
        {"zonePoints2", [](Game& g) { return g.drone.zonePoints[2]; }},
        {"zonePoints3", [](Game& g) { return g.drone.zonePoints[3]; }},
        {"bombCount", [](Game& g) { return g.fight.bombCount; }},
        {"trapCount", [](Game& g) { return g.fight.trapCount; }},
        {"aliveBlocks", [](Game& g) { return aliveBlocks(g); }},
        // The games of the rounds played so far as digits, round 1 first.
        {"playedGames",
         [](Game& g) {
             double digits = 0.0;
             // A double holds any whole number of 15 decimal digits exactly, so the count stops
             // there and later rounds are left out. Picks of 3, 1 and 2 build up 3, 31, 312.
             const int rounds = std::clamp(g.tournament.roundsPlayed, 0, 15);
             for (int r = 0; r < rounds; ++r) {
                 digits = digits * 10.0 + g.tournament.picks[static_cast<std::size_t>(r)];
             }
             return digits;
         }},
        {"storyWorld", [](Game& g) { return g.storySelect.storyWorld; }},
        {"storyLevel", [](Game& g) { return g.storySelect.storyLevel; }},
        {"worldCursor", [](Game& g) { return g.storySelect.worldCursor; }},
        {"levelsOpen",
         [](Game& g) {
             int open = 0;
             for (const auto& act : g.levelUnlocked) {
                 for (const short level : act) {
                     open += level != 0 ? 1 : 0;
                 }
             }
             return open;
         }},
        {"delivered",
         [](Game& g) {
             int total = 0;
             for (const int d : g.collect.delivered) {
                 total += d;
             }
             return total;
         }},
        {"carried", [](Game& g) { return g.collect.carried[0]; }},
        {"pickupCount", [](Game& g) { return g.collect.pickupCount; }},
        {"actCompleted", [](Game& g) { return g.progressFlags.actCompleted[0]; }},
        {"introRunning", [](Game& g) { return g.intro.introRunning; }},
        {"roundCount", [](Game& g) { return g.tournamentSetup.roundCount; }},
        {"roundDuration", [](Game& g) { return g.tournamentSetup.roundDuration; }},
        {"mapTheme", [](Game& g) { return g.map ? g.map->theme : -1; }},
        {"errorSoundPlays", [](Game& g) { return g.storySelect.errorSound.plays; }},
        {"secretStep", [](Game& g) { return g.secretStep; }},
        {"bossPhase", [](Game& g) { return g.boss.bossPhase; }},
        {"bossFlight", [](Game& g) { return g.boss.transitionPhase; }},
        {"bossAnim", [](Game& g) { return g.boss.animBoss; }},
        {"bossX", [](Game& g) { return g.boss.bossPos.x; }},
        {"bossY", [](Game& g) { return g.boss.bossPos.y; }},
        {"escapeTimer", [](Game& g) { return g.boss.escapeTimer; }},
        {"dropX", [](Game& g) { return g.collect.dropPoint.x; }},
        {"dropY", [](Game& g) { return g.collect.dropPoint.y; }},
        {"debrisCount", [](Game& g) { return g.fall.debrisCount; }},
        {"endGameRunning", [](Game& g) { return g.endGame.endGameRunning; }},
        {"endPushCount", [](Game& g) { return g.endGame.endPushCount; }},
        {"endFading", [](Game& g) { return g.endGame.endFading; }},
        {"creditsY", [](Game& g) { return g.endGame.creditsY; }},
        {"nbStoryEnded", [](Game& g) { return g.nbStoryEnded; }},
        {"viewX",
         [](Game& g) { return sfView_getCenter(sfRenderWindow_getView(g.window.get())).x; }},
    };
    return table;
}

using IndexedGetter = std::function<double(Game&, std::size_t)>;

// "NAME I": one of a table of the game, with the table's length.
const std::map<std::string, std::pair<std::size_t, IndexedGetter>>& indexedValues()
{
    // The getters index without a test of their own: the length stored beside each one is what
    // readGameValue checks first, so the two have to agree. "score 2" reads the same number as the
    // plain value score2.
    static const std::map<std::string, std::pair<std::size_t, IndexedGetter>> table{
        {"score", {4, [](Game& g, std::size_t i) { return g.tournament.tournamentScores[i]; }}},
        {"portalVisited",
         {std::tuple_size_v<decltype(ProgressFlags::portalVisited)>,
          [](Game& g, std::size_t i) { return g.progressFlags.portalVisited[i]; }}},
        {"achievement",
         {kAchievementCount, [](Game& g, std::size_t i) { return g.achievements[i].unlocked; }}},
    };
    return table;
}

using PlayerGetter = std::function<double(const Player&)>;

// Looked up only after "player I", so short names such as x cannot clash with the game's own
// values.
const std::map<std::string, PlayerGetter>& playerValues()
{
    static const std::map<std::string, PlayerGetter> table{
        {"x", [](const Player& p) { return p.x; }},
        {"y", [](const Player& p) { return p.y; }},
        {"vx", [](const Player& p) { return p.vx; }},
        {"vy", [](const Player& p) { return p.vy; }},
        {"dead", [](const Player& p) { return p.dead; }},
        {"skin", [](const Player& p) { return p.skin; }},
        {"powerType", [](const Player& p) { return p.powerType; }},
        {"jumpsLeft", [](const Player& p) { return p.jumpsLeft; }},
        {"animState", [](const Player& p) { return p.animState; }},
        {"guardState", [](const Player& p) { return p.guardState; }},
        {"knockX", [](const Player& p) { return p.knockX; }},
        {"speed", [](const Player& p) { return p.speed; }},
        {"shieldOn", [](const Player& p) { return p.shieldOn; }},
        {"doubleJumpOn", [](const Player& p) { return p.doubleJumpOn; }},
        {"powerTimer", [](const Player& p) { return p.powerTimer; }},
        {"shockwaveAnimOn", [](const Player& p) { return p.shockwaveAnimOn; }},
        {"facingRight", [](const Player& p) { return p.facingRight; }},
    };
    return table;
}

// Compares without a tolerance, which matters for == and != on positions and speeds. An operator
// not listed gives false, so a check with a mistyped operator fails rather than passes.
bool compare(double left, const std::string& op, double right)
{
    if (op == "==")
        return left == right;
    if (op == "!=")
        return left != right;
    if (op == "<")
        return left < right;
    if (op == "<=")
        return left <= right;
    if (op == ">")
        return left > right;
    if (op == ">=")
        return left >= right;
    return false;
}

// Puts one blank between words. The quotes of the scenario line are gone by now, so a quoted "a b"
// is shown as a b.
std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words) {
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

} // namespace

// Finds the value that words begin with and sets used to the number of words its name takes: 3 for
// "player 0 x", 2 for "score 2", 1 for "gold". The caller expects the operator right after them.
// used has a meaning only when a value is returned. The forms are tried in order: player, pickup,
// indexed, plain.
std::optional<double> readGameValue(Game& game, const std::vector<std::string>& words,
                                    std::size_t& used)
{
    if (words.empty()) {
        return std::nullopt;
    }
    if (words[0] == "player" && words.size() >= 3) {
        long index = 0;
        // stol throws on a word that is not a number; that becomes "no such value", which runCheck
        // reports as a failed check.
        try {
            index = std::stol(words[1]);
        } catch (...) {
            return std::nullopt;
        }
        const auto field = playerValues().find(words[2]);
        if (index < 0 || index >= kMaxPlayers || field == playerValues().end()) {
            return std::nullopt;
        }
        used = 3;
        return field->second(game.players[static_cast<std::size_t>(index)]);
    }
    if (words[0] == "pickup" && words.size() >= 3) {
        long index = 0;
        try {
            index = std::stol(words[1]);
        } catch (...) {
            return std::nullopt;
        }
        // Tested before the reference below is formed, since the index comes straight from the
        // scenario's text.
        if (index < 0 || index >= kMaxPickups) {
            return std::nullopt;
        }
        const Pickup& it = game.collect.pickups[static_cast<std::size_t>(index)];
        used = 3;
        if (words[2] == "x") {
            return it.x;
        }
        if (words[2] == "y") {
            return it.y;
        }
        if (words[2] == "carried") {
            return it.carried;
        }
        return std::nullopt;
    }
    // An indexed name without a second word falls through to gameValues. None of these names is
    // listed there, so the result is nullopt.
    if (const auto indexed = indexedValues().find(words[0]);
        indexed != indexedValues().end() && words.size() >= 2) {
        long index = 0;
        if (!parseLongWord(words[1], index) || index < 0 ||
            static_cast<std::size_t>(index) >= indexed->second.first) {
            return std::nullopt;
        }
        used = 2;
        return indexed->second.second(game, static_cast<std::size_t>(index));
    }
    const auto value = gameValues().find(words[0]);
    if (value == gameValues().end()) {
        return std::nullopt;
    }
    used = 1;
    return value->second(game);
}

// Skips words[0] without looking at it, so words must hold at least that one. The forms are told
// apart by word count and keywords, and whatever is neither a console nor a file test is read as a
// value of the game. The outcome's text repeats the check, so it can be shown as it is, with a
// reason in brackets where one is known.
CheckOutcome runCheck(Game& game, const std::vector<std::string>& words, const std::string* console)
{
    // words: "check" and then either a file test, a console count or VALUE OP NUMBER.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const std::string text = joined(rest);
    if (rest.size() == 4 && rest[0] == "console") {
        if (console == nullptr) {
            return {false, text + " (the console is not kept)"};
        }
        std::istringstream lines(*console);
        std::string line;
        // Counts lines that contain the text, not occurrences: two hits in one line add 1. It is a
        // double so that it can go straight to compare.
        double count = 0;
        while (std::getline(lines, line)) {
            count += line.find(rest[1]) != std::string::npos ? 1 : 0;
        }
        const bool passed = compare(count, rest[2], std::strtod(rest[3].c_str(), nullptr));
        return {passed,
                passed ? text : text + " (is " + std::to_string(static_cast<long>(count)) + ")"};
    }
    if (rest.size() == 3 && rest[0] == "file" && rest[2] == "missing") {
        // The path is taken from the parent of the current directory, and the test is whether the
        // file can be opened for reading.
        std::ifstream file("../" + rest[1]);
        return {!file, text};
    }
    if (rest.size() == 4 && rest[0] == "file" && (rest[2] == "contains" || rest[2] == "lacks")) {
        // Binary mode keeps line ends as they are in the file, so the search sees the same bytes
        // on each platform.
        std::ifstream file("../" + rest[1], std::ios::binary);
        // An absent file fails "lacks" as well as "contains"; otherwise a file that was never
        // written would pass as lacking the text. Its absence is tested with "missing".
        if (!file) {
            return {false, text + " (no such file)"};
        }
        std::stringstream content;
        content << file.rdbuf();
        const bool found = content.str().find(rest[3]) != std::string::npos;
        return {rest[2] == "contains" ? found : !found, text};
    }
    std::size_t used = 0;
    const std::optional<double> value = readGameValue(game, rest, used);
    // Exactly an operator and one right-hand word must follow the value. "player 0 x > 5" uses 3
    // of its 5 words and fits; "gold > 5 6" has one word too many and fails instead of ignoring
    // it. The test also guards the reads of rest[used] and rest[used + 1] below.
    if (!value || rest.size() != used + 2) {
        return {false, text + " (cannot read this check)"};
    }
    // Only one-word values have names; for the longer forms the right-hand side has to be a
    // number.
    const NameTable* names = used == 1 ? namesOfValue(rest[0]) : nullptr;
    const std::optional<double> expected = expectedNumber(names, rest[used + 1]);
    if (!expected) {
        return {false, text + " (not a number)"};
    }
    const bool passed = compare(*value, rest[used], *expected);
    std::ostringstream message;
    message << text;
    if (!passed) {
        message << " (is " << *value;
        // Adds the name where there is one, so a failed "state == hub" during a round ends in "(is
        // N, round)", with N the state's number.
        if (const std::string name = names ? nameOf(*names, *value) : ""; !name.empty()) {
            message << ", " << name;
        }
        message << ")";
    }
    return {passed, message.str()};
}

// Gives the first name listed for the state, so STATE_MENU comes out as "hub". The result is never
// empty: a number without a name becomes "other".
std::string stateName(int state)
{
    const std::string name = nameOf(stateNames(), state);
    return name.empty() ? "other" : name;
}

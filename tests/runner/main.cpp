// Runs the real game from start-up with scripted controllers and a fixed
// 1/120 s step, in a scratch working directory beside a copy of the data tree.
#include "tests/runner/scenario.h"

#include "engine/dialogue.h"
#include "engine/game.h"
#include "engine/main_loop.h"
#include "engine/reward.h"
#include "engine/spread.h"
#include "tests/runner/bare_round.h"
#include "tests/runner/soak.h"
#include "tools/png/png_write.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunnerOptions {
    fs::path tree;
    fs::path out = "screenshots";
    fs::path scenario;
    bool timing = false;
    fs::path frames; // with the timing mode: every frame's figures, one a line
    bool realtime = false;
    bool keep = false;
    bool drawAll = false;
};

struct RunState {
    Scenario scenario;
    RunnerOptions options;
    std::size_t next = 0; // first command not yet run
    int passed = 0;
    int failed = 0;
    fs::path scratch;
    bool finishing = false;
    SoakRun soak;
    // The screenshots' frames and the frames filled before each.
    std::vector<std::pair<long, long>> shots;
    bool frameFilled = true; // the frame being drawn
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    fs::path console; // where the run's console goes, when its lines are counted
};

void usage()
{
    std::fprintf(stderr, "usage: kaleidra-scenario --tree DATA_TREE [--out DIR] [--timing] "
                         "[--frames FILE] [--realtime] [--keep] [--draw-all] SCENARIO\n");
}

bool parseArguments(int argc, char** argv, RunnerOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tree" && i + 1 < argc) {
            options.tree = fs::absolute(argv[++i]);
        } else if (arg == "--out" && i + 1 < argc) {
            options.out = fs::absolute(argv[++i]);
        } else if (arg == "--timing") {
            options.timing = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = fs::absolute(argv[++i]);
            options.timing = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--keep") {
            options.keep = true;
        } else if (arg == "--draw-all") {
            options.drawAll = true;
        } else if (!arg.empty() && arg[0] != '-' && options.scenario.empty()) {
            options.scenario = fs::absolute(arg);
        } else {
            return false;
        }
    }
    return !options.tree.empty() && !options.scenario.empty();
}

// The scratch tree without one of the data tree's files or folders: each
// linked folder on the way becomes a folder of links to what it holds.
bool hideInScratch(const fs::path& scratch, const fs::path& hidden)
{
    fs::path at = scratch;
    for (auto part = hidden.begin(); part != hidden.end(); ++part) {
        at /= *part;
        std::error_code error;
        if (!fs::is_symlink(at, error) && !fs::exists(at, error)) {
            return false;
        }
        if (std::next(part) == hidden.end()) {
            fs::remove_all(at, error);
            return !error;
        }
        if (fs::is_symlink(at, error)) {
            const fs::path target = fs::canonical(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const auto& entry : fs::directory_iterator(target)) {
                fs::create_symlink(entry.path(), at / entry.path().filename());
            }
        }
    }
    return false;
}

// scratch/{Images,Sounds,...} link to the tree, scratch/Save is fresh, and the
// game runs in scratch/run so that "../" paths resolve as in a real install.
fs::path makeScratch(const RunState& run)
{
    std::string pattern = (fs::temp_directory_path() / "kaleidra-scenario-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    const fs::path scratch = pattern;
    for (const auto& entry : fs::directory_iterator(run.options.tree)) {
        const std::string name = entry.path().filename().string();
        if (name == "Save" || name == "bin") {
            continue;
        }
        fs::create_symlink(entry.path(), scratch / name);
    }
    fs::create_directories(scratch / "Save");
    fs::create_directories(scratch / "run");
    for (const auto& [name, fixture] : run.scenario.saveFiles) {
        fs::copy_file(run.options.scenario.parent_path() / fixture, scratch / "Save" / name,
                      fs::copy_options::overwrite_existing);
    }
    for (const std::string& hidden : run.scenario.hidden) {
        if (!hideInScratch(scratch, hidden)) {
            std::fprintf(stderr, "cannot hide %s: not in the data tree\n", hidden.c_str());
            return {};
        }
    }
    return scratch;
}

// A run whose console lines are counted prints into a file: it runs in a
// child, and this process passes on what it printed once it has ended, so
// that a crash's report still reaches the log. -1 in the child.
int runKeepingConsole(RunState& run)
{
    std::string pattern = (fs::temp_directory_path() / "kaleidra-console-XXXXXX").string();
    const int file = mkstemp(pattern.data());
    if (file < 0) {
        std::fprintf(stderr, "cannot keep the console\n");
        return 2;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        close(file);
        run.console = pattern;
        return -1;
    }
    close(file);
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    {
        std::ifstream printed(pattern, std::ios::binary);
        std::cout << printed.rdbuf() << std::flush;
    }
    fs::remove(pattern);
    if (waited && WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    std::printf("FAIL %s: the run did not end by itself (%s %d)\n", run.scenario.path.c_str(),
                waited ? "signal" : "no child", waited ? WTERMSIG(status) : 0);
    return 1;
}

std::string printedSoFar(const RunState& run)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::cerr.flush();
    std::ifstream printed(run.console, std::ios::binary);
    std::stringstream text;
    text << printed.rdbuf();
    return text.str();
}

// Started from another folder of the scratch tree, as a launcher or a
// terminal elsewhere would start the game: its start-up must move into the
// executable's folder, run/, before it reads a file.
bool launchFromElsewhere(const RunState& run)
{
    const fs::path elsewhere = run.scratch / *run.scenario.launchFrom;
    std::error_code error;
    fs::create_directories(elsewhere, error);
    if (error || chdir(elsewhere.c_str()) != 0) {
        return false;
    }
    enterGameFolder((run.scratch / "run" / "kaleidra").string());
    if (fs::current_path(error) != run.scratch / "run") {
        std::printf("FAIL %s: started from %s, the game works in %s, not in its own folder\n",
                    run.scenario.path.c_str(), elsewhere.c_str(), fs::current_path(error).c_str());
        return false;
    }
    return true;
}

// Nearest-rank percentile, from seconds in to milliseconds out. The values are taken by copy since
// sorting reorders them. With 240 values and p 0.99 the index is 0.99 * 239 + 0.5 = 237.11, cut to
// 237, the third largest; p 0.5 gives index 120. An empty list gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)] * 1000.0;
}

// Both figures are in milliseconds, as percentile returns them.
struct Spread {
    double median = 0.0;
    double p99 = 0.0;
};

Spread spread(const std::vector<double>& values)
{
    return Spread{percentile(values, 0.5), percentile(values, 0.99)};
}

// The cost of a frame that draws nothing, on this machine and window, to read
// the game's own figures against.
double processorSeconds()
{
    // This clock counts the processor time of all threads of the process, not the time that
    // passes. One reading means little; callers subtract two of them.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

// The reference for the report: total is the time that passed per frame, cpu the median processor
// time per frame, both in milliseconds.
struct EmptyFrame {
    Spread total;
    double cpu = 0.0;
};

// Clears and shows the window 240 times and measures each round from the end of one display to the
// end of the next. Time spent waiting in the display call counts in the total but hardly in the
// processor time, so the two figures together tell waiting from work.
EmptyFrame measureEmptyFrames(Game& game)
{
    std::vector<double> totals;
    std::vector<double> cpu;
    auto last = std::chrono::steady_clock::now();
    double lastCpu = processorSeconds();
    for (int i = 0; i < 240; ++i) {
        sfRenderWindow_clear(game.window.get(), sfBlack);
        sfRenderWindow_display(game.window.get());
        const auto now = std::chrono::steady_clock::now();
        totals.push_back(std::chrono::duration<double>(now - last).count());
        last = now;
        const double cpuNow = processorSeconds();
        cpu.push_back(cpuNow - lastCpu);
        lastCpu = cpuNow;
    }
    return EmptyFrame{spread(totals), spread(cpu).median};
}

// Per screen shown: update, draw and whole frame (median / p99, ms), against
// the empty frame of the same run; then start-up and peak memory.
void printTimings(Game& game, std::chrono::steady_clock::time_point runStart)
{
    const FrameTimings& timings = game.platform.timings;
    const EmptyFrame emptyFrame = measureEmptyFrames(game);
    const Spread empty = emptyFrame.total;
    std::printf("timing empty        frames %4d  total %6.2f / %6.2f ms  cpu %6.2f ms\n", 240,
                empty.median, empty.p99, emptyFrame.cpu);
    std::vector<int> states;
    for (const FrameSample& f : timings.frames) {
        if (std::find(states.begin(), states.end(), f.state) == states.end()) {
            states.push_back(f.state);
        }
    }
    for (const int state : states) {
        std::vector<double> update;
        std::vector<double> draw;
        std::vector<double> total;
        std::vector<double> cpu;
        for (const FrameSample& f : timings.frames) {
            if (f.state != state) {
                continue;
            }
            if (f.update >= 0.0) {
                update.push_back(f.update);
                draw.push_back(f.draw);
            }
            if (f.total >= 0.0) {
                total.push_back(f.total);
                cpu.push_back(f.cpu);
            }
        }
        const Spread t = spread(total);
        const double ratio = empty.median > 0.0 ? t.median / empty.median : 0.0;
        // Screens that draw over the last frame without clearing cannot tell
        // their update from their drawing: only their whole frame is known.
        char parts[96] = "update     -          draw      -         ";
        if (!update.empty()) {
            const Spread u = spread(update);
            const Spread d = spread(draw);
            std::snprintf(parts, sizeof parts, "update %5.2f / %5.2f  draw %6.2f / %6.2f", u.median,
                          u.p99, d.median, d.p99);
        }
        std::printf("timing %-12s frames %4zu  %s  total %6.2f / %6.2f ms  cpu %6.2f ms  median "
                    "%4.1fx empty%s%s\n",
                    stateName(state).c_str(), total.size(), parts, t.median, t.p99,
                    spread(cpu).median, ratio, t.p99 <= 1000.0 / 120.0 ? "" : "  p99 over 8.33",
                    ratio <= 2.0 ? "" : "  median over 2x");
    }
    if (timings.firstDisplay.time_since_epoch().count() != 0) {
        const double startUp =
            std::chrono::duration<double>(timings.firstDisplay - runStart).count() * 1000.0;
        std::printf("timing start-up     %.0f ms to the first frame%s\n", startUp,
                    startUp <= 1000.0 ? "" : "  over 1 s");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::printf("timing memory       peak %.0f MB%s\n", peak, peak <= 300.0 ? "" : "  over 300 MB");
}

// Which frames make a screen's p99: the frame's number, screen and figures in ms.
void writeFrames(const Game& game, const fs::path& path)
{
    std::ofstream out(path);
    out << "frame state update draw total cpu\n";
    long number = 0;
    for (const FrameSample& f : game.platform.timings.frames) {
        char line[160];
        std::snprintf(line, sizeof line, "%ld %s %.3f %.3f %.3f %.3f\n", number,
                      stateName(f.state).c_str(), f.update * 1000.0, f.draw * 1000.0,
                      f.total * 1000.0, f.cpu * 1000.0);
        out << line;
        ++number;
    }
}

// Copies the window's current contents to a PNG. It is called from the hook that runs before the
// frame is shown, so the picture is the frame just drawn. An existing picture of the same name is
// replaced.
void takeScreenshot(Game& game, RunState& run, const std::string& name)
{
    const Devices& platform = game.platform;
    // A closing transition draws over the frame it began on. If that frame was not filled, the
    // picture would show stale pixels under the wipe, so this counts as a failure. The picture is
    // still written, which helps to see what happened.
    if (platform.lastFrameDrawnOn == platform.frameNumber && !platform.lastFrameShown) {
        std::printf("FAIL %s: the closing transition under %s began on a frame left unfilled; "
                    "fill more frames before the shot (screenshot NAME FRAMES)\n",
                    run.scenario.path.c_str(), name.c_str());
        ++run.failed;
    }
    // The texture must have the window's size, as the copy from the window starts at 0, 0 and
    // takes the whole of it.
    const sfVector2u size = sfRenderWindow_getSize(game.window.get());
    TextureHandle texture(sfTexture_create(size.x, size.y));
    sfTexture_updateFromRenderWindow(texture.get(), game.window.get(), 0, 0);
    ImageHandle image(sfTexture_copyToImage(texture.get()));
    fs::create_directories(run.options.out);
    const fs::path path = run.options.out / name;
    // zlib's fastest level: SFML's own writer took longer than the whole
    // rest of a scenario.
    const sfVector2u shot = sfImage_getSize(image.get());
    if (!writePng(path.string(), sfImage_getPixelsPtr(image.get()), shot.x, shot.y, 1)) {
        std::printf("FAIL cannot write screenshot %s\n", path.string().c_str());
    }
}

void pushEvent(Game& game, const sfEvent& event)
{
    game.platform.scriptedEvents.push_back(event);
}

} // namespace

// Updates both views of a pad: the held state kept in the pad table and the event queue. The held
// state changes even on a pad that is not connected, so a button pressed before the pad is
// connected is already down when it appears.
void pushButton(Game& game, unsigned pad, unsigned button, bool pressed)
{
    ScriptedPad& p = game.platform.pads[pad];
    p.buttons[button] = pressed;
    if (!p.connected) {
        return; // a missing pad sends nothing
    }
    sfEvent event{};
    event.type = pressed ? sfEvtJoystickButtonPressed : sfEvtJoystickButtonReleased;
    event.joystickButton.joystickId = pad;
    event.joystickButton.button = button;
    pushEvent(game, event);
}

// Works as pushButton does: the position is stored in any case, the event is queued for a
// connected pad alone. Positions use SFML's scale, from -100 to 100 with 0 at rest.
void pushAxis(Game& game, unsigned pad, unsigned axis, float position)
{
    ScriptedPad& p = game.platform.pads[pad];
    p.axes[axis] = position;
    if (p.connected) {
        sfEvent event{};
        event.type = sfEvtJoystickMoved;
        event.joystickMove.joystickId = pad;
        event.joystickMove.axis = static_cast<sfJoystickAxis>(axis);
        event.joystickMove.position = position;
        pushEvent(game, event);
    }
}

namespace {

// Puts the game where a long stretch of play would: `set delivered I N`
// (player I has delivered N items), `set player I dead N`, `set player I x V`
// (or `y`: a player put down somewhere), `set levelTime S` (a story level's
// clock shows S seconds left).
void setGameValue(Game& game, const std::vector<std::string>& w)
{
    if (w[1] == "levelTime" && w.size() == 3) {
        game.storyRun.timeLeft = std::stof(w[2]);
        return;
    }
    if (w[1] == "captures" && w.size() == 3) {
        game.drone.zonePoints[0] = std::stof(w[2]); // the drone zone's shared count
        return;
    }
    // The forms below read a fourth word, so shorter commands stop here. Unknown names and wrong
    // word counts are ignored without a message, here and below.
    if (w.size() < 4) {
        return;
    }
    // A negative number becomes a very large one in this unsigned type, so the single comparison
    // below rejects both ends of the range. In "set player 1 dead 1" the index is word 2, the
    // field word 3 and the value word 4.
    const auto index = static_cast<std::size_t>(std::stol(w[2]));
    if (index >= kMaxPlayers) {
        return;
    }
    if (w[1] == "delivered" && w.size() == 4) {
        game.collect.delivered[index] = std::stoi(w[3]);
    } else if (w[1] == "player" && w.size() == 5 && w[3] == "dead") {
        game.players[index].dead = static_cast<short>(std::stoi(w[4]));
    } else if (w[1] == "player" && w.size() == 5 && (w[3] == "x" || w[3] == "y")) {
        (w[3] == "x" ? game.players[index].x : game.players[index].y) = std::stof(w[4]);
    }
}

void countCheck(Game& game, RunState& run, const ScenarioCommand& command)
{
    const std::string console = run.console.empty() ? std::string() : printedSoFar(run);
    const CheckOutcome outcome =
        runCheck(game, command.words, run.console.empty() ? nullptr : &console);
    if (outcome.passed) {
        ++run.passed;
    } else {
        ++run.failed;
        std::printf("FAIL %s:%d (frame %ld): check %s\n", run.scenario.path.c_str(), command.line,
                    game.platform.frameNumber, outcome.message.c_str());
    }
}

// Carries out one command at once. The parser has already checked the command's name and number of
// words, so each branch reads its words without testing that they are there. Commands made here,
// such as the release of a tap, must have the same form.
void runCommand(Game& game, RunState& run, const ScenarioCommand& command)
{
    const std::vector<std::string>& w = command.words;
    auto number = [&](std::size_t i) { return std::stol(w[i]); };
    const std::string& name = w[0];
    if (name == "connect" || name == "disconnect") {
        const auto pad = static_cast<unsigned>(number(1));
        // The pad table changes before the event is queued, so whoever handles the event finds the
        // new state already in place.
        game.platform.pads[pad].connected = name == "connect";
        sfEvent event{};
        event.type = name == "connect" ? sfEvtJoystickConnected : sfEvtJoystickDisconnected;
        event.joystickConnect.joystickId = pad;
        pushEvent(game, event);
    } else if (name == "press" || name == "release") {
        pushButton(game, static_cast<unsigned>(number(1)), static_cast<unsigned>(number(2)),
                   name == "press");
    } else if (name == "tap") {
        const auto pad = static_cast<unsigned>(number(1));
        const auto button = static_cast<unsigned>(number(2));
        pushButton(game, pad, button, true);
        // The release follows two frames later.
        ScenarioCommand release{command.frame + 2, command.line, {"release", w[1], w[2]}};
        // The list must stay sorted by frame, since the hook stops at the first command that is
        // not due. The search starts at next because earlier commands have run. A tap on frame 100
        // puts its release on frame 102, behind commands already listed for 102.
        const auto at =
            std::upper_bound(run.scenario.commands.begin() + static_cast<long>(run.next),
                             run.scenario.commands.end(), release.frame,
                             [](long f, const ScenarioCommand& c) { return f < c.frame; });
        run.scenario.commands.insert(at, release);
    } else if (name == "flick") {
        // A full deflection, back to rest two frames later: one menu step.
        runCommand(game, run,
                   ScenarioCommand{command.frame, command.line, {"axis", w[1], w[2], w[3]}});
        ScenarioCommand rest{command.frame + 2, command.line, {"axis", w[1], w[2], "0"}};
        const auto at =
            std::upper_bound(run.scenario.commands.begin() + static_cast<long>(run.next),
                             run.scenario.commands.end(), rest.frame,
                             [](long f, const ScenarioCommand& c) { return f < c.frame; });
        run.scenario.commands.insert(at, rest);
    } else if (name == "axis") {
        pushAxis(game, static_cast<unsigned>(number(1)), static_cast<unsigned>(number(2)),
                 std::stof(w[3]));
    } else if (name == "screenshot") {
        takeScreenshot(game, run, w[1]);
    } else if (name == "check") {
        countCheck(game, run, command);
    } else if (name == "print") {
        // readGameValue reports how many words it used, which matters to a check but not here. A
        // value that cannot be read prints as -1, the same as a real -1, and does not count as a
        // failure.
        std::size_t used = 0;
        const std::vector<std::string> rest(w.begin() + 1, w.end());
        const auto value = readGameValue(game, rest, used);
        std::printf("frame %ld: %s = %g\n", game.platform.frameNumber, w[1].c_str(),
                    value ? *value : -1.0);
    } else if (name == "close") {
        sfEvent event{};
        event.type = sfEvtClosed;
        pushEvent(game, event);
    } else if (name == "dialogue") {
        startDialogue(w[1], game);
    } else if (name == "reward") {
        // Armed as the end of a round arms it.
        RewardPopup& reward = game.reward;
        reward.rewardState = REWARD_WAIT;
        reward.rewardTimer = 2.0f;
        reward.rewardTextPos.y = 150.0f;
        reward.rewardSoundPlayed = 0;
        reward.rewardAmount = 20;
    } else if (name == "set") {
        setGameValue(game, w);
    } else if (name == "end") {
        // Ends the run here even if later commands are left. Checks among them are then counted as
        // failures by onExit.
        exitGame(game, 0);
    }
}

// A frame nobody looks at still runs every update and every draw call, but
// the rasteriser writes none of its pixels and it is not sent to the screen.
// A screenshot fills its own frame and the one before; one taken over a
// closing transition needs the frame the transition began on filled too
// (`screenshot NAME N` fills N frames), which the shot checks.
constexpr long kFilledForShot = 2;

// Tells whether a frame has to be filled. A shot on frame 200 with the usual 2 frames needs frames
// 199 and 200: the distances 1 and 0 are below 2, that of frame 198 is not. Timing fills every
// frame, because the cost of a discarded frame would say nothing about a real one.
bool frameIsSeen(const RunState& run, long frame)
{
    if (run.options.drawAll || run.options.timing) {
        return true;
    }
    return std::any_of(run.shots.begin(), run.shots.end(), [frame](const auto& shot) {
        return frame <= shot.first && shot.first - frame < shot.second;
    });
}

// Switches pixel writing for the frames that follow. Both settings belong to the OpenGL context,
// so the window has to be active first; without a window, or if it cannot be made active, nothing
// changes. The settings stay until the next call.
void setFrameFilled(Game& game, bool filled)
{
    sfRenderWindow* window = game.window.get();
    if (window == nullptr || sfRenderWindow_setActive(window, sfTrue) == 0) {
        return;
    }
    // A colour mask, not a scissor box: the font's glyph pages grow by a
    // framebuffer copy, which a scissor box would cut (letters went missing).
    const GLboolean write = filled ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
    // The mask alone still leaves the rasteriser to set up and bin every
    // triangle; discarding them before it spares that too.
    if (filled) {
        glDisable(GL_RASTERIZER_DISCARD);
    } else {
        glEnable(GL_RASTERIZER_DISCARD);
    }
}

} // namespace

int main(int argc, char** argv)
{
    RunState run;
    if (!parseArguments(argc, argv, run.options)) {
        usage();
        return 2;
    }
    std::ifstream file(run.options.scenario);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", run.options.scenario.c_str());
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<Scenario> scenario =
        parseScenario(run.options.scenario.filename().string(), text.str(), error);
    if (!scenario) {
        std::fprintf(stderr, "%s: %s\n", run.options.scenario.c_str(), error.c_str());
        return 2;
    }
    run.scenario = std::move(*scenario);
    for (const ScenarioCommand& command : run.scenario.commands) {
        if (command.words[0] == "screenshot") {
            const long filled =
                command.words.size() > 2 ? std::stol(command.words[2]) : kFilledForShot;
            run.shots.emplace_back(command.frame, std::max(filled, 1L));
        }
    }
    run.scratch = makeScratch(run);
    if (run.scratch.empty() || chdir((run.scratch / "run").c_str()) != 0) {
        std::fprintf(stderr, "cannot make the scratch directory\n");
        return 2;
    }
    const bool countsConsole = std::any_of(
        run.scenario.commands.begin(), run.scenario.commands.end(), [](const ScenarioCommand& c) {
            return c.words[0] == "check" && c.words.size() > 1 && c.words[1] == "console";
        });
    if (countsConsole) {
        if (const int status = runKeepingConsole(run); status >= 0) {
            return status;
        }
    }
    if (run.scenario.launchFrom && !launchFromElsewhere(run)) {
        std::error_code ignored;
        fs::remove_all(run.scratch, ignored);
        return 1;
    }

    // As main does: the display stays connected for the whole run.
    const DisplayConnection display = holdDisplay();
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }

    // Game is large and lives for the whole run: as in main, on this frame.
    Game game{};
    Devices& platform = game.platform;
    platform.mode = PlatformMode::Scripted;
    platform.fixedSeed = true;
    platform.seed = run.scenario.seed;
    platform.frameLimit = run.options.realtime;
    platform.timing = run.options.timing;

    platform.beforeDisplay = [&run](Game& g) {
        // A scripted roulette: the break on screen leads to the next game of the list.
        const int played = g.tournament.roundsPlayed;
        if (g.state == STATE_BREAK && played >= 1 &&
            played <= static_cast<int>(run.scenario.roulette.size())) {
            g.tournament.picks[static_cast<std::size_t>(played)] =
                run.scenario.roulette[static_cast<std::size_t>(played - 1)];
        }
        if (run.soak.frames > 0) {
            // Unseen, like every frame of the soak; the options may have
            // made a new window, whose mask starts open.
            setFrameFilled(g, false);
            g.platform.presentFrame = false;
            soakFrame(g, run.soak);
            if (!run.soak.failure.empty()) {
                std::printf("FAIL %s (frame %ld): %s\n", run.scenario.path.c_str(),
                            g.platform.frameNumber, run.soak.failure.c_str());
                std::printf("%s\n", soakSummary(g, run.soak).c_str());
                ++run.failed;
                run.finishing = true;
                exitGame(g, 1);
            }
            if (g.platform.frameNumber >= run.soak.frames && !run.finishing) {
                run.finishing = true;
                std::printf("%s\n", soakSummary(g, run.soak).c_str());
                const std::string missing =
                    run.soak.everyScreen ? soakMissingScreens(run.soak) : std::string{};
                if (!missing.empty()) {
                    std::printf("FAIL %s: never entered: %s\n", run.scenario.path.c_str(),
                                missing.c_str());
                    ++run.failed;
                    exitGame(g, 1);
                }
                exitGame(g, 0);
            }
            return;
        }
        auto& commands = run.scenario.commands;
        while (run.next < commands.size() && commands[run.next].frame <= g.platform.frameNumber) {
            const ScenarioCommand command = commands[run.next];
            ++run.next;
            runCommand(g, run, command);
        }
        if (run.next >= commands.size() && !run.finishing) {
            run.finishing = true;
            exitGame(g, 0);
        }
        // The frame drawn next is number frameNumber + 1.
        g.platform.presentFrame = run.frameFilled;
        run.frameFilled = frameIsSeen(run, g.platform.frameNumber + 1);
        setFrameFilled(g, run.frameFilled);
        if (g.platform.frameNumber >= run.scenario.maxFrames) {
            std::printf("FAIL %s: still running after %ld frames\n", run.scenario.path.c_str(),
                        g.platform.frameNumber);
            ++run.failed;
            exitGame(g, 1);
        }
    };
    platform.onExit = [&run](Game& g, int status) {
        if (run.soak.frames > 0) {
            if (!run.finishing) {
                std::printf("FAIL %s: the game ended (status %d) at frame %ld in state %d\n",
                            run.scenario.path.c_str(), status, g.platform.frameNumber, g.state);
                std::printf("%s\n", soakSummary(g, run.soak).c_str());
                ++run.failed;
            }
            const std::string saves = checkSaveFiles();
            if (saves.empty()) {
                ++run.passed;
            } else {
                std::printf("FAIL %s: %s\n", run.scenario.path.c_str(), saves.c_str());
                ++run.failed;
            }
        }
        for (const ScenarioCommand& command : run.scenario.exitChecks) {
            countCheck(g, run, command);
        }
        const long unreached = static_cast<long>(
            std::count_if(run.scenario.commands.begin() + static_cast<long>(run.next),
                          run.scenario.commands.end(),
                          [](const ScenarioCommand& c) { return c.words[0] == "check"; }));
        if (unreached > 0) {
            std::printf("FAIL %s: the game ended (status %d) at frame %ld before %ld check(s)\n",
                        run.scenario.path.c_str(), status, g.platform.frameNumber, unreached);
            run.failed += static_cast<int>(unreached);
        }
        if (run.options.timing) {
            printTimings(g, run.start);
        }
        if (!run.options.frames.empty()) {
            writeFrames(g, run.options.frames);
        }
        std::printf("%s: %d passed, %d failed\n", run.scenario.path.c_str(), run.passed,
                    run.failed);
        if (!run.options.keep) {
            std::error_code ignored;
            fs::remove_all(run.scratch, ignored);
        }
        return run.failed > 0 ? 1 : 0;
    };

    for (int i = 0; i < run.scenario.players; ++i) {
        platform.pads[static_cast<std::size_t>(i)].connected = true;
    }
    if (run.scenario.soakFrames > 0) {
        run.soak.frames = run.scenario.soakFrames;
        run.soak.everyScreen = run.scenario.soakEveryScreen;
        run.soak.rng.seed(run.scenario.seed);
        for (std::size_t i = 0; i < 4; ++i) {
            platform.pads[i].connected = true;
        }
    }
    platformInit(game);
    initGame(game);
    run.frameFilled = frameIsSeen(run, game.platform.frameNumber);
    setFrameFilled(game, run.frameFilled);
    game.state = run.scenario.startState.value_or(STATE_SELECTION);
    if (game.state == STATE_MENU) {
        // As if the selection had been left: the intro is over.
        game.intro.introRunning = 0;
    }
    if (run.scenario.players > 0) {
        game.nbPlayers = run.scenario.players;
        for (int i = 0; i < run.scenario.players; ++i) {
            Player& player = game.players[static_cast<std::size_t>(i)];
            player.skin = run.scenario.startPlayers[static_cast<std::size_t>(i)].skin;
            player.selectedPower = run.scenario.startPlayers[static_cast<std::size_t>(i)].power;
            player.powerType = player.selectedPower;
            preparePlayerForPlay(game, i);
            // What the selection tells the gallery and the shop.
            game.gallery.loadedSkin[static_cast<std::size_t>(i)] = player.skin;
            if (i == 0) {
                game.shop.selectedSkin = player.skin;
            }
            // The hub spots leaving the selection gives.
            game.hub.hubPlayerPos[static_cast<std::size_t>(i)] =
                sfVector2f{1920.0f + 200.0f * static_cast<float>(i), 600.0f};
        }
    }
    if (run.scenario.tournament) {
        const auto [count, played, duration, mapId] = *run.scenario.tournament;
        game.tournamentSetup.roundCount = count;
        game.tournamentSetup.roundDuration = duration;
        game.tournament.roundsPlayed = played;
        game.tournament.mapId = mapId;
        // The rounds so far were drawn as the break draws them.
        for (int k = 0; k <= played && k < 100; ++k) {
            game.tournament.picks[static_cast<std::size_t>(k)] = 1 + k % 7;
        }
    }
    if (run.scenario.scores) {
        game.tournament.tournamentScores = *run.scenario.scores;
    }
    if (run.scenario.round) {
        // As if round 1 had been played and its break had drawn this round.
        const auto [miniGame, mapId, seconds] = *run.scenario.round;
        game.tournamentSetup.roundCount = 2;
        game.tournamentSetup.roundDuration = seconds;
        game.tournament.roundsPlayed = 1;
        game.tournament.picks[0] = 1;
        game.tournament.picks[1] = miniGame;
        game.tournament.mapId = mapId;
        game.miniGameId = miniGame;
        resetPlayersForRound(game);
        game.state = STATE_TOURNAMENT_ROUND;
    }
    if (run.scenario.endGame) {
        game.state = STATE_MENU;
        game.intro.introRunning = 0;
    }
    if (run.scenario.players > 0 && game.state != STATE_SELECTION) {
        prepareLeftSelection(game);
    }
    if (run.scenario.framesPerSecond) {
        platform.scriptedStep = 1.0 / static_cast<double>(*run.scenario.framesPerSecond);
    }
    if (run.scenario.bareRoundTheme) {
        startBareRound(game, *run.scenario.bareRoundTheme, run.scenario.bareRoundCountdown);
    }
    if (run.scenario.endGame) {
        leaveAsWonBossLevel(game);
        game.endGame.endGameDue = 1;
    }
    runMainLoop(game);
    exitGame(game, 0);
}

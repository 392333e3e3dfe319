#pragma once
// The one place that touches controllers, window events, the frame clock,
// the random generator, the audio device and the native window. The scenario
// runner swaps the real devices for scripted controllers and a fixed step.

#include "engine/handles.h"
#include "engine/joystick_map.h"

#include <SFML/Window/Event.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

struct Game;

inline constexpr unsigned kJoystickCount = 8;
inline constexpr unsigned kButtonCount = 32;
inline constexpr double kScriptedStep = 1.0 / 120.0;

enum class PlatformMode { Real, Scripted };

struct ScriptedPad {
    bool connected = false;
    std::array<bool, kButtonCount> buttons{};
    AxisArray axes{}; // already in the game's numbering
};

// One displayed frame, in seconds; -1 where the frame did not measure it.
struct FrameSample {
    int state = 0;        // the screen it was shown on
    double update = -1.0; // joystick update to clear
    double draw = -1.0;   // clear to display
    double total = -1.0;  // display to display
    double cpu = -1.0;    // processor time of all threads, display to display
};

struct FrameTimings {
    std::vector<FrameSample> frames;
    std::chrono::steady_clock::time_point firstDisplay{};
    double lastCpu = 0.0;
};

// The devices the game talks to, real or scripted.
struct Devices {
    PlatformMode mode = PlatformMode::Real;

    // Real controllers: the layout of each pad and its raw axes for mapping.
    std::array<PadLayout, kJoystickCount> padLayouts{};
    std::array<AxisArray, kJoystickCount> rawAxes{};

    // Scripted controllers and time.
    std::array<ScriptedPad, kJoystickCount> pads{};
    std::deque<sfEvent> scriptedEvents;
    double virtualTime = 0.0;
    double scriptedStep = kScriptedStep; // seconds each scripted frame lasts
    long frameNumber = 0;
    bool frameLimit = true;
    // The frame the real window's own events were last drained on: once a
    // frame is enough, and each drain also polls every joystick slot.
    long windowDrainedOn = -1;

    // Called just before each display (screenshots and checks of the runner).
    std::function<void(Game&)> beforeDisplay;
    // A scripted frame nobody looks at is not sent to the screen: the copy of
    // a whole frame to the X server is most of such a frame's cost. The back
    // buffer keeps it, as it does after a display.
    bool presentFrame = true;
    // Called by exitGame; returns the exit status to use.
    std::function<int(Game&, int)> onExit;

    std::mt19937 rng;
    bool fixedSeed = false;
    std::uint32_t seed = 0;

    bool audioAvailable = true;
    bool audioProbed = false;

    std::set<std::string> failedLoads;

    // The frame a closing transition began on, drawn under its pictures.
    TextureHandle lastFrame;
    // Whether that frame was sent to the screen, and the frame it was last
    // drawn under: a scripted run fills only the frames it looks at, and its
    // screenshots check these.
    bool lastFrameShown = true;
    long lastFrameDrawnOn = -1;

    bool timing = false;
    FrameTimings timings;
    std::chrono::steady_clock::time_point clearAt{};
    std::chrono::steady_clock::time_point lastDisplay{};
};

// Start-up: the audio probe and the random seed.
void platformInit(Game& game);

// Controllers, in the game's numbering.
void updateJoysticks(Game& game);
bool joystickConnected(Game& game, unsigned joystick);
float joystickAxis(Game& game, unsigned joystick, int axis);
bool joystickButton(Game& game, unsigned joystick, unsigned button);

// Next window event with joystick data in the game's numbering.
bool pollEvent(Game& game, sfEvent& event);

// The frame: clear, display (paced by the window's frame limit).
void clearWindow(Game& game);
void displayWindow(Game& game);
// Copies what the window holds now: the frame shown last, or the one just
// drawn when a screen's rules leave before displaying it. Copying every
// frame would cost a full-screen copy a frame; a closing needs it once.
void captureLastFrame(Game& game);
// Draws that copy over the whole window (closing transitions).
void drawLastFrame(Game& game);

// Clocks.
Clock createClock(Game& game);
float restartClock(Game& game, Clock& clock);
float clockElapsed(Game& game, const Clock& clock);

// Random numbers in 0..32767.
inline constexpr int kRandomMax = 32767;
int gameRandom(Game& game);
void seedRandomFromTime(Game& game);

// Prints the load failure of a file once per run.
void reportLoadFailure(Game& game, const std::string& path);
bool audioAvailable(Game& game);

// The window's maximise request to the window manager, if there is one.
void maximiseWindow(sfRenderWindow* window);

// Every end of the program goes through here.
[[noreturn]] void exitGame(Game& game, int status);

// The running executable's own path, as the system gives it (symbolic links
// resolved); empty where it cannot be told.
std::string executablePath();
// Start-up, before any file is read: the executable's folder becomes the
// working directory, so that the game's "../" paths name its own tree
// whether it was started from a launcher, a terminal elsewhere or its folder.
// False, with a console line, when it cannot.
bool enterGameFolder(const std::string& executable);

// A connection to the graphical display, held for the whole run; empty when
// none can be opened. Checking with a connection that is closed again would
// make the check the server's last client: a fresh Xvfb then resets itself,
// and the game's own first connection lands in the reset.
using DisplayConnection = std::unique_ptr<void, void (*)(void*)>;
DisplayConnection holdDisplay();

#include "engine/platform.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/linear_fill.h"
#include "engine/savings.h"

#include <AL/alc.h>
#include <SFML/Window/Joystick.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kMapOwnBlocksFrom = 128 * 1024; // bytes
// Free heap kept on top before it goes back to the system.
constexpr int kKeepFreeTop = 16 * 1024 * 1024; // bytes

bool scripted(const Game& game)
{
    return game.platform.mode == PlatformMode::Scripted;
}

double secondsBetween(std::chrono::steady_clock::time_point a,
                      std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

void refreshPadLayout(Devices& platform, unsigned joystick)
{
    const bool hasZ = sfJoystick_hasAxis(joystick, sfJoystickZ) != 0;
    const bool hasR = sfJoystick_hasAxis(joystick, sfJoystickR) != 0;
    platform.padLayouts[joystick] = detectPadLayout(hasZ, hasR);
}

AxisArray readRawAxes(unsigned joystick)
{
    AxisArray raw{};
    for (unsigned a = 0; a < raw.size(); ++a) {
        raw[a] = sfJoystick_getAxisPosition(joystick, static_cast<sfJoystickAxis>(a));
    }
    return raw;
}

// Translates a real joystick event to the game's numbering; false drops it.
bool mapRealEvent(Devices& platform, sfEvent& event)
{
    switch (event.type) {
    case sfEvtJoystickConnected:
        refreshPadLayout(platform, event.joystickConnect.joystickId);
        platform.rawAxes[event.joystickConnect.joystickId] =
            readRawAxes(event.joystickConnect.joystickId);
        return true;
    case sfEvtJoystickMoved: {
        const unsigned id = event.joystickMove.joystickId;
        if (id >= kJoystickCount) {
            return false;
        }
        const int axis = static_cast<int>(event.joystickMove.axis);
        platform.rawAxes[id][static_cast<unsigned>(axis)] = event.joystickMove.position;
        const MappedMove mapped = mapMoveEvent(platform.padLayouts[id], axis, platform.rawAxes[id]);
        if (!mapped.emit) {
            return false;
        }
        event.joystickMove.axis = static_cast<sfJoystickAxis>(mapped.axis);
        event.joystickMove.position = mapped.position;
        return true;
    }
    default:
        return true;
    }
}

} // namespace

void platformInit(Game& game)
{
    Devices& platform = game.platform;
    // A decoded picture is megabytes held only until its texture is made.
    // The allocator's threshold for mapping such blocks on their own grows
    // with the first ones freed, and later ones then stay in the heap,
    // freed but still resident: a fixed threshold gives them back at once.
    mallopt(M_MMAP_THRESHOLD, kMapOwnBlocksFrom);
    // The rasteriser allocates its frame's records in 64-KB blocks and frees
    // them once the frame is drawn: with the default 128 KB the heap shrank
    // and grew again every frame, and the kernel zeroed the pages anew, a
    // round's main thread spending a fifth of its time there (a round's
    // median frame 7.9 -> 4.6 ms). The main loop hands the free pages back
    // between screens, so the peak stays the same.
    mallopt(M_TRIM_THRESHOLD, kKeepFreeTop);
    if (!platform.fixedSeed) {
        platform.seed = static_cast<std::uint32_t>(std::time(nullptr));
    }
    platform.rng.seed(platform.seed);

    if (!platform.audioProbed) {
        ALCdevice* device = alcOpenDevice(nullptr);
        platform.audioAvailable = device != nullptr;
        if (device != nullptr) {
            alcCloseDevice(device);
        } else {
            std::printf("Aucun peripherique audio : le jeu continue sans son\n");
        }
        platform.audioProbed = true;
    }
    if (platform.mode == PlatformMode::Real) {
        sfJoystick_update();
        for (unsigned j = 0; j < kJoystickCount; ++j) {
            if (sfJoystick_isConnected(j) != 0) {
                refreshPadLayout(platform, j);
            }
        }
    }
}

void updateJoysticks(Game& game)
{
    if (!scripted(game)) {
        sfJoystick_update();
    }
}

bool joystickConnected(Game& game, unsigned joystick)
{
    if (joystick >= kJoystickCount) {
        return false;
    }
    if (scripted(game)) {
        return game.platform.pads[joystick].connected;
    }
    return sfJoystick_isConnected(joystick) != 0;
}

float joystickAxis(Game& game, unsigned joystick, int axis)
{
    if (joystick >= kJoystickCount || axis < 0 || axis >= static_cast<int>(sfJoystickAxisCount)) {
        return 0.0f;
    }
    if (scripted(game)) {
        const ScriptedPad& pad = game.platform.pads[joystick];
        return pad.connected ? pad.axes[static_cast<unsigned>(axis)] : 0.0f;
    }
    if (sfJoystick_isConnected(joystick) == 0) {
        return 0.0f;
    }
    const AxisArray mapped = mapAxes(game.platform.padLayouts[joystick], readRawAxes(joystick));
    return mapped[static_cast<unsigned>(axis)];
}

bool joystickButton(Game& game, unsigned joystick, unsigned button)
{
    if (joystick >= kJoystickCount || button >= kButtonCount) {
        return false;
    }
    if (scripted(game)) {
        const ScriptedPad& pad = game.platform.pads[joystick];
        return pad.connected && pad.buttons[button];
    }
    return sfJoystick_isButtonPressed(joystick, button) != 0;
}

bool pollEvent(Game& game, sfEvent& event)
{
    Devices& platform = game.platform;
    if (scripted(game)) {
        // The real window's own events (focus, resize) are drained unseen.
        if (platform.windowDrainedOn != platform.frameNumber) {
            platform.windowDrainedOn = platform.frameNumber;
            sfEvent ignored;
            while (game.window && sfRenderWindow_pollEvent(game.window.get(), &ignored) != 0) {
            }
        }
        if (platform.scriptedEvents.empty()) {
            return false;
        }
        event = platform.scriptedEvents.front();
        platform.scriptedEvents.pop_front();
        return true;
    }
    while (sfRenderWindow_pollEvent(game.window.get(), &event) != 0) {
        if (mapRealEvent(platform, event)) {
            return true;
        }
    }
    return false;
}

void clearWindow(Game& game)
{
    if (game.platform.timing) {
        game.platform.clearAt = std::chrono::steady_clock::now();
    }
    sfRenderWindow_clear(game.window.get(), sfBlack);
}

void captureLastFrame(Game& game)
{
    Devices& platform = game.platform;
    if (!game.window) {
        return;
    }
    // The back buffer still holds the frame displayed last.
    platform.lastFrameShown = platform.presentFrame;
    const sfVector2u size = sfRenderWindow_getSize(game.window.get());
    if (platform.lastFrame) {
        const sfVector2u have = sfTexture_getSize(platform.lastFrame.get());
        if (have.x != size.x || have.y != size.y) {
            platform.lastFrame.reset();
        }
    }
    if (!platform.lastFrame) {
        platform.lastFrame.reset(sfTexture_create(size.x, size.y));
        // Stored BGRA, the copy takes the rasteriser's fast path (linear_fill.h).
        if (fillShadersOf(game)) {
            sfRenderWindow_setActive(game.window.get(), sfTrue);
            storeAsBgra(platform.lastFrame.get());
        }
    }
    if (platform.lastFrame) {
        sfTexture_updateFromRenderWindow(platform.lastFrame.get(), game.window.get(), 0, 0);
    }
}

void displayWindow(Game& game)
{
    Devices& platform = game.platform;
    if (platform.beforeDisplay) {
        platform.beforeDisplay(game);
    }
    if (platform.presentFrame) {
        sfRenderWindow_display(game.window.get());
    }
    if (platform.timing) {
        const auto now = std::chrono::steady_clock::now();
        FrameSample sample;
        sample.state = game.state;
        const bool shownBefore = platform.lastDisplay.time_since_epoch().count() != 0;
        // The update runs from the last display (its events included) to the
        // clear; frames that draw over the last one without clearing have none.
        if (shownBefore && platform.clearAt > platform.lastDisplay) {
            sample.update = secondsBetween(platform.lastDisplay, platform.clearAt);
            sample.draw = secondsBetween(platform.clearAt, now);
        }
        // Unlike real time, the work done hardly depends on what else runs.
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const double cpuNow =
            static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
        if (shownBefore) {
            sample.total = secondsBetween(platform.lastDisplay, now);
            sample.cpu = cpuNow - platform.timings.lastCpu;
        } else {
            platform.timings.firstDisplay = now;
        }
        platform.timings.lastCpu = cpuNow;
        platform.timings.frames.push_back(sample);
        platform.lastDisplay = now;
    }
    platform.frameNumber += 1;
    platform.virtualTime += platform.scriptedStep;
}

void drawLastFrame(Game& game)
{
    Devices& platform = game.platform;
    if (!platform.lastFrame) {
        return;
    }
    platform.lastFrameDrawnOn = platform.frameNumber;
    sfRenderWindow* window = game.window.get();
    const sfVector2u size = sfTexture_getSize(platform.lastFrame.get());
    // The copy is in window pixels: draw it through a pixel view.
    const sfView* previous = sfRenderWindow_getView(window);
    ViewHandle saved(sfView_copy(previous));
    ViewHandle pixels(sfView_createFromRect(
        sfFloatRect{0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)}));
    sfRenderWindow_setView(window, pixels.get());
    // The whole window, opaque: unblended, as one quad of two triangles (a
    // sprite's strip would not take the fast path).
    const auto w = static_cast<float>(size.x);
    const auto h = static_cast<float>(size.y);
    const auto v = [](float x, float y) { return sfVertex{{x, y}, sfWhite, {x, y}}; };
    VertexArrayHandle quad(sfVertexArray_create());
    for (const sfVertex& vertex : {v(0, 0), v(w, 0), v(w, h), v(0, 0), v(w, h), v(0, h)}) {
        sfVertexArray_append(quad.get(), vertex);
    }
    useFillShader(fillShadersOf(game).get(), sfWhite);
    const sfRenderStates states{sfBlendNone, sfTransform_Identity, platform.lastFrame.get(),
                                nullptr};
    drawUnblended(window, quad.get(), states);
    sfRenderWindow_setView(window, saved.get());
}

Clock createClock(Game& game)
{
    Clock clock;
    clock.real.reset(sfClock_create());
    clock.virtualStart = game.platform.virtualTime;
    return clock;
}

float restartClock(Game& game, Clock& clock)
{
    if (scripted(game)) {
        const double elapsed = game.platform.virtualTime - clock.virtualStart;
        clock.virtualStart = game.platform.virtualTime;
        return static_cast<float>(elapsed);
    }
    if (!clock.real) {
        clock.real.reset(sfClock_create());
        return 0.0f;
    }
    return sfTime_asSeconds(sfClock_restart(clock.real.get()));
}

float clockElapsed(Game& game, const Clock& clock)
{
    if (scripted(game)) {
        return static_cast<float>(game.platform.virtualTime - clock.virtualStart);
    }
    if (!clock.real) {
        return 0.0f;
    }
    return sfTime_asSeconds(sfClock_getElapsedTime(clock.real.get()));
}

int gameRandom(Game& game)
{
    // The top 15 bits: the range the rules are written for.
    return static_cast<int>(game.platform.rng() >> 17);
}

void seedRandomFromTime(Game& game)
{
    Devices& platform = game.platform;
    if (platform.fixedSeed) {
        platform.rng.seed(platform.seed);
        return;
    }
    platform.rng.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void reportLoadFailure(Game& game, const std::string& path)
{
    if (game.platform.failedLoads.insert(path).second) {
        std::printf("Fichier introuvable ou illisible : %s\n", path.c_str());
    }
}

bool audioAvailable(Game& game)
{
    return game.platform.audioAvailable;
}

void exitGame(Game& game, int status)
{
    // A reward still on its way would go with the window: it is paid first.
    RewardPopup& reward = game.reward;
    if (reward.rewardState == REWARD_WAIT || reward.rewardState == REWARD_RISE) {
        reward.rewardState = REWARD_IDLE;
        addGold(game, reward.rewardAmount);
    }
    // What the next hub entry would have stored must survive the window closing.
    writeSavings(game);
    Audio& audio = game.audio;
    for (const Music* music : {&audio.hubMusic, &audio.musicAdventure, &audio.musicHorror,
                               &audio.musicSciFi, &audio.musicRetro, &audio.musicBreak}) {
        stopMusic(*music);
    }
    if (game.platform.onExit) {
        status = game.platform.onExit(game, status);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

std::string executablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

bool enterGameFolder(const std::string& executable)
{
    const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::current_path(folder, error);
    }
    if (folder.empty() || error) {
        std::printf("Dossier du jeu introuvable (%s) : les fichiers sont cherchés depuis %s\n",
                    executable.empty() ? "exécutable inconnu" : executable.c_str(),
                    std::filesystem::current_path(error).c_str());
        std::fflush(stdout);
        return false;
    }
    return true;
}

#pragma once
// A game record on the scripted platform with a small real window, for
// tests that draw. The working directory is the data tree's bin/.

#include "engine/game.h"
#include "engine/handles.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Controller events as the platform layer hands them to the handlers.
inline sfEvent padButton(unsigned pad, unsigned which)
{
    sfEvent e{};
    e.type = sfEvtJoystickButtonPressed;
    e.joystickButton.joystickId = pad;
    e.joystickButton.button = which;
    return e;
}

inline sfEvent padStick(unsigned pad, int axis, float position)
{
    sfEvent e{};
    e.type = sfEvtJoystickMoved;
    e.joystickMove.joystickId = pad;
    e.joystickMove.axis = static_cast<sfJoystickAxis>(axis);
    e.joystickMove.position = position;
    return e;
}

// A fixed row of `blocks` 64-px blocks whose first block's top-left corner is
// at (x, y). A platform holds at most kMaxPlatformBlocks blocks.
inline Platform fixedRow(float x, float y, int blocks)
{
    if (blocks < 0 || blocks > kMaxPlatformBlocks) {
        throw std::invalid_argument("fixedRow: a platform holds 0 to 15 blocks");
    }
    Platform p;
    p.blockSize = kBlockSize;
    p.blockCount = blocks;
    p.dirX = 4;
    p.dirY = 4;
    for (int k = 0; k < blocks; ++k) {
        p.blockPos[static_cast<std::size_t>(k)] = sfVector2f{x + 64.0f * static_cast<float>(k), y};
        p.blockAlive[static_cast<std::size_t>(k)] = 1;
    }
    return p;
}

inline std::unique_ptr<Game> makeScriptedGame(bool withWindow)
{
    auto game = std::make_unique<Game>();
    game->platform.mode = PlatformMode::Scripted;
    game->platform.fixedSeed = true;
    game->platform.seed = 1;
    platformInit(*game);
    fillTables(*game);
    if (withWindow) {
        game->window.reset(
            sfRenderWindow_create(sfVideoMode{320, 180, 32}, "kaleidra-tests", sfClose, nullptr));
        game->frameClock = createClock(*game);
    }
    return game;
}

// A story level's game without a window: `players` players, one 1/120 s
// frame a step.
inline std::unique_ptr<Game> makeLevelGame(int players)
{
    auto game = makeScriptedGame(false);
    game->nbPlayers = players;
    game->state = STATE_STORY_LEVEL;
    game->dt = 1.0f / 120.0f;
    return game;
}

// A fixed row of `blocks` 64-px blocks from (x, y) on the game's map (made
// when missing); returns its index.
inline int addFloor(Game& game, float x, float y, int blocks)
{
    if (!game.map) {
        game.map = std::make_unique<Map>();
    }
    game.map->platforms.push_back(fixedRow(x, y, blocks));
    game.map->platformCount = static_cast<int>(game.map->platforms.size());
    return game.map->platformCount - 1;
}

// `count` players of the characters' size, `gapX` apart from `firstX`, their
// centres at `y`.
inline void placePlayers(Game& game, int count, float firstX, float gapX, float y)
{
    for (int i = 0; i < count; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        p.width = 41.5f;
        p.height = 108.25f;
        p.x = firstX + gapX * static_cast<float>(i);
        p.y = y;
    }
}

// Only lane `lane` fires, from this moment on: the cycle's timer as a firing
// starts, the beam at its first picture.
inline void fireOneLane(Game& game, int lane)
{
    Laser& l = game.laser;
    for (int k = 0; k < kLaserLanes; ++k) {
        l.laserLanes[static_cast<std::size_t>(k)].y = 100.0f + 200.0f * static_cast<float>(k);
    }
    l.laserLanes[static_cast<std::size_t>(lane)].state = LASER_FIRING;
    l.laserPhase = LASER_FIRING;
    l.laserTimer = kFiringSeconds;
    l.beamTimer = 0.0f;
    l.beamChecked = 0.0f;
}

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unistd.h>

// A scratch folder with the given sub-folders; the test runs in root/`cwd`
// so that the game's "../" paths land in the scratch folder.
class ScratchDir {
  public:
    ScratchDir(const std::string& cwd, std::initializer_list<const char*> folders)
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kaleidra-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = pattern;
        std::filesystem::create_directories(root_ / cwd);
        for (const char* folder : folders) {
            std::filesystem::create_directories(root_ / folder);
        }
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_ / cwd);
    }
    ~ScratchDir()
    {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        // A test may have taken the write bit off a folder.
        for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
        std::filesystem::remove_all(root_, error);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// The window's pixels (RGBA rows) after clearing it to `background` and
// calling `draw`.
inline std::vector<sfUint8> shootWindow(Game& game, const std::function<void()>& draw,
                                        sfColor background = sfColor{30, 160, 220, 255})
{
    sfRenderWindow_clear(game.window.get(), background);
    draw();
    const sfVector2u size = sfRenderWindow_getSize(game.window.get());
    TextureHandle shot(sfTexture_create(size.x, size.y));
    sfTexture_updateFromRenderWindow(shot.get(), game.window.get(), 0, 0);
    ImageHandle image(sfTexture_copyToImage(shot.get()));
    const sfUint8* p = sfImage_getPixelsPtr(image.get());
    return std::vector<sfUint8>(p, p + static_cast<std::size_t>(size.x) * size.y * 4);
}

// Whether `shot` is what `drawAt(offset)` shows for one offset of at most a
// sixteenth of a pixel on both axes: a picture drawn at a sampling tie may
// take the tie's other texel, but whole, never torn at a tile's edge.
inline bool shotNearby(Game& game, const std::vector<sfUint8>& shot,
                       const std::function<void(sfVector2f)>& drawAt)
{
    for (int k = -4; k <= 4; ++k) {
        const float d = static_cast<float>(k) / 64.0f;
        if (shootWindow(game, [&] { drawAt(sfVector2f{d, d}); }) == shot) {
            return true;
        }
    }
    return false;
}

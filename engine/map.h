#pragma once
// The map of a round or a story level: a background, two decor layers
// (middleground and foreground) of still, rotating, sliding and animated
// pictures, and platforms of 64-pixel blocks that stand, move, bounce or wrap.
// One map exists at a time, held by Game::map from loadMap to freeMap; every
// service below does nothing (or answers "nothing there") without one.

#include "engine/cell_atlas.h"
#include "engine/handles.h"

#include <SFML/Graphics.h>

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

struct Game;

enum MapTheme : int {
    THEME_HORROR = 0,
    THEME_ADVENTURE = 1,
    THEME_RETRO = 2,
    THEME_GLITCH = 3,
    THEME_SCIFI = 4,
    THEME_TIME = 5,
    THEME_GLITCH_V2 = 6,
};

enum SizeClass : int {
    SIZE_SMALL = 0,
    SIZE_MEDIUM = 1,
    SIZE_BIG = 2,
};

enum PlatformMove : int {
    MOVE_FIXED = 0,
    MOVE_HORIZONTAL = 1,
    MOVE_VERTICAL = 2,
    MOVE_BOTH = 3,
};

enum DecorKind : int {
    DECOR_ROTATE = 0,
    DECOR_TRANSLATE = 1,
    DECOR_STATIC = 2,
};

inline constexpr int kMaxPlatformBlocks = 15;
inline constexpr int kMaxBreakEffects = 15;
inline constexpr int kBreakFrameCount = 5;
inline constexpr int kBlockSize = 64;

// Directions: dirX 0 right, 1 left, 4 never; dirY 2 up, 3 down, 4 never.
struct Platform {
    int sizeClass = SIZE_SMALL;
    int blockCount = 0;                                    // the picture count of its size set
    std::array<sfVector2f, kMaxPlatformBlocks> blockPos{}; // top-left corners
    float minX = 0.0f;                                     // limits of the centre when bouncing
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    int dirX = 0;
    int dirY = 0;
    int speedX = 0; // px/s, signed
    int speedY = 0;
    int moveKind = MOVE_FIXED;
    int wrap = 0; // 1: leaves one screen edge, re-enters at the other
    int blockSize = 0;
    std::array<int, kMaxPlatformBlocks> blockAlive{};
};

struct Decor {
    int kind = DECOR_ROTATE;
    std::string picture; // the file, with its folder
    Sprite sprite;       // origin at its centre
    float x = 0.0f;
    float y = 0.0f;
    float minX = 0.0f; // turning points when sliding
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    int dirX = 0;
    int dirY = 0;
    int axis = 0;       // 1 horizontal, 2 vertical, 3 both, other: still
    float angle = 0.0f; // degrees
    int rotDir = 0;     // 1 increasing, 0 decreasing, 2 none
    int rotSpeed = 0;   // degrees per second
    int speed = 0;      // sliding, px/s
    int layer = 0;      // 1 middleground, 2 foreground
};

struct MapAnimItem {
    int kind = 0; // 1 moves
    float cycleSeconds = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
    int axis = 0; // 1 horizontal, 2 vertical, 3 both, 4 none
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    int flip = 0; // 1: mirrored while moving right
    int alpha = 0;
    int dirX = 0;
    int dirY = 0;
    float timer = 0.0f;
    int frame = 0; // taken modulo frameCount when drawn
    int frameCount = 0;
    float x = 0.0f;
    float y = 0.0f;
    int layer = 0;
};

// The items share the frames, so the frames show the look set last.
struct MapAnim {
    std::vector<std::string> framePaths; // the files, with their folder
    std::vector<Sprite> frames;
    std::vector<MapAnimItem> items;
    int itemCount = 0;
};

struct BreakEffect {
    float x = 0.0f; // top-left of the drawn frame
    float y = 0.0f;
    int frame = 0;
    float timer = 0.0f;
};

struct Map {
    // What the files name: the readers fill these, loadMapPictures makes the
    // pictures from them.
    std::string backgroundPath;
    std::array<std::vector<std::string>, 3> blockPictures; // by size class
    Sprite background;
    std::vector<Sprite> smallBlocks; // block k of a platform uses picture k
    std::vector<Sprite> mediumBlocks;
    std::vector<Sprite> bigBlocks;
    // The three sets in one texture, drawn in one call a frame: the first
    // picture of each set in it, and the frame's blocks.
    CellAtlas blockAtlas;
    std::array<std::size_t, 3> blockAtlasFirst{};
    VertexArrayHandle blockBatch;
    int smallCount = 0;
    int mediumCount = 0;
    int bigCount = 0;
    std::vector<Platform> platforms;
    std::vector<Decor> decor;
    std::vector<MapAnim> animations;
    int theme = THEME_HORROR;
    int platformCount = 0;
    int decorCount = 0; // the readers' next free index
    int animCount = 0;
    int positionCount = 0;
    std::array<BreakEffect, kMaxBreakEffects> breakEffects{};
    int breakEffectCount = 0; // live ones, packed at the front
    int breakFrameCount = 0;
    std::array<Sprite, kBreakFrameCount> breakFrames;
};

// Loading: loadMap reads the theme's files, then makes their pictures.
// The readers only parse (they open files and draw the random directions):
// they make no picture and need no display.
void loadMap(Game& game, int theme);
void readMapDefinition(Game& game, const std::string& folder, Map& map);
// The background, decor, animation frames and blocks the records name.
void loadMapPictures(Game& game, Map& map);
void readMiddlegroundLayer(Game& game, Map& map, const std::string& folder,
                           const std::string& file);
void readForegroundLayer(Game& game, Map& map, const std::string& folder, const std::string& file);
void readPlatformSet(Game& game, Map& map, const std::string& folder, const std::string& file,
                     int positionCount);
void readPlatformPositions(Game& game, Map& map, const std::string& path);
void readPlatformEntry(Game& game, Map& map, int index, std::istream& stream, int blockCount);
void loadBlockBreakFrames(Game& game);

// Runtime.
void updateAndDrawMap(Game& game, sfRenderWindow* window);
void updateMap(Game& game);
float getPlatformCenterX(const Platform& platform);
float getPlatformCenterY(const Platform& platform);
int isSolidAt(Game& game, float x, float y);
int findPlatformAt(Game& game, float x, float y);
// Only the vertical part of offset is used (the rider's feet).
void carryByPlatform(Game& game, float* x, float* y, sfVector2f offset);
void movePlatformX(Game& game, int index, int speed, int wrap);
void movePlatformY(Game& game, int index, int speed, int wrap);
void breakBlocksAt(Game& game, float x, float y);
int getPlatformCount(Game& game);
void freeMap(Game& game);

#pragma once
// Sprites from picture files: the cache that lets sprites of one file share
// a texture, trimmed and pre-blended pictures, and decoding on threads.

#include "engine/handles.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Game;

inline constexpr int ORIGIN_TOP_LEFT = 0;
inline constexpr int ORIGIN_CENTRE = 1;
inline constexpr int ORIGIN_FEET = 2; // (w / 2, 3h / 4)

// The pictures made so far, by file, so that sprites of the same file share
// one texture. It keeps no texture alive itself: a screen's pictures still go
// with the screen.
struct PictureCache {
    struct Entry {
        std::weak_ptr<sfTexture> texture;
        bool opaque = false;
        std::shared_ptr<const std::vector<sfVertex>> cells; // none when drawn whole
        // The cells split by opaque and see-through ones, the opaque first.
        std::shared_ptr<const std::vector<sfVertex>> splitCells;
        std::size_t opaqueCells = 0;
        bool clearBorder = false;
        std::shared_ptr<const std::vector<unsigned char>> usedCells;
        unsigned usedColumns = 0;
        // A trimmed picture: the file's size and where the texture sits in it.
        sfVector2u fileSize{0, 0};
        sfVector2u offset{0, 0};
    };
    std::unordered_map<std::string, Entry> entries;
    // Made with the first picture once the window is there (engine/linear_fill.h).
    std::shared_ptr<FillShaders> fill;
    bool fillTried = false;
};

Sprite createSprite(Game& game, const std::string& path, int originMode);
// A sprite of the picture's visible part only, placed as the whole picture
// would be: the same pixels on screen from a smaller texture, for pictures
// mostly empty round a figure (animation frames) that are drawn only by
// position, scale and colour. Its texture's size is the visible part's.
Sprite createTrimmedSprite(Game& game, const std::string& path, int originMode);
// `overPath` drawn once onto `basePath` (corner on corner, cut to the base's
// size), blended as the rasteriser blends one picture drawn over another: a
// layer that never moves over its background costs nothing a frame. Over an
// opaque base it shows what drawing the two shows, pixel for pixel. Where
// one of the two files is missing, the other alone.
Sprite createSpriteWithOverlay(Game& game, const std::string& basePath, const std::string& overPath,
                               int originMode);
// The same for several pictures at once, decoded in parallel; in path order.
std::vector<Sprite> createSprites(Game& game, const std::vector<std::string>& paths,
                                  int originMode);
std::vector<Sprite> createTrimmedSprites(Game& game, const std::vector<std::string>& paths,
                                         int originMode);
// Decodes the files a few at a time on threads of their own, where
// `onThread` (if any) may look at each picture (touching nothing but its own
// results), then hands each, in path order, to `use` on this thread (null
// when the file is missing or unreadable); it is released once `use` returns.
void decodePictures(const std::vector<std::string>& paths,
                    const std::function<void(std::size_t, const sfImage*)>& onThread,
                    const std::function<void(std::size_t, const sfImage*)>& use);

// Sprites made before the window had no context for the fill shaders: once
// the window is there, their textures are stored again as the others are
// (from their own pixels) and they get the shaders. Nothing else changes.
void adoptFillShaders(Game& game, const std::vector<Sprite*>& sprites);

// Size of a sprite's texture (0 x 0 for a stand-in of a missing file).
sfVector2u spriteTextureSize(const Sprite& sprite);

// The frame an animation of `count` frames lasting `seconds` shows
// `timer` seconds in, counted on past the last one (callers wrap it).
int animationFrameAt(float timer, int count, float seconds);

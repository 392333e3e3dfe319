#pragma once
// Small functions every screen uses: sprites, texts and sounds from files,
// drawing at a position, layouts, world musics and volumes, round resets.

#include "engine/handles.h"

#include <array>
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
        // A trimmed picture: the file's size and where the texture sits in it.
        sfVector2u fileSize{0, 0};
        sfVector2u offset{0, 0};
    };
    std::unordered_map<std::string, Entry> entries;
    // Made with the first picture once the window is there (engine/linear_fill.h).
    std::shared_ptr<FillShaders> fill;
    bool fillTried = false;
};

FontHandle createFont(Game& game, const std::string& path);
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
Text createText(Game& game, const std::string& string, unsigned characterSize,
                const std::string& fontPath);
Sound createSound(Game& game, const std::string& path);
Music createMusic(Game& game, const std::string& path);

// UTF-8 text shown to players (French accents) through the unicode setter.
void setTextString(Text& text, const std::string& utf8);

void drawSprite(const Sprite& sprite, float x, float y, float angle, sfRenderWindow* window);
// Draws an opaque picture (sfBlendNone states) with the blending stage off.
// SFML keeps GL blending enabled for every mode and gets "none" from the
// factors one and zero, which a software rasteriser still computes: it
// reads back every pixel under the picture, about half of its cost.
void drawUnblended(sfRenderWindow* window, sfVertexArray* vertices, const sfRenderStates& states);
void drawUnblended(sfRenderWindow* window, const sfSprite* sprite, const sfRenderStates& states);
// An array of axis-aligned quads (six vertices each, as two triangles), in
// draws of whole quads the rasteriser takes for rectangles: it splits a
// longer draw every 4,095 vertices, and a draw with a vertex outside the
// window goes through its clipping stage; both make every quad two
// triangles, which send the tiles under them down its slow path. With
// `mayCut` (no pixel centre samples near a texel's edge) the quads are cut
// to the window first.
void drawQuads(sfRenderWindow* window, sfVertexArray* quads, const sfRenderStates& states,
               bool mayCut);
void drawText(const Text& text, float x, float y, float angle, sfRenderWindow* window);
// Draw calls of CSFML go through these (or call useFixedPipeline() first,
// engine/linear_fill.h): a picture's shader stays bound after it.
void drawRectangle(const sfRectangleShape* shape, sfRenderWindow* window);
// Triangles in `texture`'s pixels, coloured by their vertices, blended: many
// copies of a picture in one draw.
void drawTriangles(const sfVertexArray* triangles, const sfTexture* texture,
                   sfRenderWindow* window);

// Sprites made before the window had no context for the fill shaders: once
// the window is there, their textures are stored again as the others are
// (from their own pixels) and they get the shaders. Nothing else changes.
void adoptFillShaders(Game& game, const std::vector<Sprite*>& sprites);

// Size of a sprite's texture (0 x 0 for a stand-in of a missing file).
sfVector2u spriteTextureSize(const Sprite& sprite);

// The frame an animation of `count` frames lasting `seconds` shows
// `timer` seconds in, counted on past the last one (callers wrap it).
int animationFrameAt(float timer, int count, float seconds);

float spreadPosition(float centre, float spacing, int index, int count);

// Audio helpers that do nothing on empty sounds and musics.
void playSound(const Sound& sound);
void stopSound(const Sound& sound);
void setSoundVolume(const Sound& sound, float volume);
void playMusic(const Music& music);
void pauseMusic(const Music& music);
void stopMusic(const Music& music);
void setMusicVolume(const Music& music, float volume);

struct Audio {
    Music hubMusic;
    Music musicAdventure;
    Music musicHorror;
    Music musicSciFi;
    Music musicRetro;
    Music musicBreak;
    std::array<Sound, 4> modeSounds;
    Sound punchSound;
    Sound hitSound;
};

void loadWorldMusics(Game& game);
void playWorldMusic(Game& game);
void stopWorldMusics(Game& game);
void applyVolumes(int masterVolume, Game& game);
// The players in play, alive and still, spread 150 px apart around x 960 at y.
void spreadPlayers(Game& game, float y);
// spreadPlayers at y 400, powers ready.
void resetPlayersForRound(Game& game);

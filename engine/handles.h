#pragma once
// Owning handles for the multimedia library's objects. A sprite owns its
// texture (shared with the other sprites of the same file), a text its font,
// a sound its buffer: releasing one releases both.

#include <SFML/Audio.h>
#include <SFML/Graphics.h>
#include <SFML/System.h>

#include <memory>
#include <vector>

namespace detail {
template <class T, void (*Destroy)(T*)> struct Deleter {
    void operator()(T* p) const
    {
        if (p != nullptr) {
            Destroy(p);
        }
    }
};
} // namespace detail

template <class T, void (*Destroy)(T*)>
using Handle = std::unique_ptr<T, detail::Deleter<T, Destroy>>;

using TextureHandle = Handle<sfTexture, sfTexture_destroy>;
using SpriteHandle = Handle<sfSprite, sfSprite_destroy>;
using FontHandle = Handle<sfFont, sfFont_destroy>;
using TextHandle = Handle<sfText, sfText_destroy>;
using SoundBufferHandle = Handle<sfSoundBuffer, sfSoundBuffer_destroy>;
using SoundHandle = Handle<sfSound, sfSound_destroy>;
using MusicHandle = Handle<sfMusic, sfMusic_destroy>;
using ViewHandle = Handle<sfView, sfView_destroy>;
using ClockHandle = Handle<sfClock, sfClock_destroy>;
using WindowHandle = Handle<sfRenderWindow, sfRenderWindow_destroy>;
using RectangleHandle = Handle<sfRectangleShape, sfRectangleShape_destroy>;
using ImageHandle = Handle<sfImage, sfImage_destroy>;
using VertexArrayHandle = Handle<sfVertexArray, sfVertexArray_destroy>;
using ShaderHandle = Handle<sfShader, sfShader_destroy>;

struct FillShaders; // engine/linear_fill.h

// Sprites made from the same file share one texture (the picture cache,
// engine/pictures.h, finds it): the texture goes with the last sprite that shows it.
struct SharedTexture {
    std::shared_ptr<sfTexture> handle;

    sfTexture* get() const { return handle.get(); }
    explicit operator bool() const { return handle != nullptr; }
    void reset(sfTexture* texture = nullptr)
    {
        if (texture != nullptr) {
            handle.reset(texture, sfTexture_destroy);
        } else {
            handle.reset();
        }
    }
};

// Members are destroyed in reverse order: the sprite goes before its texture.
// A software rasteriser pays for every pixel a sprite covers, transparent
// ones included: a big picture with empty regions keeps the parts that hold
// something (`cells`), and a fully opaque one is drawn without blending, as
// are the cells that are.
struct Sprite {
    SharedTexture texture;
    SpriteHandle sprite;
    VertexArrayHandle cells; // triangles in texture pixels, or none
    // The same cells, those of opaque texels only first (`opaqueCells`
    // vertices), for where it takes the fast path; or none.
    VertexArrayHandle splitCells;
    std::size_t opaqueCells = 0;
    bool opaque = false;
    // Every texel of the texture's outer rows and columns is fully
    // transparent: sampled past its edges (clamped) it draws nothing.
    bool clearBorder = false;
    // Which 32 x 32 cells of the texture hold a visible texel, row by row
    // (`usedColumns` a row), or none: for turned pictures, drawn over the
    // screen cells those reach.
    std::shared_ptr<const std::vector<unsigned char>> usedCells;
    unsigned usedColumns = 0;
    std::shared_ptr<FillShaders> fill; // what it is drawn with, or none: the fixed pipeline

    sfSprite* get() const { return sprite.get(); }
    explicit operator bool() const { return sprite != nullptr; }
    void reset()
    {
        cells.reset();
        splitCells.reset();
        opaqueCells = 0;
        sprite.reset();
        texture.reset();
        opaque = false;
        clearBorder = false;
        usedCells.reset();
        usedColumns = 0;
        fill.reset();
    }
};

struct Text {
    FontHandle font;
    TextHandle text;

    sfText* get() const { return text.get(); }
    explicit operator bool() const { return text != nullptr; }
    void reset()
    {
        text.reset();
        font.reset();
    }
};

// Empty when no audio device could be opened: every audio call on it is a no-op.
struct Sound {
    SoundBufferHandle buffer;
    SoundHandle sound;
    // How often the game asked for it; the scenarios check sounds by it.
    mutable int plays = 0;

    sfSound* get() const { return sound.get(); }
    explicit operator bool() const { return sound != nullptr; }
    void reset()
    {
        sound.reset();
        buffer.reset();
    }
};

struct Music {
    MusicHandle music;

    sfMusic* get() const { return music.get(); }
    explicit operator bool() const { return music != nullptr; }
    void reset() { music.reset(); }
};

// Measures time on the platform's clock: real time when playing, the
// scripted frame time under the scenario runner.
struct Clock {
    ClockHandle real;
    double virtualStart = 0.0;

    explicit operator bool() const { return real != nullptr; }
};

#pragma once
// Textured pictures the software rasteriser fills on its fast path.
//
// llvmpipe (Mesa's rasteriser, which every machine without a working GPU
// driver draws with) fills an axis-aligned textured quad with 8-bit
// arithmetic, two to five times cheaper a pixel, when three things hold:
// the fragment shader only samples and multiplies (the fixed pipeline's
// projective texturing never qualifies), its first input is interpolated
// with perspective (so no gl_Color), and the texture is stored as BGRA
// (SFML asks for RGBA). The pictures of the cache get both; anything else,
// or a driver without shaders, keeps the fixed pipeline and draws the same.
//
// The program stays bound from one draw to the next: binding it for each
// draw, as SFML does with a shader in the render states, makes llvmpipe
// store 40 KB of state per draw, which cost more than the fast path saved.
// So every draw of the fixed pipeline (texts, shapes, pictures without
// shaders) calls useFixedPipeline() first; drawSprite, drawText, the cell
// atlas and drawRectangle do.

#include "engine/handles.h"

#include <memory>
#include <optional>

struct Game;

struct FillShaders {
    ShaderHandle copy;                // the texel as it is: pictures coloured white
    ShaderHandle tinted;              // the texel times the uniform `tint`
    sfColor tint{255, 255, 255, 255}; // what `tinted` holds now
};

// Null where shaders are missing or do not build.
std::shared_ptr<FillShaders> createFillShaders();

// Gives `texture` new storage in BGRA order, of the same size, in the
// current context (none: it stays as it was, which draws the same). Its
// pixels are undefined afterwards: fill it then with SFML's own updates,
// which convert.
void storeAsBgra(sfTexture* texture);

// The cache's shaders, made at the first call once the window is there.
std::shared_ptr<FillShaders> fillShadersOf(Game& game);

// Binds the shader that draws a picture coloured `colour` (one colour for
// all its vertices) for the draws that follow; without shaders, the fixed
// pipeline.
void useFillShader(FillShaders* shaders, sfColor colour);
void useFixedPipeline();

// The fast path steps through the texture in fixed point from each 64-pixel
// tile's corner, the rest of the rasteriser in floating point from the
// picture's: where a pixel's centre falls on a texel's edge, the two pick
// different texels, and a picture can shift by a texel at a tile's edge or
// tear where it shares a tile with a turned picture (on a half pixel at
// scale 1, on a whole one at scale 0.5, every sample is such a tie). So the
// fast path is used only where a unit of the view is a pixel of the window
// and every pixel centre a picture covers falls clear of a texel's edge.
// Where the view's top-left corner is, when a unit of it is a pixel of the
// window; none otherwise.
std::optional<sfVector2f> pixelExactView(const sfRenderWindow* window);

// For an axis-aligned picture whose first texel begins at `corner`, drawn at
// `scale` over `bounds` (all in the view's units), in a window of `pixels`.
bool clearOfTexelEdges(sfVector2f viewCorner, sfVector2f corner, sfVector2f scale,
                       sfFloatRect bounds, sfVector2u pixels);
// The same at scale 1, where every sample of an axis has one fraction.
bool clearOfTexelEdges(sfVector2f viewCorner, sfVector2f corner);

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
// tile's corner: scaled, a picture can shift by a texel at a tile's edge.
// It is used only where a unit of the view is a pixel of the window (and
// for pictures at scale 1). A picture whose corner sits on a half pixel
// samples every texel on a tie, which the fast path and the rest of the
// rasteriser (the tiles it shares with turned or scaled pictures) break
// apart: the picture would tear at a tile's edge, so that one keeps the
// fixed pipeline too. A corner is a picture's top-left corner in the view's
// units (an axis-aligned picture's other texels sit whole pixels from it).
// Where the view's top-left corner is, when a unit of it is a pixel of the
// window; none otherwise.
std::optional<sfVector2f> pixelExactView(const sfRenderWindow* window);
bool onHalfPixel(sfVector2f viewCorner, sfVector2f corner);

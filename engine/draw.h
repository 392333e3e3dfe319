#pragma once
// Every draw of a sprite, a text, a rectangle or triangles goes through here:
// these choose the GL program first and hand the rasteriser its fast shapes.

#include "engine/handles.h"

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
// Hands the draws so far to the rasteriser as a scene of their own. It
// fills a 64 x 64 tile on its fast path only when every draw of the scene in
// that tile is an unturned rectangle: a turned picture between two such
// flushes sends only its own tiles of its own scene down the slow path,
// not the layers under and over it.
void endScene(sfRenderWindow* window);

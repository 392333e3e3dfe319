#pragma once
// A family of big pictures always drawn unturned at scale 1 (the screen
// transition's wipe) kept as their non-empty 32 x 32 cells only, each
// distinct cell once, packed in one texture. The wipe's 13 full-screen
// pictures share most of their cells: as one texture they take a quarter of
// the memory and draw the same pixels.

#include "engine/handles.h"

#include <memory>
#include <string>
#include <vector>

struct Game;

struct CellAtlas {
    TextureHandle texture;
    struct Picture {
        sfVector2u size{0, 0};
        VertexArrayHandle opaque; // cells without any see-through pixel: no blending
        VertexArrayHandle blended;
    };
    std::vector<Picture> pictures;     // in path order; a missing file draws nothing
    std::shared_ptr<FillShaders> fill; // the texture stored for them, or none

    explicit operator bool() const { return texture != nullptr; }
};

inline constexpr unsigned kAtlasCell = 32;

CellAtlas createCellAtlas(Game& game, const std::vector<std::string>& paths);
// Small pictures already loaded (the map's blocks), each kept whole as one
// cell, for one draw call for all (a stand-in or null draws nothing).
CellAtlas cellAtlasOf(const std::vector<const Sprite*>& sprites);
// Picture `index` with its top-left corner at (x, y).
void drawAtlasPicture(const CellAtlas& atlas, std::size_t index, float x, float y,
                      sfRenderWindow* window);
// Many pictures in one draw: each append adds picture `index` with its
// top-left corner at (x, y) after what is there; the batch is drawn in that
// order, blended.
void appendAtlasPicture(const CellAtlas& atlas, std::size_t index, float x, float y,
                        sfVertexArray* out);
void drawAtlasBatch(const CellAtlas& atlas, sfVertexArray* batch, sfRenderWindow* window);

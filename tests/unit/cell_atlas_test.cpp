/*
 * Checks that a picture cut into cells and drawn from a shared atlas texture gives the same pixels
 * as its ordinary sprite. The helpers write test images to a scratch directory, and the tests load
 * them through a game that has a real window. Drawing is compared by reading the window back into
 * an image, so each shot must follow its clear and draw calls. The other tests cover how equal
 * cells are shared and what happens with missing files, bad indexes, an empty atlas and a null
 * window.
 */
#include "engine/cell_atlas.h"
#include "engine/draw.h"
#include "engine/pictures.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// 100 x 70: cells cut at both edges; an opaque gradient on the left, a
// see-through band, an empty corner and a stray dot inside it.
void writePattern(const fs::path& file)
{
    ImageHandle image(sfImage_createFromColor(100, 70, sfColor{0, 0, 0, 0}));
    for (unsigned y = 0; y < 70; ++y) {
        for (unsigned x = 0; x < 100; ++x) {
            // The largest values are 99 * 2 = 198 and 69 * 3 = 207, so neither colour wraps around
            // in a byte.
            const auto r = static_cast<sfUint8>(x * 2);
            const auto g = static_cast<sfUint8>(y * 3);
            if (x < 40) {
                sfImage_setPixel(image.get(), x, y, sfColor{r, g, 90, 255});
            } else if (y < 40) {
                sfImage_setPixel(image.get(), x, y, sfColor{r, g, 200, 128});
            }
        }
    }
    // With 32-px cells this dot falls in the one covering x 64 to 95 and y 32 to 63, which also
    // holds the bottom of the see-through band: opaque, half-transparent and empty pixels in a
    // single cell.
    sfImage_setPixel(image.get(), 90, 60, sfColor{255, 255, 255, 255});
    ASSERT_TRUE(sfImage_saveToFile(image.get(), file.c_str()));
}

ImageHandle shot(Game& game)
{
    // The window must not be larger than this texture, since SFML copies the whole window into it.
    TextureHandle texture(sfTexture_create(320, 180));
    sfTexture_updateFromRenderWindow(texture.get(), game.window.get(), 0, 0);
    return ImageHandle(sfTexture_copyToImage(texture.get()));
}

int differingPixels(const sfImage* a, const sfImage* b)
{
    int count = 0;
    for (unsigned y = 0; y < 180; ++y) {
        for (unsigned x = 0; x < 320; ++x) {
            const sfColor p = sfImage_getPixel(a, x, y);
            const sfColor q = sfImage_getPixel(b, x, y);
            // Alpha is left out: what counts is the colour that ends up on the window.
            count += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    }
    return count;
}

// Writes both images when built. scratch must stay declared before dir, which is initialised from
// it.
struct AtlasFiles {
    ScratchDir scratch{"", {}};
    const fs::path dir = scratch.root();
    AtlasFiles()
    {
        writePattern(dir / "pattern.png");
        ImageHandle flat(sfImage_createFromColor(1920, 1080, sfColor{40, 60, 80, 255}));
        sfImage_saveToFile(flat.get(), (dir / "flat.png").c_str());
    }
    // Only joins the path and does not look for the file, so it can also name one that does not
    // exist.
    std::string operator/(const char* name) const { return (dir / name).string(); }
};

} // namespace

TEST(CellAtlas, DrawsTheSamePixelsAsThePictureItself)
{
    const AtlasFiles files;
    auto game = makeScriptedGame(true);
    const Sprite sprite = createSprite(*game, files / "pattern.png", ORIGIN_TOP_LEFT);
    const CellAtlas atlas = createCellAtlas(*game, {files / "pattern.png"});
    ASSERT_EQ(atlas.pictures.size(), 1U);
    EXPECT_EQ(atlas.pictures[0].size.x, 100U);
    EXPECT_EQ(atlas.pictures[0].size.y, 70U);

    // The last place is fractional, so both ways of drawing must also agree between whole pixels.
    // The picture still ends at 301.25 by 163.75, inside the 320 x 180 shot.
    const sfVector2f places[] = {{0.0f, 0.0f}, {7.0f, 5.0f}, {201.25f, 93.75f}};
    for (const sfVector2f at : places) {
        sfRenderWindow_clear(game->window.get(), sfColor{10, 20, 30, 255});
        drawSprite(sprite, at.x, at.y, 0.0f, game->window.get());
        const ImageHandle expected = shot(*game);
        // The same background is needed again, because the see-through band blends with whatever
        // is under it.
        sfRenderWindow_clear(game->window.get(), sfColor{10, 20, 30, 255});
        drawAtlasPicture(atlas, 0, at.x, at.y, game->window.get());
        const ImageHandle got = shot(*game);
        EXPECT_EQ(differingPixels(expected.get(), got.get()), 0) << at.x << ", " << at.y;
    }
}

TEST(CellAtlas, KeepsEachDistinctCellOnceAndSkipsMissingFiles)
{
    const AtlasFiles files;
    auto game = makeScriptedGame(true);
    // A flat screen is 2040 equal cells, twice; the pattern adds its own.
    const CellAtlas atlas = createCellAtlas(*game, {files / "flat.png", files / "missing.png",
                                                    files / "flat.png", files / "pattern.png"});
    // The missing file keeps its place in the list, so picture indexes still match the order of
    // the files.
    ASSERT_EQ(atlas.pictures.size(), 4U);
    ASSERT_TRUE(atlas);
    // One row of 34-px slots, in a texture whose sides are powers of two.
    EXPECT_EQ(sfTexture_getSize(atlas.texture.get()).y, 64U);
    EXPECT_EQ(atlas.pictures[1].size.x, 0U);
    EXPECT_FALSE(atlas.pictures[1].opaque);
    EXPECT_FALSE(atlas.pictures[1].blended);
    EXPECT_TRUE(atlas.pictures[0].opaque);
    EXPECT_FALSE(atlas.pictures[0].blended) << "nothing see-through in a flat screen";
    // Sharing cells saves texture space, not geometry: the screen still needs 60 x 34 cells (33.75
    // rows, rounded up), with two triangles of three vertices for each.
    EXPECT_EQ(sfVertexArray_getVertexCount(atlas.pictures[0].opaque.get()), 2040U * 6U);

    sfRenderWindow_clear(game->window.get(), sfColor{10, 20, 30, 255});
    drawAtlasPicture(atlas, 1, 0.0f, 0.0f, game->window.get());
    // Index 9 is past the four pictures. If either call had drawn the flat screen, the red read
    // below would be 40 and not 10.
    drawAtlasPicture(atlas, 9, 0.0f, 0.0f, game->window.get());
    const ImageHandle image = shot(*game);
    const sfColor c = sfImage_getPixel(image.get(), 160, 90);
    EXPECT_EQ(c.r, 10) << "a missing picture or index draws nothing";
}

TEST(CellAtlas, NothingToDrawWithoutPictures)
{
    auto game = makeScriptedGame(true);
    const CellAtlas atlas = createCellAtlas(*game, {});
    EXPECT_FALSE(atlas);
    drawAtlasPicture(atlas, 0, 0.0f, 0.0f, game->window.get());
    // A null window must be accepted too, at least with an empty atlas; reaching the end of the
    // test is the check.
    drawAtlasPicture(atlas, 0, 0.0f, 0.0f, nullptr);
}

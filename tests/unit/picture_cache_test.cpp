#include "engine/shared.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct PictureFiles {
    // One folder per test: ctest runs the tests of a file side by side.
    fs::path dir = fs::temp_directory_path() /
                   (std::string("kaleidra-picture-cache-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    PictureFiles()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        ImageHandle small(sfImage_createFromColor(40, 20, sfColor{200, 10, 10, 255}));
        sfImage_saveToFile(small.get(), (dir / "small.png").c_str());
        // Big and mostly empty: drawn by its non-empty cells.
        ImageHandle sparse(sfImage_createFromColor(512, 512, sfColor{0, 0, 0, 0}));
        for (unsigned y = 0; y < 32; ++y) {
            for (unsigned x = 0; x < 32; ++x) {
                sfImage_setPixel(sparse.get(), x, y, sfWhite);
            }
        }
        sfImage_saveToFile(sparse.get(), (dir / "sparse.png").c_str());
    }
    ~PictureFiles() { fs::remove_all(dir); }
    std::string operator/(const char* name) const { return (dir / name).string(); }
};

} // namespace

TEST(PictureCache, SpritesOfOneFileShareATextureWhileOneLives)
{
    const PictureFiles files;
    auto game = makeScriptedGame(true);
    const std::string path = files / "small.png";
    Sprite first = createSprite(*game, path, ORIGIN_TOP_LEFT);
    Sprite centred = createSprite(*game, path, ORIGIN_CENTRE);
    std::vector<Sprite> more =
        createSprites(*game, {path, files / "sparse.png", path}, ORIGIN_FEET);
    ASSERT_TRUE(first.texture);
    for (const Sprite* s : {&centred, &more[0], &more[2]}) {
        EXPECT_EQ(s->texture.get(), first.texture.get());
    }
    // Each keeps its own origin.
    EXPECT_EQ(sfSprite_getOrigin(first.get()).x, 0.0f);
    EXPECT_EQ(sfSprite_getOrigin(centred.get()).y, 10.0f);
    EXPECT_EQ(sfSprite_getOrigin(more[0].get()).y, 15.0f);
    EXPECT_TRUE(more[1].cells);

    first.reset();
    centred.reset();
    EXPECT_TRUE(more[0].texture) << "the texture stays for the sprites still showing it";
    more.clear();
    EXPECT_TRUE(game->pictures.entries[path].texture.expired()) << "the cache keeps nothing alive";
    const Sprite again = createSprite(*game, path, ORIGIN_TOP_LEFT);
    EXPECT_EQ(spriteTextureSize(again).x, 40U);
}

TEST(PictureCache, AMissingFileIsAStandInEveryTime)
{
    auto game = makeScriptedGame(true);
    const Sprite a = createSprite(*game, "/nonexistent/a.png", ORIGIN_CENTRE);
    const Sprite b = createSprite(*game, "/nonexistent/a.png", ORIGIN_CENTRE);
    EXPECT_TRUE(a);
    EXPECT_FALSE(a.texture);
    EXPECT_FALSE(b.texture);
    EXPECT_EQ(game->pictures.entries.count("/nonexistent/a.png"), 0U);
}

TEST(PictureCache, ColouringOneSpriteLeavesTheOthersAlone)
{
    const PictureFiles files;
    auto game = makeScriptedGame(true);
    const Sprite tinted = createSprite(*game, files / "sparse.png", ORIGIN_TOP_LEFT);
    const Sprite plain = createSprite(*game, files / "sparse.png", ORIGIN_TOP_LEFT);
    ASSERT_TRUE(tinted.cells);
    sfSprite_setColor(tinted.get(), sfColor{255, 0, 0, 255});
    sfRenderWindow_clear(game->window.get(), sfBlack);
    drawSprite(tinted, 0.0f, 0.0f, 0.0f, game->window.get());
    drawSprite(plain, 100.0f, 0.0f, 0.0f, game->window.get());
    TextureHandle shot(sfTexture_create(320, 180));
    sfTexture_updateFromRenderWindow(shot.get(), game->window.get(), 0, 0);
    ImageHandle image(sfTexture_copyToImage(shot.get()));
    const sfColor red = sfImage_getPixel(image.get(), 10, 10);
    const sfColor white = sfImage_getPixel(image.get(), 110, 10);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(white.g, 255) << "the colour is the sprite's own";
}

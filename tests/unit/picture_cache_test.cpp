/*
 * Loads generated pictures through the game's sprite functions and checks which sprites share a
 * texture and whether the window shows what it should. Each test makes its own game, so its
 * picture cache starts apart from the other tests'. Sharing is checked by comparing texture
 * pointers while an earlier sprite still holds the texture, because the cache itself keeps none
 * alive. Looks are checked by drawing a sprite with drawSprite, taking a shot of the window, and
 * comparing it with a bare SFML sprite made from the same image in memory and drawn after
 * useFixedPipeline(). That reference passes through neither the file nor the cache, so loading
 * errors show up as well as drawing errors.
 */
#include "engine/draw.h"
#include "engine/linear_fill.h"
#include "engine/pictures.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Holds the directory and the two pictures for as long as a test runs. The member order matters:
// dir is initialised from scratch, so scratch has to be declared first.
struct PictureFiles {
    ScratchDir scratch{"", {}};
    const fs::path dir = scratch.root();
    PictureFiles()
    {
        ImageHandle small(sfImage_createFromColor(40, 20, sfColor{200, 10, 10, 255}));
        sfImage_saveToFile(small.get(), (dir / "small.png").c_str());
        // Big and mostly empty: drawn by its non-empty cells.
        ImageHandle sparse(sfImage_createFromColor(512, 512, sfColor{0, 0, 0, 0}));
        // Fills 32 x 32 of the 512 x 512 texels, one part in 256, and leaves the rest fully
        // transparent.
        for (unsigned y = 0; y < 32; ++y) {
            for (unsigned x = 0; x < 32; ++x) {
                sfImage_setPixel(sparse.get(), x, y, sfWhite);
            }
        }
        sfImage_saveToFile(sparse.get(), (dir / "sparse.png").c_str());
    }
    // Returns a string of its own, so the result outlives the temporary path it is built from.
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
    // The same path stands twice in one batch with another file between, so sharing is checked
    // inside a batch as well as between separate calls.
    std::vector<Sprite> more =
        createSprites(*game, {path, files / "sparse.png", path}, ORIGIN_FEET);
    // Stops the test here if loading failed. Otherwise the pointer comparisons below could pass
    // with null on both sides.
    ASSERT_TRUE(first.texture);
    for (const Sprite* s : {&centred, &more[0], &more[2]}) {
        EXPECT_EQ(s->texture.get(), first.texture.get());
    }
    // Each keeps its own origin.
    EXPECT_EQ(sfSprite_getOrigin(first.get()).x, 0.0f);
    // The picture is 20 texels high, so its centre lies at 10, while the feet origin is expected
    // at 15. One texture therefore serves three different origins, which belong to the sprites.
    EXPECT_EQ(sfSprite_getOrigin(centred.get()).y, 10.0f);
    EXPECT_EQ(sfSprite_getOrigin(more[0].get()).y, 15.0f);
    EXPECT_TRUE(more[1].cells);

    // After these two resets only more[0] and more[2] still hold the texture. Clearing the vector
    // then drops the last owners, and the entry has to read as expired.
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
    // Asks for the same missing path again, to show that the first failure left nothing behind
    // that changes the second answer.
    const Sprite b = createSprite(*game, "/nonexistent/a.png", ORIGIN_CENTRE);
    EXPECT_TRUE(a);
    EXPECT_FALSE(a.texture);
    EXPECT_FALSE(b.texture);
    // Uses count() because indexing with [] would add the very entry that must not be there.
    EXPECT_EQ(game->pictures.entries.count("/nonexistent/a.png"), 0U);
}

TEST(PictureCache, ColouringOneSpriteLeavesTheOthersAlone)
{
    const PictureFiles files;
    auto game = makeScriptedGame(true);
    const Sprite tinted = createSprite(*game, files / "sparse.png", ORIGIN_TOP_LEFT);
    const Sprite plain = createSprite(*game, files / "sparse.png", ORIGIN_TOP_LEFT);
    ASSERT_TRUE(tinted.cells);
    // The colour is set on the SFML sprite, while this picture is drawn by its cells, so
    // drawSprite has to carry the colour over to them.
    sfSprite_setColor(tinted.get(), sfColor{255, 0, 0, 255});
    sfRenderWindow_clear(game->window.get(), sfBlack);
    // The tinted sprite goes first, so a colour left behind in anything the two share would show
    // in the plain one drawn after it.
    drawSprite(tinted, 0.0f, 0.0f, 0.0f, game->window.get());
    drawSprite(plain, 100.0f, 0.0f, 0.0f, game->window.get());
    TextureHandle shot(sfTexture_create(320, 180));
    sfTexture_updateFromRenderWindow(shot.get(), game->window.get(), 0, 0);
    ImageHandle image(sfTexture_copyToImage(shot.get()));
    // The white blocks are 32 wide and start at x 0 and x 100, so (10, 10) and (110, 10) lie well
    // inside one each.
    const sfColor red = sfImage_getPixel(image.get(), 10, 10);
    const sfColor white = sfImage_getPixel(image.get(), 110, 10);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.r, 255);
    // Green tells the two apart: the red tint brings it to 0 and plain white leaves it at 255. Red
    // is 255 in both.
    EXPECT_EQ(white.g, 255) << "the colour is the sprite's own";
}

TEST(PictureCache, ATrimmedPictureKeepsItsPlaceAndLeavesTheWholeOneAlone)
{
    const PictureFiles files;
    // A figure in the middle of an empty frame, as the animation frames are.
    ImageHandle frame(sfImage_createFromColor(360, 440, sfColor{0, 0, 0, 0}));
    // The visible box covers columns 150 to 249 and rows 100 to 299, which is 100 x 200 texels.
    for (unsigned y = 100; y < 300; ++y) {
        for (unsigned x = 150; x < 250; ++x) {
            sfImage_setPixel(frame.get(), x, y, sfWhite);
        }
    }
    const std::string framePath = files / "frame.png";
    sfImage_saveToFile(frame.get(), framePath.c_str());
    ImageHandle empty(sfImage_createFromColor(64, 64, sfColor{0, 0, 0, 0}));
    const std::string emptyPath = files / "empty.png";
    sfImage_saveToFile(empty.get(), emptyPath.c_str());

    auto game = makeScriptedGame(true);
    // Trimming moves the picture's corner, so the origin has to be corrected for it. Each kind of
    // origin is tried, since each starts from a different point of the whole frame.
    for (const int origin : {ORIGIN_TOP_LEFT, ORIGIN_CENTRE, ORIGIN_FEET}) {
        const Sprite whole = createSprite(*game, framePath, origin);
        const Sprite trimmed = createTrimmedSprite(*game, framePath, origin);
        // The box and a margin of 4 texels.
        EXPECT_EQ(spriteTextureSize(trimmed).x, 108U);
        // 200 visible rows and 4 more on either side make 208, as 100 columns make 108. The
        // trimmed corner is then texel (146, 96) of the whole frame.
        EXPECT_EQ(spriteTextureSize(trimmed).y, 208U);
        EXPECT_EQ(spriteTextureSize(whole).x, 360U) << "whole and trimmed are cached apart";
        EXPECT_NE(whole.texture.get(), trimmed.texture.get());
        const std::vector<Sprite> batch = createTrimmedSprites(*game, {framePath}, origin);
        // A batch has to find the texture that the single call made, which is possible because
        // trimmed is still alive here.
        EXPECT_EQ(batch[0].texture.get(), trimmed.texture.get());
        // Drawn flipped and scaled, each texel lands where it did.
        for (const Sprite* s : {&whole, &trimmed}) {
            // The negative x scale would reveal an origin corrected with the wrong sign or only
            // for the unflipped picture.
            sfSprite_setScale(s->get(), sfVector2f{-0.25f, 0.25f});
            sfSprite_setPosition(s->get(), sfVector2f{700.0f, 500.0f});
        }
        const sfTransform a = sfSprite_getTransform(whole.get());
        const sfTransform b = sfSprite_getTransform(trimmed.get());
        // Two of the points are the first and last texel of the trimmed box: (146, 96) becomes (0,
        // 0) and (253, 303) becomes (107, 207). With the top-left origin, the first lands at x =
        // 700 - 0.25 * 146 = 663.5 in both pictures.
        for (const sfVector2f texel :
             {sfVector2f{146, 96}, sfVector2f{200, 200}, sfVector2f{253, 303}}) {
            const sfVector2f there = sfTransform_transformPoint(&a, texel);
            const sfVector2f here =
                sfTransform_transformPoint(&b, sfVector2f{texel.x - 146.0f, texel.y - 96.0f});
            EXPECT_FLOAT_EQ(here.x, there.x) << origin;
            EXPECT_FLOAT_EQ(here.y, there.y) << origin;
        }
    }
    // Nothing visible: nothing to trim to, the picture stays whole.
    EXPECT_EQ(spriteTextureSize(createTrimmedSprite(*game, emptyPath, ORIGIN_CENTRE)).x, 64U);
    // Visible to its edges: the same.
    EXPECT_EQ(spriteTextureSize(createTrimmedSprite(*game, files / "small.png", ORIGIN_CENTRE)).x,
              40U);
}

// A picture drawn by its cells, and an opaque one drawn with blending off,
// must show what the whole picture drawn blended shows, pixel for pixel,
// tinted and see-through too.
TEST(PictureCache, CellsAndUnblendedPicturesDrawWhatTheWholePictureDraws)
{
    ScratchDir scratch{"", {}};
    // A solid block and a see-through gradient in a mostly empty picture;
    // drawn 50 px up so that both show in the small window.
    ImageHandle sparse(sfImage_createFromColor(320, 256, sfColor{0, 0, 0, 0}));
    ImageHandle solid(sfImage_createFromColor(320, 256, sfColor{0, 0, 0, 255}));
    // No empty cell, but mostly opaque ones: those drawn unblended.
    ImageHandle dense(sfImage_createFromColor(320, 256, sfColor{0, 0, 0, 255}));
    for (unsigned y = 0; y < 256; ++y) {
        for (unsigned x = 0; x < 320; ++x) {
            // The casts are needed because braces refuse a narrowing conversion. Values past 255
            // wrap, so column 200 gets red 400 - 256 = 144.
            const sfColor shade{static_cast<sfUint8>(x * 2), 90, static_cast<sfUint8>(y), 255};
            sfImage_setPixel(solid.get(), x, y, shade);
            // Columns 41 to 69 get an alpha from 90 to 153 and the others 255, so the picture has
            // both see-through and fully opaque parts.
            sfImage_setPixel(dense.get(), x, y,
                             sfColor{shade.r, shade.g, shade.b,
                                     static_cast<sfUint8>(x > 40 && x < 70 ? 90 + y / 4 : 255)});
            if (x < 96 && y < 96) {
                sfImage_setPixel(sparse.get(), x, y, shade);
            } else if (x >= 224 && y >= 128) {
                // Alpha climbs from 0 at row 128 to 254 at row 255, so no texel of this block is
                // fully opaque. Blending must stay on for it.
                sfImage_setPixel(
                    sparse.get(), x, y,
                    sfColor{200, static_cast<sfUint8>(x), 40, static_cast<sfUint8>((y - 128) * 2)});
            }
        }
    }
    auto game = makeScriptedGame(true);
    const auto shoot = [&](const std::function<void()>& draw) { return shootWindow(*game, draw); };
    TextureHandle sparseWhole(sfTexture_createFromImage(sparse.get(), nullptr));
    SpriteHandle sparsePlain(sfSprite_create());
    sfSprite_setTexture(sparsePlain.get(), sparseWhole.get(), sfTrue);
    const auto drawSparsePlain = [&] {
        useFixedPipeline();
        sfRenderWindow_drawSprite(game->window.get(), sparsePlain.get(), nullptr);
    };
    // Taken before drawSprite has run in this test, as the measure for the last check. The picture
    // is partly see-through, so a blending state left switched off would change the shot.
    const auto blendedBefore = shoot(drawSparsePlain);
    for (const sfImage* picture : {sparse.get(), solid.get(), dense.get()}) {
        const std::string name = picture == solid.get()   ? "solid.png"
                                 : picture == dense.get() ? "dense.png"
                                                          : "sparse.png";
        const std::string path = (scratch.root() / name).string();
        ASSERT_TRUE(sfImage_saveToFile(picture, path.c_str()));
        const Sprite drawn = createSprite(*game, path, ORIGIN_TOP_LEFT);
        // These three checks make sure that the pictures take different ways through drawSprite:
        // solid is opaque as a whole, sparse has cells, and both sparse and dense have their
        // opaque cells split off. Without them the comparisons could pass while testing one way
        // three times.
        ASSERT_EQ(drawn.opaque, picture == solid.get());
        ASSERT_EQ(static_cast<bool>(drawn.cells), picture == sparse.get());
        // Its opaque cells apart, where it takes the fast path.
        ASSERT_EQ(drawn.opaqueCells != 0 && drawn.splitCells, picture != solid.get());
        // An SFML sprite only points to its texture. The texture is declared first so that it is
        // destroyed last.
        TextureHandle whole(sfTexture_createFromImage(picture, nullptr));
        SpriteHandle plain(sfSprite_create());
        sfSprite_setTexture(plain.get(), whole.get(), sfTrue);
        // Scaled too: between pixels, where the cells are used, and with
        // every sample on a texel's edge, where they are not.
        struct Placement {
            sfVector2f at;
            float scale;
        };
        // At scale 0.5 and x 7.0, the pixel centre 7.5 falls on (7.5 - 7.0) / 0.5 = 1.0, exactly
        // between two texels. At x 7.25 it falls on 0.5, the middle of a texel.
        for (const Placement place :
             {Placement{{7.0f, -50.0f}, 1.0f}, Placement{{7.25f, -49.75f}, 0.5f},
              Placement{{7.0f, -50.0f}, 0.5f}, Placement{{3.6f, -41.3f}, 0.8f}}) {
            sfSprite_setScale(drawn.get(), sfVector2f{place.scale, place.scale});
            sfSprite_setScale(plain.get(), sfVector2f{place.scale, place.scale});
            // The last tint makes even the solid picture see-through, so an opaque picture may be
            // drawn unblended only while its tint is opaque too.
            for (const sfColor tint :
                 {sfWhite, sfColor{255, 128, 0, 255}, sfColor{255, 255, 255, 140}}) {
                sfSprite_setColor(drawn.get(), tint);
                sfSprite_setColor(plain.get(), tint);
                const auto byGame = shoot(
                    [&] { drawSprite(drawn, place.at.x, place.at.y, 0.0f, game->window.get()); });
                // Handed over as a function so that the comparison can draw the reference at an
                // offset of its choice. The position is set afresh from place.at on each call, so
                // offsets don't add up.
                const auto wholeAt = [&](sfVector2f offset) {
                    sfSprite_setPosition(plain.get(),
                                         sfVector2f{place.at.x + offset.x, place.at.y + offset.y});
                    useFixedPipeline();
                    sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
                };
                EXPECT_TRUE(shotNearby(*game, byGame, wholeAt))
                    << path << " scale " << place.scale << " tint " << int(tint.g) << " "
                    << int(tint.a);
            }
        }
    }
    // Compared exactly, since the same sprite is drawn in the same place both times.
    EXPECT_TRUE(shoot(drawSparsePlain) == blendedBefore) << "blending is back on afterwards";
}

// A picture loaded before the window gets the shaders once the window is
// there, and still draws what the fixed pipeline draws from its file; two
// sprites of one file share the texture stored again once.
TEST(PictureCache, PicturesLoadedBeforeTheWindowAdoptTheShaders)
{
    ScratchDir scratch{"", {}};
    ImageHandle stripes(sfImage_createFromColor(120, 90, sfColor{0, 0, 0, 0}));
    for (unsigned y = 0; y < 90; ++y) {
        for (unsigned x = 0; x < 120; ++x) {
            // Diagonal stripes with a period of three texels make a sample taken one texel off
            // likely to show.
            const sfUint8 level = (x + y) % 3 == 0 ? 230 : 40;
            sfImage_setPixel(stripes.get(), x, y,
                             sfColor{level, static_cast<sfUint8>(x * 2), 90,
                                     static_cast<sfUint8>(y < 60 ? 255 : 120)});
        }
    }
    const std::string path = (scratch.root() / "early.png").string();
    ASSERT_TRUE(sfImage_saveToFile(stripes.get(), path.c_str()));
    // No window is opened here, so the sprites below are loaded before there is anything to draw
    // with.
    auto game = makeScriptedGame(false);
    Sprite early = createSprite(*game, path, ORIGIN_TOP_LEFT);
    Sprite twin = createSprite(*game, path, ORIGIN_TOP_LEFT);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early.fill) << "no window yet";
    // The window has to exist before adoptFillShaders is called. The sprites made earlier stay as
    // they are until that call.
    game->window.reset(
        sfRenderWindow_create(sfVideoMode{320, 180, 32}, "kaleidra-tests", sfClose, nullptr));
    // The list may hold a null pointer, which has to be passed over without harm to the sprites
    // beside it.
    adoptFillShaders(*game, {&early, &twin, nullptr});
    ASSERT_TRUE(early.fill) << "shaders are there under Xvfb";
    EXPECT_EQ(twin.fill, early.fill);
    // Both sprites must move to the same texture. If each stored its own, the sharing set up at
    // loading would be lost.
    EXPECT_EQ(twin.texture.get(), early.texture.get());

    TextureHandle plainTexture(sfTexture_createFromImage(stripes.get(), nullptr));
    SpriteHandle plain(sfSprite_create());
    sfSprite_setTexture(plain.get(), plainTexture.get(), sfTrue);
    const auto shoot = [&](const std::function<void()>& draw) { return shootWindow(*game, draw); };
    for (const float scale : {1.0f, 0.4f}) {
        for (const Sprite* sprite : {&early, &twin}) {
            sfSprite_setScale(sprite->get(), sfVector2f{scale, scale});
            sfSprite_setScale(plain.get(), sfVector2f{scale, scale});
            sfSprite_setColor(sprite->get(), sfColor{255, 200, 120, 255});
            sfSprite_setColor(plain.get(), sfColor{255, 200, 120, 255});
            // At scale 0.4 the first pixel centres inside are x 21.5 and y 11.5, which fall on
            // texels 1.75 and 1.25. Each further pixel adds 2.5, so samples stay a quarter texel
            // from the edges and the shots can be compared exactly.
            const auto byGame =
                shoot([&] { drawSprite(*sprite, 20.8f, 11.0f, 0.0f, game->window.get()); });
            const auto byPlain = shoot([&] {
                sfSprite_setPosition(plain.get(), sfVector2f{20.8f, 11.0f});
                useFixedPipeline();
                sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
            });
            EXPECT_TRUE(byGame == byPlain) << "scale " << scale;
        }
    }
}

// A layer drawn once onto its opaque background shows what the two drawn one
// over the other show, at every alpha; a missing file leaves the other.
TEST(PictureCache, AnOverlayDrawnOntoItsBackgroundOnceLooksTheSame)
{
    ScratchDir scratch{"", {}};
    ImageHandle base(sfImage_createFromColor(320, 256, sfBlack));
    // The overlay is wider but lower than the background, so the two sizes differ in both
    // directions.
    ImageHandle over(sfImage_createFromColor(360, 200, sfColor{0, 0, 0, 0}));
    for (unsigned y = 0; y < 256; ++y) {
        for (unsigned x = 0; x < 320; ++x) {
            sfImage_setPixel(base.get(), x, y,
                             sfColor{static_cast<sfUint8>(x), static_cast<sfUint8>(y * 3),
                                     static_cast<sfUint8>((x * 7 + y) % 256), 255});
        }
    }
    for (unsigned y = 0; y < 200; ++y) {
        for (unsigned x = 0; x < 360; ++x) {
            // Every alpha along a row, over every background level.
            sfImage_setPixel(over.get(), x, y,
                             sfColor{static_cast<sfUint8>(255 - x), static_cast<sfUint8>(y * 2),
                                     static_cast<sfUint8>((x * 13) % 256),
                                     static_cast<sfUint8>((x + y * 360) % 256)});
        }
    }
    const std::string basePath = (scratch.root() / "base.png").string();
    const std::string overPath = (scratch.root() / "over.png").string();
    ASSERT_TRUE(sfImage_saveToFile(base.get(), basePath.c_str()));
    ASSERT_TRUE(sfImage_saveToFile(over.get(), overPath.c_str()));

    auto game = makeScriptedGame(true);
    const Sprite flat = createSpriteWithOverlay(*game, basePath, overPath, ORIGIN_TOP_LEFT);
    ASSERT_TRUE(flat.texture);
    EXPECT_TRUE(flat.opaque) << "drawn without blending, as the background was";
    EXPECT_EQ(spriteTextureSize(flat).x, 320U) << "cut to the background's size";
    EXPECT_EQ(spriteTextureSize(flat).y, 256U);
    // The merged picture is cached as well: a second call with the same pair gives the same
    // texture while flat is alive.
    EXPECT_EQ(createSpriteWithOverlay(*game, basePath, overPath, ORIGIN_TOP_LEFT).texture.get(),
              flat.texture.get());

    TextureHandle baseTexture(sfTexture_createFromImage(base.get(), nullptr));
    TextureHandle overTexture(sfTexture_createFromImage(over.get(), nullptr));
    SpriteHandle basePlain(sfSprite_create());
    SpriteHandle overPlain(sfSprite_create());
    sfSprite_setTexture(basePlain.get(), baseTexture.get(), sfTrue);
    sfSprite_setTexture(overPlain.get(), overTexture.get(), sfTrue);
    const auto shoot = [&](const std::function<void()>& draw) { return shootWindow(*game, draw); };
    // At x 0 or 31, the 40 overlay columns beyond the background's width fall outside the 320 px
    // window. They are cut from the merged picture, so they would differ if they were in sight.
    for (const sfVector2f at : {sfVector2f{0.0f, 0.0f}, sfVector2f{31.0f, 57.0f}}) {
        const auto byGame = shoot([&] { drawSprite(flat, at.x, at.y, 0.0f, game->window.get()); });
        const auto byBoth = shoot([&] {
            useFixedPipeline();
            sfSprite_setPosition(basePlain.get(), at);
            sfSprite_setPosition(overPlain.get(), at);
            // The background has to go first, since the overlay is blended over what is already
            // there.
            sfRenderWindow_drawSprite(game->window.get(), basePlain.get(), nullptr);
            sfRenderWindow_drawSprite(game->window.get(), overPlain.get(), nullptr);
        });
        // Counts the differences instead of comparing the shots as a whole, so that a failure
        // tells how far they are apart.
        std::size_t differ = 0;
        for (std::size_t k = 0; k < byGame.size(); ++k) {
            differ += byGame[k] != byBoth[k] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0U) << at.x;
    }

    const Sprite noOver = createSpriteWithOverlay(*game, basePath, "/nonexistent/o.png", 0);
    EXPECT_EQ(spriteTextureSize(noOver).x, 320U);
    // With no background there is no size to cut to, so the overlay keeps its full width of 360.
    const Sprite noBase = createSpriteWithOverlay(*game, "/nonexistent/b.png", overPath, 0);
    EXPECT_EQ(spriteTextureSize(noBase).x, 360U);
    const Sprite none =
        createSpriteWithOverlay(*game, "/nonexistent/b.png", "/nonexistent/o.png", 0);
    EXPECT_TRUE(none);
    EXPECT_FALSE(none.texture);
    // The same missing background was asked for in two calls, and its path has to stand in
    // failedLoads once.
    EXPECT_EQ(game->platform.failedLoads.count("/nonexistent/b.png"), 1U);
}

// Pictures across the window's edges are cut to it before the rasteriser
// sees them, and many cells go in several draws: the same pixels as the
// whole picture drawn by the fixed pipeline, under a scrolled view too.
TEST(PictureCache, PicturesAcrossTheEdgesAndManyCellsDrawWhatTheWholePictureDraws)
{
    ScratchDir scratch{"", {}};
    // Every other 32 x 32 cell empty, so that no two cells merge: 704 quads.
    ImageHandle checker(sfImage_createFromColor(2048, 704, sfColor{0, 0, 0, 0}));
    ImageHandle solid(sfImage_createFromColor(400, 300, sfBlack));
    for (unsigned y = 0; y < 704; ++y) {
        for (unsigned x = 0; x < 2048; ++x) {
            // 64 x 22 cells make 1408, and half of them are filled. Filled cells touch only at
            // their corners.
            if ((x / 32 + y / 32) % 2 == 0) {
                // Red jumps between 230 and 30 from one texel to the next, so a picture cut at the
                // wrong texel shows up at once.
                const sfUint8 level = (x + y) % 2 == 0 ? 230 : 30;
                sfImage_setPixel(checker.get(), x, y,
                                 sfColor{level, static_cast<sfUint8>(x), static_cast<sfUint8>(y),
                                         static_cast<sfUint8>(y % 3 == 0 ? 255 : 150)});
            }
        }
    }
    for (unsigned y = 0; y < 300; ++y) {
        for (unsigned x = 0; x < 400; ++x) {
            const sfUint8 level = (x % 2 == 0) != (y % 2 == 0) ? 240 : 10;
            sfImage_setPixel(solid.get(), x, y, sfColor{level, static_cast<sfUint8>(x), 90, 255});
        }
    }
    auto game = makeScriptedGame(true);
    struct Placement {
        const char* what;
        sfVector2f at; // in the view's units
        float scale;
    };
    const Placement placements[] = {
        {"across the left and top edges", {-40.3f, -21.6f}, 1.0f},
        {"across the right and bottom edges", {250.2f, 120.4f}, 1.0f},
        {"over the whole window", {-300.0f, -200.0f}, 1.0f},
        {"scaled across every edge", {-60.2f, -30.3f}, 0.4f},
        {"mirrored across the right edge", {330.3f, 10.0f}, -1.0f},
    };
    // As large as the window, so the view shifts the picture without scaling it. The fractions in
    // its corner keep view units and window pixels from lining up.
    ViewHandle scrolled(sfView_createFromRect(sfFloatRect{1017.3f, -3.6f, 320.0f, 180.0f}));
    for (const sfImage* picture : {checker.get(), solid.get()}) {
        const std::string path =
            (scratch.root() / (picture == solid.get() ? "solid.png" : "checker.png")).string();
        ASSERT_TRUE(sfImage_saveToFile(picture, path.c_str()));
        const Sprite drawn = createSprite(*game, path, ORIGIN_TOP_LEFT);
        // 704 quads of six vertices make 4224, which is past 4092. The solid picture takes the
        // other branch, so its cells are not looked at.
        ASSERT_TRUE(picture == solid.get() ? drawn.opaque
                                           : sfVertexArray_getVertexCount(drawn.cells.get()) > 4092)
            << path;
        TextureHandle whole(sfTexture_createFromImage(picture, nullptr));
        SpriteHandle plain(sfSprite_create());
        sfSprite_setTexture(plain.get(), whole.get(), sfTrue);
        // The cast gives both entries the same type, which the braced list needs.
        for (const sfView* view : {sfRenderWindow_getDefaultView(game->window.get()),
                                   static_cast<const sfView*>(scrolled.get())}) {
            const sfVector2f centre = sfView_getCenter(view);
            sfRenderWindow_setView(game->window.get(), view);
            for (const Placement& place : placements) {
                // The sign mirrors the picture sideways only, and fabs keeps it upright. At x
                // 330.3 and scale -1 it runs leftwards, from beyond the right edge at 320 into the
                // window.
                const sfVector2f scale{place.scale, std::fabs(place.scale)};
                // Moves the placement along with the view, so it means the same place on screen.
                // The scrolled centre is (1177.3, 86.4), so x -40.3 becomes 977.0, which is again
                // 40.3 left of the view's edge at 1017.3.
                const sfVector2f at{place.at.x + centre.x - 160.0f, place.at.y + centre.y - 90.0f};
                sfSprite_setScale(drawn.get(), scale);
                sfSprite_setScale(plain.get(), scale);
                const auto byGame = shootWindow(
                    *game, [&] { drawSprite(drawn, at.x, at.y, 0.0f, game->window.get()); });
                const auto wholeAt = [&](sfVector2f offset) {
                    sfSprite_setPosition(plain.get(), sfVector2f{at.x + offset.x, at.y + offset.y});
                    useFixedPipeline();
                    sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
                };
                EXPECT_TRUE(shotNearby(*game, byGame, wholeAt))
                    << path << ", " << place.what << (view == scrolled.get() ? ", scrolled" : "");
            }
        }
    }
    // A view stays set until another replaces it, and the last pass of the loop leaves the
    // scrolled one.
    sfRenderWindow_setView(game->window.get(), sfRenderWindow_getDefaultView(game->window.get()));
}

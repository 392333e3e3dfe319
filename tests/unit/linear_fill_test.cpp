#include "engine/draw.h"
#include "engine/linear_fill.h"
#include "engine/pictures.h"
#include "engine/texts.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// Wherever a picture is drawn, shaders or not, it shows what the fixed
// pipeline shows from a plain texture of the file: turned, mirrored,
// scaled and with samples on texel edges too (there it may show the
// picture a few hundredths of a pixel off, the tie's other texel, but
// never shifted by a texel at some of its tiles' edges only),
// and the texts and shapes drawn after a picture get their own colours
// back.
TEST(LinearFill, PicturesAndWhatFollowsThemDrawAsTheFixedPipelineDoes)
{
    const std::string font = std::filesystem::absolute("../Fonts/Cartoon_Regular.ttf").string();
    ScratchDir scratch{"", {}};
    // Thin stripes of one texel, see-through at the bottom: any texel taken
    // for its neighbour shows.
    ImageHandle stripes(sfImage_createFromColor(300, 160, sfColor{0, 0, 0, 0}));
    for (unsigned y = 0; y < 160; ++y) {
        for (unsigned x = 0; x < 300; ++x) {
            const auto alpha = static_cast<sfUint8>(y < 120 ? 255 : 255 - (y - 120) * 6);
            const sfUint8 level = (x % 2 == 0) != (y % 3 == 0) ? 240 : 20;
            sfImage_setPixel(stripes.get(), x, y,
                             sfColor{level, static_cast<sfUint8>(x), 90, alpha});
        }
    }
    const std::string path = (scratch.root() / "stripes.png").string();
    ASSERT_TRUE(sfImage_saveToFile(stripes.get(), path.c_str()));
    auto game = makeScriptedGame(true);
    const Sprite drawn = createSprite(*game, path, ORIGIN_TOP_LEFT);
    ASSERT_TRUE(drawn.fill) << "shaders are there under Xvfb";
    TextureHandle plainTexture(sfTexture_createFromImage(stripes.get(), nullptr));
    SpriteHandle plain(sfSprite_create());
    sfSprite_setTexture(plain.get(), plainTexture.get(), sfTrue);

    struct Case {
        const char* what;
        sfVector2f at;
        sfVector2f scale;
        float angle;
        sfColor colour;
    };
    const Case cases[] = {
        {"as it is", {11.0f, 7.0f}, {1.0f, 1.0f}, 0.0f, sfWhite},
        {"between pixels", {12.3f, 5.7f}, {1.0f, 1.0f}, 0.0f, sfWhite},
        {"on a half pixel", {40.5f, 3.5f}, {1.0f, 1.0f}, 0.0f, sfWhite},
        {"tinted", {11.0f, 7.0f}, {1.0f, 1.0f}, 0.0f, sfColor{255, 128, 0, 200}},
        {"mirrored", {301.0f, 7.0f}, {-1.0f, 1.0f}, 0.0f, sfWhite},
        {"scaled across tiles", {37.3f, 11.6f}, {0.37f, 0.41f}, 0.0f, sfWhite},
        {"scaled, clear of texel edges", {44.8f, 30.0f}, {0.4f, 0.4f}, 0.0f, sfWhite},
        {"scaled and mirrored", {301.3f, 7.2f}, {-0.4f, 0.4f}, 0.0f, sfColor{255, 255, 255, 120}},
        {"a third, across tiles", {87.4f, 52.9f}, {0.3f, 0.3f}, 0.0f, sfWhite},
        {"halved on a whole pixel", {40.0f, 3.0f}, {0.5f, 0.5f}, 0.0f, sfWhite},
        {"halved off it", {40.25f, 3.25f}, {0.5f, 0.5f}, 0.0f, sfWhite},
        {"a quarter on a whole pixel", {61.0f, 9.0f}, {0.25f, 0.25f}, 0.0f, sfWhite},
        {"near a half pixel", {40.4995f, 3.0f}, {1.0f, 1.0f}, 0.0f, sfWhite},
        {"scaled up", {20.0f, 2.0f}, {1.7f, 1.1f}, 0.0f, sfColor{200, 255, 255, 255}},
        {"turned", {160.0f, 20.0f}, {1.0f, 1.0f}, 30.0f, sfWhite},
        {"turned and scaled", {170.0f, 30.0f}, {0.6f, 0.6f}, 47.0f, sfColor{255, 255, 255, 30}},
        {"turned, scaled, tinted",
         {120.25f, 10.0f},
         {0.5f, 0.8f},
         12.0f,
         sfColor{250, 200, 90, 255}},
    };
    // A turned square under a few of the picture's tiles: those tiles are
    // filled by the rasteriser's general path, the others by the fast one.
    RectangleHandle square(sfRectangleShape_create());
    sfRectangleShape_setSize(square.get(), sfVector2f{40.0f, 40.0f});
    sfRectangleShape_setPosition(square.get(), sfVector2f{90.0f, 60.0f});
    sfRectangleShape_setRotation(square.get(), 20.0f);
    sfRectangleShape_setFillColor(square.get(), sfColor{250, 250, 0, 255});
    for (const Case& c : cases) {
        sfSprite_setScale(drawn.get(), c.scale);
        sfSprite_setColor(drawn.get(), c.colour);
        sfSprite_setScale(plain.get(), c.scale);
        sfSprite_setColor(plain.get(), c.colour);
        const auto byGame = shootWindow(*game, [&] {
            drawRectangle(square.get(), game->window.get());
            drawSprite(drawn, c.at.x, c.at.y, c.angle, game->window.get());
        });
        const auto plainAt = [&](sfVector2f offset) {
            drawRectangle(square.get(), game->window.get());
            sfSprite_setPosition(plain.get(), sfVector2f{c.at.x + offset.x, c.at.y + offset.y});
            sfSprite_setRotation(plain.get(), c.angle);
            useFixedPipeline();
            sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
        };
        EXPECT_TRUE(shotNearby(*game, byGame, plainAt)) << c.what;
    }

    // With a see-through border and cells mostly empty, a turned picture is
    // drawn as unturned rectangles over its visible cells, whose texels
    // turn: the same pixels but for rounding at a near tie.
    ImageHandle framedImage(sfImage_createFromColor(320, 320, sfColor{0, 0, 0, 0}));
    sfImage_copyImage(framedImage.get(), stripes.get(), 10, 10, sfIntRect{0, 0, 300, 160}, sfFalse);
    const std::string framedPath = (scratch.root() / "framed.png").string();
    ASSERT_TRUE(sfImage_saveToFile(framedImage.get(), framedPath.c_str()));
    const Sprite framed = createSprite(*game, framedPath, ORIGIN_TOP_LEFT);
    ASSERT_TRUE(framed.clearBorder && framed.usedCells);
    TextureHandle framedTexture(sfTexture_createFromImage(framedImage.get(), nullptr));
    sfSprite_setTexture(plain.get(), framedTexture.get(), sfTrue);
    for (const Case& c : cases) {
        if (c.angle == 0.0f) {
            continue;
        }
        sfSprite_setScale(framed.get(), c.scale);
        sfSprite_setColor(framed.get(), c.colour);
        sfSprite_setScale(plain.get(), c.scale);
        sfSprite_setColor(plain.get(), c.colour);
        const auto byGame = shootWindow(*game, [&] {
            drawRectangle(square.get(), game->window.get());
            drawSprite(framed, c.at.x, c.at.y, c.angle, game->window.get());
        });
        const auto byPlain = shootWindow(*game, [&] {
            drawRectangle(square.get(), game->window.get());
            sfSprite_setPosition(plain.get(), c.at);
            sfSprite_setRotation(plain.get(), c.angle);
            useFixedPipeline();
            sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
        });
        // A pixel centre within a hair of a texel's edge may round the other
        // way (3 of the 17,000 pixels of the case at 0.6); a texel off over
        // the picture would change thousands.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < byGame.size(); i += 4) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            differing +=
                std::equal(byGame.begin() + at, byGame.begin() + at + 4, byPlain.begin() + at) ? 0
                                                                                               : 1;
        }
        EXPECT_LE(differing, 10U) << c.what << ", framed";
    }
    sfSprite_setTexture(plain.get(), plainTexture.get(), sfTrue);

    sfSprite_setScale(drawn.get(), sfVector2f{1.0f, 1.0f});
    sfSprite_setColor(drawn.get(), sfWhite);
    sfSprite_setScale(plain.get(), sfVector2f{1.0f, 1.0f});
    sfSprite_setColor(plain.get(), sfWhite);
    sfSprite_setRotation(plain.get(), 0.0f);
    const Text text = createText(*game, "Prêt ?", 40, font);
    ASSERT_TRUE(text);
    sfText_setFillColor(text.get(), sfColor{250, 40, 60, 255});
    RectangleHandle bar(sfRectangleShape_create());
    sfRectangleShape_setSize(bar.get(), sfVector2f{120.0f, 10.0f});
    sfRectangleShape_setFillColor(bar.get(), sfColor{20, 220, 60, 180});
    const auto afterPicture = shootWindow(*game, [&] {
        drawSprite(drawn, 0.0f, 0.0f, 0.0f, game->window.get());
        drawText(text, 20.0f, 30.0f, 0.0f, game->window.get());
        drawRectangle(bar.get(), game->window.get());
    });
    const auto alone = shootWindow(*game, [&] {
        useFixedPipeline();
        sfSprite_setPosition(plain.get(), sfVector2f{0.0f, 0.0f});
        sfRenderWindow_drawSprite(game->window.get(), plain.get(), nullptr);
        drawText(text, 20.0f, 30.0f, 0.0f, game->window.get());
        drawRectangle(bar.get(), game->window.get());
    });
    EXPECT_TRUE(afterPicture == alone) << "the text and the bar keep their colours";
}

// Which pictures may take the fast path: those whose every covered pixel
// samples a texel clear of its edges.
TEST(LinearFill, FastPathOnlyWhereSamplesFallClearOfTexelEdges)
{
    struct Case {
        const char* what;
        sfVector2f corner;
        sfVector2f scale;
        sfVector2f size; // drawn, from the corner (negative: to the left)
        bool clear;
    };
    const Case cases[] = {
        {"scale 1 on a whole pixel", {11.0f, 7.0f}, {1.0f, 1.0f}, {300.0f, 160.0f}, true},
        {"scale 1 between pixels", {12.3f, 5.7f}, {1.0f, 1.0f}, {300.0f, 160.0f}, true},
        {"scale 1 on a half pixel", {40.5f, 3.0f}, {1.0f, 1.0f}, {300.0f, 160.0f}, false},
        {"scale 1 a hair off it", {40.4995f, 3.0f}, {1.0f, 1.0f}, {300.0f, 160.0f}, false},
        {"a selection panel", {644.8f, 300.0f}, {0.4f, 0.4f}, {200.0f, 280.0f}, true},
        {"mirrored at 0.4", {1454.4f, 300.0f}, {-0.4f, 0.4f}, {-48.0f, 48.0f}, true},
        {"halved on a whole pixel", {40.0f, 3.0f}, {0.5f, 0.5f}, {150.0f, 80.0f}, false},
        {"halved a quarter off it", {40.25f, 3.25f}, {0.5f, 0.5f}, {150.0f, 80.0f}, true},
        {"a quarter on a whole pixel", {61.0f, 9.0f}, {0.25f, 0.25f}, {90.0f, 110.0f}, false},
        {"0.37: some sample lands near an edge",
         {37.3f, 11.6f},
         {0.37f, 0.41f},
         {111.0f, 66.0f},
         false},
        {"off the window: nothing to sample",
         {-500.0f, 3.0f},
         {0.37f, 1.0f},
         {111.0f, 66.0f},
         true},
    };
    for (const Case& c : cases) {
        const sfFloatRect bounds{std::min(c.corner.x, c.corner.x + c.size.x),
                                 std::min(c.corner.y, c.corner.y + c.size.y), std::fabs(c.size.x),
                                 std::fabs(c.size.y)};
        EXPECT_EQ(clearOfTexelEdges({0.0f, 0.0f}, c.corner, c.scale, bounds, {1920U, 1080U}),
                  c.clear)
            << c.what;
        if (c.scale.x == 1.0f && c.scale.y == 1.0f) {
            EXPECT_EQ(clearOfTexelEdges({0.0f, 0.0f}, c.corner), c.clear) << c.what;
        }
    }
    // The view's corner counts, not the picture's place in the world.
    EXPECT_TRUE(clearOfTexelEdges({0.5f, 0.0f}, {40.5f, 3.0f}));
    EXPECT_FALSE(clearOfTexelEdges({0.5f, 0.0f}, {40.0f, 3.0f}));
}

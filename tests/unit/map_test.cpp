// Map files, platform geometry and the map's per-frame life. Pictures named
// by the fixture files do not exist: the stand-in sprites are enough here.
#include "fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// At this step a speed that is a multiple of 16 moves things by whole units: 160 pixels a second
// is 10 pixels a frame, and a rotation speed of 32 is 2 degrees.
constexpr float kDt = 1.0f / 16.0f; // exact in binary: timers add up without drift

// The result ends in a slash because file names are joined to it by plain concatenation, as in
// folder + "back.png".
std::string fixtureFolder(const std::string& name)
{
    return std::string(KALEIDRA_SOURCE_DIR) + "/tests/fixtures/maps/" + name + "/";
}

// Replaces whatever map the game held, so a reference from an earlier call on the same game
// dangles afterwards. The break frame count is set by hand because tests using this helper do not
// go through loadMap.
Map& freshMap(Game& game)
{
    game.map = std::make_unique<Map>();
    game.map->breakFrameCount = kBreakFrameCount;
    return *game.map;
}

// Loads in two stages: the reader fills in counts and picture paths, then loadMapPictures makes
// the sprites from those paths. The order cannot be swapped. The returned reference points into
// game.map and lives as long as that map.
Map& loadFixture(Game& game, const std::string& name)
{
    Map& map = freshMap(game);
    readMapDefinition(game, fixtureFolder(name), map);
    loadMapPictures(game, map);
    return map;
}

// Keeps platformCount equal to the vector's size. push_back may reallocate, so a reference from an
// earlier call can dangle: set one platform up completely before adding the next, then go back to
// it through map.platforms.
Platform& addPlatform(Map& map, const Platform& p)
{
    map.platforms.push_back(p);
    map.platformCount = static_cast<int>(map.platforms.size());
    return map.platforms.back();
}

// Parses one positions-file entry (the text after the size word).
Platform parseEntry(Game& game, const std::string& text, int blockCount, std::string* rest)
{
    // The reader fills an existing slot, so slot 0 has to be there first. The map is local, which
    // is why the platform is returned by value.
    Map map;
    map.platforms.resize(1);
    std::istringstream in(text);
    readPlatformEntry(game, map, 0, in, blockCount);
    if (rest != nullptr) {
        // A parse that failed or reached the end leaves the stream's flags set, and a further read
        // would then extract nothing. Clearing them lets the next unread word be fetched whatever
        // happened before.
        in.clear();
        in >> *rest;
    }
    return map.platforms[0];
}

// Compares whole lines, so a path that is merely part of a longer message does not count as
// printed.
bool hasLine(const std::string& console, const std::string& line)
{
    std::istringstream in(console);
    std::string each;
    while (std::getline(in, each)) {
        if (each == line) {
            return true;
        }
    }
    return false;
}

float spriteAlpha(const Sprite& sprite)
{
    return sfSprite_getColor(sprite.get()).a;
}

} // namespace

// --- loading ---

TEST(MapLoading, DefinitionReadsBothLayersAndTheOnlyLayout)
{
    // The size of decor and decorCount are different things: the vector holds five slots here,
    // while the count tells that four of them were filled. Loops over decor entries must not take
    // one for the other.
    auto game = makeScriptedGame(false);
    const Map& map = loadFixture(*game, "small");
    EXPECT_TRUE(map.background);
    EXPECT_EQ(map.decor.size(), 5u);
    EXPECT_EQ(map.decorCount, 4); // three middleground entries, one foreground
    EXPECT_EQ(map.animCount, 2);
    EXPECT_EQ(map.positionCount, 1);
    EXPECT_EQ(map.smallCount, 1);
    EXPECT_EQ(map.mediumCount, 3);
    EXPECT_EQ(map.bigCount, 2);
    EXPECT_EQ(map.platformCount, 3);
    ASSERT_EQ(map.platforms.size(), 3u);
    EXPECT_EQ(map.breakEffectCount, 0);
}

// The readers only parse: a map read without its pictures names every file
// and holds no picture, so the parser runs where no display is.
TEST(MapLoading, ReadersNameThePicturesThatLoadingMakes)
{
    auto game = makeScriptedGame(false);
    Map& map = freshMap(*game);
    // Reading the middleground prints its frame paths. Capturing and dropping that text keeps it
    // out of the test log.
    testing::internal::CaptureStdout();
    readMapDefinition(*game, fixtureFolder("small"), map);
    testing::internal::GetCapturedStdout();
    const std::string folder = fixtureFolder("small");
    EXPECT_EQ(map.backgroundPath, folder + "back.png");
    EXPECT_FALSE(map.background);
    ASSERT_GE(map.decorCount, 1);
    EXPECT_FALSE(map.decor[0].picture.empty());
    EXPECT_FALSE(map.decor[0].sprite);
    EXPECT_EQ(map.animations[0].framePaths.size(), 3u);
    EXPECT_TRUE(map.animations[0].frames.empty());
    // blockPictures is indexed by size class, and its paths keep the file's order.
    EXPECT_EQ(map.blockPictures[SIZE_MEDIUM],
              (std::vector<std::string>{folder + "m1.png", folder + "m2.png", folder + "m3.png"}));
    EXPECT_TRUE(map.mediumBlocks.empty());

    // The second stage: the same map, unchanged since the checks above, now gets one sprite per
    // path read.
    loadMapPictures(*game, map);
    EXPECT_TRUE(map.background);
    EXPECT_TRUE(map.decor[0].sprite);
    EXPECT_EQ(map.animations[0].frames.size(), 3u);
    EXPECT_EQ(map.mediumBlocks.size(), 3u);
    EXPECT_EQ(map.bigBlocks.size(), 2u);
}

TEST(MapLoading, MoverSpriteAndUnknownMotionEntries)
{
    auto game = makeScriptedGame(false);
    const Map& map = loadFixture(*game, "small");

    const Decor& rotating = map.decor[0];
    EXPECT_EQ(rotating.kind, DECOR_ROTATE);
    EXPECT_FLOAT_EQ(rotating.x, 10.0f);
    EXPECT_FLOAT_EQ(rotating.y, 20.0f);
    EXPECT_EQ(rotating.rotSpeed, 30);
    EXPECT_EQ(rotating.rotDir, 1);
    EXPECT_EQ(rotating.axis, 0) << "a rotating decor does not slide";
    EXPECT_FLOAT_EQ(rotating.angle, 0.0f);
    EXPECT_EQ(rotating.layer, 1);

    const Decor& sliding = map.decor[1];
    EXPECT_EQ(sliding.kind, DECOR_TRANSLATE);
    EXPECT_EQ(sliding.rotDir, 2);
    EXPECT_EQ(sliding.axis, 1);
    EXPECT_FLOAT_EQ(sliding.minX, 100.0f);
    EXPECT_FLOAT_EQ(sliding.maxX, 300.0f);
    EXPECT_FLOAT_EQ(sliding.minY, 0.0f);
    EXPECT_FLOAT_EQ(sliding.maxY, 0.0f);
    EXPECT_EQ(sliding.speed, 50);
    // Either starting direction is accepted, so the test does not depend on which one the loader
    // gives.
    EXPECT_TRUE(sliding.dirX == 0 || sliding.dirX == 1);

    const Decor& still = map.decor[2];
    EXPECT_EQ(still.kind, DECOR_STATIC);
    EXPECT_FLOAT_EQ(still.x, 40.0f);
    EXPECT_FLOAT_EQ(still.y, 50.0f);
    EXPECT_EQ(still.rotSpeed, 0);

    // "spin" is no motion word: nothing more is read, the decor rotates.
    const Decor& front = map.decor[3];
    // The values written before the unknown word are kept: x is 1 and the rotation speed 5. The
    // picture is loaded as well, so a bad motion word does not cost the decor its place on screen.
    EXPECT_EQ(front.kind, DECOR_ROTATE);
    EXPECT_FLOAT_EQ(front.x, 1.0f);
    EXPECT_EQ(front.rotSpeed, 5);
    EXPECT_EQ(front.rotDir, 0);
    EXPECT_TRUE(front.sprite);
    EXPECT_EQ(front.layer, 2);
}

TEST(MapLoading, AnimKindIsRoundedDownAndStillItemsReadNoMovement)
{
    auto game = makeScriptedGame(false);
    testing::internal::CaptureStdout();
    const Map& map = loadFixture(*game, "small");
    const std::string console = testing::internal::GetCapturedStdout();
    const std::string folder = fixtureFolder("small");
    for (const char* frame : {"bat1.png", "bat2.png", "bat3.png"}) {
        EXPECT_TRUE(hasLine(console, folder + frame)) << frame;
    }
    // fly.png belongs to the foreground's animation, which is loaded in the same call. Its absence
    // from the console shows that the printing depends on the layer.
    EXPECT_FALSE(hasLine(console, folder + "fly.png")) << "only the middleground prints its frames";

    const MapAnim& anim = map.animations[0];
    ASSERT_EQ(anim.itemCount, 2);
    ASSERT_EQ(anim.frames.size(), 3u);
    // 1.7 becomes 1, not 2: the kind is cut to its integer part, and the item then reads an axis,
    // limits and a direction like any other moving item.
    const MapAnimItem& moving = anim.items[0]; // kind written 1.7
    EXPECT_EQ(moving.kind, 1);
    EXPECT_EQ(moving.axis, 1);
    EXPECT_EQ(moving.flip, 1);
    EXPECT_FLOAT_EQ(moving.minX, 100.0f);
    EXPECT_FLOAT_EQ(moving.maxX, 300.0f);
    EXPECT_FLOAT_EQ(moving.minY, 50.0f);
    EXPECT_FLOAT_EQ(moving.maxY, 250.0f);
    EXPECT_FLOAT_EQ(moving.cycleSeconds, 1.5f);
    EXPECT_TRUE(moving.dirX == 0 || moving.dirX == 1);
    EXPECT_EQ(moving.frameCount, 3);
    EXPECT_EQ(moving.layer, 1);

    const MapAnimItem& still = anim.items[1]; // kind written 0
    EXPECT_EQ(still.kind, 0);
    EXPECT_FLOAT_EQ(still.x, 300.0f);
    EXPECT_FLOAT_EQ(still.y, 400.0f);
    EXPECT_EQ(still.axis, 0);
    // Standing still concerns the position alone: the item has the same three frames as the moving
    // one beside it.
    EXPECT_EQ(still.frameCount, 3);

    // The frames are shared: they show the last item's scale and alpha.
    for (const Sprite& frame : anim.frames) {
        EXPECT_FLOAT_EQ(sfSprite_getScale(frame.get()).x, 0.25f);
        EXPECT_FLOAT_EQ(sfSprite_getScale(frame.get()).y, 0.25f);
        EXPECT_EQ(spriteAlpha(frame), 64.0f);
    }

    const MapAnimItem& front = map.animations[1].items[0];
    EXPECT_EQ(front.layer, 2);
    // 4 stands for no movement along that axis, so this item moves neither in x nor in y.
    EXPECT_EQ(front.dirX, 4);
    EXPECT_EQ(front.dirY, 4);
}

TEST(MapLoading, RetroMiddlegroundItemsClimbSlower)
{
    struct Case {
        bool middleground;
        int theme;
        float speedY;
    };
    // The lower vertical speed needs both conditions at once, the retro theme and the middleground
    // layer. Each of the last two rows drops one of them and gets 100 back.
    const Case cases[] = {
        {true, THEME_RETRO, 45.0f},
        {false, THEME_RETRO, 100.0f},
        {true, THEME_ADVENTURE, 100.0f},
    };
    for (const Case& c : cases) {
        auto game = makeScriptedGame(false);
        Map map;
        // The theme has to be set before the layer is read, since the speed is fixed while the
        // item is being parsed.
        map.theme = c.theme;
        // The vectors are given their sizes by hand because no definition file is read here, and
        // the layer readers drop entries that find no slot.
        map.decor.resize(3);
        map.animations.resize(1);
        testing::internal::CaptureStdout();
        if (c.middleground) {
            readMiddlegroundLayer(*game, map, fixtureFolder("small"), "middle.txt");
        } else {
            // Both readers get the same file, so a difference in speed or layer can come from the
            // reader and the theme but not from the data.
            readForegroundLayer(*game, map, fixtureFolder("small"), "middle.txt");
        }
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(map.animCount, 1);
        const MapAnimItem& item = map.animations[0].items[0];
        EXPECT_FLOAT_EQ(item.speedX, 100.0f) << c.middleground << " theme " << c.theme;
        EXPECT_FLOAT_EQ(item.speedY, c.speedY) << c.middleground << " theme " << c.theme;
        EXPECT_EQ(item.layer, c.middleground ? 1 : 2);
    }
}

TEST(MapLoading, EntriesBeyondTheDeclaredCountsAreDropped)
{
    auto game = makeScriptedGame(false);
    Map map;
    // A single slot of each kind, fewer than the decor entries in the file. The reader must fill
    // the first slot, then keep parsing without storing until it comes to the animation.
    map.decor.resize(1);
    map.animations.resize(1);
    testing::internal::CaptureStdout();
    readMiddlegroundLayer(*game, map, fixtureFolder("small"), "middle.txt");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(map.decorCount, 1);
    EXPECT_EQ(map.decor[0].kind, DECOR_ROTATE);
    // The dropped entries were still read whole: the animation after them is intact.
    ASSERT_EQ(map.animCount, 1);
    EXPECT_EQ(map.animations[0].itemCount, 2);
    EXPECT_FLOAT_EQ(map.animations[0].items[1].x, 300.0f);

    Map platforms;
    // smallCount is the number of pictures in the small set, and it is also the number of blocks a
    // small platform gets. With 1, the kept platform has one block.
    platforms.smallCount = 1;
    readPlatformPositions(*game, platforms, fixtureFolder("broken") + "extra.txt");
    EXPECT_EQ(platforms.platformCount, 1);
    ASSERT_EQ(platforms.platforms.size(), 1u);
    EXPECT_FLOAT_EQ(platforms.platforms[0].blockPos[0].x, 10.0f);
    EXPECT_FLOAT_EQ(platforms.platforms[0].maxX, 100.0f);
    EXPECT_EQ(platforms.platforms[0].speedX, 40);
}

TEST(MapLoading, LayoutIsPosition0ForOneAndANumberForSeveral)
{
    auto game = makeScriptedGame(false);
    const std::string folder = fixtureFolder("layouts");
    // Each call reads into a new map, so nothing from one layout stays for the next. -1 is
    // returned when no platform was read, a value none of the expected layouts gives.
    auto layoutX = [&](int positionCount) {
        Map map;
        readPlatformSet(*game, map, folder, "platforms.txt", positionCount);
        EXPECT_EQ(map.platformCount, 1);
        return map.platforms.empty() ? -1.0f : map.platforms[0].blockPos[0].x;
    };
    EXPECT_FLOAT_EQ(layoutX(1), 900.0f); // position0.txt
    EXPECT_FLOAT_EQ(layoutX(0), 900.0f); // no count: the single layout

    std::set<float> seen;
    // The layout is drawn anew at each call. If the three are equally likely and the draws
    // independent, the chance that 40 draws miss one is about 3 × (2/3)^40, less than one in a
    // million, so the exact comparison below is stable.
    for (int i = 0; i < 40; ++i) {
        seen.insert(layoutX(3));
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 100.0f, 200.0f})) << "0.txt, 1.txt and 2.txt only";
}

TEST(MapLoading, MediumPlatformHasOneBlockPerPictureLaid64Apart)
{
    auto game = makeScriptedGame(false);
    const Map& map = loadFixture(*game, "small");

    const Platform& medium = map.platforms[1];
    EXPECT_EQ(medium.sizeClass, SIZE_MEDIUM);
    ASSERT_EQ(medium.blockCount, 3);
    for (int k = 0; k < 3; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        // Only the first block's place is written in the file. The others follow from it at the
        // block size: 100, 164 and 228, at the same height.
        EXPECT_FLOAT_EQ(medium.blockPos[kk].x, 100.0f + 64.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(medium.blockPos[kk].y, 200.0f);
        EXPECT_EQ(medium.blockAlive[kk], 1);
    }
    // The slot just past blockCount reads as not alive, so leftover array entries are not mistaken
    // for blocks.
    EXPECT_EQ(medium.blockAlive[3], 0);
    EXPECT_EQ(medium.blockSize, 64);
    EXPECT_EQ(map.platforms[0].sizeClass, SIZE_SMALL);
    EXPECT_EQ(map.platforms[0].blockCount, 1);
    EXPECT_EQ(map.platforms[2].sizeClass, SIZE_BIG);
    EXPECT_EQ(map.platforms[2].blockCount, 2);
}

TEST(MapLoading, PlatformEntryForms)
{
    auto game = makeScriptedGame(false);
    struct Case {
        const char* text;
        int moveKind, wrap, speed;
        float minX, maxX, minY, maxY;
        bool movesX, movesY;
    };
    // The word order is x, y, kind, then for a kind other than 0 the wrap flag. With wrap 0 the
    // four limits follow, then the speed; with wrap 1 the speed comes at once. So "10 20 2 0 1 2 3
    // 4 -60" has limits 1 to 2 and 3 to 4 and speed -60, while "10 20 1 1 150" has no limits.
    const Case cases[] = {
        {"10 20 0 X", 0, 0, 0, 0, 0, 0, 0, false, false},
        {"10 20 1 1 150 X", 1, 1, 150, 0, 0, 0, 0, true, false},
        {"10 20 2 0 1 2 3 4 -60 X", 2, 0, -60, 1, 2, 3, 4, false, true},
        {"10 20 3 0 1 2 3 4 80 X", 3, 0, 80, 1, 2, 3, 4, true, true},
        // An unknown kind still reads its values, then stands still.
        {"10 20 7 1 5 X", 7, 0, 0, 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        std::string rest;
        const Platform p = parseEntry(*game, c.text, 2, &rest);
        SCOPED_TRACE(c.text);
        // X is a marker after the entry. Reading one word too few would leave a number in rest,
        // and one too many would swallow the marker; either would shift the entries that follow in
        // a real file.
        EXPECT_EQ(rest, "X") << "the entry must consume exactly its own words";
        EXPECT_EQ(p.moveKind, c.moveKind);
        EXPECT_EQ(p.wrap, c.wrap);
        // One speed word fills both axes. Which axis it acts on is told by the directions checked
        // below, where 4 means the platform does not move that way.
        EXPECT_EQ(p.speedX, c.speed);
        EXPECT_EQ(p.speedY, c.speed);
        EXPECT_FLOAT_EQ(p.minX, c.minX);
        EXPECT_FLOAT_EQ(p.maxX, c.maxX);
        EXPECT_FLOAT_EQ(p.minY, c.minY);
        EXPECT_FLOAT_EQ(p.maxY, c.maxY);
        EXPECT_EQ(p.dirX != 4, c.movesX);
        EXPECT_EQ(p.dirY != 4, c.movesY);
        EXPECT_EQ(p.blockCount, 2);
        // The second block stands one block width to the right of the first: 10 + 64 = 74.
        EXPECT_FLOAT_EQ(p.blockPos[1].x, 74.0f);
    }
}

TEST(MapLoading, TruncatedAndGarbageFilesLoadWhatTheyCan)
{
    auto game = makeScriptedGame(true);
    testing::internal::CaptureStdout();
    Map& map = loadFixture(*game, "broken");
    testing::internal::GetCapturedStdout();
    EXPECT_LE(map.decor.size(), 1024u);
    EXPECT_EQ(map.decorCount, 2);    // the two "sprite" entries
    EXPECT_EQ(map.animCount, 3);     // the cut animation is not kept
    // The count follows the pictures really given, not the number announced. Platforms take their
    // block count from it, so trusting 40 would create blocks with no picture.
    EXPECT_EQ(map.smallCount, 2);    // 40 announced, two given
    // Two layouts are declared and one is drawn at random, so only an upper bound holds here. The
    // two files are read by name further down for exact results.
    EXPECT_LE(map.platformCount, 2); // 0.txt or 1.txt

    // Negative counts, a zero or negative cycle and too few frames must run safely.
    game->state = STATE_TOURNAMENT_ROUND;
    game->dt = kDt;
    // There is nothing to compare after these frames: the check is that updating and drawing a map
    // full of bad values comes back at all.
    for (int i = 0; i < 4; ++i) {
        updateAndDrawMap(*game, game->window.get());
    }

    struct Case {
        const char* file;
        int platformCount;
        bool solidAtFirstEntry;
    };
    const Case cases[] = {{"0.txt", 2, true}, {"1.txt", 0, false}};
    for (const Case& c : cases) {
        Map positions;
        // No size set is read here, so the number of small pictures is given by hand; without it a
        // small platform would have no blocks to stand on.
        positions.smallCount = 2;
        readPlatformPositions(*game, positions, fixtureFolder("broken") + c.file);
        EXPECT_EQ(positions.platformCount, c.platformCount) << c.file;
        // isSolidAt looks at the game's own map, so the positions are moved there. The platform
        // count is checked before this line because positions is not to be relied on once moved
        // from.
        game->map = std::make_unique<Map>(std::move(positions));
        EXPECT_EQ(isSolidAt(*game, 12.0f, 22.0f), c.solidAtFirstEntry ? 1 : 0) << c.file;
        // The cut entry is counted among the platforms of 0.txt, yet it must not be solid where
        // its coordinates point.
        EXPECT_EQ(isSolidAt(*game, 310.0f, 410.0f), 0) << c.file << ": the cut entry has no blocks";
    }

    // A missing file reads as empty.
    Map empty;
    readPlatformPositions(*game, empty, fixtureFolder("broken") + "nowhere.txt");
    EXPECT_EQ(empty.platformCount, 0);
}

TEST(MapLoading, LoadMapSetsTheWorldAndTheBreakFrames)
{
    // Indexed by theme. Themes 1, 3 and 5 share world 1, and the others have the world of their
    // own number.
    const int worlds[] = {0, 1, 2, 1, 4, 1, 6};
    for (int theme = 0; theme < 7; ++theme) {
        auto game = makeScriptedGame(false);
        testing::internal::CaptureStdout();
        loadMap(*game, theme);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(game->map, nullptr);
        EXPECT_EQ(game->map->theme, theme);
        EXPECT_EQ(game->mapWorld, worlds[theme]) << "theme " << theme;
        EXPECT_EQ(game->map->breakFrameCount, 5);
        EXPECT_EQ(game->map->breakEffectCount, 0);
        // The scale is set on every frame while loading, so a frame added without it would show at
        // another size than its neighbours.
        for (const Sprite& frame : game->map->breakFrames) {
            ASSERT_TRUE(frame);
            EXPECT_FLOAT_EQ(sfSprite_getScale(frame.get()).x, 0.7f);
        }
    }
}

// --- queries and carrying ---

TEST(MapRuntime, BlockEdgesAreSolidUntilTheBlockBreaks)
{
    auto game = makeScriptedGame(false);
    Map& map = freshMap(*game);
    addPlatform(map, fixedRow(100.0f, 200.0f, 1));
    struct Case {
        float x, y;
        int solid;
    };
    // A block at 100, 200 covers 100 to 164 and 200 to 264 with both ends included. The first row
    // of points lies on the edges or corners, the second a hundredth of a pixel or so outside.
    const Case cases[] = {
        {100.0f, 200.0f, 1},  {164.0f, 264.0f, 1},  {132.0f, 264.0f, 1},
        {164.01f, 230.0f, 0}, {132.0f, 199.99f, 0}, {99.99f, 264.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSolidAt(*game, c.x, c.y), c.solid) << c.x << ", " << c.y;
    }
    // The point is the block's far corner: breaking uses the same inclusive edges as the solidity
    // test. Once broken, the block is not found at its centre either.
    breakBlocksAt(*game, 164.0f, 264.0f);
    EXPECT_EQ(isSolidAt(*game, 164.0f, 264.0f), 0);
    EXPECT_EQ(findPlatformAt(*game, 132.0f, 232.0f), -1);
}

TEST(MapRuntime, OverlappingPlatformsAnswerAndCarryWithTheLowerIndex)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    Map& map = freshMap(*game);
    // The first platform spans x 0 to 128 and the second 64 to 192. At x 100 both are hit and
    // index 0 answers; at 150 only the second is there.
    Platform& first = addPlatform(map, fixedRow(0.0f, 500.0f, 2));
    first.dirX = 0;
    first.speedX = 100;
    Platform& second = addPlatform(map, fixedRow(64.0f, 500.0f, 2));
    second.dirY = 3;
    second.speedY = 50;

    EXPECT_EQ(findPlatformAt(*game, 100.0f, 520.0f), 0);
    EXPECT_EQ(findPlatformAt(*game, 150.0f, 520.0f), 1);

    float x = 100.0f;
    float y = 520.0f - 53.0f;
    // The last argument is the offset from the carried position to its feet, so the platform is
    // looked up at 467 + 53 = 520. The lower index wins and x gains 100 / 16 = 6.25. Had the
    // second platform carried as well, y would have gained 3.125.
    carryByPlatform(*game, &x, &y, sfVector2f{0.0f, 53.0f});
    EXPECT_FLOAT_EQ(x, 100.0f + 100.0f * kDt);
    EXPECT_FLOAT_EQ(y, 467.0f);
}

TEST(MapRuntime, CarryFollowsOnlyTheDirectionsAPlatformMovesIn)
{
    struct Case {
        const char* entry;
        int scrollSpeed; // a scrolling mode's movePlatformX, 0 for none
        float dx, dy;
    };
    // The carry follows the platform's current directions and speeds, not the kind it was loaded
    // with. That is why a fixed platform carries once movePlatformX has set it going, here by -30
    // / 16 = -1.875.
    const Case cases[] = {
        {"0 500 2 0 0 0 0 2000 -40", 0, 0.0f, -40.0f * kDt}, // vertical: y only
        {"0 500 0", 0, 0.0f, 0.0f},                          // fixed: not at all
        {"0 500 0", -30, -30.0f * kDt, 0.0f},                // fixed, then scrolled
    };
    for (const Case& c : cases) {
        auto game = makeScriptedGame(false);
        game->dt = kDt;
        Map& map = freshMap(*game);
        // readPlatformEntry writes into slot 0 and does not add it, so both the slot and the count
        // are prepared here.
        map.platforms.resize(1);
        map.platformCount = 1;
        std::istringstream in(c.entry);
        readPlatformEntry(*game, map, 0, in, 3);
        if (c.scrollSpeed != 0) {
            movePlatformX(*game, 0, c.scrollSpeed, 1);
        }
        float x = 64.0f;
        float y = 447.0f; // feet at 500, the platform's top edge
        carryByPlatform(*game, &x, &y, sfVector2f{0.0f, 53.0f});
        EXPECT_FLOAT_EQ(x, 64.0f + c.dx) << c.entry << " scrolled " << c.scrollSpeed;
        EXPECT_FLOAT_EQ(y, 447.0f + c.dy) << c.entry << " scrolled " << c.scrollSpeed;
    }
}

// --- platform motion ---

TEST(MapRuntime, WrappingBlocksReenterAtTheOtherEdgeOneByOne)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    game->state = STATE_TOURNAMENT_ROUND;
    Map& map = freshMap(*game);
    // These references are used only until the next addPlatform, which may move the vector's
    // storage. The checks after the update therefore go through map.platforms.
    Platform& left = addPlatform(map, fixedRow(-60.0f, 300.0f, 2));
    left.moveKind = MOVE_HORIZONTAL;
    left.wrap = 1;
    left.speedX = -150;
    Platform& right = addPlatform(map, fixedRow(1915.0f, 600.0f, 1));
    right.moveKind = MOVE_HORIZONTAL;
    right.wrap = 1;
    right.speedX = 150;
    Platform& down = addPlatform(map, fixedRow(0.0f, 1075.0f, 1));
    down.moveKind = MOVE_VERTICAL;
    down.wrap = 1;
    down.speedY = 150;

    updateMap(*game);
    // One step is 9.375. Block 0 goes to -69.375, its right edge to -5.375, and it comes back at
    // 1914.625. The right-hand block reaches 1924.375, past the screen's 1920, and comes back at
    // -59.625. The falling one passes 1080 and returns the same way, with the screen's height in
    // place of its width.
    const float step = 150.0f * kDt;
    // Block 0's right edge passed 0: it reappears 64 + 1920 further right.
    EXPECT_FLOAT_EQ(map.platforms[0].blockPos[0].x, -60.0f - step + 64.0f + 1920.0f);
    EXPECT_FLOAT_EQ(map.platforms[0].blockPos[1].x, 4.0f - step) << "still on screen: split";
    // 1 is leftwards, which agrees with the negative speed. Carrying reads the direction, so it
    // has to match the way the blocks really move.
    EXPECT_EQ(map.platforms[0].dirX, 1);
    EXPECT_FLOAT_EQ(map.platforms[1].blockPos[0].x, 1915.0f + step - 64.0f - 1920.0f);
    EXPECT_FLOAT_EQ(map.platforms[2].blockPos[0].y, 1075.0f + step - 64.0f - 1080.0f);
    EXPECT_EQ(map.platforms[2].dirY, 3);
}

TEST(MapRuntime, BouncingReversesAfterTheStepWithoutPullingBack)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    Map& map = freshMap(*game);
    // Limits are compared with the platform's centre, not its edges: a single block at 100 has its
    // centre at 132, and maxX 150 is reached after three steps of 6.25.
    Platform& inside = addPlatform(map, fixedRow(100.0f, 0.0f, 1)); // centre x 132
    inside.moveKind = MOVE_HORIZONTAL;
    inside.minX = 0.0f;
    inside.maxX = 150.0f;
    inside.speedX = 100;
    Platform& outside = addPlatform(map, fixedRow(268.0f, 0.0f, 1)); // centre 300
    outside.moveKind = MOVE_HORIZONTAL;
    outside.minX = 0.0f;
    outside.maxX = 150.0f;
    outside.speedX = 100;

    for (int i = 0; i < 3; ++i) {
        updateMap(*game);
    }
    // Centre 150.75 after the third step: past the limit, reversed, left there.
    EXPECT_FLOAT_EQ(getPlatformCenterX(map.platforms[0]), 132.0f + 3.0f * 100.0f * kDt);
    EXPECT_EQ(map.platforms[0].speedX, -100);
    // A platform starting outside its limits reverses every frame.
    EXPECT_EQ(map.platforms[1].speedX, -100);
    EXPECT_FLOAT_EQ(map.platforms[1].blockPos[0].x, 268.0f + 100.0f * kDt);
    updateMap(*game);
    EXPECT_EQ(map.platforms[1].speedX, 100);
    EXPECT_FLOAT_EQ(map.platforms[1].blockPos[0].x, 268.0f);
}

// --- decor and animations ---

TEST(MapRuntime, DecorRotatesAndSlidesPastItsTurningPoint)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    Map& map = freshMap(*game);
    map.decor.resize(3);
    // rotDir chooses what the decor does: 1 adds to the angle, 0 takes away from it, and 2 makes
    // it slide. The slider keeps a rotation speed of 32 to show that it is ignored.
    map.decor[0].rotDir = 1;
    map.decor[0].rotSpeed = 32;
    map.decor[1].rotDir = 0;
    map.decor[1].rotSpeed = 32;
    Decor& slider = map.decor[2];
    slider.rotDir = 2;
    slider.rotSpeed = 32;
    slider.axis = 1;
    slider.x = 299.0f;
    slider.minX = 100.0f;
    slider.maxX = 300.0f;
    slider.speed = 48;

    updateMap(*game);
    EXPECT_FLOAT_EQ(map.decor[0].angle, 2.0f);
    EXPECT_FLOAT_EQ(map.decor[1].angle, -2.0f);
    EXPECT_FLOAT_EQ(slider.angle, 0.0f);
    // A step is 48 / 16 = 3, so 299 becomes 302, beyond maxX 300. The direction turns after the
    // move, and the next step leads back to 299.
    EXPECT_FLOAT_EQ(slider.x, 302.0f) << "not clamped to the turning point";
    EXPECT_EQ(slider.dirX, 1);
    updateMap(*game);
    EXPECT_FLOAT_EQ(slider.x, 299.0f);
}

TEST(MapRuntime, AnimFramesFollowTheClockAndShowTheLastMovedItemsLook)
{
    struct Case {
        int secondAxis;
        float scaleX;
        float alpha;
    };
    const Case cases[] = {
        {1, 0.25f, 64.0f},  // both move: the second item's look wins
        {4, -0.5f, 128.0f}, // only the first moves: mirrored while moving right
    };
    for (const Case& c : cases) {
        auto game = makeScriptedGame(false);
        game->dt = kDt;
        Map& map = freshMap(*game);
        map.animations.resize(1);
        MapAnim& anim = map.animations[0];
        anim.frames.resize(3);
        for (Sprite& frame : anim.frames) {
            // The frames get bare sprites because updating writes the items' scale and colour onto
            // them.
            frame.sprite.reset(sfSprite_create());
        }
        MapAnimItem first;
        first.axis = 1;
        first.flip = 1;
        first.dirX = 0;
        first.maxX = 1000.0f;
        first.speedX = 16.0f;
        first.scaleX = first.scaleY = 0.5f;
        first.alpha = 128;
        first.cycleSeconds = 1.5f;
        first.frameCount = 3;
        // The copy gives both items the same clock and path. What differs is the look, and the
        // axis: 4 keeps the second item from moving, and its look is then not applied.
        MapAnimItem second = first;
        second.axis = c.secondAxis;
        second.flip = 0;
        second.scaleX = second.scaleY = 0.25f;
        second.alpha = 64;
        anim.items = {first, second};
        anim.itemCount = 2;

        for (int i = 0; i < 12; ++i) {
            updateMap(*game);
        }
        // The integer part of 1.5 is 1. The position moved 16 / 16 = 1 pixel a step, hence 12
        // after the same twelve steps.
        EXPECT_EQ(anim.items[0].frame, 1); // 3 frames * 0.75 s / 1.5 s, integer part
        EXPECT_FLOAT_EQ(anim.items[0].x, 12.0f);
        const sfSprite* frame = anim.frames[1].get();
        EXPECT_FLOAT_EQ(sfSprite_getScale(frame).x, c.scaleX) << "second axis " << c.secondAxis;
        EXPECT_EQ(static_cast<float>(sfSprite_getColor(frame).a), c.alpha);
        for (int i = 0; i < 36; ++i) {
            updateMap(*game);
        }
        // 48 steps make 3 seconds, and 3 × 3 / 1.5 = 6. The number runs past the three frames, so
        // it is not by itself an index into frames.
        EXPECT_EQ(anim.items[0].frame, 6) << "the clock is never reset";
    }
}

// --- pause and break effects ---

TEST(MapRuntime, PauseFreezesTheMapButNotTheBreakEffects)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    Map& map = freshMap(*game);
    Platform& p = addPlatform(map, fixedRow(100.0f, 200.0f, 2));
    p.moveKind = MOVE_HORIZONTAL;
    p.wrap = 1;
    p.speedX = 160;
    map.decor.resize(1);
    map.decor[0].rotDir = 1;
    map.decor[0].rotSpeed = 32;
    // The point lies in block 0 alone, which covers x 100 to 164. That leaves one effect running
    // when the pause begins.
    breakBlocksAt(*game, 130.0f, 230.0f);
    ASSERT_EQ(map.breakEffectCount, 1);

    game->state = STATE_PAUSE;
    // Without a window the call still updates, which lets the tests step the map and its effects
    // frame by frame with nothing drawn.
    updateAndDrawMap(*game, nullptr);
    EXPECT_FLOAT_EQ(p.blockPos[0].x, 100.0f);
    EXPECT_FLOAT_EQ(map.decor[0].angle, 0.0f);
    EXPECT_FLOAT_EQ(map.breakEffects[0].timer, kDt);

    game->state = STATE_TOURNAMENT_ROUND;
    updateAndDrawMap(*game, nullptr);
    // The broken block goes on moving with its platform, 160 / 16 = 10 pixels, so the row keeps
    // its spacing.
    EXPECT_FLOAT_EQ(p.blockPos[0].x, 110.0f);
    EXPECT_FLOAT_EQ(map.decor[0].angle, 2.0f);
    EXPECT_FLOAT_EQ(map.breakEffects[0].timer, 2.0f * kDt);
}

TEST(MapRuntime, BreakEffectShowsFiveFramesOverHalfASecond)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    game->state = STATE_TOURNAMENT_ROUND;
    Map& map = freshMap(*game);
    addPlatform(map, fixedRow(100.0f, 200.0f, 1));
    breakBlocksAt(*game, 100.0f, 200.0f);
    ASSERT_EQ(map.breakEffectCount, 1);
    // The effect is placed 45 pixels left of and above the block's corner: 100 - 45 and 200 - 45.
    // It depends on the block, not on the point that was hit.
    EXPECT_FLOAT_EQ(map.breakEffects[0].x, 55.0f);
    EXPECT_FLOAT_EQ(map.breakEffects[0].y, 155.0f);

    // The frame is the integer part of 5 × timer / 0.5, with the timer advanced first. After one
    // step 0.625 gives 0, after two 1.25 gives 1, after three 1.875 still gives 1, and after seven
    // 4.375 gives 4. The frames therefore last one or two steps each.
    const int frames[] = {0, 1, 1, 2, 3, 3, 4}; // at 1/16 s a frame
    for (int expected : frames) {
        updateAndDrawMap(*game, nullptr);
        ASSERT_EQ(map.breakEffectCount, 1);
        EXPECT_EQ(map.breakEffects[0].frame, expected);
    }
    updateAndDrawMap(*game, nullptr); // timer reaches 0.5 s
    EXPECT_EQ(map.breakEffectCount, 0);
}

TEST(MapRuntime, EndedEffectTakesTheLastOneWhichWaitsAFrame)
{
    auto game = makeScriptedGame(false);
    game->dt = kDt;
    game->state = STATE_TOURNAMENT_ROUND;
    Map& map = freshMap(*game);
    // The effects sit in storage that exists beforehand, and breakEffectCount tells how many are
    // live. The timers are set one step from the end so that effects 0 and 2 would both finish in
    // the next frame.
    map.breakEffects[0].timer = 0.5f - kDt;
    map.breakEffects[1].timer = 0.0f;
    map.breakEffects[2].timer = 0.5f - kDt;
    map.breakEffects[2].x = 7.0f;
    map.breakEffectCount = 3;

    updateAndDrawMap(*game, nullptr);
    ASSERT_EQ(map.breakEffectCount, 2);
    // The last effect is copied over the ended one and the count drops, so the live ones stay
    // packed from index 0. The loop then goes on to index 1 without looking at slot 0 again.
    EXPECT_FLOAT_EQ(map.breakEffects[0].x, 7.0f);
    EXPECT_FLOAT_EQ(map.breakEffects[0].timer, 0.5f - kDt) << "moved, not advanced";
    EXPECT_FLOAT_EQ(map.breakEffects[1].timer, kDt);

    updateAndDrawMap(*game, nullptr); // the moved one ends a frame later
    ASSERT_EQ(map.breakEffectCount, 1);
    // The same thing happens once more: slot 0 ends and takes the effect from slot 1, which keeps
    // its timer of one step because it is not advanced in the frame it is moved.
    EXPECT_FLOAT_EQ(map.breakEffects[0].timer, kDt);
}

TEST(MapRuntime, BreakingBreaksEveryBlockAtThePointEvenWithNoEffectRoom)
{
    auto game = makeScriptedGame(false);
    Map& map = freshMap(*game);
    addPlatform(map, fixedRow(100.0f, 200.0f, 2));
    // Edges are inclusive, so x 164 is both the end of block 0 and the start of block 1. Breaking
    // does not stop at the first hit, unlike findPlatformAt, which answers with one index.
    breakBlocksAt(*game, 164.0f, 230.0f); // the edge both blocks share
    EXPECT_EQ(map.platforms[0].blockAlive[0], 0);
    EXPECT_EQ(map.platforms[0].blockAlive[1], 0);
    ASSERT_EQ(map.breakEffectCount, 2);
    EXPECT_FLOAT_EQ(map.breakEffects[0].x, 55.0f);
    EXPECT_FLOAT_EQ(map.breakEffects[1].x, 119.0f);

    // This destroys the map behind the reference map, so from here on only full may be used.
    Map& full = freshMap(*game);
    // Sixteen blocks in the same place are all hit by one point, one more than the effects have
    // room for.
    for (int i = 0; i < 16; ++i) {
        addPlatform(full, fixedRow(0.0f, 0.0f, 1));
    }
    breakBlocksAt(*game, 10.0f, 10.0f);
    EXPECT_EQ(full.breakEffectCount, 15);
    EXPECT_EQ(full.platforms[15].blockAlive[0], 0) << "the 16th block breaks without an effect";
    EXPECT_EQ(isSolidAt(*game, 10.0f, 10.0f), 0);
}

// --- a full platform, drawn ---

TEST(MapRuntime, FifteenBlockPlatformIsSolidDrawnAndBreakable)
{
    auto game = makeScriptedGame(true);
    // The process number in the name keeps test processes running at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kaleidra-map-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        ImageHandle red(sfImage_createFromColor(64, 64, sfRed));
        ASSERT_TRUE(sfImage_saveToFile(red.get(), (dir / "b.png").string().c_str()));
    }
    {
        // Both streams close at the end of this block, which puts their text on disk before the
        // readers open the files.
        std::ofstream set(dir / "set.txt");
        set << "BIG 16";
        for (int i = 0; i < 16; ++i) {
            set << " b.png";
        }
        set << "\n";
        std::ofstream layout(dir / "position0.txt");
        // One big platform at x 0, y 512, with kind 0 so that it stays put. A layout count of 1
        // makes the reader look for position0.txt.
        layout << "TOTAL 1\nBIG 0 512 0\n";
    }
    Map& map = freshMap(*game);
    readPlatformSet(*game, map, dir.string() + "/", "set.txt", 1);
    loadMapPictures(*game, map);
    EXPECT_EQ(map.bigCount, 15) << "a size set holds at most 15 pictures";
    ASSERT_EQ(map.platformCount, 1);
    ASSERT_EQ(map.platforms[0].blockCount, 15);

    // Probes each block at its centre: x is 64k + 32, and y 540 lies between 512 and 576. The
    // sixteenth place, at x 992, must be empty because the set was cut to 15 pictures.
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(isSolidAt(*game, 64.0f * static_cast<float>(k) + 32.0f, 540.0f), 1) << k;
    }
    EXPECT_EQ(isSolidAt(*game, 15.0f * 64.0f + 32.0f, 540.0f), 0);
    breakBlocksAt(*game, 7.0f * 64.0f + 32.0f, 540.0f);

    // The whole 1920 x 1080 world in the small window: one block is about 10.7 px.
    ViewHandle view(sfView_createFromRect(sfFloatRect{0.0f, 0.0f, 1920.0f, 1080.0f}));
    sfRenderWindow_setView(game->window.get(), view.get());
    sfRenderWindow_clear(game->window.get(), sfBlack);
    game->state = STATE_PAUSE;
    updateAndDrawMap(*game, game->window.get());
    TextureHandle shot(sfTexture_create(320, 180));
    sfTexture_updateFromRenderWindow(shot.get(), game->window.get(), 0, 0);
    ImageHandle image(sfTexture_copyToImage(shot.get()));
    for (int k = 0; k < 16; ++k) {
        // The window shows the world at a sixth of its size, 1920 / 320, so world positions are
        // divided by 6. Block 0's centre at 32 is read at pixel 5, and y 540 at pixel 90.
        const sfColor c = sfImage_getPixel(image.get(), static_cast<unsigned>((64 * k + 32) / 6),
                                           static_cast<unsigned>(540 / 6));
        // Block 7 was broken before the drawing and place 15 has no block, so both must show the
        // black background. The other places must be pure red.
        const bool drawn = k < 15 && k != 7;
        EXPECT_EQ(c.r == 255 && c.g == 0, drawn) << "block " << k;
    }
    breakBlocksAt(*game, 14.0f * 64.0f + 32.0f, 540.0f);
    EXPECT_EQ(isSolidAt(*game, 14.0f * 64.0f + 32.0f, 540.0f), 0) << "the last block breaks too";
    fs::remove_all(dir);
}

// The map load makes the block-break sound and the map's release takes it
// along: no mode frees it behind the map's back, none keeps it after.
TEST(MapRuntime, TheBlockBreakSoundLivesWithTheMap)
{
    auto game = makeScriptedGame(false);
    testing::internal::CaptureStdout();
    loadMap(*game, THEME_GLITCH_V2);
    testing::internal::GetCapturedStdout();
    // Without an audio device there is no sound to release, and the checks below would pass
    // without proving anything, so the test is skipped.
    if (!game->audio.modeSounds[3]) {
        GTEST_SKIP() << "no audio device";
    }
    freeMap(*game);
    EXPECT_FALSE(game->audio.modeSounds[3]);
    // The buffer is checked apart from the sound: the sound plays from it, and both have to go
    // with the map.
    EXPECT_EQ(game->audio.modeSounds[3].buffer, nullptr);
    breakBlocksAt(*game, 960.0f, 900.0f); // nothing left to play, nothing breaks
}

TEST(MapRuntime, EveryServiceIsHarmlessWithoutAMap)
{
    auto game = makeScriptedGame(true);
    game->dt = kDt;
    // Loads and then frees a map so that the calls below meet the state a release leaves behind,
    // not just a game that has had no map yet.
    loadMap(*game, THEME_RETRO);
    freeMap(*game);
    ASSERT_EQ(game->map, nullptr);

    float x = 10.0f;
    float y = 20.0f;
    EXPECT_EQ(isSolidAt(*game, 0.0f, 0.0f), 0);
    EXPECT_EQ(findPlatformAt(*game, 0.0f, 0.0f), -1);
    EXPECT_EQ(getPlatformCount(*game), 0);
    carryByPlatform(*game, &x, &y, sfVector2f{0.0f, 53.0f});
    movePlatformX(*game, 0, 100, 1);
    movePlatformY(*game, 0, 100, 0);
    breakBlocksAt(*game, 0.0f, 0.0f);
    updateMap(*game);
    updateAndDrawMap(*game, game->window.get());
    loadBlockBreakFrames(*game);
    // A second release with nothing left to free must do nothing as well.
    freeMap(*game);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 20.0f);
    EXPECT_EQ(game->map, nullptr);
}

// One bad word in a layout (a name or "nan" where a number stands, an
// editor's byte-order mark) drops that entry only: the platforms after it
// are still there, and the console names the file and the line.
TEST(MapLoading, BadEntryIsNamedAndSkippedAlone)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<bool> solid; // at each of the three spots
        std::string console;     // part of the console, "" for silence
    };
    // The spots follow the order of the entries in the files, so a false in the middle means that
    // the second entry alone was lost. An unreadable total is reported and the reader goes on to
    // the next line; a negative one becomes 0, which leaves no room for the entry after it.
    const std::vector<Case> cases{
        {"a word for x",
         "TOTAL 3\nSMALL 100 900 0\nSMALL x 500 0\nSMALL 300 700 0\n",
         {true, false, true},
         "layout.txt, ligne 3"},
        {"nan for y",
         "TOTAL 3\nSMALL 100 900 0\nSMALL 700 nan 0\nSMALL 300 700 0\n",
         {true, false, true},
         "layout.txt, ligne 3"},
        {"unreadable total",
         "TOTAL many\nTOTAL 3\nSMALL 100 900 0\nSMALL 700 500 0\nSMALL 300 700 0\n",
         {true, true, true},
         "ligne 1"},
        {"byte-order mark",
         "\xEF\xBB\xBFTOTAL 3\nSMALL 100 900 0\nSMALL 700 500 0\nSMALL 300 700 0\n",
         {true, true, true},
         ""},
        {"cut at the end",
         "TOTAL 3\nSMALL 100 900 0\nSMALL 700 500 0\nSMALL 300",
         {true, true, false},
         "ligne 4"},
        {"negative total",
         "TOTAL -3\nSMALL 100 900 0\n",
         {false, false, false},
         "layout.txt, ligne 1 : nombre -3 hors limites, ramené à 0"},
    };
    // Each spot lies 10 pixels inside the first block of the platform meant for it. The platforms
    // are far enough apart that none covers another's spot.
    const std::array<sfVector2f, 3> spots{sfVector2f{110.0f, 910.0f}, sfVector2f{710.0f, 510.0f},
                                          sfVector2f{310.0f, 710.0f}};
    ScratchDir scratch("bin", {"maps"});
    auto game = makeScriptedGame(false);
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read. Binary mode keeps the bytes as written, the byte-order mark and line ends
        // included.
        std::ofstream(scratch.root() / "maps" / "layout.txt", std::ios::binary) << c.text;
        Map positions;
        positions.smallCount = 2;
        testing::internal::CaptureStdout();
        readPlatformPositions(*game, positions, "../maps/layout.txt");
        const std::string console = testing::internal::GetCapturedStdout();
        game->map = std::make_unique<Map>(std::move(positions));
        for (std::size_t k = 0; k < spots.size(); ++k) {
            EXPECT_EQ(isSolidAt(*game, spots[k].x, spots[k].y), c.solid[k] ? 1 : 0)
                << c.what << ", spot " << k;
        }
        // Silence needs its own comparison: searching for an empty string succeeds in any text, so
        // find would accept unexpected messages.
        if (c.console.empty()) {
            EXPECT_EQ(console, "") << c.what;
        } else {
            EXPECT_NE(console.find(c.console), std::string::npos) << c.what << ": " << console;
        }
    }
}

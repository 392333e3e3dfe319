/*
 * Checks the layer between the game and the machine: random draws, the clock, the pads, the
 * loaders' answer to missing files and the working folder. The first four build their own Game
 * with makeScriptedGame, while the start-up test works on real paths and the process's own working
 * folder. Printed messages are checked too, so the calls that print run inside a capture.
 */
#include "engine/audio.h"
#include "engine/pictures.h"
#include "engine/texts.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

TEST(Random, FifteenBitRangeAndFixedSeedRepeats)
{
    auto a = makeScriptedGame(false);
    auto b = makeScriptedGame(false);
    int highest = 0;
    int lowest = kRandomMax;
    for (int i = 0; i < 20000; ++i) {
        const int r = gameRandom(*a);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, kRandomMax);
        highest = std::max(highest, r);
        lowest = std::min(lowest, r);
        ASSERT_EQ(r, gameRandom(*b)) << "same seed, same draws";
    }
    // An even 15-bit spread puts about 2% of the values in each tail, over 400 of the 20000 draws,
    // so a miss here means a narrower range.
    EXPECT_GT(highest, 32000);
    EXPECT_LT(lowest, 700);
    seedRandomFromTime(*a);
    seedRandomFromTime(*b);
    EXPECT_EQ(gameRandom(*a), gameRandom(*b)) << "a fixed seed survives a reseed";
}

TEST(ScriptedClock, EachDisplayedFrameLastsOneStep)
{
    auto game = makeScriptedGame(true);
    Clock clock = createClock(*game);
    EXPECT_FLOAT_EQ(restartClock(*game, clock), 0.0f);
    displayWindow(*game);
    displayWindow(*game);
    // Two displayed frames make 2/120 s, about 0.0167. Reading the clock does not reset it, so the
    // restart below returns the same time, and the one after it 0.
    EXPECT_NEAR(clockElapsed(*game, clock), 2.0 / 120.0, 1e-6);
    EXPECT_NEAR(restartClock(*game, clock), 2.0 / 120.0, 1e-6);
    EXPECT_FLOAT_EQ(restartClock(*game, clock), 0.0f) << "a second restart in one frame";
}

TEST(ScriptedControllers, MissingPadsReadZero)
{
    auto game = makeScriptedGame(false);
    // The values are set while the pad is unconnected, so the zeros below come from the connection
    // check and not from empty fields.
    game->platform.pads[1].axes[2] = 55.0f;
    game->platform.pads[1].buttons[0] = true;
    EXPECT_FALSE(joystickConnected(*game, 1));
    EXPECT_EQ(joystickAxis(*game, 1, 2), 0.0f);
    EXPECT_FALSE(joystickButton(*game, 1, 0));
    game->platform.pads[1].connected = true;
    EXPECT_EQ(joystickAxis(*game, 1, 2), 55.0f);
    EXPECT_TRUE(joystickButton(*game, 1, 0));
    EXPECT_EQ(joystickAxis(*game, 9, 0), 0.0f);
    EXPECT_EQ(joystickAxis(*game, 1, 8), 0.0f);
}

TEST(Loading, AMissingFileGivesAStandInAndOneLine)
{
    auto game = makeScriptedGame(false);
    testing::internal::CaptureStdout();
    // Asked for twice under one path, to show that the failure is reported once and not at each
    // request.
    Sprite first = createSprite(*game, "../Images/nowhere.png", ORIGIN_CENTRE);
    Sprite again = createSprite(*game, "../Images/nowhere.png", ORIGIN_CENTRE);
    Sound sound = createSound(*game, "../Sounds/nowhere.ogg");
    Text text = createText(*game, "é", 20, "../Fonts/nowhere.ttf");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(first) << "the sprite exists and draws nothing";
    EXPECT_EQ(spriteTextureSize(first).x, 0u);
    EXPECT_FALSE(sound);
    playSound(sound); // no-op on a stand-in
    ASSERT_TRUE(text);
    // The stand-in keeps its string and has no font to draw it with.
    EXPECT_EQ(sfText_getFont(text.get()), nullptr);
    // The two UTF-8 bytes of the letter must have become one code point; SFML returns a
    // zero-terminated array of 32-bit units, hence the cast.
    EXPECT_EQ(
        std::u32string(reinterpret_cast<const char32_t*>(sfText_getUnicodeString(text.get()))),
        U"é");
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (auto at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("nowhere.png"), 1u);
    if (audioAvailable(*game)) {
        EXPECT_EQ(count("nowhere.ogg"), 1u);
    }
    EXPECT_EQ(count("nowhere.ttf"), 1u);
}

// Started from anywhere, the game works in its executable's folder, so that
// "../Save" is its own and not one beside the folder it was started from.
TEST(StartUp, TheGameWorksInItsExecutablesFolder)
{
    const std::filesystem::path executable = executablePath();
    ASSERT_EQ(executable.filename(), "kaleidra-tests");
    ASSERT_TRUE(std::filesystem::is_regular_file(executable));

    // Moves the process elsewhere first, so that the next call has to change the folder to pass.
    ScratchDir elsewhere("terminal", {});
    ASSERT_TRUE(enterGameFolder(executable.string()));
    EXPECT_EQ(std::filesystem::current_path(), executable.parent_path());

    testing::internal::CaptureStdout();
    EXPECT_FALSE(enterGameFolder((elsewhere.root() / "gone" / "kaleidra").string()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Dossier du jeu introuvable"),
              std::string::npos);
    EXPECT_EQ(std::filesystem::current_path(), executable.parent_path()) << "left as it was";
}

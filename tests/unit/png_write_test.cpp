#include "fixture.h"
#include "tools/png/png_write.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// What the art pipeline and the screenshots write must decode, through
// SFML's own reader, to the very pixels given: every byte of every channel,
// transparent ones included.
TEST(PngWrite, DecodesToThePixelsWrittenAtEveryLevel)
{
    ScratchDir scratch{"", {}};
    constexpr unsigned kWidth = 37; // odd sizes: rows are not multiples of any block
    constexpr unsigned kHeight = 11;
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<unsigned char>((i * 97 + i / 7) & 0xff);
    }
    for (int level : std::array{1, 9}) {
        const std::string path = (scratch.root() / ("p" + std::to_string(level) + ".png")).string();
        ASSERT_TRUE(writePng(path, pixels.data(), kWidth, kHeight, level)) << level;
        ImageHandle image(sfImage_createFromFile(path.c_str()));
        ASSERT_NE(image, nullptr) << level;
        const sfVector2u size = sfImage_getSize(image.get());
        ASSERT_EQ(size.x, kWidth);
        ASSERT_EQ(size.y, kHeight);
        const unsigned char* read = sfImage_getPixelsPtr(image.get());
        EXPECT_EQ(std::vector<unsigned char>(read, read + pixels.size()), pixels) << level;
    }
}

TEST(PngWrite, AFileThatCannotBeWrittenIsReported)
{
    ScratchDir scratch{"", {}};
    const std::array<unsigned char, 4> pixel{1, 2, 3, 4};
    EXPECT_FALSE(
        writePng((scratch.root() / "no-such-folder" / "p.png").string(), pixel.data(), 1, 1, 1));
}

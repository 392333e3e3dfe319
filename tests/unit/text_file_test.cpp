// The one reader of the game's text files: what it refuses, and the text it
// hands the readers whatever editor wrote the file.
#include "engine/text_file.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(TextFile, DecodesEveryEditorsFormIntoTheSameText)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // The UTF-16 rows pass an explicit length because a string built from the literal alone would
    // stop at its first NUL byte. In the surrogate row the little-endian bytes 3D D8 00 DE are the
    // units D83D and DE00, which join into U+1F600, or F0 9F 98 80 in UTF-8. A unit or byte that
    // can't be paired becomes EF BF BD, the replacement character.
    const Case cases[] = {
        {"plain", "GOLD 5\nSKIN 1", "GOLD 5\nSKIN 1"},
        {"byte-order mark", "\xEF\xBB\xBFGOLD 5", "GOLD 5"},
        {"only the first mark", "\xEF\xBB\xBF\xEF\xBB\xBFGOLD", "\xEF\xBB\xBFGOLD"},
        {"half a mark is text", "\xEF\xBBGOLD", "\xEF\xBBGOLD"},
        {"CR-LF", "a\r\nb\r\n", "a\nb\n"},
        {"a CR alone, even before a CR-LF", "a\rb\r\r\nc\r", "a\nb\n\nc\n"},
        {"UTF-16 little-endian", std::string("\xFF\xFEG\0O\0 \0\xE9\0\r\0\n\0", 14), "GO é\n"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0G\0O\0\n", 8), "GO\n"},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate", std::string("\xFF\xFE\x3D\xD8G\0", 6), "\xEF\xBF\xBDG"},
        {"UTF-16 odd last byte", std::string("\xFF\xFEG\0O", 5), "G\xEF\xBF\xBD"},
        {"UTF-16 without its mark stays as it is", std::string("G\0O\0", 4),
         std::string("G\0O\0", 4)},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
    }
}

TEST(TextFile, RefusesWhatIsNoTextFileWithoutThrowing)
{
    ScratchDir scratch("bin", {"data/folder.txt"});
    const fs::path data = scratch.root() / "data";
    std::ofstream(data / "plain.txt", std::ios::binary) << "BASIC 4\r\n";
    std::ofstream(data / "empty.txt", std::ios::binary);
    // One byte past the limit against exactly the limit below: the two files pin the comparison,
    // so that a file of kMaxTextFileBytes still reads.
    std::ofstream(data / "huge.txt", std::ios::binary) << std::string(kMaxTextFileBytes + 1, 'x');
    std::ofstream(data / "limit.txt", std::ios::binary) << std::string(kMaxTextFileBytes, 'x');
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that just
    // opened the path would hang the whole test run here.
    ASSERT_EQ(mkfifo((data / "pipe.txt").c_str(), 0600), 0);
    // The link itself exists but its target does not; the reader has to report the target's
    // absence.
    fs::create_symlink("nowhere.txt", data / "dangling.txt");

    struct Case {
        const char* name;
        TextRead status;
        std::size_t size;
    };
    const Case cases[] = {
        {"plain.txt", TextRead::Read, 9}, // as stored: decoding is the reader's step
        {"empty.txt", TextRead::Read, 0}, // an empty file is a file
        {"limit.txt", TextRead::Read, kMaxTextFileBytes},
        {"huge.txt", TextRead::TooLarge, 0},
        {"folder.txt", TextRead::Unreadable, 0}, // a folder where the file should be
        {"pipe.txt", TextRead::Unreadable, 0},   // and never waits for a writer
        {"missing.txt", TextRead::Missing, 0},
        {"dangling.txt", TextRead::Missing, 0},
        {"plain.txt/inside", TextRead::Missing, 0}, // a file taken for a folder
    };
    for (const Case& c : cases) {
        const TextFile file = readTextFile("../data/" + std::string(c.name));
        EXPECT_EQ(file.status, c.status) << c.name;
        EXPECT_EQ(file.bytes.size(), c.size) << c.name;
        // The bool conversion must agree with the status: an empty file is true although it has no
        // bytes.
        EXPECT_EQ(static_cast<bool>(file), c.status == TextRead::Read) << c.name;
    }
    EXPECT_STREQ(textReadProblem(TextRead::Missing), "introuvable");
    EXPECT_STREQ(textReadProblem(TextRead::Unreadable), "illisible");
    EXPECT_STREQ(textReadProblem(TextRead::TooLarge), "trop grand");

    // Root reads whatever the permissions say.
    fs::permissions(data / "plain.txt", fs::perms::none);
    if (access((data / "plain.txt").c_str(), R_OK) != 0) {
        EXPECT_EQ(readTextFile("../data/plain.txt").status, TextRead::Unreadable);
    }
}

TEST(TextFile, LinesCountFromOne)
{
    EXPECT_EQ(lineAt("a\nb\nc", 0), 1);
    EXPECT_EQ(lineAt("a\nb\nc", 2), 2);
    EXPECT_EQ(lineAt("a\nb\nc", 4), 3);
    // An offset past the end counts the newlines of the whole text and gives the last line.
    EXPECT_EQ(lineAt("a\nb\nc", 99), 3);
    EXPECT_EQ(lineAt("", 0), 1);
}

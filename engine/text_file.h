#pragma once
// Every text file of the game is read here, so that no reader takes a file
// another one refuses: a folder or a device where the file should be, a read
// error or an absurd size are told apart from a missing file, and nothing
// throws. decodeText then gives the text the readers parse.

#include <cstddef>
#include <string>
#include <string_view>

// No file of the game comes near this; a larger one is not read at all.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{8} << 20;

enum class TextRead { Read, Missing, Unreadable, TooLarge };

struct TextFile {
    TextRead status = TextRead::Missing;
    std::string bytes; // as stored on disk
    explicit operator bool() const { return status == TextRead::Read; }
};

TextFile readTextFile(const std::string& path);

// The text as the readers take it: a leading UTF-8 byte-order mark skipped,
// UTF-16 with its byte-order mark turned into UTF-8, CR-LF (or a CR alone)
// read as LF.
std::string decodeText(std::string_view bytes);

// What went wrong, for the console: "introuvable", "illisible", "trop grand".
const char* textReadProblem(TextRead status);

// The line (from 1) a byte of the text is on.
int lineAt(std::string_view text, std::size_t position);

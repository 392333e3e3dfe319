#pragma once
// Numbers read as whole words from the game's text files: a word that is not
// entirely a number is refused rather than half-read.

#include <istream>
#include <string>
#include <string_view>

bool parseLongWord(const std::string& word, long& out);
bool parseFloatWord(const std::string& word, float& out);

// Some editors start a text file with a UTF-8 byte-order mark: readers skip it.
std::string_view skipByteOrderMark(std::string_view text);

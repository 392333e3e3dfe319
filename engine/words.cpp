/*
 * Parses numbers strictly: a word is accepted only if the whole of it is a number in range, and on
 * refusal the caller's value stays untouched.
 */
#include "engine/words.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool parseLongWord(const std::string& word, long& out)
{
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    // strtol reports overflow through errno, which is why it is cleared first; an end short of the
    // last character means trailing text, as in 12x.
    if (errno != 0 || end != word.c_str() + word.size()) {
        return false;
    }
    out = value;
    return true;
}

bool parseFloatWord(const std::string& word, float& out)
{
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(word.c_str(), &end);
    // strtof also accepts the words inf and nan, which are refused here.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

std::string_view skipByteOrderMark(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

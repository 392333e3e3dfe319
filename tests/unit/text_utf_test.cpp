#include "engine/text_utf.h"

#include <gtest/gtest.h>

TEST(Utf8ToUtf32, DecodesFrenchAccentsAndRejectsBrokenBytes)
{
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"Récuperez les cléfs", U"Récuperez les cléfs"},
        {"Crédits : Noël, à bientôt ç", U"Crédits : Noël, à bientôt ç"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xE9z", U"a\uFFFDz"},     // a Windows-1252 é is not UTF-8
        {"ab\xC3", U"ab\uFFFD"},     // cut in the middle of a character
        {"\xC0\xAF", U"\uFFFD"},     // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"}, // a lone surrogate
        {"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf32(c.in), c.out) << c.in;
    }
}

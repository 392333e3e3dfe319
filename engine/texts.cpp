/*
 * Makes fonts and texts, and sends each string, first or later, through setTextString so that all
 * get the same decoding and space replacement.
 */
#include "engine/texts.h"

#include "engine/files.h"
#include "engine/platform.h"
#include "engine/text_utf.h"

FontHandle createFont(Game& game, const std::string& path)
{
    FontHandle font;
    if (fileExists(path)) {
        font.reset(sfFont_createFromFile(path.c_str()));
    }
    // Reached both for a missing file and for one that SFML cannot load.
    if (!font) {
        reportLoadFailure(game, path);
    }
    return font;
}

Text createText(Game& game, const std::string& string, unsigned characterSize,
                const std::string& fontPath)
{
    Text result;
    result.font = createFont(game, fontPath);
    result.text.reset(sfText_create());
    // Without a font the text still exists and takes its size and string.
    if (result.font) {
        sfText_setFont(result.text.get(), result.font.get());
    }
    sfText_setCharacterSize(result.text.get(), characterSize);
    sfText_setFillColor(result.text.get(), sfWhite);
    setTextString(result, string);
    return result;
}

void setTextString(Text& text, const std::string& utf8)
{
    if (!text) {
        return;
    }
    std::u32string wide = utf8ToUtf32(utf8);
    // French spacing uses no-break spaces, which our cartoon font draws as a dot.
    for (char32_t& c : wide) {
        if (c == U'\u00A0' || c == U'\u202F') {
            c = U' ';
        }
    }
    static_assert(sizeof(sfUint32) == sizeof(char32_t));
    // CSFML reads up to the terminating zero that c_str() supplies, so a U+0000 inside the string
    // would end the text there.
    sfText_setUnicodeString(text.get(), reinterpret_cast<const sfUint32*>(wide.c_str()));
}

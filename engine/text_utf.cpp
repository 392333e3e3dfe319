/*
 * Converts between the Unicode encodings without ever failing: what cannot be decoded becomes
 * U+FFFD and decoding goes on. utf8ToUtf32 takes the sequence length from the lead byte, then
 * checks the bytes that follow and the resulting code. utf16ToUtf8 joins surrogate pairs and
 * writes each code through appendUtf8.
 */
#include "engine/text_utf.h"

std::u32string utf8ToUtf32(const std::string& utf8)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    // Each code uses up at least one byte, so this is enough for the whole result.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= utf8.size()) {
                break; // cut short: caught below
            }
            const auto next = static_cast<unsigned char>(utf8[at]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is given up, so the byte that broke the sequence is decoded afresh:
        // C3 41 gives U+FFFD, then "A".
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The loop above left early with valid still true; E2 82 at the end gives a single U+FFFD
        // for both bytes.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out.push_back(kReplacement); // truncated at the end
            break;
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses codes written longer than needed, those past Unicode's end and surrogates. C0 80
        // decodes to 0, below the 0x80 a two-byte form must reach, so the pair becomes one U+FFFD.
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            code = kReplacement;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Expects a code of at most 0x10FFFF that is no surrogate, as it checks neither. U+00E9 becomes C3
// A9.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unitAt(i);
            // If the second unit is no low surrogate, i stays on it and the next round decodes it
            // by itself.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    if (i < bytes.size()) {
        appendUtf8(out, kReplacement);
    }
    return out;
}

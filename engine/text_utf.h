#pragma once

#include <string>
#include <string_view>

// Decodes UTF-8; a malformed byte becomes U+FFFD so a bad file never stops a text.
std::u32string utf8ToUtf32(const std::string& utf8);

// Decodes UTF-16 bytes (no byte-order mark) to UTF-8; a lone surrogate or an
// odd last byte becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

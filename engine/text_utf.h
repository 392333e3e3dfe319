#pragma once

#include <string>

// Decodes UTF-8; a malformed byte becomes U+FFFD so a bad file never stops a text.
std::u32string utf8ToUtf32(const std::string& utf8);

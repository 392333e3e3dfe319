#pragma once
// Texts from font files.

#include "engine/handles.h"

#include <string>

struct Game;

FontHandle createFont(Game& game, const std::string& path);
Text createText(Game& game, const std::string& string, unsigned characterSize,
                const std::string& fontPath);

// UTF-8 text shown to players (French accents) through the unicode setter.
void setTextString(Text& text, const std::string& utf8);

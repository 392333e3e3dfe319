// Writes 8-bit RGBA pixels as a PNG. Every row is left unfiltered: our
// pictures are flat cartoon art and game screens, which deflate as well
// without filters, and both zlib and the game's decoder run several times
// faster on unfiltered rows than SFML's own writer and decoder do on
// filtered ones.
#pragma once

#include <string>

// zlibLevel: 1 (fastest) to 9 (smallest). False when the file cannot be
// written.
bool writePng(const std::string& path, const unsigned char* rgba, unsigned width, unsigned height,
              int zlibLevel);

#pragma once

#include <string>

// Loaders look before they open: the library would print its own error for
// a missing file, where the game reports it once (reportLoadFailure).
bool fileExists(const std::string& path);

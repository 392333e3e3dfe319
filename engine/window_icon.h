#pragma once

#include <array>
#include <cstdint>

inline constexpr unsigned kIconSize = 32;

// The window icon's RGBA pixels: a small kaleidoscope star.
std::array<std::uint8_t, kIconSize * kIconSize * 4> makeWindowIcon();

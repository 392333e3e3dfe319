#pragma once
// The shop of skins and chests.

#include <array>

struct Game;

inline constexpr int kSkinCount = 13;

struct Shop {
    std::array<int, kSkinCount> skinOwned{};
};

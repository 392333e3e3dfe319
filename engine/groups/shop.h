#pragma once
// The shop's member group.

#include <array>

inline constexpr int kSkinCount = 13;

struct Shop {
    std::array<int, kSkinCount> skinOwned{};
};

#pragma once
// The game counts its slots, players and frames in int, as its records do;
// the tables are std::array. One conversion for every index.

#include <cstddef>

inline constexpr std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

/*
 * Small helpers over the platform and sprite data of a map. They turn stored numbers into bounded
 * ones and answer block geometry, so that loops over blocks stay within the fixed per-platform
 * arrays.
 */
#pragma once
// What the map's loading, runtime and drawing files share.

#include "engine/map.h"

#include <SFML/Graphics/Color.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mapdetail {

inline constexpr int kLayerMiddle = 1;
inline constexpr int kLayerFront = 2;
inline constexpr float kBreakSeconds = 0.5f;
inline constexpr float kBreakEffectOffset = 45.0f;

// Integer part, clamped so that absurd values from a file stay defined.
inline int toInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    value = std::trunc(value);
    // The limits are compared as doubles before the cast, because casting an out-of-range double
    // to int is undefined.
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

inline sfColor whiteWithAlpha(int alpha)
{
    return sfColor_fromRGBA(255, 255, 255, static_cast<sfUint8>(std::clamp(alpha, 0, 255)));
}

// All four edges count as inside: with blocks of 40 at x 0 and 40, the point x = 40 is in both.
inline bool blockContains(const Platform& p, int k, float x, float y)
{
    const sfVector2f b = p.blockPos[static_cast<std::size_t>(k)];
    const auto size = static_cast<float>(p.blockSize);
    return x >= b.x && x <= b.x + size && y >= b.y && y <= b.y + size;
}

inline int blocksOf(const Platform& p)
{
    return std::clamp(p.blockCount, 0, kMaxPlatformBlocks);
}

// The set belongs to the map; an unknown size class gives null, which callers must check.
inline const std::vector<Sprite>* sizeSet(const Map& map, int sizeClass)
{
    switch (sizeClass) {
    case SIZE_SMALL:
        return &map.smallBlocks;
    case SIZE_MEDIUM:
        return &map.mediumBlocks;
    case SIZE_BIG:
        return &map.bigBlocks;
    default:
        return nullptr;
    }
}

} // namespace mapdetail

/*
 * Computes the icon pixel by pixel from its distance and angle to the centre: the distance chooses
 * between heart, facets, dark outline and tile, the angle chooses the facet, and a separate test
 * makes the pixels outside the rounded tile transparent.
 */
#include "engine/window_icon.h"

#include <cmath>
#include <numbers>

std::array<std::uint8_t, kIconSize * kIconSize * 4> makeWindowIcon()
{
    // Six coloured facets round a gold heart, on a dark rounded tile.
    constexpr std::array<std::array<std::uint8_t, 3>, 6> facets{{
        {0x3A, 0x86, 0xFF},
        {0xFF, 0x4D, 0x6D},
        {0x2E, 0xC4, 0x6B},
        {0xFF, 0xC8, 0x3A},
        {0x9B, 0x5D, 0xE5},
        {0x1F, 0xC8, 0xE0},
    }};
    std::array<std::uint8_t, kIconSize * kIconSize * 4> pixels{};
    // 15.5 lies between the two middle pixels, which keeps the picture symmetrical.
    const float centre = (kIconSize - 1) / 2.0f;
    for (unsigned y = 0; y < kIconSize; ++y) {
        for (unsigned x = 0; x < kIconSize; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float radius = std::sqrt(dx * dx + dy * dy);
            // Shifted from -pi..pi to 0..2 pi, so the facet index below cannot be negative.
            const float angle = std::atan2(dy, dx) + std::numbers::pi_v<float>;
            std::uint8_t* p = &pixels[(y * kIconSize + x) * 4];
            // Star outline: the radius swings with six points.
            const float star = 11.0f + 4.0f * std::cos(6.0f * angle);
            std::array<std::uint8_t, 3> colour{0x22, 0x1E, 0x3A};
            if (radius < 4.0f) {
                colour = {0xFF, 0xE0, 0x66};
            } else if (radius < star) {
                const auto facet =
                    static_cast<std::size_t>(angle / (2.0f * std::numbers::pi_v<float>)*6.0f) %
                    facets.size();
                colour = facets[facet];
            } else if (radius < star + 1.5f) {
                colour = {0x10, 0x0C, 0x20};
            }
            // The outermost ring of pixels is at 15.5 and stays transparent. Corners are rounded
            // with a radius of 3.5 about (12, 12): pixel (1, 1) is hypot(2.5, 2.5) = 3.54 away, so
            // it is cut.
            const bool inTile = std::fabs(dx) < 15.5f && std::fabs(dy) < 15.5f &&
                                (std::fabs(dx) < 12.0f || std::fabs(dy) < 12.0f ||
                                 std::hypot(std::fabs(dx) - 12.0f, std::fabs(dy) - 12.0f) < 3.5f);
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
            p[3] = inTile ? 0xFF : 0x00;
        }
    }
    return pixels;
}

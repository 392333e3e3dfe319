#pragma once
// The selection screen's member group and the start-up intro's.

#include "engine/handles.h"
#include <SFML/System/Vector2.h>
#include <array>
#include <string>

inline constexpr int kSelectionSprites = 17;
inline constexpr int kSelectionDecor = 4;

struct Selection {
    Sprite panelSprite;
    Sprite panelOverlaySprite;
    Sprite frameBackground;
    std::array<Sprite, kSelectionSprites> selectionSprites;
    sfVector2f panelScale{};
    sfVector2f panelSize{};
    std::array<sfVector2f, 4> panelPos{};
    std::string panelFile;
    std::string panelOverlayFile;

    // The drifting meshes behind the panels.
    std::array<Sprite, kSelectionDecor> selectionDecor;
    std::array<sfVector2f, kSelectionDecor> selectionDecorPos{};
    std::array<sfVector2f, kSelectionDecor> selectionDecorHalfSize{};
    std::array<float, kSelectionDecor> selectionDecorAngle{};
};

struct Intro {
    RectangleHandle introCurtain;
    Sprite introSchoolLogo;
    std::array<Sprite, 2> introGameLogos;
    int introLogoIndex = 0;
    float introTimer = 0.0f;
    int introRunning = 0;
};

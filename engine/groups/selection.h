#pragma once
// The selection screen's member group and the start-up intro's.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <string>

inline constexpr int kSelectionSprites = 17;
inline constexpr int kSelectionDecor = 4;

// What one visit of the selection loads; leaving releases them at once.
struct SelectionPictures {
    Sprite panelSprite;
    Sprite panelOverlaySprite;
    std::array<Sprite, kSelectionSprites> selectionSprites;
    std::array<Sprite, kSelectionDecor> selectionDecor; // the drifting meshes
};

struct Selection {
    SelectionPictures pictures; // one visit
    sfVector2f panelScale{};
    sfVector2f panelSize{};
    std::array<sfVector2f, 4> panelPos{};
    std::string panelFile;
    std::string panelOverlayFile;

    // Where the meshes behind the panels drift.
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

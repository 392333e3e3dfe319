#pragma once
// The gallery's member group: what one visit loads, and what lasts (the
// skin each player's animation set was made from).

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <vector>

inline constexpr int kGalleryPlayers = 4;
inline constexpr int kGalleryPowers = 5;

struct Thumbnail {
    Sprite picture;
    sfVector2f pos{};
};

// What one visit loads.
struct GalleryPictures {
    Sprite galleryBackground;
    Sprite galleryFrame;
    Sprite skinLock;
    std::array<std::array<Sprite, 2>, 2> tabButtons; // [tab][inactive, active]
    Sprite caseSprite;
    Sprite skinsFrame;
    Sprite powersFrame;
    std::array<Sprite, 2> selectMarkers;
    std::array<Sprite, 2> tabArrows;
    std::array<Sprite, kGalleryPowers> galleryPowerIcons;
    std::array<std::array<Sprite, kGalleryPlayers>, 2> galleryPlayerMarkers; // [confirmed][p]
    std::vector<Thumbnail> thumbnails;
};

struct Gallery {
    GalleryPictures pictures;
    std::array<sfVector2f, 2> tabButtonPos{};
    sfVector2f tabButtonSize{};
    sfVector2f galleryFramePos{};
    std::array<sfVector2f, kGalleryPlayers> gallerySpots{};
    std::array<sfVector2f, 2> tabArrowPos{};
    std::array<sfVector2f, kGalleryPowers> powerIconPos{};
    std::array<sfVector2f, kGalleryPlayers> markerTarget{};
    std::array<sfVector2f, kGalleryPlayers> markerPos{};
    std::array<sfVector2f, kGalleryPowers> powerCasePos{};
    sfVector2f thumbSize{};
    sfVector2f caseSize{};
    int gallerySkinCount = 0;
    std::array<int, kGalleryPlayers> galleryRow{};
    int galleryTabCursor = 0;
    std::array<int, 2> tabLit{};
    std::array<int, kGalleryPlayers> gallerySkinCursor{};
    std::array<int, kGalleryPlayers> chosenSkin{};
    std::array<int, kGalleryPlayers> loadedSkin{}; // the skin of each player's animation set
    std::array<int, kGalleryPlayers> galleryConfirmed{};
    std::array<float, kGalleryPlayers> blinkTimer{};
    std::array<int, 2> arrowHighlight{};
    int galleryTab = 0; // 0 skins, 1 powers
};

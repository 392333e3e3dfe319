#pragma once
// The hub's member group.

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>

// Indices of Hub::portalPos.
enum PortalId : int {
    PORTAL_STORY = 0,
    PORTAL_TOURNAMENT = 1,
    PORTAL_OPTIONS = 2,
    PORTAL_CREDITS = 3,
    PORTAL_GALLERY = 4,
    PORTAL_SHOP = 5,
    PORTAL_QUIT = 6,
    PORTAL_ACHIEVEMENTS = 7,
    PORTAL_ADD_PLAYERS = 8,
};
inline constexpr int kPortalCount = PORTAL_ADD_PLAYERS + 1;

// The portals whose visits the achievement counts, by their flag in
// ProgressFlags::portalVisited: the screens' portals, quit and add-players
// left out.
enum VisitedPortal : int {
    VISITED_STORY = 0,
    VISITED_TOURNAMENT = 1,
    VISITED_OPTIONS = 2,
    VISITED_CREDITS = 3,
    VISITED_GALLERY = 4,
    VISITED_SHOP = 5,
    VISITED_ACHIEVEMENTS = 6,
};
inline constexpr int kVisitedPortals = VISITED_ACHIEVEMENTS + 1;

// Pixels a second the background shifts while player 0 walks and the camera
// scrolls, whatever his speed.
inline constexpr float kHubParallaxRate = 50.0f;

// What one visit of the hub loads; leaving it releases them all at once.
struct HubPictures {
    std::array<Sprite, 4> portalRings;
    Sprite portalStairs;
    Sprite hubBackground;
    Sprite hubMiddleground;
    Sprite hubForeground;
    std::array<Sprite, 2> hubFrames;
    Sprite panelOptions;
    Sprite panelGallery;
    Sprite panelCredits;
    Sprite panelShop;
    Sprite panelQuit;
    Sprite panelAddPlayers;
    Sprite panelAchievements;
    Sprite panelStory;
    Sprite panelTournament;
    Sprite yButtonHint;
    Sprite portalArt;
    Sprite portalCharacter;
    Sprite hubArrow;
};

struct Hub {
    HubPictures pictures; // one visit
    // The rest is the hub's layout and state; the players' spots and the
    // background's shift outlast the visit.
    sfColor hubArrowColour{255, 255, 255, 255};
    std::array<sfVector2f, kPortalCount> portalPos{};
    std::array<sfVector2f, kPortalCount> panelFramePos{};
    sfVector2f portalArtPos{};
    float characterArtX = 0.0f;
    float characterArtY = 47.5f;
    sfVector2f portalHalfSize{};
    sfVector2f selectedPortal{};
    std::array<sfVector2f, 4> hubPlayerPos{};
    sfVector2f arrowPos{};
    float gearTime = 0.0f;
    float arrowBlinkTimer = 0.0f;
    sfVector2f gearPos{};
    float hubBackgroundX = 0.0f; // the parallax offset
    int hubScrolling = 0;
};

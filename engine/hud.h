#pragma once
// The strip of player slots along the bottom of rounds and levels.

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>
#include <cstdint>
#include <vector>

struct Game;
struct Player;

inline constexpr int kHudSlots = 4;
inline constexpr int kRingCopies = 359; // the power ring's, one a degree
inline constexpr int kPowerIcons = 5;   // one per power type

struct HudSlot {
    float x = 0.0f; // the slot's centre
    float y = 0.0f;
    Sprite colour;
    Sprite head; // empty for a skin without a head picture
    Sprite powerFrame;
};

// The pixels a ring's copies cover, as the rasteriser decides them, for one
// place of its centre in one view.
struct RingCover {
    sfVector2f centre{-1.0f, -1.0f};
    std::array<float, 9> view{};
    sfIntRect viewport{}; // the window's pixels the view maps to
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> first; // per pixel; kRingCopies where none covers it
};

struct Hud {
    std::array<Sprite, 4> playerMarkers;
    std::array<HudSlot, kHudSlots> hudSlots;
    Sprite powerTimerSprite;     // the ring segment, origin (50, 2) of the whole picture
    VertexArrayHandle powerRing; // its copies, drawn at once
    // Per slot, the first copy covering each pixel of the ring's box.
    std::array<RingCover, kHudSlots> ringCovers;
    std::array<Sprite, kPowerIcons> powerReadyIcons;
    std::array<Sprite, kPowerIcons> powerCooldownIcons;
    Sprite powerCooldownFrame;
    Sprite koStatus;
    Sprite hudBackground;
    Sprite scoreFrame;
    std::array<Text, kHudSlots> scoreTexts;
    Text centreText;
    Sprite centrePanel;
    sfVector2f centrePanelPos{};
    int showScoreFrames = 0;
    int showCentrePanel = 0;
};

// Builds the HUD for the players in play; an existing one is released first.
void initHud(Game& game);
// Releases all of it but the player markers, which belong to the game record.
void destroyHud(Game& game);
void drawHud(Game& game);
void setHudScoreText(Game& game, int playerIndex, float value);
void setHudTimerText(Game& game, float value);

// The ring of the time left of a running power round the player's slot.
void drawPowerCooldownRing(Game& game, int playerIndex);
// Degrees of that ring: 0 when no timed power runs.
float powerRingAngle(const Player& player);
// Green with the full time left, yellow at half, red near the end.
sfColor powerRingColour(float angle);

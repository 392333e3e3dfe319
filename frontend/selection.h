#pragma once
// The selection screen, with the start-up intro on its first showing.

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <istream>
#include <string>

struct Game;

inline constexpr int kSelectionSprites = 17;
inline constexpr int kSelectionDecor = 4;
inline constexpr int kSelectionCharacters = 4;
inline constexpr int kSelectionPowers = 5;

// Slots of Selection::selectionSprites.
inline constexpr int kPortraitSlot = 0;
inline constexpr int kPowerIconSlot = 4;
inline constexpr int kLeftCursorSlot = 9;
inline constexpr int kRightCursorSlot = 10;
inline constexpr int kLabelSlot = 11;
inline constexpr int kLeftLitSlot = 15;
inline constexpr int kRightLitSlot = 16;

// Holding Y adds 10 a second; this much confirms (half a second in all).
inline constexpr float kConfirmHoldRate = 10.0f;
inline constexpr float kConfirmHoldFull = 5.0f;

inline constexpr float kIntroSeconds = 13.0f;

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

// Reads the words of Players.txt: "PP" and the panel and overlay picture
// names after it (the last "PP" counts). A name the file does not give keeps
// its value. True when a "PP" with both names was read.
bool readPanelNames(std::istream& in, std::string& panelFile, std::string& overlayFile);

void runSelection(Game& game);
void loadSelectionAssets(Game& game);
void initSelection(Game& game);
void loopSelection(Game& game);
void destroySelection(Game& game);
void eventsSelection(Game& game);
void drawSelectionPlayers(Game& game);

// One frame of the intro timeline, advanced by game.dt.
void stepIntro(Game& game);
// One frame of the decorations' drift, advanced by dt.
void driftSelectionDecor(Selection& selection, float dt);

// Gives the player the skin and its animation set, with a new clock.
void loadPlayerSkin(Game& game, int player, int skin);

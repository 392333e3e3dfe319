#pragma once
// The selection screen, with the start-up intro on its first showing.

#include "engine/groups/selection.h"

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <istream>
#include <string>

#include "engine/pad_event.h"

struct Game;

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

// Reads the words of Players.txt (the file as stored, engine/text_file.h
// decodes it): "PP" and the panel and overlay picture
// names after it (the last "PP" counts). A name the file does not give keeps
// its value. True when a "PP" with both names was read.
bool readPanelNames(std::istream& in, std::string& panelFile, std::string& overlayFile);

void loadSelectionAssets(Game& game);
void initSelection(Game& game);
void loopSelection(Game& game);
// The screen and the intro over it; leaves once Y has been held long enough.
void displaySelection(Game& game);
void destroySelection(Game& game);
void eventsSelection(Game& game, const PadEvent& event);
void drawSelectionPlayers(Game& game);

// One frame of the intro timeline, advanced by game.dt.
void stepIntro(Game& game);
// One frame of the decorations' drift, advanced by dt.
void driftSelectionDecor(Selection& selection, float dt);

// Gives the player the skin and its animation set, with a new clock.
void loadPlayerSkin(Game& game, int player, int skin);

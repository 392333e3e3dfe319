#pragma once
// The scrolling hub world and its portals.

#include "engine/groups/hub.h"
#include "engine/pad_event.h"

#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <array>
#include <istream>
#include <string>
#include <vector>

struct Game;

// The pictures "../Images/Menu/Menu.txt" names, by their type word.
enum MenuPicture : int {
    MENU_BACKGROUND,
    MENU_MIDDLEGROUND,
    MENU_FOREGROUND,
    MENU_CADRE,
    MENU_STORY,
    MENU_TOURNAMENT,
    MENU_OPTIONS,
    MENU_CREDITS,
    MENU_GALLERY,
    MENU_SHOP,
    MENU_QUIT,
    MENU_ADD_PLAYERS,
    MENU_ACHIEVEMENTS,
    kMenuPictureCount,
};

struct MenuRecord {
    MenuPicture picture = MENU_BACKGROUND;
    std::string path; // with its folder
};

struct MenuList {
    std::vector<MenuRecord> records; // in file order: a later one replaces an earlier
    bool complete = false;           // every picture named, no record cut off
};

// Reads the records of Menu.txt (tag, type, file name), the file as stored
// (engine/text_file.h decodes it). Each record's file
// lies in the folder the record before it left: Background at first and
// after BACKGROUND and MIDDLEGROUND, Panels after FOREGROUND and every panel.
// A type the game does not know has no file name.
MenuList readMenuList(std::istream& in);

// The portal whose catch window holds (x, y), tried in the game's order, or
// -1. `panelSize` is the story panel's texture size.
int portalAt(const std::array<sfVector2f, kPortalCount>& portalPos, sfVector2f panelSize, float x,
             float y);

// The hub camera's centre x for player 0 at `playerX`, and whether it scrolls.
float hubCameraX(float playerX, bool& scrolling);
// The background's x, kept where the picture (`width` px wide) covers a view
// centred at `cameraX`. The stick shifts it by walking time, not distance: a
// slow walk one way and a fast one back would leave an edge in sight. A
// picture narrower than the view (or missing) is left where it is.
float hubBackgroundCovering(float backgroundX, float cameraX, float width);

// The secret sequence, for one event: `dpad` is controller 0's D-pad (PovX,
// PovY) as it reads now, `pressed` the button the event pressed (None for a
// move). The timer holds the next step back after each one; it runs down by
// `dt` only on events that come while the D-pad reads exactly 0, so a held
// direction counts once. Steps 0..7 are D-pad directions, 8 and 9 buttons (a
// wrong one restarts); 10 is done. True when this event completed it.
inline constexpr unsigned char kSecretSteps = 10;
bool advanceSecretCode(unsigned char& step, float& timer, sfVector2f dpad, PadButton pressed,
                       float dt);

void initMenu(Game& game);
void loopMenu(Game& game);
void displayMenu(Game& game);
// The camera follows player 0 as each frame leaves him, before the next
// frame's update moves him again: after each frame's events, and once
// before the first frame.
void placeHubCamera(Game& game);
void destroyMenu(Game& game);
void resetTournamentScores(Game& game);
void drawHubDecor(Game& game);

// The hub's events: the secret sequence sees each one first (every polled
// event), then the players' buttons and the portal rule (presses and moves).
void eventsMenu(Game& game, const PadEvent& event);
void checkSecretCode(Game& game, const PadEvent& event);
// Y on controller 0 takes the portal player 0 stands in.
void hubPortalRule(Game& game, const PadEvent& event);

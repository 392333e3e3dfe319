/*
 * Runs the hub, a 3840 pixel wide hall of nine portals. initMenu loads the pictures named in
 * Menu.txt, restores the players' places and sets up the view; loopMenu then finds the portal
 * player 0 stands at, placeHubCamera follows him and drawHubDecor paints the layers back to front.
 * A press of Y goes through eventsMenu to hubPortalRule, which acts on the selected portal. The
 * selection passes between these steps as a position, with (0, 0) for none. destroyMenu saves the
 * players' places for the next visit.
 */
#include "frontend/hub.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/dialogue.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "engine/powers.h"
#include "engine/savings.h"
#include "engine/scene.h"
#include "engine/text_file.h"
#include "engine/update.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

const std::string kMenuListPath = "../Images/Menu/Menu.txt";
constexpr sfVector2f kFixedPanelSize{300.0f, 212.0f};
const std::string kBackgroundFolder = "../Images/Menu/Background/";
const std::string kPanelFolder = "../Images/Menu/Panels/";
// The data tree has one portal folder; the game names it with both cases.
const std::string kPortalFolder = "../Images/Menu/Portails/";

// Indexed by portal number, as are the panels in drawHubDecor, so a change of order has to be made
// in both.
constexpr std::array<sfVector2f, kPortalCount> kPortalPos{{{1610.0f, 280.0f},
                                                           {2260.0f, 280.0f},
                                                           {3750.0f, 680.0f},
                                                           {150.0f, 180.0f},
                                                           {3750.0f, 180.0f},
                                                           {3506.0f, 180.0f},
                                                           {150.0f, 680.0f},
                                                           {1820.0f, 880.0f},
                                                           {3506.0f, 680.0f}}};
// The frames behind the panels: slots 7 and 8 are the add-players and
// achievements portals, the other way round from the portal indices.
constexpr std::array<sfVector2f, kPortalCount> kFramePos{{{1610.0f, 280.0f},
                                                          {2260.0f, 280.0f},
                                                          {3750.0f, 680.0f},
                                                          {150.0f, 180.0f},
                                                          {3750.0f, 180.0f},
                                                          {3506.0f, 180.0f},
                                                          {150.0f, 680.0f},
                                                          {3506.0f, 680.0f},
                                                          {1820.0f, 880.0f}}};

// Where two catch windows overlap, the earlier portal here wins.
constexpr std::array<int, kPortalCount> kDetectionOrder{
    PORTAL_TOURNAMENT, PORTAL_OPTIONS,     PORTAL_STORY,        PORTAL_CREDITS, PORTAL_QUIT,
    PORTAL_GALLERY,    PORTAL_ADD_PLAYERS, PORTAL_ACHIEVEMENTS, PORTAL_SHOP};
// Moves the achievements window to the right of its panel's centre: with the panel at 1820 and 300
// wide, it catches x 1895 to 2045.
constexpr float kAchievementsWindowShift = 150.0f;

// Limits of the view centre. Half a view of 960 on either side gives 0 to 1920 at one end and 1920
// to 3840 at the other.
constexpr float kHubLeftCentre = 960.0f;
constexpr float kHubRightCentre = 2880.0f;
constexpr float kHubViewHalfWidth = 960.0f;

// The character art slides down 126 pixels at 50 a second, about 2.5 seconds, then jumps back to
// the top.
constexpr float kArtBobTop = 47.5f;
constexpr float kArtBobBottom = 173.5f;

// One D-pad direction: the axis to read and the sign its reading must have.
struct SecretPad {
    int axis;
    float side;
};
// Up, up, down, down, left, right, left, right (D-pad up is PovY +100), then B, A.
constexpr std::array<SecretPad, 8> kSecretPad{{{sfJoystickPovY, 1.0f},
                                               {sfJoystickPovY, 1.0f},
                                               {sfJoystickPovY, -1.0f},
                                               {sfJoystickPovY, -1.0f},
                                               {sfJoystickPovX, -1.0f},
                                               {sfJoystickPovX, 1.0f},
                                               {sfJoystickPovX, -1.0f},
                                               {sfJoystickPovX, 1.0f}}};
constexpr std::array<PadButton, 2> kSecretButtons{PadButton::B, PadButton::A};
// A direction counts beyond half-way.
constexpr float kPadSide = 50.0f;
// How long a step holds the next back: a D-pad step until the pad has been
// let go, a button step a little longer.
constexpr float kPadStepHold = 0.01f;
constexpr float kButtonStepHold = 0.2f;

// The type words of Menu.txt in MenuPicture order: menuPictureOf casts the index found here to
// that enum, so both must change together.
constexpr std::array<const char*, kMenuPictureCount> kMenuTypes{
    "BACKGROUND",     "MIDDLEGROUND", "FOREGROUND", "CADRE",   "JOUER_HISTOIRE",
    "JOUER_TOURNOIS", "OPTIONS",      "CREDITS",    "GALERIE", "BOUTIQUE",
    "QUITTER",        "AJOUT",        "SUCCESS"};

std::optional<MenuPicture> menuPictureOf(const std::string& type)
{
    for (int i = 0; i < kMenuPictureCount; ++i) {
        if (type == kMenuTypes[static_cast<std::size_t>(i)]) {
            return static_cast<MenuPicture>(i);
        }
    }
    return std::nullopt;
}

// MENU_CADRE gets no slot because its one picture fills all of hubFrames; loadMenuPictures deals
// with it before asking here.
Sprite* menuSlot(Hub& hub, MenuPicture picture)
{
    switch (picture) {
    case MENU_BACKGROUND:
        return &hub.pictures.hubBackground;
    case MENU_MIDDLEGROUND:
        return &hub.pictures.hubMiddleground;
    case MENU_FOREGROUND:
        return &hub.pictures.hubForeground;
    case MENU_STORY:
        return &hub.pictures.panelStory;
    case MENU_TOURNAMENT:
        return &hub.pictures.panelTournament;
    case MENU_OPTIONS:
        return &hub.pictures.panelOptions;
    case MENU_CREDITS:
        return &hub.pictures.panelCredits;
    case MENU_GALLERY:
        return &hub.pictures.panelGallery;
    case MENU_SHOP:
        return &hub.pictures.panelShop;
    case MENU_QUIT:
        return &hub.pictures.panelQuit;
    case MENU_ADD_PLAYERS:
        return &hub.pictures.panelAddPlayers;
    case MENU_ACHIEVEMENTS:
        return &hub.pictures.panelAchievements;
    case MENU_CADRE:
    case kMenuPictureCount:
        break;
    }
    return nullptr;
}

bool isLayer(MenuPicture picture)
{
    return picture == MENU_BACKGROUND || picture == MENU_MIDDLEGROUND || picture == MENU_FOREGROUND;
}

// A broken list is reported but not fatal: whatever records were read are still loaded, and
// pictures not named stay empty.
void loadMenuPictures(Game& game)
{
    Hub& hub = game.hub;
    const TextFile file = readTextFile(kMenuListPath);
    MenuList list;
    if (file) {
        std::istringstream in(file.bytes);
        list = readMenuList(in);
    }
    if (file.status == TextRead::Missing) {
        std::printf("Erreur d'ouverture du fichier : %s\n", kMenuListPath.c_str());
    } else if (!file) {
        std::printf("Erreur d'ouverture du fichier : %s (%s)\n", kMenuListPath.c_str(),
                    textReadProblem(file.status));
    } else if (!list.complete) {
        std::printf("Erreur d'ouverture du fichier : %s (liste incomplète)\n",
                    kMenuListPath.c_str());
    }
    std::fflush(stdout);
    for (const MenuRecord& record : list.records) {
        if (record.picture == MENU_CADRE) {
            for (Sprite& frame : hub.pictures.hubFrames) {
                frame = createSprite(game, record.path, ORIGIN_CENTRE);
            }
        } else if (record.picture == MENU_MIDDLEGROUND || record.picture == MENU_FOREGROUND) {
            // Drawn unturned at scale 1 on whole pixels, both are mostly empty
            // above the ground: their visible rows alone save 13 MB.
            *menuSlot(hub, record.picture) =
                createTrimmedSprite(game, record.path, ORIGIN_TOP_LEFT);
        } else if (Sprite* slot = menuSlot(hub, record.picture)) {
            *slot = createSprite(game, record.path,
                                 isLayer(record.picture) ? ORIGIN_TOP_LEFT : ORIGIN_CENTRE);
        }
    }
}

// An empty handle is skipped, so a picture missing from Menu.txt does not stop initMenu.
void setScale(const Sprite& sprite, float scale)
{
    if (sprite) {
        sfSprite_setScale(sprite.get(), sfVector2f{scale, scale});
    }
}

void tintArrow(Hub& hub)
{
    if (hub.pictures.hubArrow) {
        sfSprite_setColor(hub.pictures.hubArrow.get(), hub.hubArrowColour);
    }
}

sfVector2f textureSize(const Sprite& sprite)
{
    const sfVector2u size = spriteTextureSize(sprite);
    return sfVector2f{static_cast<float>(size.x), static_cast<float>(size.y)};
}

// The catch windows are sized from the story panel; without its picture (a
// broken Menu.txt) they keep the size the panels are drawn at, so every
// portal still works.
sfVector2f panelSize(const Hub& hub)
{
    const sfVector2f size = textureSize(hub.pictures.panelStory);
    return size.x > 0.0f && size.y > 0.0f ? size : kFixedPanelSize;
}

// One switch of the arrow's alpha every half second.
void blinkArrow(Hub& hub, float dt)
{
    hub.arrowBlinkTimer += 10.0f * dt;
    if (hub.arrowBlinkTimer >= 5.0f) {
        hub.hubArrowColour.a = hub.hubArrowColour.a == 255 ? 0 : 255;
        tintArrow(hub);
        hub.arrowBlinkTimer = 0.0f;
    }
}

// Player 0 alone selects. The portal is kept as its position, with (0, 0) meaning none, so no
// portal may be placed there.
void detectPortal(Game& game)
{
    Hub& hub = game.hub;
    const Player& p = game.players[0];
    const int portal = portalAt(hub.portalPos, panelSize(hub), p.x, p.y);
    hub.selectedPortal =
        portal < 0 ? sfVector2f{0.0f, 0.0f} : hub.portalPos[static_cast<std::size_t>(portal)];
}

int selectedPortalIndex(const Hub& hub)
{
    const sfVector2f at = hub.selectedPortal;
    if (at.x == 0.0f && at.y == 0.0f) {
        return -1;
    }
    for (int i = 0; i < kPortalCount; ++i) {
        const sfVector2f pos = hub.portalPos[static_cast<std::size_t>(i)];
        // Exact float equality holds because detectPortal copied the value from this same array.
        if (pos.x == at.x && pos.y == at.y) {
            return i;
        }
    }
    return -1;
}

// Portals that always open their screen: the flag they raise and the state.
void enterScreen(Game& game, VisitedPortal visited, int state)
{
    game.progressFlags.portalVisited[static_cast<std::size_t>(visited)] = 1;
    runClosingSequence(game, state);
}

} // namespace

// Reads groups of tag, type and file name, the tag being ignored. An unknown type is dropped
// without taking a file name, so the word after it is read as the next tag.
MenuList readMenuList(std::istream& stored)
{
    const std::string bytes{std::istreambuf_iterator<char>(stored),
                            std::istreambuf_iterator<char>()};
    std::istringstream in(decodeText(bytes));
    MenuList list;
    std::array<bool, kMenuPictureCount> named{};
    const std::string* folder = &kBackgroundFolder;
    bool cut = false;
    std::string tag;
    std::string type;
    while (in >> tag) {
        if (!(in >> type)) {
            break; // a lone tag at the end names nothing
        }
        const std::optional<MenuPicture> picture = menuPictureOf(type);
        if (!picture) {
            continue;
        }
        std::string file;
        if (!(in >> file)) {
            // A known type without a file name: the records before it are kept, but the list
            // counts as incomplete.
            cut = true;
            break;
        }
        list.records.push_back(MenuRecord{*picture, *folder + file});
        named[static_cast<std::size_t>(*picture)] = true;
        // The first entry that is neither background nor middleground is itself still read from
        // the background folder, then moves all later ones to the panel folder. For BACKGROUND
        // a.png, FOREGROUND b.png, OPTIONS c.png the first two come from Background and the last
        // from Panels, so the order of the list matters.
        if (*picture != MENU_BACKGROUND && *picture != MENU_MIDDLEGROUND) {
            folder = &kPanelFolder;
        }
    }
    list.complete = !cut;
    // Complete needs each picture type named at least once. A repeated type is kept as a second
    // record, and the later one wins when loaded.
    for (const bool seen : named) {
        list.complete = list.complete && seen;
    }
    return list;
}

int portalAt(const std::array<sfVector2f, kPortalCount>& portalPos, sfVector2f panelSize, float x,
             float y)
{
    // The window is half a panel wide but reaches far below it. For the story panel at (1610, 280)
    // and a size of 300 by 212, it covers x 1535 to 1685 and y 227 to 786.
    const float quarterW = panelSize.x / 4.0f;
    const float quarterH = panelSize.y / 4.0f;
    // Portals stacked 500 apart overlap: at that size the gallery at y 180 reaches down to 686 and
    // the options at y 680 begin at 627. At (3750, 650) both match, and the options win by coming
    // first.
    for (const int portal : kDetectionOrder) {
        const sfVector2f at = portalPos[static_cast<std::size_t>(portal)];
        const float shift = portal == PORTAL_ACHIEVEMENTS ? kAchievementsWindowShift : 0.0f;
        const bool inX = x >= at.x - quarterW + shift && x <= at.x + quarterW + shift;
        const bool inY = y >= at.y - quarterH && y <= at.y + panelSize.y / 2.0f + 400.0f;
        if (inX && inY) {
            return portal;
        }
    }
    return -1;
}

// Centre of the view: the player's x, held at the ends of the hall. scrolling is true only
// strictly between them: x 500 gives 960 and false, x 1500 gives 1500 and true.
float hubCameraX(float playerX, bool& scrolling)
{
    scrolling = false;
    if (playerX <= kHubLeftCentre) {
        return kHubLeftCentre;
    }
    if (playerX >= kHubRightCentre) {
        return kHubRightCentre;
    }
    scrolling = true;
    return playerX;
}

float hubBackgroundCovering(float backgroundX, float cameraX, float width)
{
    const float viewLeft = cameraX - kHubViewHalfWidth;
    const float viewRight = cameraX + kHubViewHalfWidth;
    // A picture narrower than the view cannot cover it and is left where it is. The test also
    // keeps the lower bound below from passing the upper one, which std::clamp does not allow.
    if (width < viewRight - viewLeft) {
        return backgroundX;
    }
    // With the camera at 2880 and a picture 2500 wide the view is 1920 to 3840, so the left edge
    // may lie between 1340 and 1920; a left edge at 0 moves to 1340.
    return std::clamp(backgroundX, viewRight - width, viewLeft);
}

// Each call moves the code on by at most one step. step and timer belong to the caller, and true
// comes back on the last step alone: after that step stays at kSecretSteps and further calls
// return false.
bool advanceSecretCode(unsigned char& step, float& timer, sfVector2f dpad, PadButton pressed,
                       float dt)
{
    // The hold runs down only while the D-pad is at rest, so a direction held over many calls
    // counts once. The first up reads 100, takes step 0 to 1 and sets the hold to 0.01; the second
    // up counts once the pad has been let go that long.
    if (timer > 0.0f && dpad.x == 0.0f && dpad.y == 0.0f) {
        timer = std::max(timer - dt, 0.0f);
    }
    if (timer > 0.0f || step >= kSecretSteps) {
        return false;
    }
    if (step < kSecretPad.size()) {
        const SecretPad& want = kSecretPad[step];
        const float reading = want.axis == sfJoystickPovX ? dpad.x : dpad.y;
        // A wrong or missing direction is ignored and keeps the progress, unlike a wrong button in
        // the last steps, which starts the code over.
        if (reading * want.side > kPadSide) {
            ++step;
            timer = kPadStepHold;
        }
        return false;
    }
    if (pressed == PadButton::None) {
        return false;
    }
    // Indexing here needs kSecretSteps to be no larger than the two step lists together.
    if (pressed != kSecretButtons[step - kSecretPad.size()]) {
        step = 0;
        return false;
    }
    ++step;
    timer = kButtonStepHold;
    return step == kSecretSteps;
}

void resetTournamentScores(Game& game)
{
    game.tournament.tournamentScores = {0, 0, 0, 0};
    game.tournament.roundsPlayed = 0;
}

// Order matters: panelSize needs the story panel loaded, tintArrow the arrow, and placeHubCamera
// the view, the background and player 0's restored x.
void initMenu(Game& game)
{
    Hub& hub = game.hub;
    writeSavings(game);
    resetTournamentScores(game);
    loadMenuPictures(game);

    hub.pictures.yButtonHint = createSprite(game, kPanelFolder + "Y_button.png", ORIGIN_CENTRE);
    hub.pictures.portalRings[0] =
        createSprite(game, kPortalFolder + "contour_1.png", ORIGIN_CENTRE);
    hub.pictures.portalRings[1] =
        createSprite(game, kPortalFolder + "contour_2.png", ORIGIN_CENTRE);
    hub.pictures.portalRings[2] =
        createSprite(game, kPortalFolder + "contour_3.png", ORIGIN_CENTRE);
    hub.pictures.portalRings[3] =
        createSprite(game, kPortalFolder + "tunnel_bleu.png", ORIGIN_CENTRE);
    hub.pictures.portalStairs = createSprite(game, kPortalFolder + "escaliers.png", ORIGIN_CENTRE);
    hub.pictures.hubArrow = createSprite(game, kPanelFolder + "fleche.png", ORIGIN_CENTRE);
    hub.pictures.portalArt = createSprite(game, kPortalFolder + "portails.png", ORIGIN_CENTRE);
    hub.pictures.portalCharacter = createSprite(game, kPortalFolder + "perso.png", ORIGIN_CENTRE);

    // Every panel but story and tournament is drawn at half size, with the frame that goes with
    // them. hubFrames[0] keeps its full size for the two large portals.
    for (const Sprite* panel :
         {&hub.pictures.panelOptions, &hub.pictures.panelGallery, &hub.pictures.panelCredits,
          &hub.pictures.panelShop, &hub.pictures.panelQuit, &hub.pictures.panelAddPlayers,
          &hub.pictures.panelAchievements, &hub.pictures.hubFrames[1]}) {
        setScale(*panel, 0.5f);
    }
    for (const Sprite& ring : hub.pictures.portalRings) {
        setScale(ring, 0.6f);
    }
    setScale(hub.pictures.portalStairs, 0.6f);

    const sfVector2f storySize = panelSize(hub);
    hub.portalHalfSize = sfVector2f{storySize.x * 0.5f, storySize.y * 0.5f};

    game.hubView.reset(sfView_create());
    sfView_setViewport(game.hubView.get(), sfFloatRect{0.0f, 0.0f, 1.0f, 1.0f});
    sfView_setSize(game.hubView.get(), sfVector2f{1920.0f, 1080.0f});

    hub.panelFramePos = kFramePos;
    hub.portalPos = kPortalPos;

    // Powers end on entering the hub; everybody stands where he left it.
    for (int k = 0; k < game.nbPlayers; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        Player& p = game.players[slot];
        p.doubleJumpOn = 0;
        p.shieldOn = 0;
        p.speed = kBaseSpeed;
        p.powerTimer = 0.0f;
        p.shieldAnimOn = 0;
        p.sprintOn = 0;
        p.vx = 0.0f;
        p.vy = 0.0f;
        p.knockX = 0.0f;
        p.knockY = 0.0f;
        p.dead = 0;
        p.x = hub.hubPlayerPos[slot].x;
        p.y = hub.hubPlayerPos[slot].y;
    }

    hub.gearTime = 0.0f;
    hub.gearPos = sfVector2f{1610.0f, 580.0f};
    hub.arrowPos = sfVector2f{3037.5f, 64.0f};
    hub.hubArrowColour = sfColor{255, 255, 255, 255};
    tintArrow(hub);
    hub.portalArtPos = sfVector2f{1559.5f, 112.0f};
    hub.characterArtX = 1559.5f;

    if (game.audio.hubMusic) {
        sfMusic_setLoop(game.audio.hubMusic.get(), sfTrue);
    }
    playMusic(game.audio.hubMusic);
    applyVolumes(static_cast<int>(game.options.masterVolume), game);
    hub.hubScrolling = 0;
    placeHubCamera(game);
}

void loopMenu(Game& game)
{
    Hub& hub = game.hub;
    blinkArrow(hub, game.dt);
    detectPortal(game);
    hub.characterArtY += 50.0f * game.dt;
    if (hub.characterArtY >= kArtBobBottom) {
        hub.characterArtY = kArtBobTop;
    }
}

// Switches the window to the hub's view, so that what is drawn next is placed in hub coordinates;
// destroyMenu switches it back.
void displayMenu(Game& game)
{
    sfRenderWindow_setView(game.window.get(), game.hubView.get());
}

void placeHubCamera(Game& game)
{
    Hub& hub = game.hub;
    bool scrolling = false;
    const float centreX = hubCameraX(game.players[0].x, scrolling);
    hub.hubScrolling = scrolling ? 1 : 0;
    // On a whole pixel: with the corner on a half pixel every layer samples
    // on texel edges and the whole screen is filled the slow way. The picture
    // moves by at most half a pixel, on a frame where it scrolls anyway.
    const float viewX = std::round(centreX);
    // Uses the rounded centre, the same one the view gets, so that a wide enough picture covers
    // exactly what is shown.
    hub.hubBackgroundX =
        hubBackgroundCovering(hub.hubBackgroundX, viewX, textureSize(hub.pictures.hubBackground).x);
    sfView_setCenter(game.hubView.get(), sfVector2f{viewX, 540.0f});
}

void destroyMenu(Game& game)
{
    Hub& hub = game.hub;
    hub.pictures = HubPictures{};
    // The window keeps its own copy of a view it was given.
    sfRenderWindow_setView(game.window.get(), game.defaultView.get());
    game.hubView.reset();
    for (int k = 0; k < game.nbPlayers; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // Kept outside hub.pictures, so initMenu can put everybody back where he stood.
        hub.hubPlayerPos[slot] = sfVector2f{game.players[slot].x, game.players[slot].y};
    }
    pauseMusic(game.audio.hubMusic);
}

void drawHubDecor(Game& game)
{
    Hub& hub = game.hub;
    sfRenderWindow* window = game.window.get();
    drawSprite(hub.pictures.hubBackground, hub.hubBackgroundX, 0.0f, 0.0f, window);
    // Moves against the background at half its offset: with hubBackgroundX at 200 the two art
    // pictures are drawn 100 pixels further left.
    drawSprite(hub.pictures.portalCharacter, hub.characterArtX - 0.5f * hub.hubBackgroundX,
               hub.characterArtY, 0.0f, window);
    drawSprite(hub.pictures.portalArt, hub.portalArtPos.x - 0.5f * hub.hubBackgroundX,
               hub.portalArtPos.y, 0.0f, window);
    drawSprite(hub.pictures.hubMiddleground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(hub.pictures.hubArrow, hub.arrowPos.x, hub.arrowPos.y, 0.0f, window);
    drawSprite(hub.pictures.hubForeground, 0.0f, 0.0f, 0.0f, window);

    // Angles come from summed time, so the turning speed does not depend on the frame rate: the
    // four rings turn 60, 30, -60 and 15 degrees a second. The second gear stands 640 pixels to
    // the right, a quarter turn ahead.
    hub.gearTime += game.dt;
    const float t = hub.gearTime;
    endScene(window);
    for (int i = 0; i < 2; ++i) {
        const float turn = 90.0f * static_cast<float>(i);
        const float x = hub.gearPos.x + 640.0f * static_cast<float>(i);
        const float y = hub.gearPos.y;
        drawSprite(hub.pictures.portalRings[0], x, y, turn + 60.0f * t, window);
        drawSprite(hub.pictures.portalRings[1], x, y, turn + 30.0f * t, window);
        drawSprite(hub.pictures.portalRings[2], x, y, turn - 60.0f * t, window);
        drawSprite(hub.pictures.portalRings[3], x, y, turn + 15.0f * t, window);
    }
    endScene(window);
    for (int i = 0; i < 2; ++i) {
        const float x = hub.gearPos.x + 640.0f * static_cast<float>(i);
        drawSprite(hub.pictures.portalStairs, x, hub.gearPos.y, 0.0f, window);
    }

    // The story and the tournament stand in the large frames.
    for (std::size_t slot = 0; slot < kPortalCount; ++slot) {
        const int portal = static_cast<int>(slot);
        // The slot doubles as a portal number. Slots 7 and 8 are swapped against the portals, but
        // both take the small frame, so the choice holds.
        const bool large = portal == PORTAL_STORY || portal == PORTAL_TOURNAMENT;
        const Sprite& frame = hub.pictures.hubFrames[large ? 0 : 1];
        drawSprite(frame, hub.panelFramePos[slot].x, hub.panelFramePos[slot].y, 0.0f, window);
    }
    const std::array<const Sprite*, kPortalCount> panels{
        &hub.pictures.panelStory,   &hub.pictures.panelTournament,   &hub.pictures.panelOptions,
        &hub.pictures.panelCredits, &hub.pictures.panelGallery,      &hub.pictures.panelShop,
        &hub.pictures.panelQuit,    &hub.pictures.panelAchievements, &hub.pictures.panelAddPlayers};
    for (std::size_t i = 0; i < kPortalCount; ++i) {
        drawSprite(*panels[i], hub.portalPos[i].x, hub.portalPos[i].y, 0.0f, window);
    }

    if (hub.selectedPortal.x != 0.0f && hub.selectedPortal.y != 0.0f) {
        const Player& p = game.players[0];
        drawSprite(hub.pictures.yButtonHint, p.x, p.y - 100.0f, 0.0f, window);
    }
}

void checkSecretCode(Game& game, const PadEvent& event)
{
    // The D-pad is read live from controller 0, because the code needs to see it at rest as well
    // as pressed; the button comes from the event.
    const sfVector2f dpad{joystickAxis(game, 0, sfJoystickPovX),
                          joystickAxis(game, 0, sfJoystickPovY)};
    if (!advanceSecretCode(game.secretStep, game.secretTimer, dpad, event.button, game.dt)) {
        return;
    }
    std::printf("yoyoyoy");
    std::fflush(stdout);
    if (game.achievements[ACH_KONAMI].unlocked == 0) {
        unlockAchievement(game, ACH_KONAMI);
    }
}

void hubPortalRule(Game& game, const PadEvent& event)
{
    if (event.pad != 0 || event.button != PadButton::Y || game.state != STATE_MENU ||
        game.endGame.endGameRunning != 0 || game.dialogue.dialogueActive == 1) {
        return;
    }
    // With no portal selected the index is -1, which falls to default and does nothing.
    switch (selectedPortalIndex(game.hub)) {
    case PORTAL_STORY:
        // The flag is raised even when the player count bars the way: the story takes at most two
        // players, the tournament needs at least two.
        game.progressFlags.portalVisited[VISITED_STORY] = 1;
        game.storySelect.storyWorld = kActRow;
        game.storySelect.worldCursor = 0;
        if (game.nbPlayers > 2) {
            startDialogue("STORY_ACCESS_DENIED", game);
        } else {
            runClosingSequence(game, STATE_STORY_SELECT);
        }
        break;
    case PORTAL_TOURNAMENT:
        game.progressFlags.portalVisited[VISITED_TOURNAMENT] = 1;
        if (game.nbPlayers < 2) {
            startDialogue("TOURNAMENT_ACCESS_DENIED", game);
        } else {
            runClosingSequence(game, STATE_TOURNAMENT_SETUP);
        }
        break;
    case PORTAL_OPTIONS:
        enterScreen(game, VISITED_OPTIONS, STATE_OPTIONS);
        break;
    case PORTAL_CREDITS:
        enterScreen(game, VISITED_CREDITS, STATE_CREDITS);
        break;
    case PORTAL_GALLERY:
        enterScreen(game, VISITED_GALLERY, STATE_GALLERY);
        break;
    case PORTAL_SHOP:
        enterScreen(game, VISITED_SHOP, STATE_SHOP);
        break;
    case PORTAL_ACHIEVEMENTS:
        enterScreen(game, VISITED_ACHIEVEMENTS, STATE_ACHIEVEMENTS);
        break;
    case PORTAL_ADD_PLAYERS:
        // The selection's exit builds the sets again: this is their one release.
        game.state = STATE_SELECTION;
        for (int k = 0; k < game.nbPlayers; ++k) {
            destroyPlayerAnim(game, k);
        }
        break;
    case PORTAL_QUIT:
        // The closing wipe is played out before exitGame is called.
        runClosingSequence(game, STATE_MENU);
        exitGame(game, 0);
    default:
        break;
    }
}

void eventsMenu(Game& game, const PadEvent& event)
{
    // Comes before the test of event.other, so those events also run down the code's hold and show
    // the D-pad at rest.
    checkSecretCode(game, event);
    if (event.other) {
        return;
    }
    eventsPlay(game, event);
    hubPortalRule(game, event);
}

/*
 * Runs the player selection screen and the intro that plays over it, then prepares the players for
 * the hub. Each frame loopSelection advances the intro, decor and cursors, and displaySelection
 * draws them and watches for the held Y that confirms. Events add or remove players and change
 * their choices, but while introRunning is set they can only skip the intro. destroySelection
 * turns the choices into loaded animation sets, so it must run while nbPlayers and the skins still
 * hold what was chosen.
 */
#include "frontend/selection.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/dialogue.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/pictures.h"
#include "engine/text_file.h"
#include "engine/update.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

const std::string kPanelFolder = "../Images/SelectionPlayer/PP/";

// The index is the slot number used by selectionSprite, so the order must match the slot
// constants. Portraits, power icons and player labels must each stay in one run, because drawing
// adds the character, power or player number to the first slot of the run.
constexpr std::array<const char*, kSelectionSprites> kSelectionPictures{
    "../Images/SelectionPlayer/PP/perso_pim_lo.png",
    "../Images/SelectionPlayer/PP/perso_velmora.png",
    "../Images/SelectionPlayer/PP/perso_ysolt.png",
    "../Images/SelectionPlayer/PP/perso_tovvan.png",
    "../Images/SelectionPlayer/PP/pouvoir_bouclier.png",
    "../Images/SelectionPlayer/PP/pouvoir_sprint.png",
    "../Images/SelectionPlayer/PP/pouvoir_double_saut.png",
    "../Images/SelectionPlayer/PP/pouvoir_onde.png",
    "../Images/SelectionPlayer/PP/pouvoir_surprise.png",
    "../Images/Options/curseur.png",
    "../Images/Options/curseur.png",
    "../Images/SelectionPlayer/PP/texte_j1.png",
    "../Images/SelectionPlayer/PP/texte_j2.png",
    "../Images/SelectionPlayer/PP/texte_j3.png",
    "../Images/SelectionPlayer/PP/texte_j4.png",
    "../Images/Options/curseur2.png",
    "../Images/Options/curseur2.png",
};

constexpr float kPanelScale = 0.4f;
// Measured from the right edge of one panel to the left edge of the next. With panels 200 px wide
// on screen, they start at x = 240, 620, 1000 and 1380.
constexpr float kPanelGap = 180.0f;
constexpr float kFirstPanelX = 240.0f;
constexpr float kPanelY = 300.0f;
// Indexed by selectionRow: the character row, then the power row.
constexpr std::array<float, 2> kRowY{450.0f, 610.0f};

constexpr std::array<sfVector2f, kSelectionDecor> kDecorStart{
    {{960.0f, 540.0f}, {200.0f, 400.0f}, {1820.0f, 200.0f}, {1500.0f, 980.0f}}};
// Same index as kDecorStart. initSelection also uses these scales for the half sizes that decide
// when a piece has left the screen.
constexpr std::array<sfVector2f, kSelectionDecor> kDecorScale{
    {{0.4f, 0.4f}, {0.8f, 0.8f}, {0.8f, 0.5f}, {0.5f, 0.5f}}};
constexpr float kDecorSpeed = 20.0f; // px/s to the right

// While t is inside one of these, the white logo shows; the blue one between.
constexpr std::array<std::pair<float, float>, 6> kGlitchWhite{
    {{7.0f, 7.2f}, {7.4f, 7.55f}, {7.65f, 7.7f}, {7.75f, 7.78f}, {7.8f, 7.82f}, {7.83f, 7.84f}}};

// The arrows need a centred origin because the left ones are mirrored by a negative x scale. With
// a top left origin the flip would throw them to the other side of their position.
bool slotIsCentred(std::size_t slot)
{
    return slot == kLeftCursorSlot || slot == kRightCursorSlot || slot == kLeftLitSlot ||
           slot == kRightLitSlot;
}

bool slotIsMirrored(std::size_t slot)
{
    return slot == kLeftCursorSlot || slot == kLeftLitSlot;
}

// Alpha of a two-second fade, `seconds` into it.
sfUint8 fadeIn(float seconds)
{
    // Half a second in gives floor(63.75) = 63. The clamp comes before the cast because converting
    // a float outside 0 to 255 to a byte is undefined.
    const float a = std::floor(seconds / 2.0f * 255.0f);
    return static_cast<sfUint8>(std::clamp(a, 0.0f, 255.0f));
}

sfUint8 fadeOut(float seconds)
{
    return static_cast<sfUint8>(255 - fadeIn(seconds));
}

void setAlpha(const Sprite& sprite, sfUint8 alpha)
{
    // A missing sprite is skipped, since the intro logos are loaded only when the intro is to run.
    // White leaves the picture's own colours as they are and changes only its opacity.
    if (sprite) {
        sfSprite_setColor(sprite.get(), sfColor{255, 255, 255, alpha});
    }
}

const Sprite& selectionSprite(const Selection& s, int slot)
{
    return s.pictures.selectionSprites[static_cast<std::size_t>(slot)];
}

// The portrait and icon slots exist only for the four characters and five
// powers: a choice outside them (a skin bought in the shop) draws nothing.
void drawSlot(Game& game, int first, int count, int choice, sfVector2f at)
{
    if (choice >= 0 && choice < count) {
        drawSprite(selectionSprite(game.selection, first + choice), at.x, at.y, 0.0f,
                   game.window.get());
    }
}

std::string animDescriptionFile(int skin)
{
    return "../Images/SelectionPlayer/Sprites/DefPlayer" + std::to_string(skin) + ".txt";
}

// Puts the two arrows beside the active row of each panel: a panel at x = 240 gets them at 190 and
// 490. It also copies selectedPower into powerType on each call, so powerType follows the choice
// without a separate confirm step.
void placeCursors(Game& game)
{
    for (int k = 0; k < game.nbPlayers; ++k) {
        Player& p = game.players[static_cast<std::size_t>(k)];
        const sfVector2f panel = game.selection.panelPos[static_cast<std::size_t>(k)];
        const float rowY = kRowY[p.selectionRow == 1 ? 1 : 0];
        p.selectCursorPos[0] = sfVector2f{panel.x - 50.0f, rowY};
        p.selectCursorPos[1] = sfVector2f{panel.x + 250.0f, rowY};
        p.powerType = p.selectedPower;
    }
}

// Draws from back to front: background, decor, then the panels. Within a panel the overlay comes
// after the label, and the portrait and power icon come after the overlay, so changing the order
// would hide one behind another.
void drawSelectionScreen(Game& game)
{
    Selection& s = game.selection;
    sfRenderWindow* window = game.window.get();
    drawSprite(game.selectionBackground, 0.0f, 0.0f, 0.0f, window);
    endScene(window);
    for (std::size_t k = 0; k < kSelectionDecor; ++k) {
        drawSprite(s.pictures.selectionDecor[k], s.selectionDecorPos[k].x, s.selectionDecorPos[k].y,
                   s.selectionDecorAngle[k], window);
    }
    endScene(window);
    for (int k = 0; k < game.nbPlayers; ++k) {
        const Player& p = game.players[static_cast<std::size_t>(k)];
        const sfVector2f at = s.panelPos[static_cast<std::size_t>(k)];
        drawSprite(s.pictures.panelSprite, at.x, at.y, 0.0f, window);
        drawSprite(selectionSprite(s, kLabelSlot + k), at.x, at.y, 0.0f, window);
        drawSprite(s.pictures.panelOverlaySprite, at.x, at.y, 0.0f, window);
        drawSlot(game, kPortraitSlot, kSelectionCharacters, p.skin, at);
        drawSlot(game, kPowerIconSlot, kSelectionPowers, p.selectedPower, at);
        const sfVector2f left = p.selectCursorPos[0];
        const sfVector2f right = p.selectCursorPos[1];
        drawSprite(selectionSprite(s, kLeftCursorSlot), left.x, left.y, 0.0f, window);
        drawSprite(selectionSprite(s, kRightCursorSlot), right.x, right.y, 0.0f, window);
        // The lit arrow goes over the plain one at the same position. It stays lit until a later
        // change of choice goes the other way, because only moveChoice sets these flags here.
        if (p.arrowLeftLit == 1) {
            drawSprite(selectionSprite(s, kLeftLitSlot), left.x, left.y, 0.0f, window);
        }
        if (p.arrowRightLit == 1) {
            drawSprite(selectionSprite(s, kRightLitSlot), right.x, right.y, 0.0f, window);
        }
    }
}

// While the intro's curtain is opaque, nothing under it shows: the frame's
// clear is already the same black.
bool curtainCovers(const Game& game)
{
    const Intro& intro = game.intro;
    return intro.introRunning != 0 && intro.introCurtain &&
           sfRectangleShape_getFillColor(intro.introCurtain.get()).a == 255;
}

// The logos are drawn after the curtain so that they show on top of it. The logo index is 0 for
// the white picture and 1 for the blue one.
void drawIntro(Game& game, bool withCurtain)
{
    Intro& intro = game.intro;
    sfRenderWindow* window = game.window.get();
    if (withCurtain && intro.introCurtain && window != nullptr) {
        drawRectangle(intro.introCurtain.get(), window);
    }
    drawSprite(intro.introSchoolLogo, 960.0f, 540.0f, 0.0f, window);
    drawSprite(intro.introGameLogos[intro.introLogoIndex == 1 ? 1U : 0U], 960.0f, 540.0f, 0.0f,
               window);
}

// A change of character or power lights the arrow on its side.
void moveChoice(Player& p, int step)
{
    // A reference, so the same range check and assignment serve both rows. The row decides which
    // of the two choices changes and how far it may go.
    int& value = p.selectionRow == 0 ? p.skin : p.selectedPower;
    const int last = p.selectionRow == 0 ? kSelectionCharacters - 1 : kSelectionPowers - 1;
    const int next = value + step;
    // The choice stops at both ends without wrapping. A refused step returns before the arrows are
    // touched, so they keep showing the last change that took effect.
    if (next < 0 || next > last) {
        return;
    }
    value = next;
    p.arrowLeftLit = step < 0 ? 1 : 0;
    p.arrowRightLit = step > 0 ? 1 : 0;
}

void stickMoved(Game& game, const PadEvent& move)
{
    // Controller k drives player k, so the pad number must be checked before it is used as an
    // index.
    if (move.pad >= static_cast<unsigned>(game.nbPlayers)) {
        return; // nobody has joined on this controller
    }
    Player& p = game.players[move.pad];
    // Sideways movement wins if an event carries both steps. Up and down only switch between rows
    // 0 and 1.
    if (move.stepX != 0) {
        moveChoice(p, move.stepX);
    } else if (move.stepY < 0 && p.selectionRow > 0) {
        p.selectionRow -= 1;
    } else if (move.stepY > 0 && p.selectionRow == 0) {
        p.selectionRow += 1;
    }
}

} // namespace

// Looks for the word PP followed by two file names, and the last such record wins. The names are
// split on white space, so they cannot contain any. On false the outputs may be partly changed:
// "PP a.png b.png PP c.png" leaves c.png and b.png.
bool readPanelNames(std::istream& stored, std::string& panelFile, std::string& overlayFile)
{
    const std::string bytes{std::istreambuf_iterator<char>(stored),
                            std::istreambuf_iterator<char>()};
    std::istringstream in(decodeText(bytes));
    bool complete = false;
    std::string word;
    while (in >> word) {
        if (word != "PP") {
            continue;
        }
        // Cleared at each PP, so a record cut off at the end makes the whole read fail even if an
        // earlier one was complete.
        complete = false;
        if (in >> word) {
            panelFile = word;
            if (in >> word) {
                overlayFile = word;
                complete = true;
            }
        }
    }
    return complete;
}

void loadSelectionAssets(Game& game)
{
    Selection& s = game.selection;
    const std::string path = kPanelFolder + "Players.txt";
    const TextFile file = readTextFile(path);
    std::istringstream in(file.bytes);
    // Without the names the panels are empty stand-ins and the screen still works.
    if (!file || !readPanelNames(in, s.panelFile, s.panelOverlayFile)) {
        std::printf("Erreur, ne trouve pas le fichier (%s : %s) !\n", path.c_str(),
                    file ? "aucun PP complet" : textReadProblem(file.status));
    }
    s.panelScale = sfVector2f{kPanelScale, kPanelScale};
    s.pictures.panelSprite = createSprite(game, kPanelFolder + s.panelFile, ORIGIN_TOP_LEFT);
    s.pictures.panelOverlaySprite =
        createSprite(game, kPanelFolder + s.panelOverlayFile, ORIGIN_TOP_LEFT);
    sfSprite_setScale(s.pictures.panelSprite.get(), s.panelScale);
    sfSprite_setScale(s.pictures.panelOverlaySprite.get(), s.panelScale);

    for (std::size_t i = 0; i < kSelectionSprites; ++i) {
        Sprite& sprite = s.pictures.selectionSprites[i];
        sprite = createSprite(game, kSelectionPictures[i],
                              slotIsCentred(i) ? ORIGIN_CENTRE : ORIGIN_TOP_LEFT);
        // The left arrows use the same picture as the right ones, turned round by the negative x
        // scale.
        const float sx = slotIsMirrored(i) ? -kPanelScale : kPanelScale;
        sfSprite_setScale(sprite.get(), sfVector2f{sx, kPanelScale});
    }

    const sfVector2u panel = spriteTextureSize(s.pictures.panelSprite);
    // The size on screen, not the texture's. It must be known before the panel positions below,
    // which are spaced by it.
    s.panelSize = sfVector2f{static_cast<float>(panel.x) * s.panelScale.x,
                             static_cast<float>(panel.y) * s.panelScale.y};

    for (Player& p : game.players) {
        p.shieldAnimOn = 0;
        p.jumpEffectOn = 0;
        p.wingsAnimOn = 0;
        p.shockwaveAnimOn = 0;
        p.sprintParticleCount = 0;
    }
    game.powerFx.shieldFrameCount = 5;
    game.powerFx.wingsFrameCount = 6;
    game.powerFx.shockwaveFrameCount = 7;

    s.panelPos[0] = sfVector2f{kFirstPanelX, kPanelY};
    for (std::size_t k = 1; k < s.panelPos.size(); ++k) {
        s.panelPos[k] = sfVector2f{s.panelPos[k - 1].x + s.panelSize.x + kPanelGap, kPanelY};
    }

    // Every visit starts on the four characters, whatever was bought since.
    for (std::size_t k = 0; k < game.players.size(); ++k) {
        // Player 0 starts on character 0 and the others on 1. All player slots are set, not only
        // those that have joined, so a player added later starts from a valid choice.
        game.players[k].skin = k == 0 ? 0 : 1;
        game.players[k].selectionRow = 0;
    }
    game.nbPlayers = 1;
}

void initSelection(Game& game)
{
    // Comes first because it also resets the choices and puts nbPlayers back to 1.
    loadSelectionAssets(game);
    for (Player& p : game.players) {
        p.jumpsLeft = 0;
    }
    game.selectionConfirmHold = 0.0f;

    Selection& s = game.selection;
    // The frame (centred, of the background's size) never moves over the
    // background: it is drawn onto it once, not every frame.
    game.selectionBackground = createSpriteWithOverlay(
        game, kPanelFolder + "background.jpg", kPanelFolder + "cadreFond.png", ORIGIN_TOP_LEFT);

    for (std::size_t k = 0; k < kSelectionDecor; ++k) {
        Sprite& decor = s.pictures.selectionDecor[k];
        decor = createSprite(game, "../Images/InGame/Break/maillage.png", ORIGIN_CENTRE);
        s.selectionDecorPos[k] = kDecorStart[k];
        sfSprite_setScale(decor.get(), kDecorScale[k]);
        // A remainder of 0 to 39 gives an alpha of 10 to 49, so the decor stays faint.
        const auto alpha = static_cast<sfUint8>(10 + gameRandom(game) % 40);
        sfSprite_setColor(decor.get(), sfColor{255, 255, 255, alpha});
        const sfVector2u size = spriteTextureSize(decor);
        // Half the size as drawn, used by driftSelectionDecor to find the piece's edges. The
        // division by 2 is on whole pixels: a texture 401 px wide at scale 0.4 gives 200 * 0.4 =
        // 80.
        s.selectionDecorHalfSize[k] = sfVector2f{static_cast<float>(size.x / 2) * kDecorScale[k].x,
                                                 static_cast<float>(size.y / 2) * kDecorScale[k].y};
        s.selectionDecorAngle[k] = static_cast<float>(gameRandom(game) % 180);
    }

    Intro& intro = game.intro;
    intro.introCurtain.reset(sfRectangleShape_create());
    sfRectangleShape_setSize(intro.introCurtain.get(), sfVector2f{1920.0f, 1080.0f});
    sfRectangleShape_setFillColor(intro.introCurtain.get(), sfBlack);
    sfRectangleShape_setPosition(intro.introCurtain.get(), sfVector2f{0.0f, 0.0f});
    // Later visits show no intro: its 12 MB of logos are not loaded for them.
    if (intro.introRunning != 0) {
        intro.introSchoolLogo = createSprite(game, "../Images/Intro/LogoVexo.png", ORIGIN_CENTRE);
        intro.introGameLogos[0] = createSprite(game, "../Images/Intro/logo.png", ORIGIN_CENTRE);
        intro.introGameLogos[1] =
            createSprite(game, "../Images/Intro/logo_bleu.png", ORIGIN_CENTRE);
        // The white logo is the first game logo to show and must stay invisible until its fade at
        // 5 s. The blue one keeps full alpha because it appears at once during the flicker.
        setAlpha(intro.introGameLogos[0], 0);
    }
    intro.introTimer = 0.0f;
}

// Plays the intro by elapsed time: the school logo fades in and out, the game logo fades in,
// flickers and fades out, then the curtain clears to show the screen below. Each branch works out
// its value from the time rather than adding to the last one, so an uneven frame rate does not
// change the speed of a fade.
void stepIntro(Game& game)
{
    Intro& intro = game.intro;
    const float t = intro.introTimer + game.dt;
    intro.introTimer = t;
    // The bounds are strict: at exactly 2 to 3, 5, 7, 9, 11 and 13 s nothing changes.
    const Sprite& logo = intro.introGameLogos[intro.introLogoIndex == 1 ? 1U : 0U];
    if (t < 2.0f) {
        setAlpha(intro.introSchoolLogo, fadeIn(t));
    } else if (t > 3.0f && t < 5.0f) {
        setAlpha(intro.introSchoolLogo, fadeOut(t - 3.0f));
    } else if (t > 5.0f && t < 7.0f) {
        setAlpha(logo, fadeIn(t - 5.0f));
    } else if (t > 7.0f && t < 9.0f) {
        // Blue unless a window below says white: 7.3 s falls between two windows and shows blue,
        // 7.45 s shows white. The last window ends at 7.84 s, so blue is normally the logo that
        // fades out from 9 s.
        intro.introLogoIndex = 1;
        for (const auto& [from, to] : kGlitchWhite) {
            if (t > from && t < to) {
                intro.introLogoIndex = 0;
            }
        }
    } else if (t > 9.0f && t < 11.0f) {
        setAlpha(logo, fadeOut(t - 9.0f));
    } else if (t > 11.0f && t < 13.0f) {
        // The curtain turns transparent over two seconds: at 12 s its alpha is 255 - 127 = 128. As
        // soon as it drops below 255, curtainCovers answers false and the selection screen is
        // drawn beneath it.
        if (intro.introCurtain) {
            sfRectangleShape_setFillColor(intro.introCurtain.get(),
                                          sfColor{0, 0, 0, fadeOut(t - 11.0f)});
        }
    } else if (t > kIntroSeconds) {
        // Only the flag changes here. The next loopSelection sees it and releases the logos, the
        // same path a skipped intro takes.
        intro.introRunning = 0;
    }
}

namespace {

// Once the intro is over (or skipped) its logos are never shown again: they
// go at once, not with the screen. The rasteriser frees a texture's pixels
// only at a later frame, and the hub loads with no frame between.
void releaseIntroLogos(Intro& intro)
{
    // Resetting an empty handle does nothing, so this may be called on every frame after the intro
    // and again when the screen closes.
    intro.introSchoolLogo.reset();
    for (Sprite& logo : intro.introGameLogos) {
        logo.reset();
    }
}

} // namespace

void driftSelectionDecor(Selection& selection, float dt)
{
    for (std::size_t k = 0; k < kSelectionDecor; ++k) {
        sfVector2f& pos = selection.selectionDecorPos[k];
        // Positions are centres, so half the width is needed to find the edges. A piece with a
        // half width of 80 leaves at x = 2000 and comes back at -80, out of sight both times, so
        // the jump is not seen.
        const float half = selection.selectionDecorHalfSize[k].x;
        pos.x += kDecorSpeed * dt;
        selection.selectionDecorAngle[k] += dt;
        // Gone past the right edge: back in from the left, right edge at 0.
        if (pos.x - half >= 1920.0f) {
            pos.x = -half;
        }
    }
}

void loopSelection(Game& game)
{
    // The flag is read before the step, so the frame that ends the intro still has its logos and
    // they go on the following call.
    if (game.intro.introRunning != 0) {
        stepIntro(game);
    } else {
        releaseIntroLogos(game.intro);
    }
    driftSelectionDecor(game.selection, game.dt);
    // Must run before displaySelection, which draws the arrows where this puts them.
    placeCursors(game);
    // The shop opens on player 0's skin; the gallery knows every set.
    game.shop.selectedSkin = game.players[0].skin;
    for (int k = 0; k < game.nbPlayers && k < kMaxPlayers; ++k) {
        game.gallery.loadedSkin[static_cast<std::size_t>(k)] =
            game.players[static_cast<std::size_t>(k)].skin;
    }
}

void displaySelection(Game& game)
{
    // Two full-screen fills a frame for nothing while the curtain hides them.
    const bool covered = curtainCovers(game);
    if (!covered) {
        drawSelectionScreen(game);
    }
    const bool dialogue = game.dialogue.dialogueActive == 1;
    if (dialogue) {
        updateDialogue(game);
    }

    // The hold is not reset on release: short presses add up.
    if (joystickButton(game, 0, padButtonNumber(PadButton::Y))) {
        game.selectionConfirmHold += kConfirmHoldRate * game.dt;
        if (game.selectionConfirmHold >= kConfirmHoldFull) {
            runClosingSequence(game, STATE_MENU);
            game.selectionConfirmHold = 0.0f;
            // The view stays covered until the hub opens: no frame after it.
            return;
        }
    }

    if (game.intro.introRunning != 0) {
        // An opaque curtain can be left out because the cleared frame is already black. With a
        // dialogue active it is drawn all the same, so that it lies over anything updateDialogue
        // has put in the window.
        drawIntro(game, !covered || dialogue);
    }
}

void eventsSelection(Game& game, const PadEvent& event)
{
    // Only controller 0 may skip the intro or change the number of players; buttons on the other
    // controllers are not acted on here.
    const bool padZeroButton = event.button != PadButton::None && event.pad == 0;
    if (game.intro.introRunning != 0) {
        // Any button of controller 0 skips the intro, and does nothing else.
        if (padZeroButton) {
            game.intro.introRunning = 0;
        }
        return;
    }
    if (padZeroButton) {
        // The count stays between 1 and kMaxPlayers. Removing a player lowers only the count, so
        // his character and power are still there if he is added again during this visit.
        if (event.button == PadButton::A && game.nbPlayers < kMaxPlayers) {
            game.nbPlayers += 1;
        } else if (event.button == PadButton::B && game.nbPlayers > 1) {
            game.nbPlayers -= 1;
        }
    } else if (event.axis >= 0) {
        stickMoved(game, event);
    }
}

void drawSelectionPlayers(Game& game)
{
    Selection& s = game.selection;
    sfRenderWindow* window = game.window.get();
    // Shows the panels without labels, arrows or power icons.
    for (int k = 0; k < game.nbPlayers; ++k) {
        const sfVector2f at = s.panelPos[static_cast<std::size_t>(k)];
        drawSprite(s.pictures.panelSprite, at.x, at.y, 0.0f, window);
        drawSprite(s.pictures.panelOverlaySprite, at.x, at.y, 0.0f, window);
        // Under the closing wipe each panel shows the portrait numbered like
        // its player, whatever character he chose.
        drawSlot(game, kPortraitSlot, kSelectionCharacters, k, at);
    }
}

void loadPlayerSkin(Game& game, int player, int skin)
{
    // A player number out of range is ignored, since it is used as an index just below. The skin
    // number is not limited to the four characters here.
    if (player < 0 || player >= kMaxPlayers) {
        return;
    }
    Player& p = game.players[static_cast<std::size_t>(player)];
    p.skin = skin;
    p.animClock = createClock(game);
    // The clock, frame and state restart together, so the new set begins at its first idle frame
    // and not at a frame number left by the old one.
    p.frame = 0;
    p.animState = ANIM_IDLE;
    // One owner: the set in hand, if any, goes before the new one is made.
    p.anims.reset();
    p.spriteCount = 0;
    // The description file is chosen by skin number: skin 2 reads DefPlayer2.txt. The file of skin
    // 0 is passed as well.
    loadAnimFile(game, "../Images/SelectionPlayer/Sprites/", animDescriptionFile(skin), player,
                 animDescriptionFile(0));
}

// Closes the screen and sets up what the hub needs. The screen's pictures are released before the
// players' animation sets and the hub's sounds are loaded, so the two are not held together.
void destroySelection(Game& game)
{
    Selection& s = game.selection;
    game.selectionBackground.reset();
    s.pictures = SelectionPictures{};
    Intro& intro = game.intro;
    intro.introCurtain.reset();
    releaseIntroLogos(intro);
    // Left before its skip press was read (a Y held through the opening
    // wipe): later visits still show no intro.
    intro.introRunning = 0;

    // Only players who have joined get an animation set, a size and, further down, a place in the
    // hub.
    for (int k = 0; k < game.nbPlayers; ++k) {
        Player& p = game.players[static_cast<std::size_t>(k)];
        loadPlayerSkin(game, k, p.skin);
        p.width = 41.5f;
        p.height = 108.25f;
    }

    PowerFx& fx = game.powerFx;
    // The old sprite is released before its replacement is created, so two copies are not held at
    // once. The sounds and the music below follow the same order.
    fx.dustSprite.reset();
    fx.dustSprite = createSprite(game, "../Images/SelectionPlayer/Sprites/Power/Sprint/Tache.png",
                                 ORIGIN_CENTRE);
    sfSprite_setScale(fx.dustSprite.get(), sfVector2f{0.5f, 0.5f});

    initHud(game);

    Hub& hub = game.hub;
    hub.hubPlayerPos[0] = sfVector2f{1920.0f, 600.0f};
    // Each player stands 200 px to the right of the one before, so player 0 must be placed first:
    // 1920, 2120, 2320 and so on.
    for (int k = 1; k < game.nbPlayers; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        hub.hubPlayerPos[slot] = sfVector2f{hub.hubPlayerPos[slot - 1].x + 200.0f, 600.0f};
    }
    // The background and the end flags are reset along with the positions, so the hub does not
    // start with scrolling left over from an earlier visit.
    hub.hubBackgroundX = 0.0f;
    game.progressFlags.hubEndReached = {0, 0};

    Audio& audio = game.audio;
    audio.punchSound.reset();
    audio.hitSound.reset();
    audio.hubMusic.reset();
    audio.punchSound = createSound(game, "../Sounds/Powers/Coup.ogg");
    audio.hitSound = createSound(game, "../Sounds/Powers/Hit.ogg");
    audio.hubMusic = createMusic(game, "../Sounds/HUB/SongHubNormalisé.wav");
}

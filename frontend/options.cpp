/*
 * Runs the options screen, where the knob's x is the master copy of the volume. initOptions places
 * the knob from the stored volume. Events and the stick then change the row, page, window mode and
 * knob, and loopOptions works out the volume, bar length and cursor position that displayOptions
 * draws. The screen can run as its own state or over the pause, and optionsFromPause decides where
 * leaving it leads.
 */
#include "frontend/options.h"

#include "engine/achievements.h"
#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kKnobY = 300.0f;
constexpr float kKnobSpan = 1308.0f; // the formula's divisor, not the knob's reach

void leaveOptions(Game& game)
{
    // The pause case needs openScreen as well as the closing sequence. The flag is cleared last,
    // so both calls still run with it set.
    if (game.optionsFromPause != 0) {
        runClosingSequence(game, STATE_PAUSE, false);
        openScreen(game);
        game.optionsFromPause = 0;
        return;
    }
    runClosingSequence(game, STATE_MENU, false);
}

void switchWindowMode(Game& game)
{
    Options& o = game.options;
    const bool toFullscreen = o.fullscreen == 0;
    createGameWindow(game, toFullscreen);
    o.fullscreen = toFullscreen ? 1 : 0;
    // Restarts the wait: A on this row is ignored until loopOptions has counted past
    // kFullscreenSwitchDelay again.
    o.fullscreenToggleTimer = 0.0f;
}

// The cursor is drawn at half scale, so cursorHalfSize is its full size on screen and half of that
// is added to each row. With a texture 100 px high, cursorHalfSize.y is 50 and the rows give 315,
// 544 and 795.
float cursorRowY(const Options& o)
{
    switch (o.optionsRow) {
    case 1:
        return 544.0f + o.cursorHalfSize.y / 2.0f - 25.0f;
    case 2:
        return 770.0f + o.cursorHalfSize.y / 2.0f;
    default:
        return 300.0f + o.cursorHalfSize.y / 2.0f - 10.0f;
    }
}

} // namespace

// An offset of 327 px from kKnobLeft gives 327 / 1308 * 200 = 50. The floor drops part pixels, so
// the volume moves in steps of about 0.15.
float volumeFromKnob(float knobX)
{
    return std::floor(knobX - kKnobLeft) / kKnobSpan * 200.0f;
}

// Inverse of volumeFromKnob: 50 gives an offset of 327. Rounding to a thousandth matters because a
// result such as 326.9999 would be floored to 326 on the way back, and the volume would slip at
// each visit.
float knobFromVolume(float volume)
{
    // Volumes come from whole-pixel knob offsets: land back on that pixel.
    const float offset = std::round(volume * kKnobSpan / 200.0f * 1000.0f) / 1000.0f;
    return std::clamp(kKnobLeft + offset, kKnobLeft, kKnobRight);
}

void initOptions(Game& game)
{
    Options& o = game.options;
    OptionsPictures& p = o.pictures;
    p.optionsBackground =
        createSprite(game, "../Images/SelectionPlayer/PP/background.jpg", ORIGIN_TOP_LEFT);
    p.optionsPanel = createSprite(game, "../Images/Options/options.png", ORIGIN_CENTRE);
    p.buttonOn = createSprite(game, "../Images/Options/bouton_on.png", ORIGIN_CENTRE);
    p.buttonOff = createSprite(game, "../Images/Options/bouton_off.png", ORIGIN_CENTRE);
    p.sliderLeftEnd = createSprite(game, "../Images/Options/borne_volume.png", ORIGIN_CENTRE);
    p.sliderKnob = createSprite(game, "../Images/Options/borne_volume.png", ORIGIN_CENTRE);
    p.sliderBar = createSprite(game, "../Images/Options/barre_volume.png", ORIGIN_TOP_LEFT);
    p.optionsCursor = createSprite(game, "../Images/Options/curseur.png", ORIGIN_CENTRE);
    p.controlsPicture = createSprite(game, "../images/Options/controles.png", ORIGIN_CENTRE);
    sfSprite_setScale(p.optionsCursor.get(), sfVector2f{0.5f, 0.5f});
    const sfVector2u cursorSize = spriteTextureSize(p.optionsCursor);
    o.cursorHalfSize = sfVector2f{static_cast<float>(cursorSize.x) * 0.5f,
                                  static_cast<float>(cursorSize.y) * 0.5f};

    o.sliderLeftPos = sfVector2f{kKnobLeft, kKnobY};
    // The knob shows the volume the game has, and the button the real window.
    o.knobPos = sfVector2f{knobFromVolume(o.masterVolume), kKnobY};
    const auto endHeight = static_cast<float>(spriteTextureSize(p.sliderLeftEnd).y);
    // The bar's origin is its top left corner, so scaling it in x stretches it to the right from
    // kKnobLeft while that end stays put.
    o.barPos = sfVector2f{kKnobLeft, kKnobY - endHeight + 65.0f};
    o.barScale = sfVector2f{1.0f, 0.2f};
    o.buttonPos = sfVector2f{825.0f, 544.0f};
    o.optionsPage = 0;
    o.optionsRow = 0;
}

void loopOptions(Game& game)
{
    Options& o = game.options;
    o.fullscreenToggleTimer += game.dt;
    // A knob 300 px right of kKnobLeft gives a scale of 0.5. The bar is rescaled on each call
    // because the knob may have moved since the last one.
    o.barScale = sfVector2f{(o.knobPos.x - kKnobLeft) / 600.0f, 0.2f};
    sfSprite_setScale(o.pictures.sliderBar.get(), o.barScale);
    // The volume is overwritten from the knob on each call, so code that sets masterVolume while
    // this screen runs must move the knob too. The mixer gets the whole part only: an offset of
    // 100 px is 15.29, applied as 15.
    o.masterVolume = volumeFromKnob(o.knobPos.x);
    applyVolumes(static_cast<int>(o.masterVolume), game);
    o.cursorPos = sfVector2f{250.0f, cursorRowY(o)};
    checkAchievements(game);
}

bool optionsHold(const Game& game)
{
    // Over the pause the flag alone is enough; game.state need not be STATE_OPTIONS.
    return game.optionsFromPause == 1 || game.state == STATE_OPTIONS;
}

void stickOptions(Game& game)
{
    // After the events, controller 0's stick turns the knob.
    if (optionsHold(game) && game.transition.transitionActive == 0) {
        moveOptionsKnob(game, joystickAxis(game, 0, sfJoystickX));
    }
}

void displayOptions(Game& game)
{
    Options& o = game.options;
    OptionsPictures& p = o.pictures;
    sfRenderWindow* window = game.window.get();
    drawSprite(p.optionsBackground, 0.0f, 0.0f, 0.0f, window);
    // The controls page replaces the panel and everything on it; only the background is shared.
    if (o.optionsPage == 1) {
        drawSprite(p.controlsPicture, 960.0f, 540.0f, 0.0f, window);
        return;
    }
    drawSprite(p.optionsPanel, 960.0f, 540.0f, 0.0f, window);
    drawSprite(p.optionsCursor, o.cursorPos.x, o.cursorPos.y, 0.0f, window);
    drawSprite(p.sliderBar, o.barPos.x, o.barPos.y, 0.0f, window);
    drawSprite(p.sliderLeftEnd, o.sliderLeftPos.x, o.sliderLeftPos.y, 0.0f, window);
    drawSprite(p.sliderKnob, o.knobPos.x, o.knobPos.y, 0.0f, window);
    drawSprite(o.fullscreen == 1 ? p.buttonOn : p.buttonOff, o.buttonPos.x, o.buttonPos.y, 0.0f,
               window);
}

void destroyOptions(Game& game)
{
    // Drops the pictures only. Volume, window mode and the other settings stay in game.options for
    // the next visit.
    game.options.pictures = OptionsPictures{};
}

void eventsOptions(Game& game, const PadEvent& event)
{
    Options& o = game.options;
    // Rows run from 0 to 2 and stop at both ends without wrapping.
    if (event.stepY == -1 && o.optionsRow > 0) {
        o.optionsRow = static_cast<short>(o.optionsRow - 1);
    } else if (event.stepY == 1 && o.optionsRow < 2) {
        o.optionsRow = static_cast<short>(o.optionsRow + 1);
    }
    if (event.button == PadButton::A && o.optionsRow == 1) {
        if (o.fullscreenToggleTimer > kFullscreenSwitchDelay) {
            switchWindowMode(game);
        }
    } else if (event.button == PadButton::A && o.optionsRow == 2) {
        o.optionsPage = 1;
    } else if (event.button == PadButton::B) {
        // B goes back one level: from the controls picture to the panel, and from the panel out of
        // the screen.
        if (o.optionsPage == 1) {
            o.optionsPage = 0;
        } else {
            leaveOptions(game);
        }
    }
}

void moveOptionsKnob(Game& game, float stickX)
{
    Options& o = game.options;
    if (o.optionsRow != 0) {
        return;
    }
    // Deflections under 10 are ignored, so a stick at rest does not creep. Beyond that the speed
    // follows the stick: 100 moves the knob 100 px per second. Each direction is tested against
    // its own end, so a knob at one end can still move back.
    if ((stickX <= -10.0f && o.knobPos.x > kKnobLeft) ||
        (stickX >= 10.0f && o.knobPos.x < kKnobRight)) {
        o.knobPos.x += stickX * game.dt;
    }
}

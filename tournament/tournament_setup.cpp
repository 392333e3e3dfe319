/*
 * Lets pad events edit the round count, the round length and a three-way choice, all kept in
 * game.tournamentSetup. The events change the values, the loop turns the selected row and column
 * into cursor positions, and the display draws from those. Initialisation has to come first, since
 * it creates the texts and pictures the other steps use.
 */
#include "tournament/tournament_setup.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/texts.h"

#include <string>

namespace {

constexpr const char* kSetupFolder = "../Images/InGame/Tournament/";
constexpr const char* kValueFont = "../Fonts/roboclone.ttf";
constexpr float kRowCursorY[3] = {261.0f, 427.0f, 593.0f};
constexpr float kColumnCursorX[3] = {347.0f, 842.0f, 1300.0f};

Sprite setupPicture(Game& game, const char* name, int origin)
{
    return createSprite(game, std::string(kSetupFolder) + name, origin);
}

void showValue(int value, std::string& buffer, Text& text)
{
    // The string is kept in the caller's buffer rather than in a temporary, so the characters
    // outlive this call.
    buffer = std::to_string(value);
    setTextString(text, buffer);
}

void refuse(Game& game)
{
    playSound(game.storySelect.errorSound);
}

// One step of `value` by `delta` within [low, high]; refused at a bound.
void stepValue(Game& game, int& value, int delta, int low, int high)
{
    // The sum is tested before it is stored, so the value never leaves its range and never wraps
    // round. At a duration of 5, a delta of -5 gives 0, which is below the minimum: the error
    // sound plays and 5 stays.
    const int next = value + delta;
    if (next < low || next > high) {
        refuse(game);
        return;
    }
    value = next;
}

void moveSideways(Game& game, int sign)
{
    // The selected row decides what a sideways step edits. A step of 1 on row 1 is scaled by 5,
    // turning 30 into 35. After a refused step the text is simply rewritten with the unchanged
    // value.
    TournamentSetup& s = game.tournamentSetup;
    switch (s.tournamentRow) {
    case 0:
        stepValue(game, s.roundCount, sign, kMinRounds, kMaxRounds);
        showValue(s.roundCount, s.roundCountBuffer, s.pictures.roundCountText);
        break;
    case 1:
        stepValue(game, s.roundDuration, sign * kRoundDurationStep, kMinRoundDuration,
                  kMaxRoundDuration);
        showValue(s.roundDuration, s.roundDurationBuffer, s.pictures.roundDurationText);
        break;
    default:
        stepValue(game, s.tournamentColumn, sign, 0, 2);
        break;
    }
}

} // namespace

void initTournamentMenu(Game& game)
{
    TournamentSetup& s = game.tournamentSetup;
    // Each visit starts again from these defaults. The duration has to begin on a multiple of 5
    // for its steps to land exactly on both bounds, 5 and 32765.
    s.roundCount = 5;
    s.roundDuration = 30;
    s.pictures.roundCountText = createText(game, "", 40, kValueFont);
    s.pictures.roundDurationText = createText(game, "", 40, kValueFont);
    // The texts are created empty, so without these two calls the numbers would stay blank until
    // the first edit.
    showValue(s.roundCount, s.roundCountBuffer, s.pictures.roundCountText);
    showValue(s.roundDuration, s.roundDurationBuffer, s.pictures.roundDurationText);
    s.tournamentRow = 0;
    s.tournamentColumn = 0;
    s.rowCursorPos = sfVector2f{304.0f, kRowCursorY[0]};
    s.columnCursorPos = sfVector2f{kColumnCursorX[0], 694.0f};
    s.buttonAPos = sfVector2f{843.0f, 889.0f};
    s.buttonBPos = sfVector2f{1360.0f, 889.0f};
    s.pictures.background = setupPicture(game, "background.jpg", ORIGIN_TOP_LEFT);
    s.pictures.panel = setupPicture(game, "pannel.png", ORIGIN_CENTRE);
    s.pictures.smallCursor = setupPicture(game, "smallCursor.png", ORIGIN_TOP_LEFT);
    s.pictures.rowCursor = setupPicture(game, "curseur.png", ORIGIN_TOP_LEFT);
    s.pictures.buttonASprite = setupPicture(game, "bouton_A.png", ORIGIN_TOP_LEFT);
    s.pictures.buttonBSprite = setupPicture(game, "bouton_B.png", ORIGIN_TOP_LEFT);
}

void loopTournamentMenu(Game& game)
{
    TournamentSetup& s = game.tournamentSetup;
    // Neither index is checked here: stepValue keeps both within 0 to 2, which matches the three
    // entries of each table.
    s.columnCursorPos.x = kColumnCursorX[s.tournamentColumn];
    s.rowCursorPos.y = kRowCursorY[s.tournamentRow];
}

void displayTournamentMenu(Game& game)
{
    TournamentSetup& s = game.tournamentSetup;
    sfRenderWindow* window = game.window.get();
    if (game.state == STATE_TOURNAMENT_SETUP) {
        // Drawn back to front, so the cursors and values lie over the panel. The panel has a
        // centred origin, so its coordinates give its middle; the other sprites are placed by
        // their top left corner.
        drawSprite(s.pictures.background, 0.0f, 0.0f, 0.0f, window);
        drawSprite(s.pictures.panel, 960.0f, 540.0f, 0.0f, window);
        drawSprite(s.pictures.smallCursor, s.columnCursorPos.x, s.columnCursorPos.y, 0.0f, window);
        drawSprite(s.pictures.buttonASprite, s.buttonAPos.x, s.buttonAPos.y, 0.0f, window);
        drawSprite(s.pictures.buttonBSprite, s.buttonBPos.x, s.buttonBPos.y, 0.0f, window);
        drawSprite(s.pictures.rowCursor, s.rowCursorPos.x, s.rowCursorPos.y, 0.0f, window);
        drawText(s.pictures.roundCountText, 1057.0f, 260.0f, 0.0f, window);
        drawText(s.pictures.roundDurationText, 921.0f, 430.0f, 0.0f, window);
    }
}

void destroyTournamentMenu(Game& game)
{
    // Only the texts and pictures are replaced. The chosen count and duration lie outside this
    // struct and are still there when the next screen runs.
    game.tournamentSetup.pictures = TournamentSetupPictures{};
}

void eventsTournamentMenu(Game& game, const PadEvent& event)
{
    TournamentSetup& s = game.tournamentSetup;
    // One event does one thing, and the vertical step comes first: a diagonal event changes the
    // row and leaves the value alone.
    if (event.stepY != 0) {
        stepValue(game, s.tournamentRow, event.stepY, 0, 2);
    } else if (event.stepX != 0) {
        moveSideways(game, event.stepX);
    } else if (event.button == PadButton::A) {
        runClosingSequence(game, STATE_TOURNAMENT_ROUND);
    } else if (event.button == PadButton::B) {
        runClosingSequence(game, STATE_MENU);
    }
}

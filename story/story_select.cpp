/*
 * Shows two rows, the acts and then the levels of the chosen act, and turns pad input into cursor
 * moves and screen changes. The value of storyWorld decides which row is active: a valid act means
 * the level row, anything else the act row. Events, loop and display all ask that same question,
 * so changing storyWorld is enough to switch rows. Opening the screen loads the pictures, works
 * out the positions and settles the cursors before anything is drawn, and closing it releases the
 * pictures and stops the music.
 */
#include "story/story_select.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/pictures.h"
#include "engine/reward.h"
#include "engine/scene.h"
#include "engine/texts.h"
#include "engine/update.h"

#include <string>

namespace {

const std::string kFolder = "../Images/HistoryMode/";
constexpr float kRowY = 540.0f;
// Indexed by worldCursor. An act added without a value here would get 0, the left edge of the
// screen.
constexpr float kActCursorX[kStoryWorlds] = {362.0f, 791.0f, 1220.0f};
constexpr sfVector2f kTitlePos{631.0f, 54.0f};
constexpr sfVector2f kHintAPos{843.0f, 889.0f};
constexpr sfVector2f kHintBPos{1360.0f, 889.0f};
constexpr float kMissionY = 690.0f;
constexpr const char* kMissionFont = "../Fonts/Cartoon_Regular.ttf";

Sprite picture(Game& game, const std::string& name, int origin)
{
    return createSprite(game, kFolder + name, origin);
}

bool inLevelRow(const StorySelect& s)
{
    // There is no separate row flag: storyButtonB stores kActRow, which has to stay outside the
    // range of acts for this test to work.
    return s.storyWorld >= 0 && s.storyWorld < kStoryWorlds;
}

void refuse(Game& game)
{
    playSound(game.storySelect.errorSound);
}

void drawCentredMission(Game& game)
{
    StorySelect& s = game.storySelect;
    if (!s.missionLabel) {
        return;
    }
    // The bounds can start off the text's origin, so left is subtracted too: with left 2 and width
    // 300, the text is drawn at 808 and covers 810 to 1110, centred on 960.
    const sfFloatRect box = sfText_getLocalBounds(s.missionLabel.get());
    drawText(s.missionLabel, 960.0f - box.left - box.width * 0.5f, kMissionY, 0.0f,
             game.window.get());
}

} // namespace

bool storyLevelOpen(const Game& game, int world, int level)
{
    // A pair outside the table counts as closed, so callers get an answer without reading past the
    // array.
    if (world < 0 || world >= kStoryWorlds || level < 0 || level >= kStoryLevels) {
        return false;
    }
    return game.levelUnlocked[at(world)][at(level)] != 0;
}

void settleStoryCursors(Game& game)
{
    // The cursors index the row's pictures: one outside its row starts over.
    StorySelect& s = game.storySelect;
    // storyWorld is not corrected here, because a value out of range simply means the act row.
    if (s.worldCursor < 0 || s.worldCursor >= kStoryWorlds) {
        s.worldCursor = 0;
    }
    if (s.storyLevel < 0 || s.storyLevel >= kStoryLevels) {
        s.storyLevel = 0;
    }
}

void storyCursorRight(Game& game)
{
    StorySelect& s = game.storySelect;
    if (inLevelRow(s)) {
        // The bound is tested before the lock. On the last level or before a closed one, the
        // cursor stays put and the error sound plays.
        if (s.storyLevel < kStoryLevels - 1 &&
            storyLevelOpen(game, s.storyWorld, s.storyLevel + 1)) {
            s.storyLevel += 1;
        } else {
            // An act counts as open when its first level is, hence the 0 in the test for the act
            // row below.
            refuse(game);
        }
    } else if (s.worldCursor < kStoryWorlds - 1 && storyLevelOpen(game, s.worldCursor + 1, 0)) {
        s.worldCursor += 1;
    } else {
        refuse(game);
    }
}

void storyCursorLeft(Game& game)
{
    StorySelect& s = game.storySelect;
    // A reference to the cursor of the active row, so that the code below moves the real one in
    // either case.
    int& cursor = inLevelRow(s) ? s.storyLevel : s.worldCursor;
    if (cursor > 0) {
        cursor -= 1;
    } else {
        refuse(game);
    }
}

void storyButtonA(Game& game)
{
    // The locks stop only the moves to the right: A takes what the cursor is on.
    StorySelect& s = game.storySelect;
    playSound(s.selectSound);
    if (!inLevelRow(s)) {
        // The first A only enters the act's level row; it takes a second one to leave for the
        // level.
        s.storyWorld = s.worldCursor;
        return;
    }
    runClosingSequence(game, STATE_STORY_LEVEL);
}

void storyButtonB(Game& game)
{
    StorySelect& s = game.storySelect;
    if (inLevelRow(s)) {
        // Back to the act row. worldCursor is left alone, so that row's cursor keeps its place,
        // while the level cursor starts again from the first level.
        s.storyWorld = kActRow;
        s.storyLevel = 0;
        return;
    }
    runClosingSequence(game, STATE_MENU);
}

void initStorySelect(Game& game)
{
    StorySelect& s = game.storySelect;
    playMusic(game.audio.hubMusic);
    s.storyFrame = picture(game, "cadre.png", ORIGIN_CENTRE);
    s.storyBackground = picture(game, "background.jpg", ORIGIN_TOP_LEFT);
    s.storyFramePos = sfVector2f{960.0f, kRowY};
    // Slot 0 is the title of the act row, and the acts follow from slot 1, which is why they are
    // indexed with a + 1.
    s.titlePanels[0] = picture(game, "Panneaux/panneau_aventure.png", ORIGIN_TOP_LEFT);
    for (int a = 0; a < kStoryWorlds; ++a) {
        const std::string act = std::to_string(a + 1);
        s.titlePanels[at(a + 1)] =
            picture(game, "Panneaux/panneau_acte_" + act + ".png", ORIGIN_TOP_LEFT);
        // Of each pair of faces, 0 is the plain one and 1 the selected one; the level buttons
        // below use the same order.
        s.actPanels[at(a)][0] = picture(game, "Acte" + act + "_1.png", ORIGIN_CENTRE);
        s.actPanels[at(a)][1] = picture(game, "Acte" + act + "_2.png", ORIGIN_CENTRE);
    }
    for (int l = 0; l < kStoryLevels; ++l) {
        const std::string level = std::to_string(l + 1);
        s.levelButtons[at(l)][0] = picture(game, "Level" + level + ".png", ORIGIN_CENTRE);
        s.levelButtons[at(l)][1] = picture(game, "Level" + level + "_select.png", ORIGIN_CENTRE);
    }
    s.lockedButton = picture(game, "bouton_locked.png", ORIGIN_CENTRE);
    // Needs the act pictures loaded above. The halves are whole numbers: a width of 401 gives 200.
    const sfVector2u actSize = spriteTextureSize(s.actPanels[0][0]);
    s.actPanelHalfSize =
        sfVector2f{static_cast<float>(actSize.x / 2), static_cast<float>(actSize.y / 2)};
    s.levelPos[0] = sfVector2f{450.0f, kRowY};
    for (int l = 1; l < kStoryLevels; ++l) {
        // Each level is placed from the one before it, spaced by half an act panel plus 200: a
        // half width of 100 would give 450, 750, 1050 and so on.
        s.levelPos[at(l)] =
            sfVector2f{s.levelPos[at(l - 1)].x + s.actPanelHalfSize.x + 200.0f, kRowY};
    }
    s.actPos[0] = sfVector2f{480.0f, kRowY};
    for (int a = 1; a < kStoryWorlds; ++a) {
        // Gives 480, 960 and 1440 for the first three acts.
        s.actPos[at(a)] = sfVector2f{s.actPos[at(a - 1)].x + 480.0f, kRowY};
    }
    s.storyCursor = picture(game, "curseur.png", ORIGIN_CENTRE);
    // Only the height is fixed here; x follows the cursor, set by the loop in the level row and by
    // the display in the act row.
    s.storyCursorPos.y = kRowY;
    s.buttonHintA = createSprite(game, "../Images/InGame/Tournament/bouton_A.png", ORIGIN_TOP_LEFT);
    s.buttonHintB = createSprite(game, "../Images/InGame/Tournament/bouton_B.png", ORIGIN_TOP_LEFT);
    // The loop and the display index their arrays with these cursors without checking them, so
    // they must be valid before the first frame.
    settleStoryCursors(game);
    s.missionLabel = createText(game, "", 30, kMissionFont);
    // Dark ink on the light panel, as every text on a panel.
    sfText_setFillColor(s.missionLabel.get(), sfColor{43, 26, 63, 255});
}

void displayStorySelect(Game& game)
{
    StorySelect& s = game.storySelect;
    sfRenderWindow* window = game.window.get();
    drawSprite(s.storyBackground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(s.storyFrame, s.storyFramePos.x, s.storyFramePos.y, 0.0f, window);
    drawSprite(s.buttonHintA, kHintAPos.x, kHintAPos.y, 0.0f, window);
    drawSprite(s.buttonHintB, kHintBPos.x, kHintBPos.y, 0.0f, window);
    // A reward a won level armed plays out and is paid here, under the panels.
    drawRewardPopup(game);
    if (inLevelRow(s)) {
        for (int l = 0; l < kStoryLevels; ++l) {
            const sfVector2f pos = s.levelPos[at(l)];
            const Sprite& face =
                storyLevelOpen(game, s.storyWorld, l) ? s.levelButtons[at(l)][0] : s.lockedButton;
            drawSprite(face, pos.x, pos.y, 0.0f, window);
        }
        drawSprite(s.titlePanels[at(s.storyWorld + 1)], kTitlePos.x, kTitlePos.y, 0.0f, window);
        const sfVector2f pos = s.levelPos[at(s.storyLevel)];
        // The selected face goes on after the whole row, so that it covers the plain button
        // already drawn at the same place.
        drawSprite(s.levelButtons[at(s.storyLevel)][1], pos.x, pos.y, 0.0f, window);
        drawCentredMission(game);
    } else {
        for (int a = 0; a < kStoryWorlds; ++a) {
            const sfVector2f pos = s.actPos[at(a)];
            const Sprite& face =
                storyLevelOpen(game, a, 0) ? s.actPanels[at(a)][0] : s.lockedButton;
            drawSprite(face, pos.x, pos.y, 0.0f, window);
        }
        // The loop sets x only for the level row, so the act row sets it here, before the cursor
        // is drawn at the end.
        s.storyCursorPos.x = kActCursorX[s.worldCursor];
        const sfVector2f pos = s.actPos[at(s.worldCursor)];
        drawSprite(s.actPanels[at(s.worldCursor)][1], pos.x, pos.y, 0.0f, window);
        drawSprite(s.titlePanels[0], kTitlePos.x, kTitlePos.y, 0.0f, window);
    }
    drawSprite(s.storyCursor, s.storyCursorPos.x, s.storyCursorPos.y, 0.0f, window);
}

void loopStorySelect(Game& game)
{
    StorySelect& s = game.storySelect;
    if (inLevelRow(s)) {
        // The cursor sits 100 px left of the button's centre: at x 350 for the first level.
        s.storyCursorPos.x = s.levelPos[at(s.storyLevel)].x - 100.0f;
        // Set before the label is drawn, since drawCentredMission measures the current text to
        // centre it.
        setTextString(s.missionLabel, game.missionText[at(s.storyWorld)][at(s.storyLevel)]);
    }
}

void destroyStorySelect(Game& game)
{
    StorySelect& s = game.storySelect;
    s.missionLabel.reset();
    for (auto& pair : s.actPanels) {
        for (Sprite& sprite : pair) {
            sprite.reset();
        }
    }
    for (auto& pair : s.levelButtons) {
        for (Sprite& sprite : pair) {
            sprite.reset();
        }
    }
    for (Sprite& sprite : s.titlePanels) {
        sprite.reset();
    }
    // A list of pointers, so that reset acts on the members themselves and not on copies.
    for (Sprite* sprite : {&s.lockedButton, &s.storyFrame, &s.storyBackground, &s.storyCursor,
                           &s.buttonHintA, &s.buttonHintB}) {
        sprite->reset();
    }
    stopMusic(game.audio.hubMusic);
}

void eventsStorySelect(Game& game, const PadEvent& event)
{
    // Only controller 0 acts here.
    if (event.pad != 0) {
        return;
    }
    // One event does one thing: a sideways step comes before the buttons, so a button in the same
    // event is ignored.
    if (event.stepX > 0) {
        storyCursorRight(game);
    } else if (event.stepX < 0) {
        storyCursorLeft(game);
    } else if (event.button == PadButton::A) {
        storyButtonA(game);
    } else if (event.button == PadButton::B) {
        storyButtonB(game);
    }
}

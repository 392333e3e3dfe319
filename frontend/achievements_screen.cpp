/*
 * Shows the achievements as two rows of icons with a cursor and one description line. Init gives
 * each achievement its pictures and place, events move the cursor index, loop turns that index
 * into a position, and display draws from both. The index must stay within game.achievements,
 * since loop and display use it unchecked. Destroy frees the pictures and may unlock one more
 * achievement.
 */
#include "frontend/achievements_screen.h"

#include "engine/achievements.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/texts.h"

#include <string>

namespace {

constexpr float kIconPitch = 150.0f;

} // namespace

// Walks the grid from icon 0, so rows break by width: icon 10 stands at x 1700, icon 11 would
// reach 1850 and goes to x 200, y 200 + 5 * 20 = 300. Icon 19 ends that row at x 1400.
sfVector2f achievementGridPos(int k)
{
    sfVector2f at{200.0f, 200.0f};
    for (int i = 1; i <= k; ++i) {
        at.x += kIconPitch;
        if (at.x >= 1820.0f) {
            at = sfVector2f{200.0f, 200.0f + static_cast<float>(i / 2) * 20.0f};
        }
    }
    return at;
}

// Rows hold 11 icons, so a vertical step is 11. In a board of twenty, icons 9 and 10 have nothing
// below them, hence the limit of 9. A step off the board leaves the cursor where it is.
int moveAchievementCursor(int cursor, int stepX, int stepY)
{
    if (stepX == 1 && cursor < kAchievementCount - 1) {
        return cursor + 1;
    }
    if (stepX == -1 && cursor > 0) {
        return cursor - 1;
    }
    if (stepY == 1 && cursor < 9) {
        return cursor + 11;
    }
    if (stepY == -1 && cursor > 10) {
        return cursor - 11;
    }
    return cursor;
}

void initAchievementsScreen(Game& game)
{
    AchievementScreen& board = game.achievementScreen;
    board.achievementBackground =
        createSprite(game, "../Images/SelectionPlayer/PP/background.jpg", ORIGIN_TOP_LEFT);
    board.achievementFrame = createSprite(game, "../Images/Success/cadre.jpg", ORIGIN_CENTRE);
    for (int k = 0; k < kAchievementCount; ++k) {
        Achievement& a = game.achievements[static_cast<std::size_t>(k)];
        const std::string stem = "../Images/Success/Icons/" + std::to_string(k);
        a.iconUnlocked = createSprite(game, stem + "Success.jpg", ORIGIN_CENTRE);
        a.iconLocked = createSprite(game, stem + ".jpg", ORIGIN_CENTRE);
        const sfVector2f at = achievementGridPos(k);
        a.iconX = at.x;
        a.iconY = at.y;
        a.textX = 200.0f;
        a.textY = 880.0f;
        a.description = createText(game, "", 42, "../Fonts/roboclone.ttf");
        setTextString(a.description, achievementText(static_cast<AchievementId>(k)));
    }
    board.achievementCursorSprite =
        createSprite(game, "../Images/Galerie/Powers/selection_j1.PNG", ORIGIN_CENTRE);
    game.progressFlags.achievementCursor = 0;
}

void loopAchievementsScreen(Game& game)
{
    const Achievement& selected =
        game.achievements[static_cast<std::size_t>(game.progressFlags.achievementCursor)];
    game.achievementScreen.achievementCursorPos = sfVector2f{selected.iconX, selected.iconY};
}

void displayAchievementsScreen(Game& game)
{
    AchievementScreen& board = game.achievementScreen;
    sfRenderWindow* window = game.window.get();
    drawSprite(board.achievementBackground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(board.achievementFrame, 960.0f, 540.0f, 0.0f, window);
    for (const Achievement& a : game.achievements) {
        drawSprite(a.unlocked == 1 ? a.iconUnlocked : a.iconLocked, a.iconX, a.iconY, 0.0f, window);
    }
    // Drawn after the icons so that it lies over them.
    drawSprite(board.achievementCursorSprite, board.achievementCursorPos.x,
               board.achievementCursorPos.y, 0.0f, window);
    const Achievement& selected =
        game.achievements[static_cast<std::size_t>(game.progressFlags.achievementCursor)];
    drawText(selected.description, selected.textX, selected.textY, 0.0f, window);
}

void destroyAchievementsScreen(Game& game)
{
    Achievement& comeback = game.achievements[ACH_COMEBACK];
    // Leaving the board unlocks this one unless it is already pending.
    if (comeback.pending == 0) {
        unlockAchievement(game, ACH_COMEBACK);
    }
    game.achievementScreen = AchievementScreen{};
    for (Achievement& a : game.achievements) {
        a.iconUnlocked.reset();
        a.iconLocked.reset();
        a.description.reset();
    }
}

void eventsAchievementsScreen(Game& game, const PadEvent& event)
{
    // Controller 0 alone moves the cursor, but B from any controller closes the board.
    if (event.pad == 0) {
        game.progressFlags.achievementCursor =
            moveAchievementCursor(game.progressFlags.achievementCursor, event.stepX, event.stepY);
    }
    if (event.button == PadButton::B) {
        runClosingSequence(game, STATE_MENU, false);
    }
}

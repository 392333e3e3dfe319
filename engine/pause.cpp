/*
 * Runs the pause menu: loads its pictures, moves a cursor over three rows and acts on the chosen
 * one. eventsPause changes the row, updatePauseCursor turns it into a screen position, and
 * drawPauseOverlay shows it. Opening the options takes two steps: the event handler raises
 * optionsFromPause, and the next cursor update runs the options until the flag falls. Leaving the
 * pause releases the pictures, so initPause must run before it is shown again.
 */
#include "engine/pause.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/screen_frame.h"

void initPause(Game& game)
{
    Pause& pause = game.pause;
    pause.pauseCursor = createSprite(game, "../Images/Pause/curseur_resize.PNG", ORIGIN_CENTRE);
    pause.pauseBackground = createSprite(game, "../Images/Pause/fond_pause.png", ORIGIN_TOP_LEFT);
    pause.pauseFrame = createSprite(game, "../Images/Pause/cadre.png", ORIGIN_TOP_LEFT);
    pause.pauseFramePos = sfVector2f{608.0f, 178.0f};
}

void destroyPause(Game& game)
{
    Pause& pause = game.pause;
    pause.pauseCursor.reset();
    pause.pauseBackground.reset();
    pause.pauseFrame.reset();
}

void updatePauseCursor(Game& game)
{
    constexpr float kItemY[] = {472.0f, 572.0f, 689.0f};
    // The row is clamped because it indexes kItemY: a row of 5 would use 689.
    const int item =
        game.pause.pauseItem < 0 ? 0 : (game.pause.pauseItem > 2 ? 2 : game.pause.pauseItem);
    game.pause.pauseCursorPos = sfVector2f{785.0f, kItemY[item]};
    // The options run over the pause, on the screen frame, until they clear
    // optionsFromPause.
    const ScreenEntry& options = game.tables.screens[STATE_OPTIONS];
    while (game.optionsFromPause != 0) {
        // With no options screen to run, the flag must fall here or the loop would not end.
        if (options.holds == nullptr) {
            game.optionsFromPause = 0;
            break;
        }
        runScreen(game, options, STATE_OPTIONS);
    }
}

void drawPauseOverlay(Game& game)
{
    Pause& pause = game.pause;
    sfRenderWindow* window = game.window.get();
    drawSprite(pause.pauseBackground, 0.0f, 0.0f, 0.0f, window);
    drawSprite(pause.pauseFrame, pause.pauseFramePos.x, pause.pauseFramePos.y, 0.0f, window);
    drawSprite(pause.pauseCursor, pause.pauseCursorPos.x, pause.pauseCursorPos.y, 0.0f, window);
}

void eventsPause(Game& game, const PadEvent& event)
{
    // The row stops at 0 and 2 instead of wrapping round.
    if (event.stepY < 0 && game.pause.pauseItem > 0) {
        game.pause.pauseItem -= 1;
    } else if (event.stepY > 0 && game.pause.pauseItem < 2) {
        game.pause.pauseItem += 1;
    }
    if (event.button == PadButton::A) {
        if (game.pause.pauseItem == 0) {
            game.state = game.stateBeforePause;
            destroyPause(game);
            return;
        }
        if (game.pause.pauseItem == 1) {
            game.options.optionsRow = 0;
            runClosingSequence(game, STATE_PAUSE);
            game.optionsFromPause = 1;
            return;
        }
        // Only the last row gets here; the two above it have returned.
        runClosingSequence(game, STATE_MENU);
        game.miniGameId = 0;
        for (int i = 0; i < game.nbPlayers; ++i) {
            game.players[static_cast<std::size_t>(i)].dead = 0;
        }
        destroyPause(game);
    } else if (event.button == PadButton::Start) {
        // Start resumes from any row, as A does on row 0.
        game.state = game.stateBeforePause;
        destroyPause(game);
    }
}

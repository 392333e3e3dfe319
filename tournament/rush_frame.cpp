/*
 * Runs a mini-game's frames until miniGameRunning turns false: start clock and input first, then
 * the mode's rule step, then drawing, display and events.
 */
#include "tournament/rush_frame.h"

#include "engine/countdown.h"
#include "engine/game.h"
#include "engine/scene.h"
#include "engine/update.h"
#include "tournament/round.h"

void runRushFrames(Game& game, void (*rules)(Game&), const float* timeLeft)
{
    Countdown& cd = game.countdown;
    beginMiniGameLoop(game);
    while (miniGameRunning(game)) {
        if (cd.startElapsed <= kStartCountdownSeconds) {
            cd.startElapsed += game.dt;
        }
        updateJoysticks(game);
        updateFrame(game);
        // On the frame that carries startElapsed past the limit, the rules start and the start
        // countdown stops being drawn. Outside the round state the rules wait while drawing goes
        // on.
        if (cd.startElapsed >= kStartCountdownSeconds && game.state == STATE_TOURNAMENT_ROUND) {
            rules(game);
        }
        clearWindow(game);
        drawScene(game);
        if (cd.startElapsed <= kStartCountdownSeconds) {
            drawStartCountdown(game);
        }
        if (timeLeft != nullptr && *timeLeft <= 5.0f) {
            if (cd.endElapsed <= 5.0f) {
                cd.endElapsed += game.dt;
            }
            drawEndCountdown(game);
        }
        displayWindow(game);
        miniGameEvents(game);
    }
}

/*
 * Runs a tournament round or story level as one loop of identical frames, with the mode's own
 * steps called through optional function pointers. runPlayMode brackets the loop with init and
 * destroy; runPlayLoop clears the level flags and repeats playFrame until the state leaves the
 * mode and its pause, or finished is set. Both tests are made between frames, so a frame whose
 * rules end the mode is still drawn and displayed in full.
 */
#include "engine/play_frame.h"

#include "engine/countdown.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/scene.h"
#include "engine/update.h"

bool playLoopRunning(const Game& game, const PlayFrameKind& kind)
{
    return game.state == kind.state || game.state == STATE_PAUSE;
}

bool playCountdownOver(const Game& game, const PlayFrameKind& kind)
{
    return !kind.startCountdown || game.countdown.startElapsed >= kStartCountdownSeconds;
}

bool playRulesOpen(const Game& game, const PlayFrameKind& kind)
{
    // A pause keeps the loop alive but fails this test, so the rules stop while drawing goes on.
    if (game.state != kind.state || !playCountdownOver(game, kind)) {
        return false;
    }
    return !kind.rulesWaitForDialogue || game.dialogue.dialogueActive == 0;
}

void playEvents(Game& game, const PlayFrameKind& kind)
{
    // No event is read during the start countdown, and none once the mode
    // has written its next screen or finished: this frame's buttons are not
    // the next screen's.
    if (playCountdownOver(game, kind) && playLoopRunning(game, kind) &&
        game.levelFlags.finished == 0) {
        handleEvents(game);
    }
}

void playFrame(Game& game, const PlayMode& mode, const PlayFrameKind& kind)
{
    Countdown& cd = game.countdown;
    // It stops just above its end and stays there.
    if (kind.startCountdown && cd.startElapsed <= kStartCountdownSeconds) {
        cd.startElapsed += game.dt;
    }
    updateJoysticks(game);
    updateFrame(game);
    // playRulesOpen is asked again below because the rules may themselves change the state or open
    // a dialogue, which must then hold back keepPlayersOnScreen in this same frame.
    if (mode.rules != nullptr && playRulesOpen(game, kind)) {
        mode.rules(game);
    }
    // After the rules, so that a mode knocking out the players carried off
    // a side does so first.
    if (playRulesOpen(game, kind)) {
        keepPlayersOnScreen(game);
    }
    if (mode.everyFrame != nullptr) {
        mode.everyFrame(game);
    }
    clearWindow(game);
    if (kind.drawsMap) {
        updateAndDrawMap(game, game.window.get());
    }
    if (mode.beforeScene != nullptr) {
        mode.beforeScene(game);
    }
    drawScene(game, mode.overPlayers);
    if (mode.afterScene != nullptr) {
        mode.afterScene(game);
    }
    if (kind.startCountdown && cd.startElapsed <= kStartCountdownSeconds) {
        drawStartCountdown(game);
    }
    if (mode.timeLeft != nullptr && mode.timeLeft(game) <= kEndCountdownSeconds) {
        // Like the start clock, this one stops at the first value above its limit, while the
        // drawing continues for as long as the time left stays low.
        if (cd.endElapsed <= kEndCountdownSeconds) {
            cd.endElapsed += game.dt;
        }
        drawEndCountdown(game);
    }
    displayWindow(game);
    playEvents(game, kind);
}

void runPlayLoop(Game& game, const PlayMode& mode, const PlayFrameKind& kind)
{
    if (mode.loopEntry != nullptr) {
        mode.loopEntry(game);
    }
    beginScreenLoop(game);
    // Cleared after loopEntry, so a flag set there would be lost; a finished left over from the
    // last level would otherwise end this loop before its first frame.
    game.levelFlags = LevelFlags{};
    while (playLoopRunning(game, kind) && game.levelFlags.finished == 0) {
        playFrame(game, mode, kind);
    }
}

void runPlayMode(Game& game, const PlayMode& mode, const PlayFrameKind& kind)
{
    if (mode.init != nullptr) {
        mode.init(game);
    }
    if (mode.loop != nullptr) {
        mode.loop(game);
    } else {
        runPlayLoop(game, mode, kind);
    }
    if (mode.destroy != nullptr) {
        mode.destroy(game);
    }
}

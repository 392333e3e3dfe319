#include "engine/play_frame.h"

#include "engine/countdown.h"
#include "engine/dialogue.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/reward.h"
#include "engine/scene.h"
#include "engine/update.h"

void beginPlayLoop(Game& game)
{
    openScreen(game);
    game.dt = restartClock(game, game.frameClock);
}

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
    if (game.state != kind.state || !playCountdownOver(game, kind)) {
        return false;
    }
    return !kind.rulesWaitForDialogue || game.dialogue.dialogueActive == 0;
}

void playEvents(Game& game, const PlayFrameKind& kind)
{
    // No event is read during the start countdown, and none once the mode
    // has written its next screen: this frame's buttons are not the next
    // screen's.
    if (playCountdownOver(game, kind) && playLoopRunning(game, kind)) {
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
    if (mode.rules != nullptr && playRulesOpen(game, kind)) {
        mode.rules(game);
    }
    clearWindow(game);
    if (kind.drawsMap) {
        updateAndDrawMap(game, game.window.get());
    }
    if (mode.beforeScene != nullptr) {
        mode.beforeScene(game);
    }
    drawScene(game);
    if (mode.afterScene != nullptr) {
        mode.afterScene(game);
    }
    if (kind.startCountdown && cd.startElapsed <= kStartCountdownSeconds) {
        drawStartCountdown(game);
    }
    if (mode.timeLeft != nullptr && mode.timeLeft(game) <= kEndCountdownSeconds) {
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
    if (kind.introDialogue) {
        startDialogue(levelTag(game.storySelect.storyWorld, game.storySelect.storyLevel, "Intro"),
                      game);
    }
    beginPlayLoop(game);
    game.levelEnd = LevelEnd{};
    while (playLoopRunning(game, kind) && game.levelEnd.finished == 0) {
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

std::string levelTag(int world, int level, const std::string& part)
{
    return "W" + std::to_string(world + 1) + "L" + std::to_string(level + 1) + part;
}

void nextLevel(int& world, int& level)
{
    if (level < kStoryLevels - 1) {
        level += 1;
    } else {
        world += 1;
        level = 0;
    }
}

int alivePlayers(const Game& game)
{
    int alive = 0;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[static_cast<std::size_t>(i)].dead == 0) {
            ++alive;
        }
    }
    return alive;
}

void levelEndStep(Game& game, bool lost, bool goalMet)
{
    LevelEnd& end = game.levelEnd;
    const int world = game.storySelect.storyWorld;
    const int level = game.storySelect.storyLevel;
    // The loss comes first: a frame with both ends in "DEFAITE".
    if (lost && end.ended == 0) {
        startDialogue("DEFAITE", game);
        end.ended = 1;
    }
    if (goalMet && end.ended == 0) {
        startDialogue(levelTag(world, level, "Outro"), game);
        end.ended = 1;
        end.won = 1;
        if (level == kStoryLevels - 1 && world >= 0 && world < kStoryWorlds) {
            game.actCompleted[static_cast<std::size_t>(world)] = 1;
        }
    }
    if (end.ended != 0 && game.dialogue.dialogueActive == 0 && end.closing == 0) {
        startTransition(game, TRANSITION_CLOSING);
        game.dt = restartClock(game, game.frameClock);
        end.closing = 1;
    }
    if (end.closing != 0 && end.finished == 0 &&
        game.transition.transitionFrame == kTransitionPictures - 1) {
        end.finished = 1;
        if (end.won != 0) {
            int nextWorld = world;
            int nextLevelIndex = level;
            nextLevel(nextWorld, nextLevelIndex);
            // The boss level opens nothing and pays nothing: the end of the
            // story follows it.
            if (nextWorld < kStoryWorlds) {
                game.levelUnlocked[static_cast<std::size_t>(nextWorld)]
                                  [static_cast<std::size_t>(nextLevelIndex)] = 1;
                game.storySelect.storyWorld = nextWorld;
                game.storySelect.storyLevel = nextLevelIndex;
                armRewardPopup(game);
            }
        }
    }
}

void finishLevel(Game& game)
{
    stopWorldMusics(game);
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[static_cast<std::size_t>(i)].dead = 0;
    }
    freeMap(game);
    game.state = STATE_STORY_SELECT;
}

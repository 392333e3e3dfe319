/*
 * Carries a story level from opening to return: it picks the level's play mode, decides the
 * outcome, runs the closing wipe and records the result. The steps hand over through LevelFlags:
 * ended is set with the ending dialogue, closing with the wipe and finished with the end step,
 * each one guarding against a second run. A win also sets won, which the end step reads to unlock
 * the next level and arm the reward. Whatever the outcome, the tear-down leads back to the
 * selection.
 */
#include "story/story_level.h"

#include "engine/audio.h"
#include "engine/dialogue.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/reward.h"
#include "engine/savings.h"
#include "engine/texts.h"

#include <cstdio>

namespace {

// A level that is not in the game yet goes straight back to the selection.
void runMissingLevel(Game& game, int world, int level)
{
    std::printf("Niveau %s pas encore disponible\n", storyTag(world, level, "").c_str());
    game.state = STATE_STORY_SELECT;
}

} // namespace

std::string storyTag(int world, int level, const char* suffix)
{
    // World and level count from 0 but the names from 1: (1, 3, "Outro") gives "W2L4Outro".
    return "W" + std::to_string(world + 1) + "L" + std::to_string(level + 1) + suffix;
}

void openStoryLevel(Game& game, int theme)
{
    loadMap(game, theme);
    playWorldMusic(game);
}

void giveStoryPower(Game& game, int powerType)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[at(i)].powerType = powerType;
    }
}

void openStoryIntro(Game& game)
{
    // Takes the pair from the selection, since a loop entry receives only the game.
    startDialogue(storyTag(game.storySelect.storyWorld, game.storySelect.storyLevel, "Intro"),
                  game);
}

int storyAliveCount(const Game& game)
{
    int alive = 0;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[at(i)].dead == 0) {
            ++alive;
        }
    }
    return alive;
}

void storyEndTests(Game& game, LevelFlags& flags, int world, int level, bool lost, bool goalMet)
{
    // When both conditions hold on one frame, the loss sets ended first and the win test below
    // fails, so won stays 0.
    if (lost && flags.ended == 0) {
        startDialogue("DEFAITE", game);
        flags.ended = 1;
    }
    if (goalMet && flags.ended == 0) {
        // Winning the last level of an act also marks the act as completed.
        if (level == kStoryLevels - 1) {
            game.progressFlags.actCompleted[at(world)] = 1;
        }
        startDialogue(storyTag(world, level, "Outro"), game);
        flags.ended = 1;
        flags.won = 1;
    }
}

void startStoryClosing(Game& game, LevelFlags& flags)
{
    startTransition(game, TRANSITION_CLOSING);
    game.dt = restartClock(game, game.frameClock);
    flags.closing = 1;
}

void storyClosingSteps(Game& game, LevelFlags& flags, int world, int level)
{
    // Called again on later frames: it waits until the ending dialogue has been closed, and the
    // closing flag keeps the wipe from being started over.
    if (flags.ended != 0 && game.dialogue.dialogueActive == 0 && flags.closing == 0 &&
        game.state == STATE_STORY_LEVEL) {
        startStoryClosing(game, flags);
    }
    // The end step waits for the last picture of the wipe. The finished flag makes it run once,
    // even if that picture stays for several frames.
    if (flags.closing != 0 && flags.finished == 0 &&
        game.transition.transitionFrame == kLastTransitionPicture) {
        endStoryLevel(game, flags, world, level, flags.won != 0);
    }
}

void unlockNextStoryLevel(Game& game, int world, int level)
{
    int nextWorld = world;
    int nextLevel = level + 1;
    // Past the end of an act, the next level is the first of the following act: with five levels
    // to an act, (0, 4) leads to (1, 0), while (0, 2) leads to (0, 3).
    if (nextLevel >= kStoryLevels) {
        nextWorld += 1;
        nextLevel = 0;
    }
    // After the last act there is nothing to open, so the cursor stays and nothing is saved.
    if (nextWorld >= kStoryWorlds) {
        return;
    }
    game.levelUnlocked[at(nextWorld)][at(nextLevel)] = 1;
    game.storySelect.storyWorld = nextWorld;
    game.storySelect.storyLevel = nextLevel;
    // Saved now: the reward pays two seconds later, maybe never if the game
    // is closed first.
    writeSavings(game);
}

void endStoryLevel(Game& game, LevelFlags& flags, int world, int level, bool won)
{
    flags.finished = 1;
    // Puts the cursor on the level just played. This must come before the unlock, which moves it
    // on to the next level after a win; after a loss it stays here for another try.
    game.storySelect.storyWorld = world;
    game.storySelect.storyLevel = level;
    // The story's last level opens nothing and pays nothing here: the
    // end-of-story sequence that follows it pays.
    const bool lastLevel = world == kStoryWorlds - 1 && level == kStoryLevels - 1;
    if (won && !lastLevel) {
        unlockNextStoryLevel(game, world, level);
        armRewardPopup(game);
    }
}

void tearDownStoryLevel(Game& game)
{
    stopWorldMusics(game);
    // Deaths last only for the level, so the players in play leave it alive.
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[at(i)].dead = 0;
    }
    freeMap(game);
    game.state = STATE_STORY_SELECT;
}

void createStoryCounter(Game& game, StoryCounter& counter)
{
    // Created empty because drawStoryCounter sets the string on every draw.
    counter.text = createText(game, "", 30, "../Fonts/roboclone.ttf");
    counter.frame = createSprite(game, "../Images/HUD/cadre_scores.png", ORIGIN_CENTRE);
}

void drawStoryCounter(Game& game, StoryCounter& counter, int value)
{
    // At (1060, 100) the HUD's timer panel would hide it.
    constexpr sfVector2f kFramePos{1260.0f, 100.0f};
    drawSprite(counter.frame, kFramePos.x, kFramePos.y, 0.0f, game.window.get());
    setTextString(counter.text, std::to_string(value));
    drawText(counter.text, kFramePos.x + 50.0f, kFramePos.y - 80.0f, 0.0f, game.window.get());
}

void releaseStoryCounter(StoryCounter& counter)
{
    counter.frame.reset();
    counter.text.reset();
}

void runStoryLevel(Game& game, int world, int level)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[at(i)].powerReady = 1;
    }
    // Must come before the table is read, since the pair is used directly as its indices.
    if (world < 0 || world >= kStoryWorlds || level < 0 || level >= kStoryLevels) {
        // Nothing runs for such a pair, and the state would stay on the level.
        std::printf("Niveau inconnu : monde %d, niveau %d\n", world, level);
        game.state = STATE_STORY_SELECT;
        return;
    }
    const PlayMode& mode = game.tables.storyLevels[at(world)][at(level)];
    // A null init is what marks an unfilled table entry, so a level needs one to be playable even
    // if its other handlers are set.
    if (mode.init == nullptr) {
        runMissingLevel(game, world, level);
        return;
    }
    runPlayMode(game, mode, kLevelFrame);
}

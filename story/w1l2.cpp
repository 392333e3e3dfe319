/*
 * Runs a timed collecting round in which players pick up cells and bring them to a robot that
 * stands at the shared drop point. initW1L2 fills Game.collect and the pictures, rulesW1L2 handles
 * pick-ups, deliveries, new cells and the countdown, and everyFrameW1L2 ages and carries the cells
 * before it judges the level. Drawing is not passive: it also advances the robot's delivery
 * animation and ends it. Game.collect and the sound slots are shared with other levels, so
 * destroyW1L2 empties what this one used.
 */
#include "story/w1l2.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/coins.h"
#include "gameplay/ground_spot.h"
#include "story/story_collect.h"
#include "story/story_level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

const std::string kFolder = "../Images/Story/World_1/Level_2/";
// Slots in game.audio.modeSounds. initW1L2 fills them, collectItemsW1L2 passes them on, and
// destroyW1L2 clears them.
constexpr std::size_t kDropSound = 0;
constexpr std::size_t kTakeSound = 1;
constexpr int kWorld = 0;
constexpr int kLevel = 1;
constexpr float kTime = 20.0f;
constexpr sfVector2f kRobotStart{960.0f, 600.0f};
constexpr ItemTimings kTimings{.popScale = 8.0f,
                               .popSeconds = 0.65f,
                               .popEnd = kCellPopFrames,
                               .takeScale = 8.0f,
                               .takeSeconds = 0.5f,
                               .takeEnd = kCellTakeFrames,
                               .idleScale = 6.0f,
                               .idleSeconds = 0.5f};
// The robot takes cells from 50 px above it to 100 px below.
constexpr CollectBoxes kBoxes{
    .takeX = 60.0f, .takeY = 70.0f, .dropX = 80.0f, .dropAbove = 50.0f, .dropBelow = 100.0f};

void drawCellsAndRobot(Game& game)
{
    Collect& c = game.collect;
    W1L2Art& art = game.w1l2;
    sfRenderWindow* window = game.window.get();
    drawCollectItems(game, art.popFrames, 25.0f, art.takeFrames, art.idleFrames);
    if (c.dropAnimOn == 0) {
        drawSprite(art.robotFrames[0], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    } else {
        c.dropAnimTimer += game.dt;
        const int frame = animationFrameAt(c.dropAnimTimer, kRobotFrames, 0.8f);
        // The frame may reach kRobotFrames on the last draw. The modulo then wraps it to picture
        // 0, which is also the resting picture, so the index stays inside the array and the end of
        // the animation shows no jump.
        drawSprite(art.robotFrames[at(frame % kRobotFrames)], c.dropPoint.x, c.dropPoint.y, 0.0f,
                   window);
        if (frame >= kRobotFrames) {
            c.dropAnimTimer = 0.0f;
            c.dropAnimOn = 0;
        }
    }
    drawCarriedStacks(game, art.stackFrames, false);
}

} // namespace

int deliveredTotalW1L2(const Game& game)
{
    return deliveredTotal(game);
}

int cellsLeftW1L2(const Game& game)
{
    return deliveriesLeft(game, kW1L2Goal);
}

void collectItemsW1L2(Game& game)
{
    collectItemsInBoxes(game, kBoxes, game.audio.modeSounds[kTakeSound],
                        game.audio.modeSounds[kDropSound]);
}

void animateItemsW1L2(Game& game)
{
    animateCollectItems(game, kTimings);
}

void initW1L2(Game& game)
{
    Collect& c = game.collect;
    W1L2Art& art = game.w1l2;
    openStoryLevel(game, THEME_ADVENTURE);
    c.dropFrameCount = kRobotFrames;
    c.pickupFrameCount = kCellTakeFrames;
    c.popFrameCount = kCellPopFrames;
    loadNumberedFrames(game, art.robotFrames, kFolder + "Chest_anim/");
    loadNumberedFrames(game, art.takeFrames, kFolder + "Take_cellule/");
    loadNumberedFrames(game, art.popFrames, kFolder + "Pop_cellule/");
    loadNumberedFrames(game, art.stackFrames, "../Images/InGame/MiniGames/GoldRush/Stack/");
    loadNumberedFrames(game, art.idleFrames, kFolder + "Idle_cellule/");
    giveStoryPower(game, POWER_SPRINT);
    c.roundTimer = kTime;
    setHudTimerText(game, kTime);
    c.spawnTimer = 1.0f;
    // A failed search does not stop the level: it prints a message and play goes on with whatever
    // position dropPoint holds.
    if (!placeOnGround(game, c.dropPoint, kRobotStart, 110.0f)) {
        std::printf("W1L2 : aucun sol pour le robot, place en (%.0f, %.0f)\n",
                    static_cast<double>(c.dropPoint.x), static_cast<double>(c.dropPoint.y));
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        // Both counts must be cleared here, since the goal test and the counter read the delivered
        // totals from the first frame on.
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
        p.x = spreadPosition(960.0f, 300.0f, i, game.nbPlayers);
        p.y = 500.0f;
        p.dead = 0;
    }
    // Zeroed before the spawns, so that cells left by an earlier round are not counted with the
    // five placed below.
    c.pickupCount = 0;
    for (int k = 0; k < 5; ++k) {
        spawnItemGoldRush(game, k);
        c.pickups[at(k)].popping = 0; // the first cells are there from the start
    }
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    game.audio.modeSounds[kTakeSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Take_cellule.ogg");
    game.audio.modeSounds[kDropSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Drop_cellule.ogg");
    game.hud.showCentrePanel = 1;
    createStoryCounter(game, art.counter);
}

void rulesW1L2(Game& game)
{
    Collect& c = game.collect;
    collectItemsW1L2(game);
    dropItemsGoldRush(game);
    animateItemsW1L2(game);
    c.spawnTimer -= game.dt;
    // The timer restarts at a full second and drops any overshoot: with 0.010 s left and a frame
    // of 0.016 s it falls to -0.006, a cell appears, and the next one is due 1.0 s later, not
    // 0.994 s.
    if (c.spawnTimer <= 0.0f) {
        // The current count is the first index after the cells in use, so the new cell goes behind
        // them and overwrites none.
        spawnItemGoldRush(game, c.pickupCount);
        c.spawnTimer = 1.0f;
    }
    c.roundTimer -= game.dt;
    // Once time is out the text is no longer refreshed, so the HUD never gets a negative time
    // while roundTimer runs on below zero for the loss test.
    if (c.roundTimer > 0.0f) {
        setHudTimerText(game, c.roundTimer);
    }
}

void everyFrameW1L2(Game& game)
{
    Collect& c = game.collect;
    // The cells' clocks run on in the pause and the dialogues. Their ride
    // does not in the pause: the map stands still then, and a cell carried
    // by a frozen platform would slide off it.
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        it.animTimer += game.dt;
        if (game.state != STATE_PAUSE) {
            carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, 16.0f});
        }
    }
    // Exactly 0.0 s left is not yet a loss; the timer has to drop below it. A delivery made in the
    // rules of the same frame is already in the total, so both conditions handed to storyEndTests
    // can be true at once.
    const bool lost = storyAliveCount(game) == 0 || c.roundTimer < 0.0f;
    storyEndTests(game, game.levelFlags, kWorld, kLevel, lost,
                  deliveredTotalW1L2(game) >= kW1L2Goal);
    storyClosingSteps(game, game.levelFlags, kWorld, kLevel);
}

void drawW1L2(Game& game)
{
    W1L2Art& art = game.w1l2;
    drawCellsAndRobot(game);
    drawStoryCounter(game, art.counter, cellsLeftW1L2(game));
}

const PlayMode& w1l2Mode()
{
    static constexpr PlayMode kMode{.init = initW1L2,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW1L2,
                                    .everyFrame = everyFrameW1L2,
                                    .beforeScene = drawW1L2,
                                    .destroy = destroyW1L2,
                                    .missionText = "Rapportez les batteries au robot."};
    return kMode;
}

void destroyW1L2(Game& game)
{
    W1L2Art& art = game.w1l2;
    releaseFrames(art.robotFrames);
    releaseFrames(art.takeFrames);
    releaseFrames(art.popFrames);
    releaseFrames(art.idleFrames);
    releaseFrames(art.stackFrames);
    releaseStoryCounter(art.counter);
    game.audio.modeSounds[kTakeSound].reset();
    game.audio.modeSounds[kDropSound].reset();
    // With the count at zero, loops over the shared pickups find nothing left from this level.
    game.collect.pickupCount = 0;
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

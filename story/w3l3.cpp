/*
 * Runs a collecting level: the players carry cells to a machine before the clock runs out, while
 * laser lanes fire. Each rules frame ticks the clock, steps the lasers, then handles takes,
 * deliveries and new cells, and ends with the win and loss tests. The cells, the loads carried and
 * the delivery counts live in Game.collect, which init must clear because other modes use it too.
 * Drawing also moves two animations on, the beam's and the machine's.
 */
#include "story/w3l3.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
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
#include "story/story_run.h"
#include "story/w3l2.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 2;
constexpr float kTime = 30.0f;
// Slots in Game.audio.modeSounds: init fills them, updateItemsW3L3 passes them on, and destroy
// empties them.
constexpr std::size_t kDropSound = 0;
constexpr std::size_t kTakeSound = 1;
const std::string kCells = "../Images/Story/World_1/Level_2/";
constexpr sfVector2f kMachineStart{960.0f, 700.0f};
constexpr float kMachineGround = 110.0f;
constexpr float kMachineSeconds = 0.5f;
constexpr CollectBoxes kBoxes{.takeX = 60.0f,
                              .takeY = 70.0f,
                              .dropX = 53.0f,
                              .dropAbove = 58.0f,
                              .dropBelow = 58.0f,
                              .livingDeliver = true};
// A cell pops in over 0.54 s, waits looping six pictures every 0.65 s, and
// once taken leaves its slot after 0.4 s.
constexpr ItemTimings kTimings{.popScale = 6.0f,
                               .popSeconds = 0.65f,
                               .popEnd = kW3L3PopFrames,
                               .takeScale = 6.0f,
                               .takeSeconds = 0.4f,
                               .takeEnd = kW3L3ShownTakeFrames,
                               .idleScale = 6.0f,
                               .idleSeconds = 0.65f};

// Picks one of three looks per cell, popping first, then taken, then idle. The pop picture is
// drawn 25 px above the cell's position and the take picture 50 px above it.
void drawCells(Game& game)
{
    const Collect& c = game.collect;
    W3L3Art& art = game.w3l3;
    sfRenderWindow* window = game.window.get();
    for (int k = 0; k < c.pickupCount; ++k) {
        const Pickup& it = c.pickups[at(k)];
        if (it.popping == 1) {
            const int frame = animationFrameAt(it.animTimer, 5, 0.65f);
            drawSprite(art.popFrames[at(frame % kW3L3PopFrames)], it.x, it.y - 25.0f, 0.0f, window);
        } else if (it.collected == 1) {
            // Past the last take picture nothing is drawn, though the cell may still hold its
            // slot. The max keeps a negative frame from indexing before the array.
            if (it.frame < kW3L3ShownTakeFrames) {
                drawSprite(art.takeFrames[at(std::max(it.frame, 0))], it.x, it.y - 50.0f, 0.0f,
                           window);
            }
        } else {
            drawSprite(art.idleFrames[at(it.frame % kW3L3IdleFrames)], it.x, it.y, 0.0f, window);
        }
    }
}

// Plays the machine's animation once when dropAnimOn is set and shows picture 0 at rest.
void drawMachineAndStacks(Game& game)
{
    Collect& c = game.collect;
    W3L3Art& art = game.w3l3;
    sfRenderWindow* window = game.window.get();
    int frame = 0;
    if (c.dropAnimOn == 1) {
        c.dropAnimTimer += game.dt;
        frame = animationFrameAt(c.dropAnimTimer, kMachineFrames, kMachineSeconds);
        if (frame >= kMachineFrames) {
            c.dropAnimTimer = 0.0f;
            c.dropAnimOn = 0;
            // Back to 0 in the same frame, since a frame equal to kMachineFrames would index past
            // the pictures.
            frame = 0;
        }
    }
    drawSprite(art.machineFrames[at(frame)], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    drawCarriedStacks(game, art.stackFrames, true);
}

} // namespace

int cellsLeftW3L3(const Game& game)
{
    return deliveriesLeft(game, kW3L3Goal);
}

// Takes and deliveries come first, then the animations, so an item taken in this frame is already
// animated as such. The spawn comes last, so a new cell can be taken from the next frame on.
void updateItemsW3L3(Game& game)
{
    Collect& c = game.collect;
    collectItemsInBoxes(game, kBoxes, game.audio.modeSounds[kTakeSound],
                        game.audio.modeSounds[kDropSound]);
    animateCollectItems(game, kTimings);
    c.spawnTimer -= game.dt;
    if (c.spawnTimer <= 0.0f) {
        // The count is also the index just past the last cell in use.
        spawnItemGoldRush(game, c.pickupCount);
        // Set afresh, not added to: a timer that ends at -0.01 still restarts at a full 1.0, so
        // the real gap is slightly over a second.
        c.spawnTimer = kW3L3CellInterval;
    }
}

void initW3L3(Game& game)
{
    Collect& c = game.collect;
    W3L3Art& art = game.w3l3;
    openStoryLevel(game, THEME_SCIFI);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    startStoryClock(game, kTime);
    createStoryCounter(game, game.storyRun.counter);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    loadLaserPictures(game);
    resetLaserCycle(game);
    c.pickupCount = 0;
    // The win test adds up these deliveries, so any left from an earlier round would count toward
    // the fifteen.
    c.delivered = {};
    c.carried = {};
    c.spawnTimer = kW3L3CellInterval;
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    c.dropFrameCount = kMachineFrames;
    c.pickupFrameCount = kW3L3ShownTakeFrames;
    c.popFrameCount = kW3L3PopFrames;
    // Finding no ground is not fatal: the console tells where the machine stands and the level
    // goes on.
    if (!placeOnGround(game, c.dropPoint, kMachineStart, kMachineGround)) {
        std::printf("W3L3 : aucun sol pour la machine, placee en (%.0f, %.0f)\n",
                    static_cast<double>(c.dropPoint.x), static_cast<double>(c.dropPoint.y));
    }
    loadNumberedFrames(game, art.takeFrames, kCells + "Take_cellule/");
    loadNumberedFrames(game, art.idleFrames, kCells + "Idle_cellule/");
    loadNumberedFrames(game, art.machineFrames,
                       "../Images/Story/World_3/Level_3/Coin_rush_refonte/");
    loadNumberedFrames(game, art.stackFrames, "../Images/InGame/MiniGames/GoldRush/Stack/");
    loadNumberedFrames(game, art.popFrames, kCells + "Pop_cellule/");
    game.audio.modeSounds[kTakeSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Take_cellule.ogg");
    game.audio.modeSounds[kDropSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Drop_cellule.ogg");
}

void rulesW3L3(Game& game)
{
    Collect& c = game.collect;
    // Taken before the lasers fire, so when the last player dies in this frame the loss is seen
    // one frame later, and a fifteenth delivery in this frame still wins.
    const bool nobody = storyAliveCount(game) == 0;
    tickStoryClock(game);
    updateLaserCycle(game, game.dt, kW3L3Lasers);
    updateItemsW3L3(game);
    const bool lost = nobody || game.storyRun.timeLeft <= 0.0f;
    storyLevelEnds(game, kWorld, kLevel, lost, deliveredTotal(game) >= kW3L3Goal);
    // Runs after the end tests and over the cells just spawned too. The pop picture follows
    // animTimer, so it stands still on frames without rules, as do the cells on their platforms.
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        it.animTimer += game.dt;
        carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, 16.0f});
    }
}

// Later calls paint over earlier ones: the lanes lie at the back, then the cells, the machine with
// the carried stacks, and the counter on top.
void drawW3L3(Game& game)
{
    advanceStoryBeam(game);
    drawLaserLanes(game);
    drawCells(game);
    drawMachineAndStacks(game);
    drawStoryCounter(game, game.storyRun.counter, cellsLeftW3L3(game));
}

void destroyW3L3(Game& game)
{
    // Assigning an empty W3L3Art drops all the level's pictures in one step.
    game.w3l3 = W3L3Art{};
    releaseStoryCounter(game.storyRun.counter);
    releaseLaserPictures(game);
    // Leaves the shared lanes quiet for the next mode that uses them.
    resetLaserCycle(game);
    game.audio.modeSounds[kTakeSound].reset();
    game.audio.modeSounds[kDropSound].reset();
    game.collect.pickupCount = 0;
    game.collect.carried = {};
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w3l3Mode()
{
    static constexpr PlayMode kMode{.init = initW3L3,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW3L3,
                                    .beforeScene = drawW3L3,
                                    .destroy = destroyW3L3,
                                    .missionText = "Ramassez les clefs en evitant les lasers."};
    return kMode;
}

/*
 * Runs an untimed round in which players carry keys to a door while spikes fall in waves. initW1L5
 * places the door and the first keys, and loopEntryW1L5 then scatters the padlocks around that
 * door, so it must come second. rulesW1L5 steps spikes, deliveries, key clocks and new keys;
 * drawW1L5 turns the clocks into pictures and also removes taken keys from the list. Deliveries
 * thin out the padlocks, and everyFrameW1L5 ends the level on the goal or on the loss of all
 * players.
 */
#include "story/w1l5.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/coins.h"
#include "gameplay/falling.h"
#include "gameplay/ground_spot.h"
#include "story/story_collect.h"
#include "story/story_level.h"
#include "story/story_run.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kWorld = 0;
constexpr int kLevel = 4;
constexpr int kKeyFrames = 6;
constexpr std::size_t kDropSound = 0;
constexpr std::size_t kTakeSound = 1;
constexpr sfVector2f kDoorStart{960.0f, 600.0f};
constexpr FallWaveTable kWaves{
    {{5, 2.0f}, {8, 3.0f}, {10, 4.0f}, {12, 0.0f}, {14, 5.0f}, {18, 8.0f}}};
constexpr float kPopSeconds = 0.65f;
constexpr float kIdleSeconds = 0.65f;
constexpr float kTakeSeconds = 0.4f;
// Keys rest higher above the ground than coins.
constexpr float kKeyClearance = 32.0f;
constexpr CollectBoxes kBoxes{
    .takeX = 60.0f, .takeY = 70.0f, .dropX = 100.0f, .dropAbove = 150.0f, .dropBelow = 150.0f};
// The seven named colours a padlock is tinted with.
constexpr std::array<sfColor, 7> kPadlockColours{
    sfColor{0, 0, 255, 255},    sfColor{255, 0, 0, 255},   sfColor{0, 255, 255, 255},
    sfColor{255, 0, 255, 255},  sfColor{255, 255, 0, 255}, sfColor{0, 255, 0, 255},
    sfColor{255, 255, 255, 255}};

void loopEntryW1L5(Game& game)
{
    W1L5State& s = game.levelStates.w1l5;
    const sfVector2f door = game.collect.dropPoint;
    for (Padlock& lock : s.padlocks) {
        // Colours are drawn independently, so several padlocks may share one.
        lock.colour = kPadlockColours[at(gameRandom(game) % 7)];
    }
    s.padlock = createSprite(game, "../Images/Story/World_1/Level_5/Cadenas.png", ORIGIN_CENTRE);
    for (Padlock& lock : s.padlocks) {
        // Offsets run from -60 to +59 px across and from -125 to +124 px down, which centres the
        // padlocks on the door. They are fixed here once; drawing them at random in each frame
        // would make them flicker.
        lock.pos = sfVector2f{door.x - 60.0f + static_cast<float>(gameRandom(game) % 120),
                              door.y - 125.0f + static_cast<float>(gameRandom(game) % 250)};
    }
    game.fall.fallActiveCount = 0;
    openStoryIntro(game);
}

// The rules advance each key's time; its frame follows here. A pop-in ends
// and a taken key leaves once its sixth frame has been drawn, so that frame
// shows, and a key the rules have just spawned, the last one, fills the slot.
void drawKeys(Game& game)
{
    W1L5State& s = game.levelStates.w1l5;
    Collect& c = game.collect;
    sfRenderWindow* window = game.window.get();
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        // The pop-in is tested first, so a key that is still popping finishes that animation
        // before its collected flag can change the picture.
        if (it.popping == 1) {
            it.frame = animationFrameAt(it.animTimer, kKeyFrames, kPopSeconds);
            drawSprite(s.keyPop[at(it.frame % kKeyFrames)], it.x, it.y, 0.0f, window);
            if (it.frame >= kKeyFrames) {
                // Clearing the clock makes the idle loop start from its first picture instead of
                // carrying on from the pop-in's time.
                it.animTimer = 0.0f;
                it.frame = 0;
                it.popping = 0;
            }
        } else if (it.collected == 0) {
            it.frame = animationFrameAt(it.animTimer, kKeyFrames, kIdleSeconds);
            // Idle has no end test: the clock keeps growing and the modulo brings the frame back
            // into 0..5, which makes the loop.
            drawSprite(s.keyIdle[at(it.frame % kKeyFrames)], it.x, it.y, 0.0f, window);
        } else {
            it.frame = animationFrameAt(it.animTimer, kKeyFrames, kTakeSeconds);
            drawSprite(s.keyTake[at(it.frame % kKeyFrames)], it.x, it.y - 50.0f, 0.0f, window);
            if (it.frame >= kKeyFrames) {
                // The last key fills the slot; it shows from the next frame.
                removePickup(game, k);
            }
        }
    }
}

void drawW1L5(Game& game)
{
    W1L5State& s = game.levelStates.w1l5;
    Collect& c = game.collect;
    sfRenderWindow* window = game.window.get();
    // Advanced by drawing, not by the rules, so the spikes' pictures follow the frames drawn.
    game.fall.fallAnimClock += game.dt;
    drawKeys(game);
    // Every door frame is the same picture: the door itself does not move,
    // but a delivery still plays its half second.
    drawSprite(s.door, c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    if (c.dropAnimOn != 0) {
        c.dropAnimTimer += game.dt;
        // Reaches 8 when the clock reaches half a second: 0.25 s gives 4 and the delivery goes on,
        // 0.5 s gives 8 and it ends. Clearing dropAnimTimer as well lets the next delivery start
        // from zero.
        if (static_cast<int>(8.0f * c.dropAnimTimer / 0.5f) >= 8) {
            c.dropAnimTimer = 0.0f;
            c.dropAnimOn = 0;
        }
    }
    const int locks = padlocksLeftW1L5(game);
    // Draws the first entries of the array, so padlocks vanish from the end: after 4 of the 15
    // deliveries, 11 remain and indices 0 to 10 show. The padlock array must therefore hold at
    // least kW1L5Goal entries.
    for (int k = 0; k < locks; ++k) {
        const Padlock& lock = s.padlocks[at(k)];
        if (s.padlock) {
            // A single sprite serves all the padlocks, so its colour has to be set again before
            // each draw, or a padlock would take the tint of the one before.
            sfSprite_setColor(s.padlock.get(), lock.colour);
        }
        drawSprite(s.padlock, lock.pos.x, lock.pos.y, 0.0f, window);
    }
    drawFallingObjects(game, kSpikeFrameCount, kSpikeFrameRate);
    drawCarriedStacks(game, s.stackFrames, true);
}

} // namespace

int padlocksLeftW1L5(const Game& game)
{
    return deliveriesLeft(game, kW1L5Goal);
}

void collectItemsW1L5(Game& game)
{
    collectItemsInBoxes(game, kBoxes, game.audio.modeSounds[kTakeSound],
                        game.audio.modeSounds[kDropSound]);
}

void initW1L5(Game& game)
{
    W1L5State& s = game.levelStates.w1l5;
    Collect& c = game.collect;
    openStoryLevel(game, THEME_ADVENTURE);
    s.door = createSprite(game, "../Images/Story/World_1/Level_5/Porte.png", ORIGIN_CENTRE);
    loadNumberedFrames(game, s.keyTake, "../Images/HistoryMode/Clef/Take/");
    loadNumberedFrames(game, s.keyIdle, "../Images/HistoryMode/Clef/Idle/");
    loadNumberedFrames(game, s.keyPop, "../Images/HistoryMode/Clef/Pop/");
    loadNumberedFrames(game, s.stackFrames, "../Images/InGame/MiniGames/GoldRush/Stack/");
    c.dropFrameCount = 8;
    c.pickupFrameCount = kKeyFrames;
    giveStoryPower(game, POWER_SPRINT);
    if (!placeOnGround(game, c.dropPoint, kDoorStart, 150.0f)) {
        std::printf("W1L5 : aucun sol pour la porte, placee en (%.0f, %.0f)\n",
                    static_cast<double>(c.dropPoint.x), static_cast<double>(c.dropPoint.y));
    }
    c.spawnTimer = 1.0f;
    for (int i = 0; i < game.nbPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
    }
    // The list starts empty, then five keys go into slots 0 to 4, so play opens with something to
    // fetch before the first timed spawn.
    c.pickupCount = 0;
    for (int k = 0; k < 5; ++k) {
        spawnItemOnGround(game, k, kKeyClearance);
    }
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    game.audio.modeSounds[kTakeSound] = createSound(game, "../Sounds/MiniGames/GoldRush/Piece.ogg");
    game.audio.modeSounds[kDropSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Coffre.ogg");
    loadFallFrames(game, "../Images/InGame/MiniGames/DodgeRush/pics/", kSpikeFrameCount);
    setUpFallingObjects(game, kSpikeInset);
    resetPlayersForRound(game);
    game.hud.showCentrePanel = 0;
    game.hud.showScoreFrames = 0;
}

void rulesW1L5(Game& game)
{
    Collect& c = game.collect;
    applyFallWave(game, kWaves);
    stepFallingObjects(game, FallRules{});
    collectItemsW1L5(game);
    dropItemsGoldRush(game);
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        // Keys age and ride platforms here in the rules, so they hold still whenever the rules do
        // not run. This comes after the pick-ups, which therefore test the positions from the end
        // of the previous step.
        it.animTimer += game.dt;
        carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, 16.0f});
    }
    c.spawnTimer -= game.dt;
    if (c.spawnTimer <= 0.0f) {
        // Spawning comes last, so the new key is neither aged nor carried in the step that creates
        // it.
        spawnItemOnGround(game, c.pickupCount, kKeyClearance);
        c.spawnTimer = 1.0f;
    }
}

void everyFrameW1L5(Game& game)
{
    // The loss condition holds no clock, so play lasts until the goal is met or nobody is alive.
    storyLevelEnds(game, kWorld, kLevel, storyAliveCount(game) == 0,
                   deliveredTotal(game) >= kW1L5Goal);
}

void destroyW1L5(Game& game)
{
    W1L5State& s = game.levelStates.w1l5;
    s.door.reset();
    // Created in loopEntryW1L5, unlike the door and the frames from initW1L5; all of them are
    // released here.
    s.padlock.reset();
    releaseFrames(s.keyTake);
    releaseFrames(s.keyIdle);
    releaseFrames(s.keyPop);
    releaseFrames(s.stackFrames);
    releaseFallFrames(game);
    game.audio.modeSounds[kTakeSound].reset();
    game.audio.modeSounds[kDropSound].reset();
    game.collect.pickupCount = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w1l5Mode()
{
    static constexpr PlayMode kMode{.init = initW1L5,
                                    .loopEntry = loopEntryW1L5,
                                    .rules = rulesW1L5,
                                    .everyFrame = everyFrameW1L5,
                                    .beforeScene = drawW1L5,
                                    .destroy = destroyW1L5,
                                    .missionText =
                                        "Récuperez les cléfs pour vous enfuir, tout en survivant."};
    return kMode;
}

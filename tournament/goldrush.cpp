/*
 * Runs a round in which players carry coins to a chest, with coins, chest, scores and timers all
 * in game.collect. Each rules frame moves the chest with its platform, handles pick-ups and
 * deliveries, tests for the end, then spawns coins and advances the clocks. Drawing is more than
 * display here: drawItemsGoldRush also ends the coins' pop, removes collected coins and stops the
 * chest's animation. Pickups fill the first pickupCount slots, in no lasting order.
 */
#include "tournament/goldrush.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/scene.h"
#include "engine/spread.h"
#include "engine/texts.h"
#include "engine/update.h"
#include "gameplay/coins.h"
#include "gameplay/collect.h"
#include "gameplay/ground_spot.h"
#include "tournament/round.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/GoldRush/";
constexpr const char* kTextFont = "../Fonts/roboclone.ttf";
// Slots in game.audio.modeSounds; init, collection and destroy must agree on them.
constexpr std::size_t kChestSound = 0;
constexpr std::size_t kCoinSound = 1;

// A map without room must not hang the round: the chest gives up after the
// last column of the screen.
constexpr sfVector2f kChestStart{960.0f, 700.0f};

// Files are numbered from 1 and slots from 0, so slot 0 gets 1.png. The array must have room for
// count sprites. A sprite that fails to load stays empty and is not scaled.
void loadFrames(Game& game, Sprite* frames, int count, const std::string& folder, float scaleX,
                float scaleY)
{
    for (int k = 0; k < count; ++k) {
        Sprite& s = frames[k];
        s = createSprite(game, kFolder + folder + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
        if (s) {
            sfSprite_setScale(s.get(), sfVector2f{scaleX, scaleY});
        }
    }
}

} // namespace

void loadPopFramesGoldRush(Game& game)
{
    // Drawn upside down: the burst opens downwards onto the ground.
    loadFrames(game, game.collect.popFrames.data(), 5, "Pop/", 1.0f, -1.0f);
}

void destroyPopFramesGoldRush(Game& game)
{
    releaseFrames(game.collect.popFrames);
}

void placeDropPointGoldRush(Game& game)
{
    sfVector2f& chest = game.collect.dropPoint;
    if (!placeOnGround(game, chest, kChestStart, 65.0f)) {
        std::printf("GoldRush : aucun sol pour le coffre, place en (%.0f, %.0f)\n",
                    static_cast<double>(chest.x), static_cast<double>(chest.y));
    }
}

void collectItemsGoldRush(Game& game)
{
    // The chest takes coins from 58 px above it to 58 px below.
    constexpr CollectBoxes kBoxes{
        .takeX = 30.0f, .takeY = 50.0f, .dropX = 53.0f, .dropAbove = 58.0f, .dropBelow = 58.0f};
    collectItemsInBoxes(game, kBoxes, game.audio.modeSounds[kCoinSound],
                        game.audio.modeSounds[kChestSound]);
}

// Time is tested first, so once it is up only deliveries count, even those of dead players: 4, 6,
// 6 gives -1 and 6, 6, 7 gives player 2. Before that, the last player alive wins whatever he
// delivered, and if all are dead the round ends with -1. A single player does not win by being
// alone; he plays until time or death.
bool roundOverGoldRush(const Game& game, int& winner)
{
    const Collect& c = game.collect;
    winner = -1;
    if (c.roundTimer <= 0.0f) {
        int best = 0;
        for (int i = 0; i < game.nbPlayers; ++i) {
            if (c.delivered[at(i)] > best) {
                best = c.delivered[at(i)];
                winner = i;
            } else if (c.delivered[at(i)] == best) {
                winner = -1; // a shared top, or nobody above 0
            }
        }
        return true;
    }
    int alive = 0;
    int last = -1;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[at(i)].dead == 0) {
            ++alive;
            last = i;
        }
    }
    if (alive == 1 && game.nbPlayers > 1) {
        winner = last;
        return true;
    }
    return alive == 0;
}

void rulesGoldRush(Game& game)
{
    Collect& c = game.collect;
    // The chest moves before the boxes are tested, so deliveries are judged at its position for
    // this frame.
    carryByPlatform(game, &c.dropPoint.x, &c.dropPoint.y, sfVector2f{0.0f, 72.0f});
    collectItemsGoldRush(game);
    dropItemsGoldRush(game);
    int winner = -1;
    // Tested after the deliveries, so a coin brought in on this frame still counts towards the
    // result.
    if (roundOverGoldRush(game, winner)) {
        endMiniGameRound(game, winner, true, false);
    }
    c.spawnTimer -= game.dt;
    if (c.spawnTimer <= 0.0f) {
        // The count serves as the index of the first free slot, just past the live pickups.
        spawnItemGoldRush(game, c.pickupCount);
        // Set to a full second rather than increased by one, so a long frame yields one coin and
        // no burst to catch up.
        c.spawnTimer = 1.0f;
    }
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        it.animTimer += game.dt;
        carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, 16.0f});
    }
    // Lowered at the end, so running out is noticed by roundOverGoldRush on the next rules frame,
    // after one more round of deliveries.
    c.roundTimer -= game.dt;
}

void initGoldRush(Game& game)
{
    Collect& c = game.collect;
    c.dropFrameCount = 6;
    c.pickupFrameCount = 8;
    c.popFrameCount = 5;
    loadPopFramesGoldRush(game);
    loadFrames(game, c.chestFrames.data(), 6, "coffre/", 1.0f, 1.0f);
    loadFrames(game, c.coinFrames.data(), 8, "piece/", 0.7f, 0.7f);
    loadFrames(game, c.stackFrames.data(), 6, "Stack/", 1.0f, 1.0f);
    loadFrames(game, c.idleFrames.data(), 8, "idle/", 0.7f, 0.7f);
    placeDropPointGoldRush(game);
    c.collectText = createText(game, "", 30, kTextFont);
    c.roundTimer = static_cast<float>(game.tournamentSetup.roundDuration);
    c.spawnTimer = 1.0f;
    for (int i = 0; i < game.nbPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
    }
    // Must be 0 before the five opening coins are spawned into slots 0 to 4.
    c.pickupCount = 0;
    for (int k = 0; k < 5; ++k) {
        spawnItemGoldRush(game, k);
    }
    spreadPlayers(game, 500.0f);
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    game.audio.modeSounds[kChestSound] =
        createSound(game, "../Sounds/MiniGames/GoldRush/Coffre.ogg");
    game.audio.modeSounds[kCoinSound] = createSound(game, "../Sounds/MiniGames/GoldRush/Piece.ogg");
    playWorldMusic(game);
    game.hud.showScoreFrames = 1;
    game.hud.showCentrePanel = 1;
    setHudTimerText(game, c.roundTimer);
}

float timeLeftGoldRush(const Game& game)
{
    return game.collect.roundTimer;
}

void showScoresGoldRush(Game& game)
{
    setHudTimerText(game, game.collect.roundTimer);
    for (int i = 0; i < game.nbPlayers; ++i) {
        setHudScoreText(game, i, static_cast<float>(game.collect.delivered[at(i)]));
    }
}

const PlayMode& goldRushMode()
{
    static constexpr PlayMode kMode{.init = initGoldRush,
                                    .loop = loopGoldRush,
                                    .rules = rulesGoldRush,
                                    .beforeScene = showScoresGoldRush,
                                    .overlay = drawItemsGoldRush,
                                    .playersOverOverlay = true,
                                    .timeLeft = timeLeftGoldRush,
                                    .destroy = destroyGoldRush,
                                    .roulettePicture = "Collecte.png",
                                    .rouletteRules = "TutoCollecte.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void loopGoldRush(Game& game)
{
    seedRandomFromTime(game);
    runPlayLoop(game, goldRushMode(), kRoundFrame);
}

// The sprites, sounds and text loaded by initGoldRush are let go here by hand, since they sit in
// shared game state that outlives the round.
void destroyGoldRush(Game& game)
{
    Collect& c = game.collect;
    releaseFrames(c.chestFrames);
    releaseFrames(c.coinFrames);
    releaseFrames(c.idleFrames);
    releaseFrames(c.stackFrames);
    destroyPopFramesGoldRush(game);
    game.audio.modeSounds[kChestSound].reset();
    game.audio.modeSounds[kCoinSound].reset();
    c.collectText.reset();
    clearCollectScores(game);
    finishMiniGame(game);
}

void drawItemsGoldRush(Game& game)
{
    Collect& c = game.collect;
    sfRenderWindow* window = game.window.get();
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        // A popping coin shows its burst even if it has already been collected; the collected
        // animation then starts from zero once the burst ends.
        if (it.popping == 1) {
            it.frame = animationFrameAt(it.animTimer, 8, 0.65f);
            // The frame number can reach 5 or more on the draw that ends the burst, and the modulo
            // keeps the index inside the five pictures. The two branches below and the chest use
            // the same guard.
            drawSprite(c.popFrames[at(it.frame % 5)], it.x, it.y, 0.0f, window);
            if (it.frame >= 5) {
                // Restarting the clock lets the next animation begin on its first picture.
                it.animTimer = 0.0f;
                it.frame = 0;
                it.popping = 0;
            }
        } else if (it.collected == 0) {
            it.frame = animationFrameAt(it.animTimer, 8, 0.65f);
            drawSprite(c.idleFrames[at(it.frame % 8)], it.x, it.y, 0.0f, window);
        } else {
            it.frame = animationFrameAt(it.animTimer, 8, 0.4f);
            // A collected coin spins 50 px above the spot where it was taken and is removed after
            // one full turn.
            drawSprite(c.coinFrames[at(it.frame % 8)], it.x, it.y - 50.0f, 0.0f, window);
            if (it.frame >= 8) {
                // The last record fills the gap; it shows from the next frame.
                it = Pickup{};
                c.pickups[at(k)] = c.pickups[at(c.pickupCount - 1)];
                // If k is already the last slot, the copy changes nothing and the lower count
                // alone removes the coin.
                c.pickupCount -= 1;
            }
        }
    }
    if (c.dropAnimOn == 0) {
        drawSprite(c.chestFrames[0], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    } else {
        // The chest's clock advances here, while the coins' clocks advance in rulesGoldRush.
        c.dropAnimTimer += game.dt;
        const int frame = animationFrameAt(c.dropAnimTimer, 6, 0.6f);
        drawSprite(c.chestFrames[at(frame % 6)], c.dropPoint.x, c.dropPoint.y, 0.0f, window);
        if (frame >= 6) {
            c.dropAnimTimer = 0.0f;
            c.dropAnimOn = 0;
        }
    }
    drawCarriedStacks(game, c.stackFrames, false);
}

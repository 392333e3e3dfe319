/*
 * Runs a timed round of catching chickens and bringing them to a sack, on the shared Collect
 * state. rulesW2L2 walks the chickens, lets collectChickensW2L2 handle catches and deliveries,
 * then ticks the clock and tests the end. everyFrameW2L2 makes the chickens follow their platforms
 * outside the rules, so they keep riding while a dialogue is open but not in the pause.
 */
#include "story/w2l2.h"

#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/chickens.h"
#include "story/story_collect.h"
#include "story/story_level.h"
#include "story/story_run.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int kWorld = 1;
constexpr int kLevel = 1;
constexpr float kTime = 20.0f;
constexpr float kChickenFeet = 41.0f;

} // namespace

int chickensLeftW2L2(const Game& game)
{
    return deliveriesLeft(game, kW2L2Goal);
}

void initW2L2(Game& game)
{
    Collect& c = game.collect;
    openStoryLevel(game, THEME_TIME);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    createStoryCounter(game, game.storyRun.counter);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    loadChickens(game);
    // The sack stays where it lands: only the chickens ride the platforms.
    placeSackChaseRush(game);
    startStoryClock(game, kTime);
    c.delivered = {};
    c.carried = {};
    c.chickens.stealCooldown = {};
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    // One chicken for each player. The count is set before the loop because it is also the loop's
    // bound.
    c.pickupCount = game.nbPlayers;
    for (int k = 0; k < c.pickupCount; ++k) {
        spawnChickenChaseRush(game, k);
    }
}

void collectChickensW2L2(Game& game)
{
    Collect& c = game.collect;
    // Remembers who was loose before the catch: catchChickens reports nothing back here, so a new
    // catch is found by comparing the flags before and after.
    std::array<short, kMaxPickups> free{};
    for (int k = 0; k < c.pickupCount; ++k) {
        free[at(k)] = c.pickups[at(k)].carried == 0 ? 1 : 0;
    }
    catchChickens(game);
    for (int k = 0; k < c.pickupCount; ++k) {
        if (free[at(k)] != 0 && c.pickups[at(k)].carried != 0) {
            std::printf("Num poulet ramasse : %d\n", k);
        }
    }
    // A copy, not a reference, since deliverChickens changes the original. A player whose value
    // goes from non-zero to 0 has delivered.
    const std::array<int, kCollectPlayers> carried = c.carried;
    // Taken before the deliveries so the printed score climbs one by one: with 4 delivered and two
    // players arriving together, the lines show 5, then 6.
    int score = deliveredTotal(game);
    deliverChickens(game);
    // One pair of lines a delivery, in the players' order.
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (carried[at(i)] != 0 && c.carried[at(i)] == 0) {
            ++score;
            std::printf("Num poulet ramasse : %d\n", c.chickens.carriedIndex[at(i)]);
            std::printf("Score : %d\n", score);
        }
    }
}

void rulesW2L2(Game& game)
{
    // Taken before the chickens move, as every level of the act does.
    const bool nobody = storyAliveCount(game) == 0;
    walkChickens(game, false);
    collectChickensW2L2(game);
    // Counted after this step's deliveries, so a chicken handed in on the very last step still
    // reaches the goal test, even if the clock runs out just below.
    const int total = deliveredTotal(game);
    tickStoryClock(game);
    const bool lost = nobody || game.storyRun.timeLeft <= 0.0f;
    storyLevelEnds(game, kWorld, kLevel, lost, total >= kW2L2Goal);
}

void everyFrameW2L2(Game& game)
{
    if (game.state == STATE_PAUSE) {
        return;
    }
    Collect& c = game.collect;
    for (int k = 0; k < c.pickupCount; ++k) {
        Pickup& it = c.pickups[at(k)];
        carryByPlatform(game, &it.x, &it.y, sfVector2f{0.0f, kChickenFeet});
    }
}

void drawW2L2(Game& game)
{
    drawChickensChaseRush(game);
    drawStoryCounter(game, game.storyRun.counter, chickensLeftW2L2(game));
}

void destroyW2L2(Game& game)
{
    releaseChickens(game);
    releaseStoryCounter(game.storyRun.counter);
    game.collect.pickupCount = 0;
    // Clears the carried marks along with the list, as they would otherwise refer to chickens that
    // are gone.
    game.collect.carried = {};
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w2l2Mode()
{
    static constexpr PlayMode kMode{.init = initW2L2,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW2L2,
                                    .everyFrame = everyFrameW2L2,
                                    .beforeScene = drawW2L2,
                                    .destroy = destroyW2L2,
                                    .missionText = "Recuperez les sables du temps."};
    return kMode;
}

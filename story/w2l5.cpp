/*
 * Runs a capture level: a zone that the players must take three times before the clock runs out,
 * with bombs falling meanwhile. Each rules frame ticks the clock, steps the bombs, then the zone,
 * and passes the loss and win results to the shared end tests. The zone and its score live in
 * Game.drone, the bombs in Game.fight. Drawing reads that same state for the counter and the
 * gauges.
 */
#include "story/w2l5.h"

#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/bombs.h"
#include "gameplay/drone_zone.h"
#include "story/story_level.h"
#include "story/story_run.h"

#include <cmath>

namespace {

constexpr int kWorld = 1;
constexpr int kLevel = 4;
constexpr float kTime = 30.0f;
constexpr sfVector2i kZoneSize{150, 225};
// The zone pictures are drawn for ColorRush's 100 x 200 rectangle.
constexpr sfVector2f kZoneScale{1.5f, 1.125f};
// Where the drone lands on a corner jump; the next zone step puts it back
// over the zone.
constexpr sfVector2f kJumpOffset{130.0f, 180.0f};
constexpr float kFirstBomb = 3.0f;
constexpr float kBombInterval = 3.0f;
constexpr BombRules kBombRules{.floor = 2.0f};

void initZoneW2L5(Game& game)
{
    DroneZone& z = game.drone;
    seedRandomFromTime(game);
    loadDroneZone(game);
    // Stretches the pictures to the zone used here: 100 x 1.5 = 150 wide and 200 x 1.125 = 225
    // high. It must follow the loading, and a picture that failed to load is skipped.
    for (Sprite& picture : z.zoneSprites) {
        if (picture) {
            sfSprite_setScale(picture.get(), kZoneScale);
        }
    }
    startDroneZone(game);
    // Written after startDroneZone, so the size, points and timers of this level hold whatever
    // that call put there.
    z.zoneSize = kZoneSize;
    z.zonePoints = {};
    z.captureTimers = {};
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        p.y = 500.0f;
    }
    // One of four directions, 0 to 3.
    z.droneDirection = gameRandom(game) % 4;
    z.directionTimer = 0.0f;
}

} // namespace

int capturesLeftW2L5(const Game& game)
{
    // Unlike W1L3's, this counter goes on below 0 when the zone is taken
    // again during the closing.
    return kW2L5Goal - static_cast<int>(std::floor(game.drone.zonePoints[0]));
}

void initW2L5(Game& game)
{
    Fight& fight = game.fight;
    openStoryLevel(game, THEME_RETRO);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    createStoryCounter(game, game.storyRun.counter);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    startStoryClock(game, kTime);
    // A remainder of 0 to 2 plus 2 gives 2, 3 or 4.
    game.drone.changeTimer = static_cast<float>(gameRandom(game) % 3 + 2);
    initZoneW2L5(game);
    fight.bombCount = 0;
    fight.bombInterval = kBombInterval;
    fight.bombSpawnTimer = kFirstBomb;
    loadBombSprites(game);
}

void rulesW2L5(Game& game)
{
    DroneZone& z = game.drone;
    // Taken before the bombs: the last player blown up in the frame of the
    // third capture still wins.
    const bool nobody = storyAliveCount(game) == 0;
    tickStoryClock(game);
    updateBombs(game, kBombRules);
    // A result of 0 or more marks a jump. With the zone at (960, 500), the drone lands at (830,
    // 320).
    if (updateDroneZone(game, true) >= 0) {
        z.dronePos = sfVector2f{z.zonePos.x - kJumpOffset.x, z.zonePos.y - kJumpOffset.y};
    }
    // A capture on the frame the clock reaches 0 makes both lost and won true; storyLevelEnds
    // settles which one counts.
    const bool lost = nobody || game.storyRun.timeLeft <= 0.0f;
    storyLevelEnds(game, kWorld, kLevel, lost, z.zonePoints[0] >= static_cast<float>(kW2L5Goal));
}

void everyFrameW2L5(Game& game)
{
    if (game.state != STATE_PAUSE) {
        carryBombMarkers(game);
    }
}

void drawW2L5(Game& game)
{
    drawStoryCounter(game, game.storyRun.counter, capturesLeftW2L5(game));
    drawZoneAndDrone(game);
    drawCaptureGauges(game, kW2L5GaugeBars);
    drawBombsMarkersFirst(game);
}

void destroyW2L5(Game& game)
{
    releaseDroneZone(game);
    releaseFightSprites(game);
    releaseStoryCounter(game.storyRun.counter);
    game.fight.bombCount = 0;
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w2l5Mode()
{
    static constexpr PlayMode kMode{.init = initW2L5,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW2L5,
                                    .everyFrame = everyFrameW2L5,
                                    .beforeScene = drawW2L5,
                                    .destroy = destroyW2L5,
                                    .missionText = "Capturez les drones et evitez les bombes."};
    return kMode;
}

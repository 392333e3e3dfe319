// The hazards of the boss fight, one a phase, each the machinery of a
// mini-game with the fight's own numbers.
#include "engine/game.h"
#include "gameplay/bombs.h"
#include "gameplay/falling.h"
#include "gameplay/lasers.h"
#include "story/w3l5.h"

namespace {

// Wave 3 keeps the speed of wave 2.
constexpr FallWaveTable kBossSpikeWaves{
    {{3, 2.0f}, {4, 3.0f}, {5, 5.0f}, {6, 0.0f}, {6, 5.0f}, {6, 6.0f}}};
// Two lanes or one, no speed-up.
constexpr LaserRules kBossLaserRules{.killPicture = 5, .mostLanes = 2};
constexpr BombRules kBossBombRules{.floor = 1.0f};
// The first bomb falls two seconds into phase 3, then 1.8 s, ... down to 1 s.
constexpr float kFirstBomb = 2.0f;

} // namespace

void setUpHazardsW3L5(Game& game)
{
    loadFallFrames(game, "../Images/InGame/MiniGames/DodgeRush/pics/", kSpikeFrameCount);
    setUpFallingObjects(game, kSpikeInset);
    loadDebrisFrames(game);
    loadLaserPictures(game);
    resetLaserCycle(game);
    Fight& fight = game.fight;
    fight.bombInterval = kFirstBomb;
    fight.bombCount = 0;
    fight.bombSpawnTimer = kFirstBomb;
    loadBombSprites(game);
}

void updateSpikesW3L5(Game& game, int phase)
{
    applyFallWave(game, kBossSpikeWaves);
    FallRules rules;
    // Only the escape tears the map apart.
    rules.breakBlocks = phase == 4;
    rules.withDebris = phase == 4;
    stepFallingObjects(game, rules);
}

void restartSpikesW3L5(Game& game)
{
    restartFallWaves(game);
}

void drawSpikesW3L5(Game& game)
{
    game.fall.fallAnimClock += game.dt;
    drawFallingObjects(game, kSpikeFrameCount, kSpikeFrameRate);
    drawDebris(game);
}

void resetLasersW3L5(Game& game)
{
    resetLaserCycle(game);
}

void updateLasersW3L5(Game& game)
{
    updateLaserCycle(game, game.dt, kBossLaserRules);
}

void drawLasersW3L5(Game& game)
{
    if (game.state == STATE_STORY_LEVEL) {
        advanceBeam(game, game.dt);
    }
    drawLaserLanes(game);
}

void updateBombRainW3L5(Game& game)
{
    updateBombs(game, kBossBombRules);
}

void drawBombsW3L5(Game& game)
{
    drawBombsMarkersFirst(game);
}

void rideBombMarkersW3L5(Game& game)
{
    carryBombMarkers(game);
}

void releaseHazardsW3L5(Game& game)
{
    releaseFallFrames(game);
    game.fall.fallActiveCount = 0;
    game.fall.debrisCount = 0;
    releaseLaserPictures(game);
    resetLaserCycle(game);
    releaseFightSprites(game);
    game.fight.bombCount = 0;
}

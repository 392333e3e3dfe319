/*
 * Runs one rule step for falling spikes: it picks the wave, moves the objects, then tests for a
 * last survivor, so the end test sees the players as this very frame left them. The animation
 * clock advances in its own function, apart from the rules.
 */
#include "tournament/spikes.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "gameplay/falling.h"
#include "tournament/round.h"

void setUpSpikeRush(Game& game)
{
    seedRandomFromTime(game);
    loadFallFrames(game, "../Images/InGame/MiniGames/DodgeRush/pics/", kSpikeFrameCount);
    setUpFallingObjects(game, kSpikeInset);
}

void rulesSpikeRush(Game& game, bool breakBlocks)
{
    applyFallWave(game, kSpikeRushWaves);
    FallRules rules;
    rules.breakBlocks = breakBlocks;
    stepFallingObjects(game, rules);
    int winner = -1;
    // With nobody left the winner is -1, so the round still ends but no point is given.
    if (lastSurvivorRoundOver(game, winner)) {
        endMiniGameRound(game, winner, true, true);
    }
}

void turnSpikeRush(Game& game)
{
    // The spikes keep turning through the countdown and the pause.
    game.fall.fallAnimClock += game.dt;
}

void drawSpikeRush(Game& game)
{
    drawFallingObjects(game, kSpikeFrameCount, kSpikeFrameRate);
}

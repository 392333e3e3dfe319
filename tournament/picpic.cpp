#include "tournament/picpic.h"

#include "engine/game.h"
#include "tournament/round.h"
#include "tournament/spikes.h"

void initPicpic(Game& game)
{
    // The players keep the spots the round runner gave them.
    setUpSpikeRush(game);
    playWorldMusic(game);
}

void loopPicpic(Game& game)
{
    loopSpikeRush(game, false);
}

void destroyPicpic(Game& game)
{
    finishMiniGame(game);
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[static_cast<std::size_t>(i)].dead = 0;
    }
    releaseFallFrames(game);
}

void runPicpic(Game& game)
{
    initPicpic(game);
    loopPicpic(game);
    destroyPicpic(game);
}

void drawSpikesPicpic(Game& game)
{
    drawSpikeRush(game);
}

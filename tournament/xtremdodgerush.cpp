/*
 * Plugs the shared spike code into the play frame as one mini-game, through a table of functions.
 * What it adds is its own starting line-up, the debris settings and the choice to break blocks.
 */
#include "tournament/xtremdodgerush.h"

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/play_frame.h"
#include "engine/spread.h"
#include "gameplay/falling.h"
#include "tournament/round.h"
#include "tournament/spikes.h"

void initXtremDodgeRush(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        p.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        p.y = 500.0f;
    }
    setUpSpikeRush(game);
    // The count lives in game.fall, which outlasts a round, so it is cleared at each start.
    game.fall.debrisCount = 0;
    game.fall.debrisFrameCount = 5;
    playWorldMusic(game);
}

void rulesXtremDodgeRush(Game& game)
{
    rulesSpikeRush(game, true);
}

void destroyXtremDodgeRush(Game& game)
{
    finishMiniGame(game);
    // Pairs with setUpSpikeRush, which loads these frames at every start.
    releaseFallFrames(game);
}

void drawSpikesXtremDodgeRush(Game& game)
{
    drawSpikeRush(game);
}

const PlayMode& xtremDodgeRushMode()
{
    // Static, so the returned reference stays valid and every caller shares one table.
    static constexpr PlayMode kMode{.init = initXtremDodgeRush,
                                    .rules = rulesXtremDodgeRush,
                                    .everyFrame = turnSpikeRush,
                                    .overlay = drawSpikesXtremDodgeRush,
                                    .destroy = destroyXtremDodgeRush,
                                    .roulettePicture = "Esquive.png",
                                    .rouletteRules = "TutoEsquive.png",
                                    .drawnByRoulette = true};
    return kMode;
}

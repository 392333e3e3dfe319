#include "tournament/picpic.h"

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/play_frame.h"
#include "gameplay/falling.h"
#include "tournament/round.h"
#include "tournament/spikes.h"

void initPicpic(Game& game)
{
    // The players keep the spots the round runner gave them.
    setUpSpikeRush(game);
    playWorldMusic(game);
}

void rulesPicpic(Game& game)
{
    // picpic reads the controllers a second time, before its rules: the
    // events of this frame may already open the pause, which stops them.
    playEvents(game, kRoundFrame);
    if (!playRulesOpen(game, kRoundFrame)) {
        return;
    }
    rulesSpikeRush(game, false);
}

void destroyPicpic(Game& game)
{
    finishMiniGame(game);
    // Clears the dead flags this round set, for the players in play, so that they do not outlast
    // the mode.
    for (int i = 0; i < game.nbPlayers; ++i) {
        game.players[static_cast<std::size_t>(i)].dead = 0;
    }
    releaseFallFrames(game);
}

void drawSpikesPicpic(Game& game)
{
    drawSpikeRush(game);
}

const PlayMode& picpicMode()
{
    static constexpr PlayMode kMode{.init = initPicpic,
                                    .rules = rulesPicpic,
                                    .everyFrame = turnSpikeRush,
                                    .overlay = drawSpikesPicpic,
                                    .destroy = destroyPicpic,
                                    .roulettePicture = "Esquive.png",
                                    .rouletteRules = "TutoEsquive.png",
                                    .drawnByRoulette = true};
    return kMode;
}

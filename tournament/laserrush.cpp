#include "tournament/laserrush.h"

#include "engine/audio.h"
#include "engine/countdown.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/scene.h"
#include "engine/spread.h"
#include "engine/update.h"
#include "gameplay/lasers.h"
#include "tournament/round.h"

void rulesLaserRush(Game& game)
{
    Laser& l = game.laser;
    if (updateLaserCycle(game, game.dt + l.laserSpeedUp, kLaserRushRules)) {
        // A quarter of this frame's dt more on every later frame: the cycle
        // runs 1 + 0.25 n times as fast after n firings. The kill test
        // follows the beam's whole path, so no speed jumps over the kill.
        l.laserSpeedUp += 0.25f * game.dt;
    }
    int alive = 0;
    int playerAlive = -1;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[at(i)].dead == 0) {
            ++alive;
            playerAlive = i;
        }
    }
    if (alive <= 1) {
        endMiniGameRound(game, alive == 1 ? playerAlive : -1, true, true);
        return;
    }
    advanceBeam(game, game.dt + l.laserSpeedUp);
}

void initLaserRush(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        p.y = 500.0f;
        p.vx = 0.0f;
        p.vy = 0.0f;
    }
    loadLaserPictures(game);
    resetLaserCycle(game);
    game.laser.laserSpeedUp = 0.0f;
    // No round timer: the last one standing wins.
    game.hud.showCentrePanel = 0;
    playWorldMusic(game);
}

void destroyLaserRush(Game& game)
{
    Laser& l = game.laser;
    l.laserTimer = 2.0f;
    l.beamTimer = 0.0f;
    l.beamFrame = 0;
    l.laserPhase = LASER_OFF;
    releaseLaserPictures(game);
    finishMiniGame(game);
}

const PlayMode& laserRushMode()
{
    static constexpr PlayMode kMode{.init = initLaserRush,
                                    .rules = rulesLaserRush,
                                    .overlay = drawLasersLaserRush,
                                    .destroy = destroyLaserRush,
                                    .roulettePicture = "Fuis.png",
                                    .rouletteRules = "TutoFuis.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void drawLasersLaserRush(Game& game)
{
    drawLaserLanes(game);
}

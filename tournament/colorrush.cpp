/*
 * Runs a round in which players score by capturing a drone's zone, with the timer, points and
 * capture state all held in game.drone. The play loop reaches the code through the hooks in
 * colorRushMode: init fills that state, then each rules frame counts down, takes captures from
 * updateDroneZone and tests for the end. A lone survivor takes the round; otherwise
 * zoneWinnerColorRush decides on points. Destroy clears the HUD and releases the zone.
 */
#include "tournament/colorrush.h"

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
#include "gameplay/drone_zone.h"
#include "tournament/round.h"

// One pass is enough because a tie cancels the winner but keeps best: points 2, 3, 3 end at -1,
// while 3, 3, 4 go on to player 2.
int zoneWinnerColorRush(const Game& game)
{
    int winner = -1;
    float best = 0.0f;
    for (int i = 0; i < game.nbPlayers; ++i) {
        const float points = game.drone.zonePoints[at(i)];
        if (points > best) {
            best = points;
            winner = i;
        } else if (points == best) {
            winner = -1; // a shared top, or nobody above 0
        }
    }
    return winner;
}

void rulesColorRush(Game& game)
{
    DroneZone& z = game.drone;
    z.hudTimer -= game.dt;
    setHudTimerText(game, z.hudTimer);
    const int captured = updateDroneZone(game, false);
    // A negative result means nobody captured this frame; otherwise only the capturing player's
    // score text needs rewriting.
    if (captured >= 0) {
        setHudScoreText(game, captured, z.zonePoints[at(captured)]);
    }
    int alive = 0;
    int playerAlive = -1;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[at(i)].dead == 0) {
            ++alive;
            playerAlive = i;
        }
    }
    // Survival is tested before points, so the last player alive wins even with fewer captures, or
    // on the very frame time runs out. A round with a single player skips this branch and lasts
    // until the timer or his death.
    if (alive == 1 && game.nbPlayers >= 2) {
        endMiniGameRound(game, playerAlive, true, true);
    } else if (z.hudTimer <= 0.0f || alive == 0) {
        endMiniGameRound(game, zoneWinnerColorRush(game), true, false);
    }
}

void initColorRush(Game& game)
{
    DroneZone& z = game.drone;
    // The seed has to come before the gameRandom draw further down.
    seedRandomFromTime(game);
    loadDroneZone(game);
    startDroneZone(game);
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        p.y = 500.0f;
        z.captureTimers[at(i)] = 0.0f;
        z.zonePoints[at(i)] = 0.0f;
    }
    z.droneDirection = gameRandom(game) % 4;
    z.changeTimer = drawChangeTimer(game);
    z.hudTimer = static_cast<float>(game.tournamentSetup.roundDuration);
    setHudTimerText(game, z.hudTimer);
    playWorldMusic(game);
    game.hud.showScoreFrames = 1;
    game.hud.showCentrePanel = 1;
}

void destroyColorRush(Game& game)
{
    finishMiniGame(game);
    game.hud.showScoreFrames = 0;
    game.hud.showCentrePanel = 0;
    // Goes up to kMaxPlayers, not nbPlayers, so no slot keeps an old score.
    for (int i = 0; i < kMaxPlayers; ++i) {
        setHudScoreText(game, i, 0.0f);
    }
    setHudTimerText(game, 0.0f);
    releaseDroneZone(game);
}

float timeLeftColorRush(const Game& game)
{
    return game.drone.hudTimer;
}

const PlayMode& colorRushMode()
{
    static constexpr PlayMode kMode{.init = initColorRush,
                                    .rules = rulesColorRush,
                                    .overlay = drawZoneColorRush,
                                    .playersOverOverlay = true,
                                    .timeLeft = timeLeftColorRush,
                                    .destroy = destroyColorRush,
                                    .roulettePicture = "Securise.png",
                                    .rouletteRules = "TutoSecurise.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void drawZoneColorRush(Game& game)
{
    drawZoneAndDrone(game);
    drawCaptureGauges(game, kGaugeBars);
}

#include "tournament/laserrush.h"

#include "engine/countdown.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/play_frame.h"
#include "engine/scene.h"
#include "engine/update.h"
#include "tournament/round.h"

#include <algorithm>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/LaserRush/";
constexpr float kBandHalf = 75.0f;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Beam pictures shown since the firing began, unwrapped.
int beamCount(float beamTimer)
{
    return static_cast<int>(beamTimer / 0.7f * static_cast<float>(kBeamPictures));
}

bool inBand(float edge, float laneY)
{
    return laneY - kBandHalf <= edge && edge < laneY + kBandHalf;
}

void killInFiringLanes(Game& game)
{
    const Laser& l = game.laser;
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        const float top = p.y - p.height / 2.0f;
        const float bottom = p.y + p.height / 2.0f;
        for (const LaserLane& lane : l.laserLanes) {
            if (lane.state == LASER_FIRING && (inBand(top, lane.y) || inBand(bottom, lane.y))) {
                p.dead = 1;
            }
        }
    }
}

// Another lane than those already warned.
int freeLane(Game& game)
{
    int lane = 0;
    do {
        lane = gameRandom(game) % kLaserLanes;
    } while (game.laser.laserLanes[at(lane)].state != LASER_OFF);
    return lane;
}

} // namespace

int beamPictureAt(float beamTimer)
{
    return beamCount(beamTimer) % kBeamPictures;
}

bool beamPassesPicture(float from, float to, int picture)
{
    const int first = beamCount(std::min(from, to));
    const int last = beamCount(std::max(from, to));
    const int next = first + ((picture - first % kBeamPictures) + kBeamPictures) % kBeamPictures;
    return next <= last;
}

void loadLaserPictures(Game& game)
{
    Laser& l = game.laser;
    for (int k = 0; k <= kBeamPictures; ++k) {
        const std::string path = k < kBeamPictures
                                     ? kFolder + "Laser2/" + std::to_string(k + 1) + ".png"
                                     : kFolder + "indicator.png";
        Sprite& s = l.laserSprites[at(k)];
        s = createSprite(game, path, ORIGIN_TOP_LEFT);
        if (s) {
            sfSprite_setOrigin(s.get(), sfVector2f{0.0f, 100.0f});
        }
    }
}

void releaseLaserPictures(Game& game)
{
    for (Sprite& s : game.laser.laserSprites) {
        s.reset();
    }
}

void resetLaserCycle(Game& game)
{
    Laser& l = game.laser;
    for (LaserLane& lane : l.laserLanes) {
        lane.state = LASER_OFF;
    }
    l.laserTimer = 2.0f;
    l.beamTimer = 0.0f;
    l.beamFrame = 0;
    l.laserPhase = LASER_OFF;
    l.beamChecked = 0.0f;
}

bool updateLaserCycle(Game& game, float step, const LaserRules& rules)
{
    Laser& l = game.laser;
    l.laserTimer -= step;
    for (int k = 0; k < kLaserLanes; ++k) {
        l.laserLanes[at(k)].y = 100.0f + 200.0f * static_cast<float>(k);
    }
    bool firingEnded = false;
    if (l.laserTimer < 0.0f) {
        switch (l.laserPhase) {
        case LASER_OFF: {
            l.laserTimer = 1.5f;
            l.laserPhase = LASER_WARNING;
            const int count = rules.mostLanes - gameRandom(game) % rules.mostLanes;
            for (int n = 0; n < count; ++n) {
                l.laserLanes[at(freeLane(game))].state = LASER_WARNING;
            }
            break;
        }
        case LASER_WARNING:
            for (LaserLane& lane : l.laserLanes) {
                if (lane.state == LASER_WARNING) {
                    lane.state = LASER_FIRING;
                }
            }
            l.laserTimer = kFiringSeconds;
            l.laserPhase = LASER_FIRING;
            l.beamChecked = 0.0f;
            break;
        default:
            // The rest of the firing went by in this frame: whatever the beam
            // showed until its end still counts.
            if (beamPassesPicture(l.beamChecked, std::max(l.beamTimer, kFiringSeconds),
                                  rules.killPicture)) {
                killInFiringLanes(game);
            }
            for (LaserLane& lane : l.laserLanes) {
                lane.state = LASER_OFF;
            }
            l.laserTimer = 3.0f;
            l.beamFrame = 0;
            l.beamTimer = 0.0f;
            l.beamChecked = 0.0f;
            l.laserPhase = LASER_OFF;
            firingEnded = true;
            break;
        }
    }
    if (l.laserPhase == LASER_FIRING) {
        if (beamPassesPicture(l.beamChecked, l.beamTimer, rules.killPicture)) {
            killInFiringLanes(game);
        }
        l.beamChecked = l.beamTimer;
    }
    return firingEnded;
}

void advanceBeam(Game& game, float step)
{
    if (game.laser.laserPhase == LASER_FIRING) {
        game.laser.beamTimer += step;
    }
}

void drawLaserLanes(Game& game)
{
    Laser& l = game.laser;
    l.beamFrame = beamPictureAt(l.beamTimer);
    for (const LaserLane& lane : l.laserLanes) {
        if (lane.state == LASER_FIRING) {
            drawSprite(l.laserSprites[at(l.beamFrame)], 0.0f, lane.y, 0.0f, game.window.get());
        } else if (lane.state == LASER_WARNING) {
            drawSprite(l.laserSprites[kWarningPicture], 0.0f, lane.y, 0.0f, game.window.get());
        }
    }
}

void updateRulesLaserRush(Game& game)
{
    Laser& l = game.laser;
    if (updateLaserCycle(game, game.dt + l.laserSpeedUp, kLaserRushRules)) {
        // Per frame, as the cycle counts it; capped.
        l.laserSpeedUp = std::min(l.laserSpeedUp + 0.25f * game.dt, kMaxLaserSpeedUp);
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
                                    .rules = updateRulesLaserRush,
                                    .overlay = drawLasersLaserRush,
                                    .destroy = destroyLaserRush,
                                    .roulettePicture = "Fuis.png",
                                    .rouletteRules = "TutoFuis.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void loopLaserRush(Game& game)
{
    runPlayLoop(game, laserRushMode(), kRoundFrame);
}

void runLaserRush(Game& game)
{
    runPlayMode(game, laserRushMode(), kRoundFrame);
}

void drawLasersLaserRush(Game& game)
{
    drawLaserLanes(game);
}

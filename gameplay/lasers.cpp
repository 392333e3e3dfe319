/*
 * Takes the lanes through off, warning and firing on one shared countdown, and kills by the beam
 * picture that shows. updateLaserCycle changes the phase and tests the players, while advanceBeam
 * moves the beam clock that both the test and drawLaserLanes read. beamChecked holds the beam time
 * already tested, so successive tests join without a gap. resetLaserCycle has to come before the
 * first update.
 */
#include "gameplay/lasers.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"

#include <algorithm>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/LaserRush/";
constexpr float kBandHalf = 75.0f;

// Beam pictures shown since the firing began, unwrapped.
int beamCount(float beamTimer)
{
    // A picture lasts 0.1 s: 0.35 s gives 3, and 0.75 s gives 7, which beamPictureAt wraps to
    // picture 0.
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
        // Two lanes can reach the same player: centred at y = 200 and 100 tall, his top edge at
        // 150 is in the band of lane 100 and his bottom edge at 250 in that of lane 300.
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
        // Draws again until it hits a lane that is off, so at least one must be left when this is
        // called.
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
    // The first count from `first` on that shows the wanted picture. From 0.35 s to 0.55 s the
    // counts are 3 to 5, so picture 5 gives 5 and is found; from count 6 it would next show at 12.
    // Adding kBeamPictures keeps the remainder from going negative.
    const int next = first + ((picture - first % kBeamPictures) + kBeamPictures) % kBeamPictures;
    return next <= last;
}

void loadLaserPictures(Game& game)
{
    Laser& l = game.laser;
    // The loop goes one past the beam pictures because the last slot takes the warning indicator.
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
    // At most one phase change happens per call and the new phase gets its whole length, whatever
    // the overshoot, so a long frame cannot skip or shorten a warning.
    if (l.laserTimer < 0.0f) {
        switch (l.laserPhase) {
        case LASER_OFF: {
            l.laserTimer = 1.5f;
            l.laserPhase = LASER_WARNING;
            // With mostLanes 3 the remainder is 0, 1 or 2, giving 3, 2 or 1 lanes. mostLanes must
            // be at least 1 for the remainder, and no more than kLaserLanes, or freeLane would
            // find no lane to return.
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
                // This has to come before the lanes are switched off, since the kill test looks at
                // firing lanes.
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
        // The next test starts here. Both ends count, so a player who steps into a lane while the
        // kill picture still shows is caught.
        l.beamChecked = l.beamTimer;
    }
    return firingEnded;
}

void advanceBeam(Game& game, float step)
{
    // The beam time keeps still outside the firing phase; updateLaserCycle puts it back to 0 when
    // the firing ends.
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

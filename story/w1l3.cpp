/*
 * Runs a cooperative capture round around a moving drone zone, with one shared score in
 * zonePoints[0]. rulesW1L3 counts the time down and updates the zone, while everyFrameW1L3 sends
 * the zone off the top, picks the final dialogue and starts the closing. The two meet in hudTimer:
 * it moves down only in the rules, and the frame step reads it both as the end of play and, below
 * zero, as the delay before the closing.
 */
#include "story/w1l3.h"

#include "engine/dialogue.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/drone_zone.h"
#include "story/story_level.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWorld = 0;
constexpr int kLevel = 2;
constexpr float kTime = 20.0f;
constexpr float kFlyOffSpeed = 500.0f; // px/s, the zone leaving once time is up
constexpr float kFlyOffTop = -200.0f;

void loopEntryW1L3(Game& game)
{
    DroneZone& z = game.drone;
    game.levelStates.w1l3.timeUp = 0;
    // The remainder is 0, 1 or 2, so the first change comes after 2, 3 or 4 whole seconds.
    z.changeTimer = static_cast<float>(gameRandom(game) % 3 + 2);
    z.playerInZoneNum = 0;
    // Slot 0 holds the score of the whole team; the counter and the win test both read it.
    z.zonePoints[0] = 0.0f;
    createStoryCounter(game, game.storyRun.counter);
    openStoryIntro(game);
}

void drawW1L3(Game& game)
{
    drawZoneAndDrone(game);
    drawStoryCounter(game, game.storyRun.counter, capturesLeftW1L3(game));
}

// In front of the players; the dialogue box and the wipe still cover them.
void drawGaugesW1L3(Game& game)
{
    drawCaptureGauges(game, kW1L3GaugeBars);
}

} // namespace

int capturesLeftW1L3(const Game& game)
{
    // Only whole captures count: 1.9 points floor to 1 and leave one to make. Three points would
    // give -1, which the clamp below turns into 0.
    const int left = kW1L3Captures - static_cast<int>(std::floor(game.drone.zonePoints[0]));
    return std::max(left, 0);
}

void initW1L3(Game& game)
{
    DroneZone& z = game.drone;
    seedRandomFromTime(game);
    loadDroneZone(game);
    openStoryLevel(game, THEME_ADVENTURE);
    startDroneZone(game);
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.x = spreadPosition(960.0f, 300.0f, i, game.nbPlayers);
        p.y = 500.0f;
        z.captureTimers[at(i)] = 0.0f;
    }
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    z.droneDirection = gameRandom(game) % 4;
    z.directionTimer = 0.0f;
    z.hudTimer = kTime;
    setHudTimerText(game, kTime);
    game.hud.showCentrePanel = 1;
    game.hud.showScoreFrames = 0;
}

void rulesW1L3(Game& game)
{
    DroneZone& z = game.drone;
    z.hudTimer -= game.dt;
    if (z.hudTimer > 0.0f) {
        setHudTimerText(game, z.hudTimer);
    }
    updateDroneZone(game, true);
}

void everyFrameW1L3(Game& game)
{
    DroneZone& z = game.drone;
    LevelFlags& flags = game.levelFlags;
    const int alive = storyAliveCount(game);
    if (alive == 0 && flags.closing == 0) {
        // Nobody is left to read a dialogue: the level just closes.
        startStoryClosing(game, flags);
    }
    if (z.hudTimer <= 0.0f) {
        game.levelStates.w1l3.timeUp = 1;
        if (z.zonePos.y > kFlyOffTop) {
            // Zone and drone move by the same step, so they stay together. At 500 px/s a frame of
            // 0.016 s lifts them 8 px, until the zone has passed -200.
            z.zonePos.y -= kFlyOffSpeed * game.dt;
            z.dronePos.y -= kFlyOffSpeed * game.dt;
        }
    }
    if (game.levelStates.w1l3.timeUp != 0 && flags.ended == 0 && alive > 0) {
        if (z.zonePoints[0] >= static_cast<float>(kW1L3Captures)) {
            startDialogue(storyTag(kWorld, kLevel, "Outro"), game);
            flags.won = 1;
        } else {
            startDialogue("LOST", game);
        }
        // Puts back any overshoot, so the closing comes a full second of rules time after this
        // point. The timer stands still while the rules do, so the dialogue's own duration does
        // not use up that second.
        z.hudTimer = 0.0f;
        flags.ended = 1;
    }
    if (z.hudTimer < -1.0f && flags.closing == 0) {
        startStoryClosing(game, flags);
    }
    if (flags.closing != 0 && flags.finished == 0 &&
        game.transition.transitionFrame == kLastTransitionPicture) {
        // Only the announced win opens W1L4: captures made while the zone
        // still wanders after "LOST" do not count.
        endStoryLevel(game, flags, kWorld, kLevel, flags.won != 0 && alive > 0);
    }
}

void destroyW1L3(Game& game)
{
    releaseDroneZone(game);
    releaseStoryCounter(game.storyRun.counter);
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w1l3Mode()
{
    static constexpr PlayMode kMode{.init = initW1L3,
                                    .loopEntry = loopEntryW1L3,
                                    .rules = rulesW1L3,
                                    .everyFrame = everyFrameW1L3,
                                    .beforeScene = drawW1L3,
                                    .overPlayers = drawGaugesW1L3,
                                    .destroy = destroyW1L3,
                                    .missionText = "Restez sous le drone pendant 15 secondes."};
    return kMode;
}

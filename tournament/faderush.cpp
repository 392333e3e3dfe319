/*
 * Runs a survival round on platforms that scroll ever faster, keeping its clock in
 * game.scrollPlatforms.fadeTimer. holdScrollFadeRush keeps the scroll stopped until the countdown
 * ends; from then on rulesFadeRush scrolls, kills players off the sides and tests for the end, in
 * that order. Both endings go without a closing wipe, so the last frame is still drawn before the
 * break.
 */
#include "tournament/faderush.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/spread.h"
#include "gameplay/scroll_platforms.h"
#include "tournament/round.h"

namespace {

// Same sign as kFadeStartSpeedX, so the pull adds to the starting speed instead of braking it.
constexpr float kFadeAcceleration = -25.0f; // px/s gained to the left each second
constexpr int kFadeStartSpeedX = -150;
constexpr int kFadeStartSpeedY = 100;

} // namespace

void initFadeRush(Game& game)
{
    resetPlayersForRound(game);
    setUpScrollPlatforms(game, kFadeStartSpeedX, kFadeStartSpeedY);
    ScrollPlatforms& s = game.scrollPlatforms;
    // Written after setUpScrollPlatforms, so the round length stands whatever the setup puts in
    // the shared state.
    s.fadeTimer = static_cast<float>(game.tournamentSetup.roundDuration);
    setHudTimerText(game, s.fadeTimer);
    game.hud.showCentrePanel = 1;
    loadScreenCorners(game);
    playWorldMusic(game);
}

void rulesFadeRush(Game& game)
{
    ScrollPlatforms& s = game.scrollPlatforms;
    s.fadeTimer -= game.dt;
    setHudTimerText(game, s.fadeTimer);
    scrollPlatforms(game, kFadeAcceleration);
    killPlayersOffScreenSides(game);
    int winner = -1;
    // Counted after the kills, so a player lost this frame no longer counts. Survival also goes
    // before the clock: a lone survivor scores even if time runs out on the same frame. With
    // nobody left, winner is -1 and endMiniGameRound gives no point.
    if (lastSurvivorRoundOver(game, winner)) {
        endMiniGameRound(game, winner, false, false);
    } else if (s.fadeTimer < 0.0f) {
        // Time is up with several players still on: nobody scores.
        endMiniGameRound(game, -1, false, false);
    }
}

// Hooked to every frame because the rules wait for the countdown. In any state but the round
// itself it leaves the scroll alone.
void holdScrollFadeRush(Game& game)
{
    // The scroll starts from 0 when play begins.
    if (game.state == STATE_TOURNAMENT_ROUND && !playCountdownOver(game, kRoundFrame)) {
        stopScrollPlatforms(game, false);
    }
}

float timeLeftFadeRush(const Game& game)
{
    return game.scrollPlatforms.fadeTimer;
}

void destroyFadeRush(Game& game)
{
    finishMiniGame(game);
    game.hud.showCentrePanel = 0;
    game.scrollPlatforms.screenCorners.reset();
}

const PlayMode& fadeRushMode()
{
    static constexpr PlayMode kMode{.init = initFadeRush,
                                    .rules = rulesFadeRush,
                                    .everyFrame = holdScrollFadeRush,
                                    .overlay = drawScreenCornerFadeRush,
                                    .timeLeft = timeLeftFadeRush,
                                    .destroy = destroyFadeRush,
                                    .roulettePicture = "Cours.png",
                                    .rouletteRules = "TutoCours.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void drawScreenCornerFadeRush(Game& game)
{
    drawScreenCorners(game);
}

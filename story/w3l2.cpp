#include "story/w3l2.h"

#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "story/story_level.h"
#include "story/story_run.h"

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 1;
constexpr float kTime = 30.0f;

} // namespace

void advanceStoryBeam(Game& game)
{
    if (game.state == STATE_STORY_LEVEL) {
        advanceBeam(game, game.dt);
    }
}

void initW3L2(Game& game)
{
    openStoryLevel(game, THEME_SCIFI);
    resetPlayersForRound(game);
    game.hud.showScoreFrames = 0;
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    resetLaserCycle(game);
    loadLaserPictures(game);
    startStoryClock(game, kTime);
}

void rulesW3L2(Game& game)
{
    // Taken before this frame's kills: the last player put out brings
    // "DEFAITE" one frame later, and the time running out first wins.
    const bool lost = storyAliveCount(game) == 0;
    tickStoryClock(game);
    updateLaserCycle(game, game.dt, kW3L2Lasers);
    storyLevelEnds(game, kWorld, kLevel, lost, game.storyRun.timeLeft <= 0.0f);
}

void drawW3L2(Game& game)
{
    advanceStoryBeam(game);
    drawLaserLanes(game);
}

void destroyW3L2(Game& game)
{
    releaseLaserPictures(game);
    // The next user of the lanes starts from a quiet cycle.
    resetLaserCycle(game);
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w3l2Mode()
{
    static constexpr PlayMode kMode{.init = initW3L2,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW3L2,
                                    .beforeScene = drawW3L2,
                                    .destroy = destroyW3L2,
                                    .missionText = "Esquivez les lasers pendant 30 secondes."};
    return kMode;
}

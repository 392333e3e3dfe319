#include "story/w3l1.h"

#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/bombs.h"
#include "gameplay/scroll_platforms.h"
#include "story/story_level.h"
#include "story/story_run.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 0;
constexpr float kTime = 30.0f;
constexpr int kScrollStart = -150;
constexpr int kScrollY = 100;
constexpr float kScrollGain = -15.0f; // px/s gained every second, to the left
// Whatever a round before left in the group, the first bomb falls two
// seconds into the play, the next ones 2.8 s, 2.6 s, ... apart, down to 1 s.
constexpr float kFirstBomb = 2.0f;
constexpr float kBombInterval = 3.0f;

} // namespace

void updateBombsW3L1(Game& game)
{
    std::printf("update Bomb\n");
    const std::vector<float>& shift = game.scrollPlatforms.platformShift;
    // A landing bomb is carried along by the first platform's scroll for
    // that one frame, whatever platform it landed on.
    const BombRules rules{.floor = 1.0f, .landingVx = shift.empty() ? 0.0f : shift.front()};
    updateBombs(game, rules);
}

void initW3L1(Game& game)
{
    Fight& fight = game.fight;
    openStoryLevel(game, THEME_SCIFI);
    resetPlayersForRound(game);
    setUpScrollPlatforms(game, kScrollStart, kScrollY);
    startStoryClock(game, kTime);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    fight.bombCount = 0;
    fight.bombSpawnTimer = kFirstBomb;
    fight.bombInterval = kBombInterval;
    loadBombSprites(game);
    loadScreenCorners(game);
}

void rulesW3L1(Game& game)
{
    tickStoryClock(game);
    scrollPlatforms(game, kScrollGain);
    killPlayersOffScreenSides(game);
    LevelFlags& flags = game.levelFlags;
    const bool lost = storyAliveCount(game) == 0;
    if (lost && flags.ended == 0) {
        std::printf("Start dialogue defaite\n");
    }
    const bool won = flags.won != 0;
    storyEndTests(game, flags, kWorld, kLevel, lost, game.storyRun.timeLeft < 0.0f);
    if (!won && flags.won != 0) {
        stopScrollPlatforms(game, true);
    }
    if (flags.ended != 0 && game.dialogue.dialogueActive == 0 && flags.closing == 0 &&
        game.state == STATE_STORY_LEVEL) {
        std::printf("Start transition\n");
    }
    storyClosingSteps(game, flags, kWorld, kLevel);
    // After the end tests, and also while the closing wipe runs.
    updateBombsW3L1(game);
}

void everyFrameW3L1(Game& game)
{
    if (game.state != STATE_PAUSE) {
        carryBombMarkers(game);
    }
}

void drawW3L1(Game& game)
{
    // The players stand in front of the markers.
    drawBombMarkers(game);
}

void destroyW3L1(Game& game)
{
    releaseFightSprites(game);
    game.fight.bombCount = 0;
    game.scrollPlatforms.screenCorners.reset();
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w3l1Mode()
{
    static constexpr PlayMode kMode{.init = initW3L1,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW3L1,
                                    .everyFrame = everyFrameW3L1,
                                    .beforeScene = drawW3L1,
                                    .afterScene = drawScreenCorners,
                                    .overPlayers = drawBombBodies,
                                    .destroy = destroyW3L1,
                                    .missionText =
                                        "Sautez sur les plateformes en evitant les bombes."};
    return kMode;
}

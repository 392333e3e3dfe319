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

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 0;
constexpr float kTime = 30.0f;
constexpr int kScrollStart = -150;
constexpr int kScrollY = 100;
constexpr float kScrollGain = -15.0f; // px/s gained every second, to the left
// Whatever a round before left in the group, the first bomb falls two
// seconds into the play, then one every 3 s, 2.8 s, ... down to 1 s.
constexpr float kFirstBomb = 2.0f;
constexpr float kBombInterval = 3.0f;
constexpr BombRules kBombRules{.floor = 1.0f};

} // namespace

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
    const bool lost = storyAliveCount(game) == 0;
    if (storyLevelEnds(game, kWorld, kLevel, lost, game.storyRun.timeLeft < 0.0f)) {
        stopScrollPlatforms(game, true);
    }
    // After the end tests, and also while the closing wipe runs.
    updateBombs(game, kBombRules);
}

void everyFrameW3L1(Game& game)
{
    if (game.state != STATE_PAUSE) {
        carryBombMarkers(game);
    }
}

void drawW3L1(Game& game)
{
    // Under the players, the dialogue box and the wipe.
    drawBombs(game);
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
                                    .destroy = destroyW3L1,
                                    .missionText =
                                        "Sautez sur les plateformes en evitant les bombes."};
    return kMode;
}

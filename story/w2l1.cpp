/*
 * Runs a round of outlasting falling ghosts, which are stored as bombs in Game.fight. initW2L1
 * loads the pictures into fixed ranges of the shared sprite array and sets the spawn timers,
 * rulesW2L1 ticks the clock, tests the end and then moves the ghosts, and drawW2L1 picks each
 * picture from a ghost's own timer. Drawing changes no state, so ghosts stand still on screen
 * whenever the rules stop.
 */
#include "story/w2l1.h"

#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/bombs.h"
#include "story/story_level.h"
#include "story/story_run.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kWorld = 1;
constexpr int kLevel = 0;
constexpr float kTime = 20.0f;
const std::string kFolder = "../Images/Story/World_2/";
constexpr int kIdleFrames = 7;
constexpr int kStrikeFrames = 5;
constexpr int kImpactFrames = 4;
// First slots of the strike and impact pictures. With the counts above, idle takes slots 0 to 6,
// strike 14 to 18 and impact 23 to 26; a longer animation must not run into the next range.
constexpr int kStrikeSlot = 14;
constexpr int kImpactSlot = 23;
constexpr float kStrikeSeconds = 0.4f;
// Whatever a round before left in the group, the first ghost two seconds
// into the play, the next ones 2.8 s, 2.6 s, ... apart, down to one a second.
constexpr float kFirstGhost = 2.0f;
constexpr float kGhostInterval = 3.0f;

void loadGhostFrames(Game& game, int slot, const std::string& folder, int count)
{
    for (int k = 0; k < count; ++k) {
        // Files are numbered from 1 and slots from 0, hence the k + 1.
        game.fight.fightSprites[at(slot + k)] =
            createSprite(game, kFolder + folder + std::to_string(k + 1) + ".png", ORIGIN_CENTRE);
    }
}

} // namespace

int ghostStrikeFrame(float timer)
{
    const int frame =
        static_cast<int>(std::floor(static_cast<float>(kStrikeFrames) * timer / kStrikeSeconds));
    // At 0.2 s the product is 2.5 and picture 2 shows. At 0.4 s it reaches 5, one past the end,
    // and the clamp holds picture 4.
    return std::clamp(frame, 0, kStrikeFrames - 1);
}

void initW2L1(Game& game)
{
    Fight& fight = game.fight;
    openStoryLevel(game, THEME_HORROR);
    resetPlayersForRound(game);
    giveStoryPower(game, POWER_DOUBLE_JUMP);
    fight.bombCount = 0;
    fight.bombSpawnTimer = kFirstGhost;
    fight.bombInterval = kGhostInterval;
    loadGhostFrames(game, 0, "Fantome_idle/", kIdleFrames);
    loadGhostFrames(game, kStrikeSlot, "Fantome_Coup/", kStrikeFrames);
    loadGhostFrames(game, kImpactSlot, "Fantome_impact/", kImpactFrames);
    loadWarningSign(game);
    startStoryClock(game, kTime);
}

void rulesW2L1(Game& game)
{
    tickStoryClock(game);
    // Read before the ghosts move, so a player struck in this step counts as lost from the next
    // one.
    const bool lost = storyAliveCount(game) == 0;
    storyLevelEnds(game, kWorld, kLevel, lost, game.storyRun.timeLeft < 0.0f);
    // After the end tests, and also while the closing wipe runs.
    updateBombs(game, kGhostRules);
}

void drawW2L1(Game& game)
{
    const Fight& fight = game.fight;
    sfRenderWindow* window = game.window.get();
    // Every sign first: no sign covers a ghost already coming in.
    for (int k = 0; k < fight.bombCount; ++k) {
        const Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0 && b.y < 0.0f) {
            drawSprite(fight.fightSprites[kWarningSign], b.x, 0.0f, 0.0f, window);
        }
    }
    for (int k = 0; k < fight.bombCount; ++k) {
        const Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            // One loop of seven pictures takes half a second: at 0.6 s, 8.4 floors to 8 and wraps
            // to picture 1.
            const int frame = static_cast<int>(std::floor(7.0f * b.timer / 0.5f)) % kIdleFrames;
            drawSprite(fight.fightSprites[at(frame)], b.x, b.y, 0.0f, window);
        } else {
            drawSprite(fight.fightSprites[at(kStrikeSlot + ghostStrikeFrame(b.timer))], b.x,
                       b.y - 50.0f, 0.0f, window);
            // The impact loops every 0.2 s, so it plays twice during a 0.4 s strike: at 0.27 s,
            // 5.4 floors to 5 and wraps to picture 1.
            const int impact = static_cast<int>(std::floor(4.0f * b.timer / 0.2f)) % kImpactFrames;
            drawSprite(fight.fightSprites[at(kImpactSlot + impact)], b.x, b.y, 0.0f, window);
        }
    }
}

void destroyW2L1(Game& game)
{
    releaseFightSprites(game);
    game.fight.bombCount = 0;
    game.hud.showCentrePanel = 0;
    tearDownStoryLevel(game);
}

const PlayMode& w2l1Mode()
{
    static constexpr PlayMode kMode{.init = initW2L1,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW2L1,
                                    .overPlayers = drawW2L1,
                                    .destroy = destroyW2L1,
                                    .missionText = "Esquivez les fantomes pendant 30 secondes."};
    return kMode;
}

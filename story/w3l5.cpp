#include "story/w3l5.h"

#include "engine/dialogue.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "gameplay/chickens.h"
#include "gameplay/ground_spot.h"
#include "story/story_collect.h"
#include "story/story_level.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int kWorld = 2;
constexpr int kLevel = 4;
constexpr float kLeverGround = 44.0f;   // from the lever's centre to its ground
constexpr float kBlastAbove = 70.0f;    // the lever's explosion stands this much higher
constexpr float kFlightAcross = 200.0f; // px/s
constexpr float kFlightUpDown = 30.0f;
constexpr float kEscapeRise = 200.0f; // the won boss leaves the screen upwards
// A chicken bomb never comes back within this many px in x of the lever;
// the lever takes it from whoever stands there, knocked out or not.
constexpr ChickenRules kBombChickens{
    .playerGap = 0.0f, .dropGap = 150.0f, .deadCarriersDeliver = true};

// First picture and count of each animation in the boss's table.
struct BossAnimSpan {
    int first;
    int count;
    float seconds;
};
constexpr std::array<BossAnimSpan, 4> kBossAnims{{
    {0, 13, 1.0f},  // idle
    {13, 13, 1.0f}, // angry idle
    {26, 14, 1.5f}, // lever pull
    {40, 13, 0.5f}, // hit
}};

// Toward a lever: across at 200 px/s, up at 30 px/s, stopping on the perch.
bool flyToPerch(BossFight& boss, sfVector2f perch, float dt)
{
    sfVector2f& p = boss.bossPos;
    if (p.x > perch.x) {
        p.x = std::max(p.x - kFlightAcross * dt, perch.x);
    } else if (p.x < perch.x) {
        p.x = std::min(p.x + kFlightAcross * dt, perch.x);
    }
    if (p.y > perch.y) {
        p.y -= kFlightUpDown * dt;
    }
    if (p.y < perch.y) {
        p.y = perch.y;
    }
    return p.x == perch.x && p.y == perch.y;
}

void drawBrokenLevers(Game& game)
{
    const BossFight& boss = game.boss;
    // One more lever lies broken with each phase passed.
    const int broken = std::min(static_cast<int>(boss.bossPhase) - 1, kBossLevers);
    for (int k = 0; k < broken; ++k) {
        const sfVector2f spot = boss.leverSpots[at(k)];
        drawSprite(boss.brokenLever, spot.x, spot.y, 0.0f, game.window.get());
    }
}

void hitBoss(BossFight& boss)
{
    boss.bossTimer = 0.0f;
    boss.animBoss = BOSS_HIT;
}

} // namespace

void loadBossSpritesW3L5(Game& game)
{
    const std::array<const char*, 4> folders{"Idle", "idle_enerver", "Levier_tirer", "Prise_degat"};
    BossFight& boss = game.boss;
    for (std::size_t a = 0; a < folders.size(); ++a) {
        const BossAnimSpan& span = kBossAnims[a];
        for (int k = 0; k < span.count; ++k) {
            boss.bossSprites[at(span.first + k)] =
                createSprite(game,
                             std::string("../Images/HistoryMode/W3L5/Boss/") + folders[a] + "/" +
                                 std::to_string(k + 1) + ".png",
                             ORIGIN_CENTRE);
        }
    }
}

void moveBossW3L5(BossFight& boss, sfVector2f& dropPoint, float dt)
{
    sfVector2f& p = boss.bossPos;
    if (boss.transitionPhase == FLIGHT_CENTRE) {
        // Both coordinates off the middle, or the boss stays where he is; within
        // one step of it the two moves of a frame cancel out.
        if (p.x != kBossCentre.x && p.y != kBossCentre.y) {
            if (p.x > kBossCentre.x) {
                p.x -= kFlightAcross * dt;
            }
            if (p.y > kBossCentre.y) {
                p.y -= kFlightUpDown * dt;
            }
            if (p.x < kBossCentre.x) {
                p.x += kFlightAcross * dt;
            }
            if (p.y < kBossCentre.y) {
                p.y += kFlightUpDown * dt;
            }
        }
        return;
    }
    const bool left = boss.transitionPhase == FLIGHT_LEFT;
    if (flyToPerch(boss, left ? kBossLeftPerch : kBossRightPerch, dt) &&
        boss.animBoss != BOSS_PULL) {
        boss.animBoss = BOSS_PULL;
        boss.bossTimer = 0.0f;
        dropPoint = left ? kLeftLever : kRightLever;
    }
}

int stepBossAnimW3L5(BossFight& boss, float dt)
{
    boss.bossTimer += dt;
    const int anim = std::clamp(boss.animBoss, 0, static_cast<int>(kBossAnims.size()) - 1);
    const BossAnimSpan& span = kBossAnims[at(anim)];
    const int n = static_cast<int>(static_cast<float>(span.count) * boss.bossTimer / span.seconds);
    const int picture = span.first + n % span.count;
    if (n >= span.count) {
        boss.bossTimer = 0.0f;
        if (anim == BOSS_PULL || anim == BOSS_HIT) {
            if (anim == BOSS_PULL) {
                boss.transitionPhase = FLIGHT_CENTRE;
            }
            // From the last hit on he stays angry.
            boss.animBoss = boss.bossPhase >= 4 ? BOSS_ANGRY : BOSS_IDLE;
        }
    }
    return picture;
}

void drawBossW3L5(Game& game)
{
    BossFight& boss = game.boss;
    const int picture = stepBossAnimW3L5(boss, game.dt);
    drawSprite(boss.bossSprites[at(picture)], boss.bossPos.x, boss.bossPos.y, 0.0f,
               game.window.get());
}

void spawnChickenW3L5(Game& game, int chicken)
{
    spawnChicken(game, chicken, kBombChickens);
}

void moveChickensW3L5(Game& game)
{
    walkChickens(game, false);
}

void collectChickensW3L5(Game& game)
{
    catchChickens(game);
    if (game.boss.transitionPhase != FLIGHT_CENTRE) {
        return; // no lever to deliver to: the players keep their bombs
    }
    if (deliverChickens(game, kBombChickens) > 0) {
        hitBoss(game.boss);
    }
}

void updateChickensW3L5(Game& game)
{
    moveChickensW3L5(game);
    collectChickensW3L5(game);
}

void drawChickensW3L5(Game& game)
{
    Collect& c = game.collect;
    BossFight& boss = game.boss;
    sfRenderWindow* window = game.window.get();
    drawWalkingChickens(game);
    // The lever is out of sight while the boss flies to the next one and pulls it.
    if (boss.transitionPhase == FLIGHT_CENTRE) {
        drawSprite(boss.lever, c.dropPoint.x, c.dropPoint.y, 0.0f, window);
    }
    if (c.dropAnimOn != 0) {
        c.dropAnimTimer += game.dt;
        // Pictures 1 to 4 for a seventh of 0.8 s each, picture 5 for one frame.
        const int k = static_cast<int>(2.0f + 7.0f * c.dropAnimTimer / 0.8f) - 2;
        drawSprite(boss.leverBlast[at(std::clamp(k, 0, kLeverBlastFrames - 1))], c.dropPoint.x,
                   c.dropPoint.y - kBlastAbove, 0.0f, window);
        if (k >= kLeverBlastFrames - 1) {
            c.dropAnimTimer = 0.0f;
            c.dropAnimOn = 0;
        }
    }
    drawCarriedChickens(game);
}

void advancePhaseW3L5(Game& game)
{
    BossFight& boss = game.boss;
    // Reached or passed: two deliveries in one frame still change the phase.
    const int total = deliveredTotal(game);
    if (boss.bossPhase > 3 || total < kW3L5PhaseGoal * boss.bossPhase) {
        return;
    }
    const int next = boss.bossPhase + 1;
    boss.bossTimer = 0.0f;
    if (next == 2 || next == 3) {
        // The lanes stop at once, also under the dialogue.
        resetLasersW3L5(game);
        boss.transitionPhase = next == 2 ? FLIGHT_LEFT : FLIGHT_RIGHT;
    } else {
        restartSpikesW3L5(game);
    }
    startDialogue(storyTag(kWorld, kLevel, ("Phase" + std::to_string(next)).c_str()), game);
    boss.bossPhase = static_cast<short>(next);
    std::printf("Phase suivante %d\n", next);
}

void placeLeverW3L5(Game& game)
{
    sfVector2f& lever = game.collect.dropPoint;
    if (!placeOnGround(game, lever, kMiddleLeverStart, kLeverGround)) {
        std::printf("W3L5 : aucun sol pour le levier, place en (%.0f, %.0f)\n",
                    static_cast<double>(lever.x), static_cast<double>(lever.y));
    }
}

void initW3L5(Game& game)
{
    Collect& c = game.collect;
    BossFight& boss = game.boss;
    openStoryLevel(game, THEME_GLITCH_V2);
    resetPlayersForRound(game);
    boss.bossPhase = 1;
    boss.escapeTimer = kW3L5Escape;
    boss.bossPos = kBossCentre;
    boss.animBoss = BOSS_IDLE;
    boss.bossTimer = 0.0f;
    boss.transitionPhase = FLIGHT_CENTRE;
    loadBossSpritesW3L5(game);
    giveStoryPower(game, POWER_DOUBLE_JUMP);

    loadChickenPictures(game, "../Images/InGame/MiniGames/GoldRush/Poulet_Bombe/");
    boss.lever = createSprite(game, "../Images/HistoryMode/W3L5/Levier.png", ORIGIN_CENTRE);
    boss.brokenLever =
        createSprite(game, "../Images/HistoryMode/W3L5/Levier_casser.png", ORIGIN_CENTRE);
    loadNumberedFrames(game, boss.leverBlast, "../Images/HistoryMode/W3L5/Explosion_levier/");
    c.dropFrameCount = 2 + kLeverBlastFrames;
    placeLeverW3L5(game);
    boss.leverSpots = {c.dropPoint, kLeftLever, kRightLever};
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    for (int i = 0; i < kCollectPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
        c.chickens.stealCooldown[at(i)] = 0.0f;
    }
    c.pickupCount = game.nbPlayers;
    for (int k = 0; k < c.pickupCount; ++k) {
        spawnChickenW3L5(game, k);
    }
    setUpHazardsW3L5(game);
    game.hud.showCentrePanel = 0;
    game.hud.showScoreFrames = 0;
}

void rulesW3L5(Game& game)
{
    BossFight& boss = game.boss;
    // Taken before the hazards move: "DEFAITE" opens one frame after the last hit.
    const bool lost = storyAliveCount(game) == 0;
    switch (boss.bossPhase) {
    case 1:
        updateSpikesW3L5(game, 1);
        updateChickensW3L5(game);
        break;
    case 2:
        updateChickensW3L5(game);
        updateLasersW3L5(game);
        break;
    case 3:
        updateChickensW3L5(game);
        updateBombRainW3L5(game);
        break;
    case 4:
        updateSpikesW3L5(game, 4);
        boss.escapeTimer -= game.dt;
        if (boss.escapeTimer <= 0.0f) {
            boss.bossPhase = 5;
        }
        break;
    default:
        break;
    }
    advancePhaseW3L5(game);
    LevelFlags& flags = game.levelFlags;
    storyEndTests(game, flags, kWorld, kLevel, lost, boss.bossPhase == 5);
    storyClosingSteps(game, flags, kWorld, kLevel);
}

void everyFrameW3L5(Game& game)
{
    BossFight& boss = game.boss;
    moveBossW3L5(boss, game.collect.dropPoint, game.dt);
    if (boss.bossPhase == 5) {
        // The flight keeps pulling him back down: he climbs at about 170 px/s.
        boss.bossPos.y -= kEscapeRise * game.dt;
    }
    if (boss.bossPhase == 3 && game.state != STATE_PAUSE) {
        rideBombMarkersW3L5(game);
    }
}

void drawW3L5(Game& game)
{
    drawBossW3L5(game);
    drawBrokenLevers(game);
    switch (game.boss.bossPhase) {
    case 1:
        drawSpikesW3L5(game);
        drawChickensW3L5(game);
        break;
    case 2:
        drawChickensW3L5(game);
        drawLasersW3L5(game);
        break;
    case 3:
        drawChickensW3L5(game);
        drawBombsW3L5(game);
        break;
    case 4:
        drawSpikesW3L5(game);
        break;
    default:
        break;
    }
}

void destroyW3L5(Game& game)
{
    BossFight& boss = game.boss;
    Collect& c = game.collect;
    const bool won = game.levelFlags.won != 0 && game.levelFlags.finished != 0;
    for (Sprite& s : boss.bossSprites) {
        s.reset();
    }
    boss.lever.reset();
    boss.brokenLever.reset();
    releaseFrames(boss.leverBlast);
    releaseChickens(game);
    c.pickupCount = 0;
    for (int i = 0; i < kCollectPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
    }
    releaseHazardsW3L5(game);
    // The map takes the block-break sound with it.
    tearDownStoryLevel(game);
    if (won) {
        // The end of the story, then the hub.
        game.state = STATE_MENU;
        game.endGame.endGameDue = 1;
    }
}

const PlayMode& w3l5Mode()
{
    static constexpr PlayMode kMode{.init = initW3L5,
                                    .loopEntry = openStoryIntro,
                                    .rules = rulesW3L5,
                                    .everyFrame = everyFrameW3L5,
                                    .beforeScene = drawW3L5,
                                    .destroy = destroyW3L5,
                                    .missionText = "Détruisez les leviers pour vaincre Dralo!"};
    return kMode;
}

#include "tournament/fightrush.h"

#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "tournament/ground_spot.h"
#include "tournament/round.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

const std::string kFolder = "../Images/InGame/MiniGames/FightRush/";
// A map with no free block top must not hang the round's start.
constexpr int kTrapTries = 400;
constexpr float kTrapPlayerGap = 77.0f;
constexpr float kBombFloor = 1.0f;
constexpr float kBombContact = 70.0f;
constexpr float kBlastRadius = 120.0f;
constexpr float kExplosionSeconds = 0.4f;
constexpr int kExplosionFrames = 6;
constexpr int kBlastFrame = 3;
constexpr int kTargetDraws = 1000;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

Sprite& fightSprite(Game& game, int slot)
{
    return game.fight.fightSprites[at(slot)];
}

void loadFightSprite(Game& game, int slot, const std::string& name)
{
    fightSprite(game, slot) = createSprite(game, kFolder + name, ORIGIN_CENTRE);
}

bool nearAPlayer(const Game& game, float x)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (std::fabs(x - game.players[at(i)].x) <= kTrapPlayerGap) {
            return true;
        }
    }
    return false;
}

int pickTarget(Game& game)
{
    int last = -1;
    if (countLivingPlayers(game, last) == 0) {
        return -1;
    }
    for (int draw = 0; draw < kTargetDraws; ++draw) {
        const int i = gameRandom(game) % game.nbPlayers;
        if (game.players[at(i)].dead == 0) {
            return i;
        }
    }
    return last;
}

void removeBomb(Fight& fight, int slot)
{
    fight.bombs[at(slot)] = fight.bombs[at(fight.bombCount - 1)];
    fight.bombCount -= 1;
}

void fallStep(Game& game, Bomb& b, bool lands)
{
    b.vy += game.gravity * game.dt / 4.0f;
    const float nextY = b.y + b.vy * game.dt;
    if (isSolidAt(game, b.x, nextY) != 0 && isSolidAt(game, b.x, b.y) == 0) {
        if (!lands) {
            // Falls on through the surface; no contact test on this frame.
        } else if (b.platformsToPass > 0) {
            b.platformsToPass -= 1;
        } else {
            b.vy = 0.0f; // stops above the surface
        }
    } else {
        for (int i = 0; i < game.nbPlayers; ++i) {
            Player& p = game.players[at(i)];
            if (p.dead == 0 && std::fabs(p.x - b.x) < kBombContact &&
                std::fabs(p.y - b.y) < kBombContact) {
                p.dead = 1;
                b.vy = 0.0f;
            }
        }
    }
    b.x += b.vx * game.dt;
    b.y += b.vy * game.dt;
}

void blast(Game& game, const Bomb& b)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        if (std::hypot(p.x - b.x, p.y - b.y) < kBlastRadius) {
            p.dead = 1;
        }
    }
}

} // namespace

int explosionFrame(float timer)
{
    const int frame = static_cast<int>(
        std::floor(static_cast<float>(kExplosionFrames) * timer / kExplosionSeconds));
    return std::clamp(frame, 0, kExplosionFrames - 1);
}

void loadBombSprites(Game& game)
{
    for (int k = 0; k < 8; ++k) {
        loadFightSprite(game, kBombFrame + k, "bomb/" + std::to_string(k) + ".png");
    }
    loadWarningSign(game);
    for (int k = 0; k < kExplosionFrames; ++k) {
        loadFightSprite(game, kExplosionFrame + k, "Explosion/" + std::to_string(k + 1) + ".png");
    }
    for (int k = 0; k < 3; ++k) {
        Sprite& ring = fightSprite(game, kMarkerRing + k);
        loadFightSprite(game, kMarkerRing + k, "Feedback/" + std::to_string(k + 1) + ".png");
        if (ring) {
            sfSprite_setScale(ring.get(), sfVector2f{1.5f, 1.5f});
        }
    }
}

void releaseFightSprites(Game& game)
{
    for (Sprite& s : game.fight.fightSprites) {
        s.reset();
    }
}

void spawnBomb(Game& game, int slot)
{
    Fight& fight = game.fight;
    if (slot < 0 || slot >= kMaxBombs) {
        return; // a full table skips this bomb
    }
    const int target = pickTarget(game);
    if (target < 0) {
        return;
    }
    const Player& p = game.players[at(target)];
    Bomb& b = fight.bombs[at(slot)];
    b = Bomb{};
    b.x = p.x;
    b.y = -500.0f;
    b.targetX = p.x;
    b.targetY = p.y + p.height / 2.0f + 5.0f;
    while (isSolidAt(game, b.targetX, b.targetY - 10.0f) == 0 &&
           b.targetY < static_cast<float>(kWorldHeight)) {
        b.targetY += 1.0f;
    }
    // Every block underside above the target in his column is a surface the
    // bomb falls through before it may land.
    int undersides = 0;
    for (int y = static_cast<int>(std::ceil(p.y)); y >= 1; --y) {
        if (isSolidAt(game, p.x, static_cast<float>(y)) != 0 &&
            isSolidAt(game, p.x, static_cast<float>(y + 1)) == 0) {
            ++undersides;
        }
    }
    b.platformsToPass = static_cast<short>(std::min(undersides, 1000));
    if (slot >= fight.bombCount) {
        fight.bombCount = slot + 1;
    }
}

void loadWarningSign(Game& game)
{
    Sprite& sign = fightSprite(game, kWarningSign);
    sign = createSprite(game, kFolder + "Signe_haut.png", ORIGIN_TOP_LEFT);
    if (sign) {
        const sfVector2u size = spriteTextureSize(sign);
        sfSprite_setOrigin(sign.get(), sfVector2f{static_cast<float>(size.x) / 2.0f, 0.0f});
    }
}

void updateBombs(Game& game, float floor)
{
    BombRules rules;
    rules.floor = floor;
    updateBombs(game, rules);
}

void updateBombs(Game& game, const BombRules& rules)
{
    const float floor = rules.floor;
    Fight& fight = game.fight;
    fight.bombSpawnTimer -= game.dt;
    if (fight.bombSpawnTimer < 0.0f) {
        spawnBomb(game, fight.bombCount);
        if (static_cast<double>(fight.bombInterval) - 0.2 > static_cast<double>(floor)) {
            fight.bombInterval -= 0.2f;
        } else {
            fight.bombInterval = floor;
        }
        fight.bombSpawnTimer = fight.bombInterval;
    }
    for (int k = 0; k < fight.bombCount; ++k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            fallStep(game, b, rules.lands);
        }
        b.timer += game.dt;
    }
    for (int k = fight.bombCount - 1; k >= 0; --k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0 && b.vy == 0.0f) {
            b.exploding = 1;
            b.timer = 0.0f;
        }
        if (b.exploding == 1) {
            const int frame = static_cast<int>(
                std::floor(static_cast<float>(rules.blastFrames) * b.timer / kExplosionSeconds));
            if (frame == kBlastFrame) {
                blast(game, b);
            }
            if (b.timer > kExplosionSeconds) {
                removeBomb(fight, k);
                continue;
            }
        }
        if (b.y > 1500.0f) {
            removeBomb(fight, k); // found no surface
        }
    }
}

void carryBombMarkers(Game& game)
{
    Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            carryByPlatform(game, &b.targetX, &b.targetY, sfVector2f{0.0f, 0.0f});
        }
    }
}

namespace {

// The landing rings and, while the bomb is above the screen, the sign.
void drawBombMarker(Game& game, const Bomb& b)
{
    sfRenderWindow* window = game.window.get();
    const float height = b.targetY - b.y;
    drawSprite(fightSprite(game, kMarkerRing), b.targetX, b.targetY, 0.0f, window);
    if (height < 700.0f) {
        drawSprite(fightSprite(game, kMarkerRing + 1), b.targetX, b.targetY, 0.0f, window);
    }
    if (height < 300.0f) {
        drawSprite(fightSprite(game, kMarkerRing + 2), b.targetX, b.targetY, 0.0f, window);
    }
    if (b.y < 0.0f) {
        drawSprite(fightSprite(game, kWarningSign), b.x, 0.0f, 0.0f, window);
    }
}

void drawBombBody(Game& game, const Bomb& b)
{
    sfRenderWindow* window = game.window.get();
    if (b.exploding == 0) {
        const int frame = static_cast<int>(std::floor(8.0f * b.timer / 0.5f)) % 8;
        drawSprite(fightSprite(game, kBombFrame + frame), b.x, b.y, 0.0f, window);
    } else {
        drawSprite(fightSprite(game, kExplosionFrame + explosionFrame(b.timer)), b.x, b.y - 50.0f,
                   0.0f, window);
    }
}

} // namespace

void drawBombs(Game& game)
{
    const Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        const Bomb& b = fight.bombs[at(k)];
        if (b.exploding == 0) {
            drawBombMarker(game, b);
        }
        drawBombBody(game, b);
    }
}

void drawBombsMarkersFirst(Game& game)
{
    const Fight& fight = game.fight;
    for (int k = 0; k < fight.bombCount; ++k) {
        if (fight.bombs[at(k)].exploding == 0) {
            drawBombMarker(game, fight.bombs[at(k)]);
        }
    }
    for (int k = 0; k < fight.bombCount; ++k) {
        drawBombBody(game, fight.bombs[at(k)]);
    }
}

void placeTrapFightRush(Game& game, int trap)
{
    if (trap < 0 || trap >= kMaxTraps) {
        return;
    }
    Trap& t = game.fight.traps[at(trap)];
    int tries = 0;
    bool grounded = false;
    float x = 0.0f;
    float y = 0.0f;
    float groundX = -1000.0f; // out of everybody's reach unless ground is found
    float groundY = -1000.0f;
    bool placed = false;
    while (dropToGround(game, 5.0f, x, y, tries, kTrapTries)) {
        grounded = true;
        groundX = x;
        groundY = y;
        if (!nearAPlayer(game, x)) {
            placed = true;
            break;
        }
    }
    if (!placed) {
        std::printf("FightRush : pas de place libre pour le piege %d, %s\n", trap,
                    grounded ? "pose pres d'un joueur" : "mis hors de portee");
    }
    t.x = groundX;
    t.y = groundY;
    t.triggered = 0;
    t.holdTimer = 0.0f;
    t.timer = 0.0f;
    t.victim = 0;
}

int isPlayerOnTrapFightRush(Game& game, int player, int trap)
{
    const Player& p = game.players[at(player)];
    const Trap& t = game.fight.traps[at(trap)];
    // The 40 x 25 box, halved in whole pixels.
    constexpr float halfW = 20.0f;
    constexpr float halfH = 12.0f;
    return p.x + p.width / 2.0f >= t.x - halfW && t.x + halfW >= p.x - p.width / 2.0f &&
                   t.y + halfH >= p.y - p.height / 2.0f && p.y + p.height / 2.0f >= t.y - halfH
               ? 1
               : 0;
}

void checkTrapsFightRush(Game& game)
{
    Fight& fight = game.fight;
    for (int i = 0; i < game.nbPlayers; ++i) {
        for (int k = 0; k < fight.trapCount; ++k) {
            Trap& t = fight.traps[at(k)];
            if (t.triggered == 0 && isPlayerOnTrapFightRush(game, i, k) == 1) {
                t.triggered = 1;
                t.victim = static_cast<short>(i);
            }
        }
    }
}

void holdTrappedPlayersFightRush(Game& game)
{
    Fight& fight = game.fight;
    int k = 0;
    while (k < fight.trapCount) {
        Trap& t = fight.traps[at(k)];
        t.timer += game.dt;
        if (t.triggered == 1) {
            t.holdTimer += game.dt;
            Player& p = game.players[at(std::clamp<int>(t.victim, 0, kMaxPlayers - 1))];
            p.x = t.x;
            p.y = t.y - p.height / 2.0f;
            p.vx = 0.0f;
            p.vy = 0.0f;
            p.knockX = 0.0f;
            p.knockY = 0.0f;
        }
        if (t.holdTimer > 1.0f) {
            // Spent: the last trap takes the slot and is handled next.
            t = fight.traps[at(fight.trapCount - 1)];
            fight.trapCount -= 1;
            continue;
        }
        ++k;
    }
}

void carryTrapsFightRush(Game& game)
{
    Fight& fight = game.fight;
    for (int k = 0; k < fight.trapCount; ++k) {
        Trap& t = fight.traps[at(k)];
        carryByPlatform(game, &t.x, &t.y, sfVector2f{0.0f, 16.0f});
    }
}

void rideMovingPlatformsFightRush(Game& game)
{
    if (game.state == STATE_PAUSE) {
        return; // the platforms stand still while paused, and so does all on them
    }
    carryTrapsFightRush(game);
    carryBombMarkers(game);
}

void spawnBombFightRush(Game& game, int slot)
{
    spawnBomb(game, slot);
}

void updateBombsFightRush(Game& game)
{
    updateBombs(game, kBombFloor);
}

void initFightRush(Game& game)
{
    Fight& fight = game.fight;
    fight.trapCount = kFightTrapCount;
    fight.bombCount = 0;
    for (int k = 0; k < kFightTrapCount; ++k) {
        placeTrapFightRush(game, k);
    }
    fight.bombInterval = 2.0f;
    fight.bombSpawnTimer = 2.0f;
    loadBombSprites(game);
    loadFightSprite(game, kTrapOpen, "Trap/base.png");
    for (int k = 0; k < 4; ++k) {
        loadFightSprite(game, kTrapClosing + k, "Trap/" + std::to_string(k + 1) + ".png");
    }
    playWorldMusic(game);
}

void ruleStepFightRush(Game& game)
{
    int winner = -1;
    if (lastSurvivorRoundOver(game, winner)) {
        endMiniGameRound(game, winner, true, true);
        return;
    }
    checkTrapsFightRush(game);
    updateBombsFightRush(game);
    holdTrappedPlayersFightRush(game);
}

void destroyFightRush(Game& game)
{
    finishMiniGame(game);
    releaseFightSprites(game);
    game.fight.bombCount = 0;
    game.fight.trapCount = 0;
}

const PlayMode& fightRushMode()
{
    static constexpr PlayMode kMode{.init = initFightRush,
                                    .rules = ruleStepFightRush,
                                    .everyFrame = rideMovingPlatformsFightRush,
                                    .overlay = drawBombsFightRush,
                                    .destroy = destroyFightRush,
                                    .roulettePicture = "Combat.png",
                                    .rouletteRules = "TutoCombat.png",
                                    .drawnByRoulette = true};
    return kMode;
}

void loopFightRush(Game& game)
{
    runPlayLoop(game, fightRushMode(), kRoundFrame);
}

void runFightRush(Game& game)
{
    runPlayMode(game, fightRushMode(), kRoundFrame);
}

void drawBombsFightRush(Game& game)
{
    drawBombs(game);
    Fight& fight = game.fight;
    sfRenderWindow* window = game.window.get();
    for (int k = 0; k < fight.trapCount; ++k) {
        const Trap& t = fight.traps[at(k)];
        int slot = kTrapOpen;
        if (t.triggered == 1) {
            const int step = static_cast<int>(std::floor(1.0f + 4.0f * t.holdTimer / 0.5f));
            slot = kTrapClosing + std::clamp(step, 1, 4) - 1;
        }
        drawSprite(fightSprite(game, slot), t.x, t.y - 15.0f, 0.0f, window);
    }
}

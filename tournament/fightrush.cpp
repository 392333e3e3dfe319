/*
 * Runs a survival round with hold traps and falling bombs, both kept in game.fight. Init lays the
 * traps away from the players, so the players must already have their positions. Each rules frame
 * tests for a survivor, springs traps, updates the bombs and then pins the victims, while a
 * separate per-frame hook moves traps and bomb markers with their platforms. The first trapCount
 * entries of the trap array are the live ones, and spent traps are removed by moving the last one
 * into their slot.
 */
#include "tournament/fightrush.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "gameplay/bombs.h"
#include "gameplay/ground_spot.h"
#include "tournament/round.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A map with no free block top must not hang the round's start.
constexpr int kTrapTries = 400;
// Measured along x only, so a player on another level above or below the spot also rules it out.
// The limit itself counts as near: with a player at x 500, 577 is refused and 578 accepted.
constexpr float kTrapPlayerGap = 77.0f;
constexpr float kBombFloor = 1.0f;

bool nearAPlayer(const Game& game, float x)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (std::fabs(x - game.players[at(i)].x) <= kTrapPlayerGap) {
            return true;
        }
    }
    return false;
}

} // namespace

// Draws ground spots until one is clear of the players, within a budget of kTrapTries that tries
// carries across the calls. If none is clear, the last ground found is used although a player is
// near; if no ground was found at all, the trap stays at (-1000, -1000). An index outside the
// array is ignored.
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

// Overlap of two boxes given by their centres, with touching edges counted. A trap at (500, 300)
// covers x 480 to 520 and y 288 to 312, so a player 40 wide is on it from x 460 to 540 if the
// heights meet too.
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
            // A sprung trap takes no second victim. When two players reach it in the same frame,
            // the lower index is caught.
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
            // Clamped so that a bad victim value cannot index outside the players array.
            Player& p = game.players[at(std::clamp<int>(t.victim, 0, kMaxPlayers - 1))];
            p.x = t.x;
            // Puts the bottom edge of the player's box on the trap's point. Since the trap's own
            // position is what platforms carry, the victim travels with it.
            p.y = t.y - p.height / 2.0f;
            // Speed and knockback are cleared on every held frame; otherwise they would build up
            // and throw the player once the trap lets go.
            p.vx = 0.0f;
            p.vy = 0.0f;
            p.knockX = 0.0f;
            p.knockY = 0.0f;
        }
        if (t.holdTimer > 1.0f) {
            // Spent: the last trap takes the slot and is handled next.
            t = fight.traps[at(fight.trapCount - 1)];
            fight.trapCount -= 1;
            // k stays put because the slot now holds a trap not yet handled this frame. With three
            // traps and slot 0 spent, trap 2 moves to slot 0, the count drops to 2 and slot 0 runs
            // again. If the spent trap is the last, it is copied onto itself and the lower count
            // ends the loop.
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

void rulesFightRush(Game& game)
{
    int winner = -1;
    // The traps, the bombs and the holds still run in the frame the round ends.
    if (lastSurvivorRoundOver(game, winner)) {
        endMiniGameRound(game, winner, true, true);
    }
    checkTrapsFightRush(game);
    updateBombsFightRush(game);
    // Runs last, so a player caught this frame is pinned at once and any knock given earlier in
    // the frame is wiped.
    holdTrappedPlayersFightRush(game);
}

void destroyFightRush(Game& game)
{
    finishMiniGame(game);
    releaseFightSprites(game);
    game.fight.bombCount = 0;
    // With both counts at 0 the loops over traps have nothing to visit until the next init.
    game.fight.trapCount = 0;
}

const PlayMode& fightRushMode()
{
    static constexpr PlayMode kMode{.init = initFightRush,
                                    .rules = rulesFightRush,
                                    .everyFrame = rideMovingPlatformsFightRush,
                                    .overlay = drawBombsFightRush,
                                    .destroy = destroyFightRush,
                                    .roulettePicture = "Combat.png",
                                    .rouletteRules = "TutoCombat.png",
                                    .drawnByRoulette = true};
    return kMode;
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
            // Four closing pictures spread over half a second, the last one then kept until the
            // trap is spent: a hold of 0.3 s gives 1 + 2.4, so step 3, and from 0.375 s on the
            // clamp keeps step 4.
            const int step = static_cast<int>(std::floor(1.0f + 4.0f * t.holdTimer / 0.5f));
            slot = kTrapClosing + std::clamp(step, 1, 4) - 1;
        }
        drawSprite(fightSprite(game, slot), t.x, t.y - 15.0f, 0.0f, window);
    }
}

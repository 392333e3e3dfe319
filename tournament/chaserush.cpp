/*
 * Supplies the callbacks of a round in which players catch, deliver and steal chickens, gathered
 * in the PlayMode table at the end. Its state lives in game.collect, shared with GoldRush, whose
 * end test it reuses. initChaseRush fills that state, rulesChaseRush then handles the end test,
 * cooldowns, chickens and timer in that order, and destroyChaseRush clears up. A carried chicken
 * is recorded in carried, carriedIndex and the pickup's carrier, which must agree.
 */
#include "tournament/chaserush.h"

#include "engine/audio.h"
#include "engine/countdown.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/index.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/play_frame.h"
#include "engine/scene.h"
#include "engine/spread.h"
#include "engine/texts.h"
#include "engine/update.h"
#include "gameplay/chickens.h"
#include "gameplay/collect.h"
#include "tournament/goldrush.h"
#include "tournament/round.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kTextFont = "../Fonts/roboclone.ttf";

} // namespace

// A player with free hands takes a chicken from a carrier less than 20 pixels away on both axes.
// Both then wait out a cooldown, without which the pair could undo the theft in the same call: 0
// takes from 1, then the loop reaches i = 1, j = 0 and takes it back.
void stealChickens(Game& game)
{
    Collect& c = game.collect;
    Chickens& ch = c.chickens;
    for (int i = 0; i < game.nbPlayers; ++i) {
        for (int j = 0; j < game.nbPlayers; ++j) {
            const Player& thief = game.players[at(i)];
            const Player& holder = game.players[at(j)];
            if (j == i || c.carried[at(j)] != 1 || c.carried[at(i)] != 0 ||
                ch.stealCooldown[at(i)] > 0.0f || ch.stealCooldown[at(j)] > 0.0f ||
                std::fabs(thief.x - holder.x) >= 20.0f || std::fabs(thief.y - holder.y) >= 20.0f) {
                continue;
            }
            ch.stealCooldown[at(i)] = kStealCooldown;
            ch.stealCooldown[at(j)] = kStealCooldown;
            const unsigned char chicken = ch.carriedIndex[at(j)];
            c.pickups[chicken].carrier = static_cast<unsigned char>(i);
            ch.carriedIndex[at(i)] = chicken;
            c.carried[at(i)] = 1;
            c.carried[at(j)] = 0;
        }
    }
}

void moveChickensChaseRush(Game& game)
{
    walkChickens(game, true);
}

void collectChickensChaseRush(Game& game)
{
    catchChickens(game);
    deliverChickens(game);
    // Stealing comes last and so works on the carried flags left by the two calls before it.
    stealChickens(game);
}

void rulesChaseRush(Game& game)
{
    Collect& c = game.collect;
    // The same end tests as GoldRush, on the same members.
    int winner = -1;
    // Nothing returns after the round is ended, so the rest of the step still runs in that frame.
    if (roundOverGoldRush(game, winner)) {
        // No closing wipe: the break's opening one follows at once.
        endMiniGameRound(game, winner, false, false);
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        float& cooldown = c.chickens.stealCooldown[at(i)];
        if (cooldown > 0.0f) {
            // May end a little below zero; stealChickens only asks whether it is above.
            cooldown -= game.dt;
        }
    }
    moveChickensChaseRush(game);
    collectChickensChaseRush(game);
    c.roundTimer -= game.dt;
    carryByPlatform(game, &c.dropPoint.x, &c.dropPoint.y, sfVector2f{0.0f, 46.0f});
}

void initChaseRush(Game& game)
{
    Collect& c = game.collect;
    loadChickens(game);
    placeSackChaseRush(game);
    c.collectText = createText(game, "", 30, kTextFont);
    c.roundTimer = static_cast<float>(game.tournamentSetup.roundDuration);
    for (int i = 0; i < game.nbPlayers; ++i) {
        c.delivered[at(i)] = 0;
        c.carried[at(i)] = 0;
        c.chickens.stealCooldown[at(i)] = 0.0f;
    }
    // One chicken fewer than players: 4 players get 3, 2 get 1, and a lone player gets none.
    c.pickupCount = game.nbPlayers > 1 ? game.nbPlayers - 1 : 0;
    std::printf("nb de poulets : %d\n", c.pickupCount);
    for (int k = 0; k < c.pickupCount; ++k) {
        spawnChickenChaseRush(game, k);
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[at(i)];
        p.x = spreadPosition(960.0f, 150.0f, i, game.nbPlayers);
        p.y = 500.0f;
        p.vx = 0.0f;
        p.vy = 0.0f;
        p.knockX = 0.0f;
        p.knockY = 0.0f;
        p.dead = 0;
    }
    c.dropAnimOn = 0;
    c.dropAnimTimer = 0.0f;
    playWorldMusic(game);
    game.hud.showScoreFrames = 1;
    game.hud.showCentrePanel = 1;
    setHudTimerText(game, c.roundTimer);
}

void destroyChaseRush(Game& game)
{
    Collect& c = game.collect;
    releaseChickens(game);
    c.collectText.reset();
    clearCollectScores(game);
    finishMiniGame(game);
}

void showScoresChaseRush(Game& game)
{
    setHudTimerText(game, game.collect.roundTimer);
    for (int i = 0; i < game.nbPlayers; ++i) {
        setHudScoreText(game, i, static_cast<float>(game.collect.delivered[at(i)]));
    }
}

float timeLeftChaseRush(const Game& game)
{
    return game.collect.roundTimer;
}

const PlayMode& chaseRushMode()
{
    // Built at compile time and returned by reference, so it stays valid for the whole run. The
    // initialisers must keep PlayMode's declaration order or the code does not compile.
    static constexpr PlayMode kMode{.init = initChaseRush,
                                    .rules = rulesChaseRush,
                                    .beforeScene = showScoresChaseRush,
                                    .overlay = drawChickensChaseRush,
                                    .timeLeft = timeLeftChaseRush,
                                    .destroy = destroyChaseRush,
                                    // Its cards are made, but the roulette leaves it out.
                                    .roulettePicture = "Chasse.png",
                                    .rouletteRules = "TutoChasse.png"};
    return kMode;
}

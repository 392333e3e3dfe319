#include "tournament/round.h"

#include "engine/audio.h"
#include "engine/countdown.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/play_frame.h"
#include "engine/reward.h"
#include "engine/scene.h"
#include "engine/spread.h"
#include "engine/tables.h"

#include <cstdio>

int themeForMapId(int mapId)
{
    switch (mapId) {
    case 1:
        return THEME_ADVENTURE;
    case 2:
        return THEME_HORROR;
    case 3:
        return THEME_RETRO;
    case 4:
        return THEME_GLITCH;
    case 5:
        return THEME_SCIFI;
    case 6:
        return THEME_TIME;
    case 7:
        return THEME_GLITCH_V2;
    default:
        return -1;
    }
}

void addRoundPoint(Game& game, int player)
{
    // Callers can pass their winner straight through, as -1 for a draw changes no score.
    if (player < 0 || player >= kMaxPlayers) {
        return;
    }
    game.tournament.tournamentScores[static_cast<std::size_t>(player)] += 1;
}

void runLogRush(Game& /*game*/) {}

int countLivingPlayers(const Game& game, int& last)
{
    int alive = 0;
    // Reset on entry, so the caller's old value never survives; with several alive it holds the
    // highest index, which names a winner only when the count is 1.
    last = -1;
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[static_cast<std::size_t>(i)].dead == 0) {
            ++alive;
            last = i;
        }
    }
    return alive;
}

bool lastSurvivorRoundOver(const Game& game, int& winner)
{
    int last = -1;
    const int alive = countLivingPlayers(game, last);
    winner = alive == 1 ? last : -1;
    return alive <= 1;
}

void endMiniGameRound(Game& game, int winner, bool withTransition, bool useScene)
{
    addRoundPoint(game, winner);
    if (withTransition) {
        runClosingSequence(game, STATE_BREAK, useScene);
    } else {
        // No closing wipe: this frame is still drawn as the round, and the
        // break follows once it is shown (runMiniGame writes it).
        game.levelFlags.finished = 1;
    }
}

bool roundIsOver(const Game& game)
{
    return game.state == STATE_BREAK ||
           (game.state == STATE_TOURNAMENT_ROUND && game.levelFlags.finished != 0);
}

void finishMiniGame(Game& game)
{
    stopWorldMusics(game);
    game.countdown.startElapsed = 0.0f;
    armRewardPopup(game);
}

void runMiniGame(Game& game)
{
    if (game.miniGameId == MINI_GAME_NONE) {
        return;
    }
    const int theme = themeForMapId(game.tournament.mapId);
    if (theme >= 0) {
        loadMap(game, theme);
    }
    // A slot no mode fills yet ends the round at once.
    const PlayMode& mode = miniGameMode(game);
    if (mode.init != nullptr || mode.loop != nullptr) {
        runPlayMode(game, mode, kRoundFrame);
    }
    if (game.state == STATE_TOURNAMENT_ROUND && game.levelFlags.finished != 0) {
        // A round that ended without a closing wipe.
        game.levelFlags.finished = 0;
        game.state = STATE_BREAK;
    } else if (game.state == STATE_TOURNAMENT_ROUND) {
        // A mode that returns without ending its round gives nobody the
        // point; waiting for it would spin for ever.
        addRoundPoint(game, -1);
        finishMiniGame(game);
        game.state = STATE_BREAK;
    } else if (game.state != STATE_BREAK) {
        // Quit from the pause: no break will release this round's map.
        freeMap(game);
    }
}

void startFirstRound(Game& game)
{
    resetPlayersForRound(game);
    // Later rounds stop here, after the player reset: their mini-game has already been run by
    // playRound.
    if (game.tournament.roundsPlayed != 0) {
        return;
    }
    game.tournament.mapId = kFirstRoundMapId;
    game.miniGameId = MINI_GAME_GOLD_RUSH;
    game.tournament.picks[0] = MINI_GAME_GOLD_RUSH;
    runMiniGame(game);
    game.miniGameId = MINI_GAME_NONE;
}

void playRound(Game& game)
{
    initStartCountdown(game);
    initEndCountdown(game);
    // What a previous tournament left must not play before the first round.
    if (game.tournament.roundsPlayed == 0) {
        game.miniGameId = MINI_GAME_NONE;
    }
    // In the first round the id was just cleared, so this returns at once and startFirstRound
    // plays Gold Rush on map 3. In later rounds this call plays the chosen game.
    runMiniGame(game);
    game.miniGameId = MINI_GAME_NONE;
    startFirstRound(game);
}

void destroyRound(Game& game)
{
    destroyCountdowns(game);
}

void runRound(Game& game)
{
    playRound(game);
    destroyRound(game);
}

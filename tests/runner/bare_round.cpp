/*
 * Fills the mini-game table's spare slot with a mode made of an init and a destroy hook, then
 * points the tournament state at it. startBareRound only registers and selects; the players,
 * sounds and music are set up later, when the init hook runs. The other functions put the game
 * record into the state that earlier screens would have left, so a scenario can begin midway.
 */
#include "tests/runner/bare_round.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/countdown.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/pictures.h"
#include "engine/powers.h"
#include "engine/spread.h"
#include "engine/transition.h"
#include "tournament/round.h"

#include <string>

namespace {

void initBareRound(Game& game)
{
    // A scenario that opens on the bare round has not left any selection.
    prepareLeftSelection(game);
    resetPlayersForRound(game);
    playWorldMusic(game);
}

// Without the countdown the round starts at once.
void initBareRoundNow(Game& game)
{
    initBareRound(game);
    // One second past the countdown's length, so it already counts as over; destroyBareRound puts
    // the clock back to zero.
    game.countdown.startElapsed = kStartCountdownSeconds + 1.0f;
}

// No point and no reward: the bare round only ends from the pause.
void destroyBareRound(Game& game)
{
    stopWorldMusics(game);
    game.countdown.startElapsed = 0.0f;
}

} // namespace

void preparePlayerForPlay(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    p.animClock = createClock(game);
    p.frame = 0;
    p.animState = ANIM_IDLE;
    // The skin picks the file, so it must be set before this call: skin 3 reads DefPlayer3.txt.
    loadAnimFile(game, "../Images/SelectionPlayer/Sprites/",
                 "../Images/SelectionPlayer/Sprites/DefPlayer" + std::to_string(p.skin) + ".txt",
                 i);
    p.width = 41.5f;
    p.height = 108.25f;
    p.speed = kBaseSpeed;
}

void prepareLeftSelection(Game& game)
{
    game.audio.punchSound = createSound(game, "../Sounds/Powers/Coup.ogg");
    game.audio.hitSound = createSound(game, "../Sounds/Powers/Hit.ogg");
    game.powerFx.dustSprite = createSprite(
        game, "../Images/SelectionPlayer/Sprites/Power/Sprint/Tache.png", ORIGIN_CENTRE);
    sfSprite_setScale(game.powerFx.dustSprite.get(), sfVector2f{0.5f, 0.5f});
    initHud(game);
}

void startBareRound(Game& game, int theme, bool countdown)
{
    game.tables.miniGames[kBareRoundSlot] =
        PlayMode{.init = countdown ? initBareRound : initBareRoundNow, .destroy = destroyBareRound};
    game.miniGameId = kBareRoundSlot;
    // The last id with the theme wins; if none has it, mapId keeps its earlier value.
    for (int mapId = 1; mapId <= 7; ++mapId) {
        if (themeForMapId(mapId) == theme) {
            game.tournament.mapId = mapId;
        }
    }
    // A round after the first: the round runner plays what the break chose.
    game.tournament.roundsPlayed = 1;
    game.state = STATE_TOURNAMENT_ROUND;
}

void leaveAsWonBossLevel(Game& game)
{
    // Indices count from zero: world 2, level 4 is act 3, level 5.
    game.progressFlags.actCompleted[2] = 1;
    game.storySelect.storyWorld = 2;
    game.storySelect.storyLevel = 4;
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        p.powerType = POWER_DOUBLE_JUMP;
        p.dead = 0;
    }
    game.map.reset();
    startTransition(game, TRANSITION_CLOSING);
    // Jumps to the wipe's last picture. Raising endGameDue is left to the caller.
    game.transition.transitionFrame = kTransitionPictures - 1;
    game.state = STATE_MENU;
}

#include "tests/runner/bare_round.h"

#include "engine/animation.h"
#include "engine/countdown.h"
#include "engine/events.h"
#include "engine/game.h"
#include "engine/hud.h"
#include "engine/map.h"
#include "engine/powers.h"
#include "engine/scene.h"
#include "engine/update.h"

#include <string>

void preparePlayerForPlay(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    p.animClock = createClock(game);
    p.frame = 0;
    p.animState = ANIM_IDLE;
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

void runBareRound(Game& game, int theme, bool countdown)
{
    prepareLeftSelection(game);
    loadMap(game, theme);
    resetPlayersForRound(game);
    initStartCountdown(game);
    initEndCountdown(game);
    // Without the countdown the round starts at once.
    game.countdown.startElapsed = countdown ? 0.0f : 5.0f;
    game.state = STATE_TOURNAMENT_ROUND;
    openScreen(game);
    playWorldMusic(game);
    while (game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_PAUSE) {
        updateJoysticks(game);
        updateFrame(game);
        const bool counting = game.countdown.startElapsed <= 4.0f;
        if (counting && game.state == STATE_TOURNAMENT_ROUND) {
            game.countdown.startElapsed += game.dt;
        }
        clearWindow(game);
        drawScene(game);
        if (counting) {
            drawStartCountdown(game);
        }
        displayWindow(game);
        if (!counting) {
            handleEvents(game);
        }
    }
    destroyCountdowns(game);
    stopWorldMusics(game);
    freeMap(game);
}

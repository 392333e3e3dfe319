#include "tests/runner/bare_round.h"

#include "engine/animation.h"
#include "engine/events.h"
#include "engine/game.h"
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
                 "../Images/SelectionPlayer/Sprites/DefPlayer" + std::to_string(p.skin) + ".txt", i);
    p.width = 41.5f;
    p.height = 108.25f;
    p.speed = kBaseSpeed;
}

void runBareRound(Game& game, int theme)
{
    // What leaving the selection screen would have made.
    game.audio.punchSound = createSound(game, "../Sounds/Powers/Coup.ogg");
    game.audio.hitSound = createSound(game, "../Sounds/Powers/Hit.ogg");
    game.powerFx.dustSprite =
        createSprite(game, "../Images/SelectionPlayer/Sprites/Power/Sprint/Tache.png", ORIGIN_CENTRE);
    sfSprite_setScale(game.powerFx.dustSprite.get(), sfVector2f{0.5f, 0.5f});
    loadMap(game, theme);
    resetPlayersForRound(game);
    game.state = STATE_TOURNAMENT_ROUND;
    openScreen(game);
    playWorldMusic(game);
    while (game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_PAUSE) {
        updateJoysticks(game);
        updateFrame(game);
        clearWindow(game);
        drawScene(game);
        displayWindow(game);
        handleEvents(game);
    }
    stopWorldMusics(game);
    freeMap(game);
}

#include "engine/scene.h"

#include "engine/game.h"

void drawScene(Game& game)
{
    if (game.transition.transitionActive != 0) {
        drawTransition(game);
    }
}

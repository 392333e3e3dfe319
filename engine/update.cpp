#include "engine/update.h"

#include "engine/game.h"

#include <string>

void showFrameRate(Game& game)
{
    const int rate = static_cast<int>(1.0f / (game.dt + 0.0001f));
    sfRenderWindow_setTitle(game.window.get(), std::to_string(rate).c_str());
}

void updateFrame(Game& game)
{
    game.dt = restartClock(game, game.frameClock);
    showFrameRate(game);
}

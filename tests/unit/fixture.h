#pragma once
// A game record on the scripted platform with a small real window, for
// tests that draw. The working directory is the data tree's bin/.

#include "engine/game.h"

#include <memory>

inline std::unique_ptr<Game> makeScriptedGame(bool withWindow)
{
    auto game = std::make_unique<Game>();
    game->platform.mode = PlatformMode::Scripted;
    game->platform.fixedSeed = true;
    game->platform.seed = 1;
    platformInit(*game);
    if (withWindow) {
        game->window.reset(
            sfRenderWindow_create(sfVideoMode{320, 180, 32}, "kaleidra-tests", sfClose, nullptr));
        game->frameClock = createClock(*game);
    }
    return game;
}

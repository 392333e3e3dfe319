#pragma once
// The one game record a fuzz target keeps for its whole run: scripted
// devices, fixed seed, no window.

#include "engine/game.h"

#include <memory>

inline Game& fuzzGame()
{
    static std::unique_ptr<Game> game = [] {
        auto g = std::make_unique<Game>();
        g->platform.mode = PlatformMode::Scripted;
        g->platform.fixedSeed = true;
        platformInit(*g);
        return g;
    }();
    return *game;
}

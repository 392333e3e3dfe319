#pragma once
// The tournament's scores and round count.

#include <array>

struct Game;

struct Tournament {
    std::array<int, 4> tournamentScores{};
    int roundsPlayed = 0;
};

#pragma once
// The tournament's scores, round count and the mini-games drawn so far.

#include <array>

struct Game;

inline constexpr int kMaxRounds = 100;

struct Tournament {
    std::array<int, 4> tournamentScores{};
    int roundsPlayed = 0; // breaks entered so far
    int mapId = 0;        // MapId of the next round
    // picks[r]: the mini-game of round r + 1.
    std::array<int, kMaxRounds + 1> picks{};
};

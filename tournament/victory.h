#pragma once
// The podium at the end of a tournament: places by score, winners running.

#include "engine/pad_event.h"

#include <array>

struct Game;

// Descending order for the standard sort: 1 when *a < *b, -1 when greater.
int compareScoresDesc(const void* a, const void* b);

// Place (0 best) of every player in play, and his x on it; x and y follow
// the places' positions and the side-by-side offsets of tied players.
struct PodiumLayout {
    std::array<int, 4> place{};
    std::array<float, 4> x{};
    std::array<float, 4> y{};
};
PodiumLayout layoutPodium(const std::array<int, 4>& scores, int nbPlayers);

struct Player;
// The winners' animation: RUN, or IDLE for a set that has no RUN entry.
const char* podiumAnimName(const Player& player);

void initVictory(Game& game);
// The crowd bobs up and down.
void loopVictory(Game& game);
void displayVictory(Game& game);
void destroyVictory(Game& game);
void eventsVictory(Game& game, const PadEvent& event);

#pragma once
// The tournament set-up screen: number of rounds and round length.

#include "engine/groups/tournament_setup.h"
#include "engine/pad_event.h"

#include "engine/groups/tournament.h"
#include "engine/handles.h"

#include <SFML/System/Vector2.h>

#include <string>

struct Game;

inline constexpr int kMinRounds = 1;
inline constexpr int kMinRoundDuration = 5;
inline constexpr int kRoundDurationStep = 5;
// Ten minutes a round is plenty, and keeps the count far from its 16-bit range.
inline constexpr int kMaxRoundDuration = 600;

void initTournamentMenu(Game& game);
void loopTournamentMenu(Game& game);
void destroyTournamentMenu(Game& game);
void eventsTournamentMenu(Game& game, const PadEvent& event);
void displayTournamentMenu(Game& game);

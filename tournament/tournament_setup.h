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
// The round length has no bound of its own, but it is a signed 16-bit count:
// the last step of 5 that still fits.
inline constexpr int kMaxRoundDuration = 32765;

void initTournamentMenu(Game& game);
void loopTournamentMenu(Game& game);
void destroyTournamentMenu(Game& game);
void eventsTournamentMenu(Game& game, const PadEvent& event);
void displayTournamentMenu(Game& game);

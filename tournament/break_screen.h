#pragma once
// The break between rounds: scores on floating podiums and the roulette.

#include "engine/groups/roulette.h"
#include "engine/pad_event.h"

#include "engine/handles.h"

#include <SFML/Graphics/Color.h>
#include <SFML/System/Vector2.h>

#include <array>
#include <string>

struct Game;

inline constexpr float kBreakMinSeconds = 5.0f;
inline constexpr float kBreakMaxSeconds = 40.0f;

// Picture names of a mini-game on the break, from its table entry (empty
// for none).
struct PickPictures {
    const char* picture;
    const char* rules;
};
PickPictures picturesForMiniGame(const Game& game, int miniGameId);

// The next mini-game among those the table flags as drawn, never `previous`
// while another one is drawn; MINI_GAME_NONE when none is.
int drawNextMiniGame(Game& game, int previous);
// The slot whose score beats the three others, or -1 on a tie at the top.
int breakLeader(const std::array<int, 4>& scores);

void initBreak(Game& game);
void loopBreak(Game& game);
void displayBreak(Game& game);
void endBreak(Game& game);
void destroyBreak(Game& game);
void eventsBreak(Game& game, const PadEvent& event);

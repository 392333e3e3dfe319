#pragma once
// Player input in the hub, tournament rounds and story levels.

#include "engine/pad_event.h"

struct Game;

// The players' buttons, for one event (hub, rounds, levels).
void eventsPlay(Game& game, const PadEvent& event);
// Guard and stick of every player, then the emotes: after the events.
void pollPlayInput(Game& game);
void movePlayerWithStick(Game& game, int playerIndex);
void pollEmotes(Game& game);
void applyPunchKnockback(Game& game, int puncher);
void updateGuard(Game& game, int playerIndex);

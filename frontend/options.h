#pragma once
// The options screen: the master volume knob, the fullscreen switch and the
// controls picture. Reached from the hub, and over the pause.

#include "engine/groups/options.h"
#include "engine/pad_event.h"

struct Game;

void initOptions(Game& game);
void loopOptions(Game& game);
void displayOptions(Game& game);
// The options run from the hub and over the pause.
bool optionsHold(const Game& game);
// Once the events are read: controller 0's stick on the knob.
void stickOptions(Game& game);
void destroyOptions(Game& game);
void eventsOptions(Game& game, const PadEvent& event);

// The volume a knob position gives, and the knob position that gives a
// volume back (so that opening the options keeps the volume as it was).
float volumeFromKnob(float knobX);
float knobFromVolume(float volume);

// The knob follows controller 0's stick X on the volume row.
void moveOptionsKnob(Game& game, float stickX);

// The story mode's screens and levels, as the main loop, handleEvents and
// drawScene reach them. The selection and the levels are not in the game
// yet: their states show the empty screen.
#include "engine/tables.h"

void fillStoryTables(Tables& /*tables*/) {}

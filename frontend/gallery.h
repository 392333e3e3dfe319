#pragma once
// The gallery: every skin as a thumbnail (each player moves his own cursor
// and chooses an owned one, given when the screen closes) and the five
// powers (a choice there changes the powers at once).

#include "engine/groups/gallery.h"
#include "engine/pad_event.h"

struct Game;

void initGallery(Game& game);
void loopGallery(Game& game);
void destroyGallery(Game& game);
void loadGalleryImages(Game& game);
void loadGallerySkins(Game& game);
void layoutGallery(Game& game);
void displayGallery(Game& game);
// Each player's skin preview, over the wipe.
void drawGalleryPreviews(Game& game);
void eventsGallery(Game& game, const PadEvent& event);

// One stick step or button press from controller `pad`.
void galleryStick(Game& game, int pad, int stepX, int stepY);
void galleryButton(Game& game, int pad, PadButton button);

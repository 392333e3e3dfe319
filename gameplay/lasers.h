#pragma once
// The laser lanes: five horizontal lanes cross the screen; in a repeating
// cycle one to three of them warn for 1.5 s, then fire for 0.73 s, and a
// player in a firing lane while the beam shows its kill picture is put out.
// LaserRush and the story levels with lasers call the functions below on the
// same group of Game:
// - loadLaserPictures / releaseLaserPictures: the seven beam pictures and
//   the warning, each with its origin at (0, 100);
// - resetLaserCycle: every lane off, the first warning 2 s away;
// - updateLaserCycle: one frame of the cycle followed by the kill test;
// - advanceBeam and drawLaserLanes: the beam animation and the lanes.

#include "engine/groups/laser.h"

struct Game;

// What differs between the modes that fire the lanes: the beam picture that
// kills, and the most lanes one warning picks (it picks `mostLanes` down to
// one, each as likely).
struct LaserRules {
    int killPicture = 5;
    int mostLanes = 3;
};

void loadLaserPictures(Game& game);
void releaseLaserPictures(Game& game);
void resetLaserCycle(Game& game);
// Advances the cycle by `step` seconds, then puts out every player in play
// whose hitbox's top or bottom edge lies in a firing lane's band (lane y - 75
// included to lane y + 75 excluded) while the beam went through picture
// `rules.killPicture`. The test covers all the beam time since the last one, so a
// long frame cannot jump over the kill picture. True when a firing ended.
bool updateLaserCycle(Game& game, float step, const LaserRules& rules);
// Whether the beam went through picture `picture` between two beam times.
bool beamPassesPicture(float from, float to, int picture);
// The beam picture at a beam time: ten a second, looping over seven.
int beamPictureAt(float beamTimer);
// The beam animation of one frame, while the lanes fire.
void advanceBeam(Game& game, float step);
// The firing lanes with the current beam picture, the warning lanes with the
// indicator.
void drawLaserLanes(Game& game);

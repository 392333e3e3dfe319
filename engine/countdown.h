#pragma once
// The 3-2-1 start digits and the 5-to-1 end digits of the mini-games.

struct Game;

struct Countdown {
    int mapId = 0;
};

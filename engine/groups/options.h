#pragma once
// The options screen's member group.

struct Options {
    float masterVolume = 0.0f;
    int optionsRow = 0;
};

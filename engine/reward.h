#pragma once
// The reward pop-up: the amount rises to the gold, which is then paid.

#include "engine/handles.h"

struct Game;

struct RewardPopup {
    int rewardState = 0;
    float rewardTimer = 0.0f;
    int rewardAmount = 0;
    int rewardSoundPlayed = 0;
    Text goldText;
    Text rewardText;
    Sound rewardSound;
};

#pragma once
// The reward pop-up: the amount rises to the gold, which is then paid.

#include "engine/handles.h"

struct Game;

enum RewardState : int {
    REWARD_IDLE = 0,
    REWARD_WAIT = 1,
    REWARD_RISE = 2,
    REWARD_GROW = 3,
    REWARD_SHRINK = 4,
};

// Armed by writing rewardState = REWARD_WAIT, rewardTimer = 2, the y of
// rewardTextPos = 150, rewardSoundPlayed = 0 and rewardAmount.
struct RewardPopup {
    int rewardState = REWARD_IDLE;
    float rewardTimer = 0.0f;
    int rewardAmount = 0;
    int rewardSoundPlayed = 0;
    Text goldText;
    Text rewardText;
    sfVector2f goldTextPos{0.0f, 100.0f};
    sfVector2f rewardTextPos{0.0f, 150.0f}; // only y is used: the rising amount
    Sound rewardSound;
};

inline constexpr int kRewardAmount = 20;

// Arms the 20-gold pop-up every round and every won level pays.
void armRewardPopup(Game& game);

// Animates, pays (through addGold) and draws the pop-up; once per frame.
void drawRewardPopup(Game& game);

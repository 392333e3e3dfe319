/*
 * Draws the reward pop-up and moves it from waiting through rising, growing and shrinking back to
 * idle, one call per frame. armRewardPopup starts the sequence, and the gold is paid inside
 * drawRewardPopup, so the payment needs the calls to go on until the rise ends. The gold text and
 * the coin share one swell, driven by rewardTimer.
 */
#include "engine/reward.h"

#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/game.h"
#include "engine/savings.h"

#include <algorithm>

namespace {

constexpr float kRiseSpeed = 100.0f; // px/s
constexpr float kSwellTime = 0.5f;   // s, up and again down
constexpr float kCoinScale = 0.45f;

float viewCentreX(const Game& game)
{
    // Without a window, 960 stands in for the centre, which puts the gold text at x = 60.
    if (!game.window) {
        return 960.0f;
    }
    return sfView_getCenter(sfRenderWindow_getView(game.window.get())).x;
}

// The swell follows the timer; clamped so the gold ends at exactly its size.
void setSwell(Game& game, float t)
{
    t = std::clamp(t, 0.0f, kSwellTime);
    if (game.reward.goldText) {
        sfText_setScale(game.reward.goldText.get(), sfVector2f{1.0f + t, 1.0f + t});
    }
    if (game.coinIcon) {
        const float coin = kCoinScale + 0.5f * t;
        sfSprite_setScale(game.coinIcon.get(), sfVector2f{coin, coin});
    }
}

} // namespace

void drawRewardPopup(Game& game)
{
    RewardPopup& reward = game.reward;
    sfRenderWindow* window = game.window.get();
    const float centreX = viewCentreX(game);

    // Drawing comes before the steps, so a move or swell made below shows in the next frame. The x
    // is worked out anew each time to follow the view.
    if (reward.rewardState != REWARD_IDLE) {
        reward.goldTextPos.x = centreX - 900.0f;
        drawText(reward.goldText, reward.goldTextPos.x, reward.goldTextPos.y, 0.0f, window);
        drawSprite(game.coinIcon, reward.goldTextPos.x - 40.0f, reward.goldTextPos.y + 15.0f, 0.0f,
                   window);
        if (reward.rewardState == REWARD_WAIT || reward.rewardState == REWARD_RISE) {
            drawText(reward.rewardText, centreX - 900.0f, reward.rewardTextPos.y, 0.0f, window);
        }
    }

    // Each step may hand over to the next within the same frame.
    if (reward.rewardState == REWARD_WAIT) {
        reward.rewardTimer -= game.dt;
        if (reward.rewardTimer <= 0.0f) {
            reward.rewardState = REWARD_RISE;
            reward.rewardTimer = 0.0f;
        }
    }
    if (reward.rewardState == REWARD_RISE) {
        reward.rewardTextPos.y -= kRiseSpeed * game.dt;
        // With the gold at its default y of 100, the amount rises from 150 to 110, about 0.4 s at
        // 100 px/s.
        if (reward.rewardTextPos.y <= reward.goldTextPos.y + 10.0f) {
            reward.rewardState = REWARD_GROW;
            // Paid on the change of state, so once per arming.
            addGold(game, reward.rewardAmount);
        }
    }
    if (reward.rewardState == REWARD_GROW) {
        if (reward.rewardSoundPlayed == 0) {
            playSound(reward.rewardSound);
            reward.rewardSoundPlayed = 1;
        }
        // Counts up from the 0 left by the wait, since the rise does not touch the timer. At 0.5 s
        // the text scale is 1.5 and the coin's 0.7.
        reward.rewardTimer += game.dt;
        setSwell(game, reward.rewardTimer);
        if (reward.rewardTimer >= kSwellTime) {
            reward.rewardState = REWARD_SHRINK;
            // Drops any overshoot, so the shrink lasts as long as the swell whatever the frame
            // length.
            reward.rewardTimer = kSwellTime;
        }
    }
    if (reward.rewardState == REWARD_SHRINK) {
        reward.rewardTimer -= game.dt;
        setSwell(game, reward.rewardTimer);
        if (reward.rewardTimer <= 0.0f) {
            reward.rewardState = REWARD_IDLE;
            reward.rewardTimer = 0.0f;
        }
    }
}

// Arming again before the rise has ended restarts the wait, and the earlier amount is not paid.
void armRewardPopup(Game& game)
{
    RewardPopup& reward = game.reward;
    reward.rewardState = REWARD_WAIT;
    reward.rewardTimer = 2.0f;
    reward.rewardTextPos.y = 150.0f;
    reward.rewardSoundPlayed = 0;
    reward.rewardAmount = kRewardAmount;
}

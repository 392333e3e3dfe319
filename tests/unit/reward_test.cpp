// The reward pop-up: its timeline at 120 frames a second, the one payment,
// the swell, and where it draws.
#include "engine/reward.h"
#include "engine/texts.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch tree: Save/ beside run/, and run/ as the working directory, so
// the payment's save lands in the scratch folder.
class SaveSandbox : public ScratchDir {
  public:
    SaveSandbox() : ScratchDir("run", {"Save"}) {}

    // A missing file reads as an empty string, which the idle test takes as proof that nothing was
    // saved. An existing but empty file would look the same.
    std::string savings() const
    {
        std::ifstream in(root() / "Save" / "savings.txt", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

constexpr float kFrame = 1.0f / 120.0f;

// The texts and the sprite are created bare, without font or picture: their position, scale and
// string can be read back all the same. The coin rests at 0.45 and the gold starts at 100, which
// the checks below count on.
std::unique_ptr<Game> rewardGame(bool withWindow)
{
    auto game = makeScriptedGame(withWindow);
    RewardPopup& reward = game->reward;
    reward.goldText.text.reset(sfText_create());
    reward.rewardText.text.reset(sfText_create());
    setTextString(reward.rewardText, "20");
    game->coinIcon.sprite.reset(sfSprite_create());
    sfSprite_setScale(game->coinIcon.get(), sfVector2f{0.45f, 0.45f});
    reward.rewardState = REWARD_IDLE;
    reward.rewardTimer = 2.0f;
    reward.rewardAmount = 20;
    game->gold = 100;
    game->dt = kFrame;
    return game;
}

// What the modes write to arm it.
void arm(Game& game)
{
    // Each value of the timeline is put back, the height too: 20 frames into the rise it is near
    // 133, and a new run from there would pay too early. Gold is left alone.
    game.reward.rewardState = REWARD_WAIT;
    game.reward.rewardTimer = 2.0f;
    game.reward.rewardTextPos.y = 150.0f;
    game.reward.rewardSoundPlayed = 0;
    game.reward.rewardAmount = 20;
}

// Draws frames until the pop-up is idle again; returns the frames drawn.
int runToIdle(Game& game, int limit = 2000)
{
    // An idle pop-up returns 0 and one that never ends returns the limit, so a check on the count
    // catches both.
    int frames = 0;
    while (game.reward.rewardState != REWARD_IDLE && frames < limit) {
        drawRewardPopup(game);
        ++frames;
    }
    return frames;
}

} // namespace

TEST(RewardPopup, TimelinePaysOnceWhenTheAmountArrives)
{
    // Made before the game and so destroyed after it: the payment writes to ../Save, which must be
    // the scratch folder by then.
    SaveSandbox sandbox;
    auto game = rewardGame(true);
    RewardPopup& reward = game->reward;
    const float centreX = sfView_getCenter(sfRenderWindow_getView(game->window.get())).x;
    arm(*game);

    int riseFrame = -1;
    int payFrame = -1;
    int idleFrame = -1;
    float heightBeforePay = 0.0f;
    float heightAtPay = 0.0f;
    bool soundBeforePay = false;
    bool soundAtPay = false;
    float biggestGold = 0.0f;
    float biggestCoin = 0.0f;
    sfVector2f amountAt{};
    sfVector2f goldAt{};
    sfVector2f coinAt{};
    // Checked after the capture: a failure message must not land in it.
    testing::internal::CaptureStdout();
    for (int frame = 1; frame <= 600; ++frame) {
        const float heightBefore = reward.rewardTextPos.y;
        drawRewardPopup(*game);
        if (frame == 1) {
            amountAt = sfText_getPosition(reward.rewardText.get());
            goldAt = sfText_getPosition(reward.goldText.get());
            coinAt = sfSprite_getPosition(game->coinIcon.get());
        }
        if (riseFrame < 0 && reward.rewardState == REWARD_RISE) {
            riseFrame = frame;
        }
        if (payFrame < 0 && game->gold != 100) {
            payFrame = frame;
            heightBeforePay = heightBefore;
            heightAtPay = reward.rewardTextPos.y;
            soundAtPay = reward.rewardSoundPlayed == 1;
        }
        // payFrame is already set in the paying frame, so that frame's own sound is not counted as
        // early; this must stay after the block above.
        soundBeforePay = soundBeforePay || (payFrame < 0 && reward.rewardSoundPlayed != 0);
        if (idleFrame < 0 && reward.rewardState == REWARD_IDLE) {
            idleFrame = frame;
        }
        biggestGold = std::max(biggestGold, sfText_getScale(reward.goldText.get()).x);
        biggestCoin = std::max(biggestCoin, sfSprite_getScale(game->coinIcon.get()).x);
    }
    // The exact text also shows a single payment, since a second would print a second line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Argent : 20\n");

    // The amount waits at 150 under the gold, both at the view's left.
    EXPECT_FLOAT_EQ(amountAt.x, centreX - 900.0f);
    EXPECT_FLOAT_EQ(amountAt.y, 150.0f);
    EXPECT_FLOAT_EQ(goldAt.x, centreX - 900.0f);
    EXPECT_FLOAT_EQ(goldAt.y, 100.0f);
    EXPECT_FLOAT_EQ(coinAt.x, centreX - 940.0f);
    EXPECT_FLOAT_EQ(coinAt.y, 115.0f);
    // Paid in the frame the amount reaches 110, with the coin sound.
    EXPECT_GT(heightBeforePay, 110.0f);
    EXPECT_LE(heightAtPay, 110.0f);
    EXPECT_TRUE(soundAtPay);
    EXPECT_FALSE(soundBeforePay);
    EXPECT_NEAR(riseFrame, 240, 1);       // 2 s wait
    // Each step starts where the last one ended and 1/120 is not exact in binary, so rounding adds
    // up and the tolerance widens from 1 to 3 frames.
    EXPECT_NEAR(payFrame, 240 + 48, 2);   // 40 px at 100 px/s
    EXPECT_NEAR(idleFrame, 288 + 120, 3); // 0.5 s up, 0.5 s down
    EXPECT_EQ(game->gold, 120);           // once, in 600 frames
    // The gold grows by 0.5 in 60 frames, about 0.0083 a frame, and the coin by 0.25, about
    // 0.0042: the tolerances allow for some two frames.
    EXPECT_NEAR(biggestGold, 1.5f, 0.02f);
    EXPECT_NEAR(biggestCoin, 0.7f, 0.01f);
    EXPECT_FLOAT_EQ(sfText_getScale(reward.goldText.get()).x, 1.0f);
    EXPECT_FLOAT_EQ(sfSprite_getScale(game->coinIcon.get()).x, 0.45f);
    EXPECT_EQ(reward.rewardTimer, 0.0f);
    EXPECT_STREQ(sfText_getString(reward.goldText.get()), "120");
    EXPECT_STREQ(sfText_getString(reward.rewardText.get()), "20");
    // rfind from position 0 is a starts-with test; the other entries of the file do not matter
    // here.
    EXPECT_EQ(sandbox.savings().rfind("GOLD 120\n", 0), 0u);
}

TEST(RewardPopup, IdleDrawsAndPaysNothing)
{
    SaveSandbox sandbox;
    auto game = rewardGame(true);
    // A marker position: a pop-up that drew would move the text to the view's left.
    sfText_setPosition(game->reward.goldText.get(), sfVector2f{-1.0f, -1.0f});
    for (int frame = 0; frame < 600; ++frame) {
        drawRewardPopup(*game);
    }
    EXPECT_EQ(game->gold, 100);
    EXPECT_FLOAT_EQ(sfText_getPosition(game->reward.goldText.get()).x, -1.0f);
    EXPECT_TRUE(sandbox.savings().empty());
}

TEST(RewardPopup, ArmedAgainWhileRunningPaysOnce)
{
    struct Case {
        const char* name;
        int framesBeforeRearm;
        int expectedState;
    };
    // Both moments come before the payment at about frame 288: halfway through the 2 s wait, and
    // 20 frames into the rise.
    const Case cases[] = {
        {"waiting", 120, REWARD_WAIT},
        {"rising", 260, REWARD_RISE},
    };
    for (const Case& c : cases) {
        SaveSandbox sandbox;
        auto game = rewardGame(false);
        arm(*game);
        testing::internal::CaptureStdout();
        for (int frame = 0; frame < c.framesBeforeRearm; ++frame) {
            drawRewardPopup(*game);
        }
        ASSERT_EQ(game->reward.rewardState, c.expectedState) << c.name;
        ASSERT_EQ(game->gold, 100) << c.name;

        arm(*game);
        const int frames = runToIdle(*game);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(game->gold, 120) << c.name;
        EXPECT_NEAR(frames, 408, 3) << c.name << ": the timeline starts again";
    }
}

// A long stall (a window drag, a slow load) runs every step in one call.
TEST(RewardPopup, OneLongFramePaysOnceWithoutAWindow)
{
    SaveSandbox sandbox;
    auto game = rewardGame(false);
    arm(*game);
    // The whole timeline takes 2 + 0.4 + 1 = 3.4 s, so one step of 5 s has to pass through every
    // state, payment included. The second draw must then find it idle and add nothing.
    game->dt = 5.0f;
    testing::internal::CaptureStdout();
    drawRewardPopup(*game);
    drawRewardPopup(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Argent : 20\n");
    EXPECT_EQ(game->reward.rewardState, REWARD_IDLE);
    EXPECT_EQ(game->gold, 120);
    EXPECT_FLOAT_EQ(sfText_getScale(game->reward.goldText.get()).x, 1.0f);
}

// The capture gauge over a player and his badge, as the game draws them with
// their pictures: neither hides the other, whichever comes last.
#include "fixture.h"

#include "engine/pictures.h"
#include "engine/scene.h"
#include "gameplay/drone_zone.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr sfColor kBackground{30, 160, 220, 255};

// Which pixels of the window `draw` paints.
std::vector<bool> painted(Game& game, const std::function<void()>& draw)
{
    const std::vector<sfUint8> pixels = shootWindow(game, draw, kBackground);
    std::vector<bool> out(pixels.size() / 4);
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] = pixels[4 * k] != kBackground.r || pixels[4 * k + 1] != kBackground.g ||
                 pixels[4 * k + 2] != kBackground.b;
    }
    return out;
}

} // namespace

TEST(CaptureGauge, TheBadgeAndTheFullGaugeShareNoPixel)
{
    auto game = makeScriptedGame(true);
    Game& g = *game;
    g.nbPlayers = 1;
    g.state = STATE_TOURNAMENT_ROUND;
    g.hud.playerMarkers[0] = createSprite(g, "../Images/HUD/j1.PNG", ORIGIN_CENTRE);
    loadDroneZone(g);
    ASSERT_TRUE(g.hud.playerMarkers[0]);
    ASSERT_TRUE(g.drone.gaugeSprites[0]);
    g.players[0].x = 160.0f;
    g.players[0].y = 130.0f;
    g.drone.captureTime = 1.5f;
    g.drone.captureTimers[0] = 1.5f; // every bar drawn
    // 28 bars in the story levels, 30 in ColorRush.
    for (const int bars : {28, 30}) {
        const std::vector<bool> badge = painted(g, [&] { drawPlayers(g); });
        const std::vector<bool> gauge = painted(g, [&] { drawCaptureGauges(g, bars); });
        int badgeOnly = 0;
        int gaugeOnly = 0;
        int both = 0;
        for (std::size_t k = 0; k < badge.size(); ++k) {
            badgeOnly += badge[k] && !gauge[k];
            gaugeOnly += gauge[k] && !badge[k];
            both += badge[k] && gauge[k];
        }
        EXPECT_GT(badgeOnly, 500) << bars;
        EXPECT_GT(gaugeOnly, 500) << bars;
        EXPECT_EQ(both, 0) << bars;
    }
    releaseDroneZone(g);
}

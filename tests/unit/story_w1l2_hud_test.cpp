// W1L2 shows its own count of cells left: its entry leaves the HUD's score
// frames as it finds them and only turns the timer panel on.

#include "fixture.h"

#include "engine/game.h"
#include "engine/play_frame.h"
#include "story/w1l2.h"

#include <gtest/gtest.h>

TEST(W1L2Hud, EntryKeepsTheScoreFramesAndShowsTheTimer)
{
    for (const int scoreFrames : {0, 1}) {
        auto game = makeScriptedGame(true);
        Game& g = *game;
        g.nbPlayers = 2;
        g.state = STATE_STORY_LEVEL;
        g.hud.showScoreFrames = scoreFrames;
        g.hud.showCentrePanel = 0;
        w1l2Mode().init(g);
        EXPECT_EQ(g.hud.showScoreFrames, scoreFrames);
        EXPECT_EQ(g.hud.showCentrePanel, 1) << scoreFrames;
        w1l2Mode().destroy(g);
    }
}

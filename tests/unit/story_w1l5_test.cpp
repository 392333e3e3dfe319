// W1L5's keys: the rules advance their time, the drawing ends a pop-in or
// frees a taken key's slot once its last frame is reached.
#include "engine/pictures.h"
#include "fixture.h"
#include "story/story_collect.h"
#include "story/w1l5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame of the level: the rules when they are open, then the drawing.
void levelFrame(Game& game, bool rulesOpen)
{
    if (rulesOpen) {
        rulesW1L5(game);
    }
    w1l5Mode().beforeScene(game);
}

// Every player in play and the door far from the keys.
void keepPlayersAway(Game& game)
{
    game.nbPlayers = 1;
    game.state = STATE_STORY_LEVEL;
    game.players[0].x = 3000.0f;
    game.players[0].y = 3000.0f;
    game.collect.dropPoint = sfVector2f{3000.0f, 3000.0f};
}

} // namespace

TEST(W1L5Keys, ATakenKeyLeavesItsSlotInTheDrawingAfterThisFrameSpawn)
{
    auto game = makeScriptedGame(false);
    keepPlayersAway(*game);
    addFloor(*game, 0.0f, 900.0f, 15); // ground for the new key across the screen
    addFloor(*game, 960.0f, 900.0f, 15);
    Collect& c = game->collect;
    struct Case {
        const char* what;
        bool rulesOpen;
        float spawnTimer;
        std::string slotsAfter; // the keys by name, N for the one just spawned
    };
    // Key A's take reaches its sixth frame in this frame's step.
    const std::vector<Case> cases{
        {"no spawn: the last key fills the slot", true, 5.0f, "CB"},
        {"a spawn first: the new key fills the slot", true, 0.01f, "NBC"},
        {"paused: the time stands, the take goes on", false, 0.01f, "ABC"},
    };
    for (const Case& k : cases) {
        c.pickupCount = 3;
        for (std::size_t i = 0; i < 3; ++i) {
            c.pickups[i] = Pickup{};
            c.pickups[i].x = 100.0f * static_cast<float>(i + 1);
            c.pickups[i].y = 700.0f;
        }
        c.pickups[0].collected = 1;
        c.pickups[0].carried = 1;
        c.pickups[0].animTimer = 0.39f;
        c.spawnTimer = k.spawnTimer;
        game->state = k.rulesOpen ? STATE_STORY_LEVEL : STATE_PAUSE;
        game->dt = 0.02f;
        levelFrame(*game, k.rulesOpen);
        std::string slots;
        for (int i = 0; i < c.pickupCount; ++i) {
            const Pickup& it = c.pickups[static_cast<std::size_t>(i)];
            const bool spawned = it.popping == 1 && it.animTimer == 0.0f;
            slots += spawned ? 'N' : static_cast<char>('A' + static_cast<int>(it.x / 100.0f) - 1);
        }
        EXPECT_EQ(slots, k.slotsAfter) << k.what;
    }
}

TEST(W1L5Keys, TheLastFrameOfAPopInOrATakeStillShows)
{
    auto game = makeScriptedGame(true);
    keepPlayersAway(*game);
    W1L5State& s = game->levelStates.w1l5;
    loadNumberedFrames(*game, s.keyTake, "../Images/HistoryMode/Clef/Take/");
    loadNumberedFrames(*game, s.keyIdle, "../Images/HistoryMode/Clef/Idle/");
    loadNumberedFrames(*game, s.keyPop, "../Images/HistoryMode/Clef/Pop/");
    ASSERT_TRUE(s.keyTake[0] && s.keyIdle[0] && s.keyPop[0]);
    Collect& c = game->collect;
    c.spawnTimer = 100.0f;
    auto oneKey = [&](int popping, int collected, float time) {
        c.pickupCount = 1;
        c.pickups[0] = Pickup{};
        c.pickups[0].x = 160.0f;
        c.pickups[0].y = 120.0f;
        c.pickups[0].popping = popping;
        c.pickups[0].collected = collected;
        c.pickups[0].carried = collected;
        c.pickups[0].animTimer = time;
    };
    struct Case {
        const char* what;
        int popping;
        int collected;
        float time; // the step's dt takes it past six frames
        int countAfter;
    };
    // The picture of that last frame is the one of the animation's start
    // (frame 6 wraps to 0); only then does the key go idle or leave.
    for (const Case& k : {Case{"pop-in", 1, 0, 0.64f, 1}, Case{"take", 0, 1, 0.39f, 0}}) {
        oneKey(k.popping, k.collected, 0.0f);
        const std::vector<sfUint8> start = shootWindow(*game, [&] { levelFrame(*game, false); });
        oneKey(k.popping, k.collected, k.time);
        game->dt = 0.02f;
        const std::vector<sfUint8> last = shootWindow(*game, [&] { levelFrame(*game, true); });
        EXPECT_TRUE(last == start) << k.what;
        EXPECT_EQ(c.pickupCount, k.countAfter) << k.what;
        if (k.countAfter == 1) {
            EXPECT_EQ(c.pickups[0].popping, 0) << k.what;
            EXPECT_EQ(c.pickups[0].animTimer, 0.0f) << k.what;
        }
    }
    // The idle key's first frame is another picture: the test above tells
    // the two apart.
    oneKey(0, 0, 0.0f);
    const std::vector<sfUint8> idle = shootWindow(*game, [&] { levelFrame(*game, false); });
    oneKey(1, 0, 0.0f);
    EXPECT_FALSE(idle == shootWindow(*game, [&] { levelFrame(*game, false); }));
}

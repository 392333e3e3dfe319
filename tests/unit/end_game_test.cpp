// The end-of-story sequence's own rules: the floor, the push of players left
// behind, the fade that only player 0 starts, the credits and the camera.
#include "story/end_game.h"

#include "engine/game.h"
#include "tests/unit/fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Advances the end sequence by single frames on a hand-built game record and checks the fields it
// leaves behind. sequenceGame fills the record, a case changes the few fields it is about,
// updateEndGame runs one frame of kDt, and the expectations read the players and endGame back.
// These rules need no window. The camera test opens one, because the scroll position lives in the
// window's view. Moving values are expected in terms of kDt, so they follow a change of the step.
constexpr float kDt = 1.0f / 120.0f;
constexpr float kGravity = 1750.0f;

// The start state is neutral for a view centred on 960: y 400 is above the floor at 940 and x 960
// is ahead of the push line, so just gravity and the credits act. Where a case moves the view to
// 8000, a player left at 960 is far behind the line and gets pushed too.
std::unique_ptr<Game> sequenceGame(int players)
{
    auto game = std::make_unique<Game>();
    game->nbPlayers = players;
    game->gravity = kGravity;
    game->dt = kDt;
    game->endGame.endGameRunning = 1;
    game->endGame.creditsY = 1280.0f;
    for (int i = 0; i < players; ++i) {
        Player& p = game->players[static_cast<std::size_t>(i)];
        p.x = 960.0f;
        p.y = 400.0f;
    }
    return game;
}

Player& player(Game& game, int i)
{
    return game.players[static_cast<std::size_t>(i)];
}

} // namespace

TEST(EndGameRules, OneFrame)
{
    struct Case {
        const char* name;
        int players;
        float viewCentreX;
        std::function<void(Game&)> before;
        std::function<void(Game&)> expect;
    };
    const Case cases[] = {
        {"a falling player stops on the floor with one jump", 1, 960.0f,
         [](Game& g) {
             player(g, 0).y = 945.0f;
             player(g, 0).vy = 300.0f;
             player(g, 0).jumpsLeft = 0;
         },
         [](Game& g) {
             // The player starts 5 px under the floor and has to come back to exactly 940, so y
             // and vy are set on landing, not integrated, and can be compared without tolerance.
             EXPECT_EQ(player(g, 0).y, 940.0f);
             EXPECT_EQ(player(g, 0).vy, 0.0f);
             EXPECT_EQ(player(g, 0).jumpsLeft, 1);
         }},
        {"a player jumping from below the floor keeps rising", 1, 960.0f,
         [](Game& g) {
             // He is deeper than in the landing case but moves up: landing depends on the sign of
             // vy as well as on y. Otherwise a jump begun at floor level would be cancelled at
             // once.
             player(g, 0).y = 960.0f;
             player(g, 0).vy = -1000.0f;
             player(g, 0).jumpsLeft = 0;
         },
         [](Game& g) {
             EXPECT_EQ(player(g, 0).y, 960.0f);
             EXPECT_FLOAT_EQ(player(g, 0).vy, -1000.0f + kGravity * kDt);
             EXPECT_EQ(player(g, 0).jumpsLeft, 0);
         }},
        {"above the floor gravity pulls", 1, 960.0f, [](Game&) {},
         [](Game& g) {
             // y keeps its exact start value, so this step changes the speed and not the position.
             // The gain is 1750 / 120, about 14.58.
             EXPECT_EQ(player(g, 0).y, 400.0f);
             EXPECT_FLOAT_EQ(player(g, 0).vy, kGravity * kDt);
         }},
        {"a player behind the line is thrown right, facing right", 1, 960.0f,
         [](Game& g) {
             // The line runs 610 px left of the view centre: 960 - 610 = 350, so 349 is one pixel
             // behind. The earlier knock of 100 shows that the push replaces the value instead of
             // adding to it.
             player(g, 0).x = 349.0f;
             player(g, 0).knockX = 100.0f;
         },
         [](Game& g) {
             EXPECT_EQ(player(g, 0).knockX, 8000.0f);
             EXPECT_EQ(player(g, 0).knockY, -3000.0f);
             EXPECT_EQ(player(g, 0).spriteFacingRight, 1);
             EXPECT_EQ(g.endGame.endPushCount, 1);
         }},
        {"on the line is safe", 1, 960.0f, [](Game& g) { player(g, 0).x = 350.0f; },
         [](Game& g) {
             EXPECT_EQ(player(g, 0).knockX, 0.0f);
             EXPECT_EQ(g.endGame.endPushCount, 0);
         }},
        {"the line follows the camera", 1, 5000.0f, [](Game& g) { player(g, 0).x = 4389.0f; },
         [](Game& g) { EXPECT_EQ(g.endGame.endPushCount, 1); }},
        {"every player behind counts a push", 3, 960.0f,
         [](Game& g) {
             player(g, 0).x = 100.0f;
             player(g, 1).x = 200.0f;
             player(g, 2).x = 300.0f;
         },
         [](Game& g) { EXPECT_EQ(g.endGame.endPushCount, 3); }},
        {"the count goes past ten once", 1, 960.0f,
         [](Game& g) {
             player(g, 0).x = 0.0f;
             g.endGame.endPushCount = 10;
         },
         [](Game& g) { EXPECT_EQ(g.endGame.endPushCount, 11); }},
        {"the count stops at 11, the push goes on", 4, 960.0f,
         [](Game& g) {
             // The first of the four lifts the count from 10 to 11 and the other three find it at
             // its cap. Player 3, the last in line, shows that the push does not depend on the
             // count.
             for (int i = 0; i < 4; ++i) {
                 player(g, i).x = 0.0f;
             }
             g.endGame.endPushCount = 10;
         },
         [](Game& g) {
             EXPECT_EQ(g.endGame.endPushCount, 11);
             EXPECT_EQ(player(g, 3).knockX, 8000.0f);
         }},
        {"player 0 past the door starts the fade", 2, 8000.0f,
         [](Game& g) { player(g, 0).x = 8971.0f; },
         [](Game& g) {
             // fadeTime already holds one step: the fade starts and advances in the same frame.
             EXPECT_EQ(g.endGame.endFading, 1);
             EXPECT_FLOAT_EQ(g.endGame.fadeTime, kDt);
         }},
        {"player 0 at the door does not", 2, 8000.0f, [](Game& g) { player(g, 0).x = 8970.0f; },
         [](Game& g) {
             EXPECT_EQ(g.endGame.endFading, 0);
             EXPECT_EQ(g.endGame.fadeTime, 0.0f);
         }},
        {"another player past the door does not", 2, 8000.0f,
         [](Game& g) {
             player(g, 0).x = 8000.0f;
             player(g, 1).x = 9500.0f;
         },
         [](Game& g) { EXPECT_EQ(g.endGame.endFading, 0); }},
        {"the credits rise", 1, 960.0f, [](Game&) {},
         [](Game& g) { EXPECT_FLOAT_EQ(g.endGame.creditsY, 1280.0f - 100.0f * kDt); }},
        {"the credits stop at -5400", 1, 960.0f, [](Game& g) { g.endGame.creditsY = -5400.0f; },
         [](Game& g) { EXPECT_EQ(g.endGame.creditsY, -5400.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no push count or fade carries over into the next one.
        auto game = sequenceGame(c.players);
        c.before(*game);
        updateEndGame(*game, c.viewCentreX);
        c.expect(*game);
    }
}

// The achievement wants ten pushes: one player for ten frames is enough.
TEST(EndGameRules, LeftBehindPlayerCountsTenPushesInTenFrames)
{
    auto game = sequenceGame(2);
    player(*game, 1).x = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        player(*game, 1).x = 0.0f; // still behind, whatever the push did
        updateEndGame(*game, 960.0f);
    }
    // Player 0 stands at 960 and adds nothing. Ten is still below the cap of 11, so one push too
    // many would show here.
    EXPECT_EQ(game->endGame.endPushCount, 10);
}

TEST(EndGameCamera, ScrollsRightAndStopsAt8000)
{
    auto game = makeScriptedGame(true);
    game->dt = kDt;
    struct Case {
        float from;
        float to;
    };
    // The limit is tested before the step: 7999.5 + 100 / 120 is about 8000.33, so the last step
    // may overshoot by less than its own length, while 8000 itself stays put.
    for (const Case c : {Case{960.0f, 960.0f + 100.0f * kDt}, Case{7999.5f, 7999.5f + 100.0f * kDt},
                         Case{8000.0f, 8000.0f}}) {
        SCOPED_TRACE(c.from);
        // sfRenderWindow_getView returns a const view, so the test moves a copy that the handle
        // owns and sets it on the window.
        ViewHandle view(sfView_copy(sfRenderWindow_getView(game->window.get())));
        sfView_setCenter(view.get(), sfVector2f{c.from, 540.0f});
        sfRenderWindow_setView(game->window.get(), view.get());
        EXPECT_FLOAT_EQ(scrollEndGameCamera(*game), c.to);
        const sfVector2f centre = sfView_getCenter(sfRenderWindow_getView(game->window.get()));
        EXPECT_FLOAT_EQ(centre.x, c.to);
        EXPECT_EQ(centre.y, 540.0f);
    }
}

/*
 * Runs the game step of one frame: updateFrame takes a new dt, then calls the movement, timer and
 * animation steps that the current state needs. In rounds and levels gravity changes the speed
 * first, landingSweep may cancel it, and the move follows. The hub moves players first and applies
 * its own gravity, ground and ledges afterwards. The steps share the Player records and game.dt,
 * so their order decides which speed a frame uses.
 */
#include "engine/update.h"

#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/map.h"
#include "engine/pause.h"
#include "engine/powers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool inPlay(const Game& game)
{
    return game.state == STATE_TOURNAMENT_ROUND || game.state == STATE_STORY_LEVEL;
}

// Feet further than this from the screen have nothing to land on: the player
// is put back at the top first. Bounds the sweep of a very long frame.
constexpr float kSweepTop = -400.0f;
constexpr float kSweepBottom = 1080.0f + 400.0f;

} // namespace

void showFrameRate(Game& game)
{
    // The small addend keeps the division defined when dt is 0: the title then shows about 10000.
    const int rate = static_cast<int>(1.0f / (game.dt + 0.0001f));
    sfRenderWindow_setTitle(game.window.get(), std::to_string(rate).c_str());
}

void updateGravity(Game& game)
{
    applyVolumes(static_cast<int>(game.options.masterVolume), game);
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        // A player whose y has reached 1080 goes back to y 500 at the same x, at rest and with one
        // jump.
        if (p.y < 1080.0f) {
            p.vy += game.gravity * game.dt;
        } else {
            p.y = 500.0f;
            p.jumpsLeft = 1;
            p.vy = 0.0f;
        }
    }
}

// Probes for ground between the feet (y + 50) and where this frame's fall would put them. A hit
// zeroes vy and refills the jumps but leaves y alone, so the fall ends at the current height.
void landingSweep(Game& game, int i)
{
    Player& p = game.players[static_cast<std::size_t>(i)];
    const float feet = p.y + 50.0f;
    auto probe = [&](float d) {
        // The pixel at the feet must be free: a player already inside solid ground is not caught
        // by it.
        if (isSolidAt(game, p.x, feet + d) == 1 && isSolidAt(game, p.x, feet) == 0) {
            p.vy = 0.0f;
            p.jumpsLeft = static_cast<short>(p.doubleJumpOn + 1);
        }
    };
    probe(p.vy * game.dt);
    // First offset that brings the feet onto a whole pixel line. With y 100.25 and a fall of 3,
    // the feet start at 150.25 and the probes are at 153.25, then 151, 152 and 153.
    float d = std::ceil(p.y) - p.y;
    // Skip the part of the sweep that lies far off the screen.
    if (feet + d < kSweepTop) {
        d += std::ceil(kSweepTop - (feet + d));
    }
    // A hit sets vy to 0, which also ends this loop.
    while (d < p.vy * game.dt && feet + d <= kSweepBottom) {
        probe(d);
        d += 1.0f;
    }
}

void updatePlayersPhysics(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (inPlay(game)) {
            if (p.vy >= 0.0f && p.dropThrough == 0) {
                landingSweep(game, i);
            }
            carryByPlatform(game, &p.x, &p.y, sfVector2f{0.0f, 53.0f});
        }
        p.x += (p.vx + p.knockX) * game.dt;
        p.y += (p.vy + p.knockY) * game.dt;
        // Knockback decays by division, which cannot flip its sign however long the frame; at dt
        // 0.05 it is divided by 1.4. Between -1 and 1 it is cut to 0, so that it does not linger
        // as a tiny drift.
        p.knockX /= 1.0f + 8.0f * game.dt;
        p.knockY /= 1.0f + 8.0f * game.dt;
        if (p.knockX > -1.0f && p.knockX < 1.0f) {
            p.knockX = 0.0f;
        }
        if (p.knockY > -1.0f && p.knockY < 1.0f) {
            p.knockY = 0.0f;
        }
    }
}

void updateAttackTimers(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (p.attacking == 1) {
            p.attackTimer -= game.dt;
            if (p.attackTimer < 0.0f) {
                p.attackTimer = 0.0f;
                p.attacking = 0;
            }
        }
    }
}

void updateHubGravity(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        auto land = [&p]() {
            p.vy = 0.0f;
            p.jumpsLeft = 1;
        };
        p.vy += game.gravity * game.dt;
        if (p.y >= 940.0f && p.vy > 0.0f) {
            land();
            p.y = 940.0f;
        }
        const float feet = p.y + p.height / 2.0f;
        const float half = p.width / 2.0f;
        // The ledges catch falling players only, in a band 10 pixels deep. The ground at 940 has
        // already zeroed vy for those it holds, so they skip this test.
        if (p.vy > 0.0f && p.dropThrough == 0) {
            const bool middle =
                p.x + half <= 2820.0f && p.x >= 1039.0f && feet >= 730.0f && feet <= 740.0f;
            const bool right =
                p.x <= 3840.0f && p.x + half >= 3114.0f && feet >= 470.0f && feet <= 480.0f;
            const bool left =
                p.x - half <= 723.0f && p.x >= 0.0f && feet >= 470.0f && feet <= 480.0f;
            if (middle || right || left) {
                land();
            }
        }
        p.x = std::clamp(p.x, -200.0f, 4040.0f);
    }
}

void keepPlayersOnScreen(Game& game)
{
    for (int i = 0; i < game.nbPlayers; ++i) {
        Player& p = game.players[static_cast<std::size_t>(i)];
        if (p.dead == 0) {
            p.x = std::clamp(p.x, 0.0f, static_cast<float>(kWorldWidth));
        }
    }
}

void updateFrame(Game& game)
{
    checkAchievements(game);
    game.dt = restartClock(game, game.frameClock);
    switch (game.state) {
    case STATE_PAUSE:
        updatePauseCursor(game);
        break;
    case STATE_TOURNAMENT_ROUND:
    case STATE_STORY_LEVEL:
        updateGravity(game);
        updatePlayersPhysics(game);
        updateAttackTimers(game);
        updateAnims(game);
        updatePowers(game);
        break;
    case STATE_MENU:
        updatePlayersPhysics(game);
        updateAttackTimers(game);
        updateAnims(game);
        if (game.endGame.endGameRunning == 0) {
            updateHubGravity(game);
        }
        break;
    case STATE_STORY_SELECT:
        updateAnims(game);
        break;
    default:
        break;
    }
    showFrameRate(game);
}

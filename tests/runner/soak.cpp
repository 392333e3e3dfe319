#include "tests/runner/soak.h"

#include "tournament/round.h"

#include "engine/achievements.h"
#include "engine/game.h"
#include "engine/savings.h"
#include "engine/shared.h"
#include "frontend/hub.h"
#include "tests/runner/scenario.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

constexpr unsigned kPads = 4;
constexpr long kSecond = 120; // frames

unsigned below(SoakRun& soak, unsigned n)
{
    return static_cast<unsigned>(soak.rng() % n);
}

bool chance(SoakRun& soak, unsigned outOf)
{
    return below(soak, outOf) == 0;
}

float pick(SoakRun& soak, std::initializer_list<float> values)
{
    return *(values.begin() + below(soak, static_cast<unsigned>(values.size())));
}

void tap(Game& game, unsigned pad, unsigned button)
{
    pushButton(game, pad, button, true);
    pushButton(game, pad, button, false);
}

// What any player might do on any screen.
void randomInput(Game& game, SoakRun& soak)
{
    for (unsigned pad = 0; pad < kPads; ++pad) {
        if (chance(soak, 20)) {
            const unsigned button = below(soak, 6); // A, B, X, Y, LB, RB
            // Player 0's Y in the hub is the nudge's: a portal to a screen
            // that cannot be left yet would end the soak there.
            if (!(pad == 0 && button == 3 && game.state == STATE_MENU)) {
                pushButton(game, pad, button, !game.platform.pads[pad].buttons[button]);
            }
        }
        if (chance(soak, 900)) {
            tap(game, pad, 7); // Start: pause and back
        }
        if (chance(soak, 15)) {
            pushAxis(game, pad, 0, pick(soak, {-100.0f, -60.0f, 0.0f, 60.0f, 100.0f}));
        }
        if (chance(soak, 30)) {
            pushAxis(game, pad, 1, pick(soak, {-100.0f, 0.0f, 0.0f, 0.0f, 100.0f}));
        }
        if (chance(soak, 60)) {
            pushAxis(game, pad, 2, pick(soak, {-100.0f, 0.0f, 100.0f}));
        }
        if (chance(soak, 80)) {
            pushAxis(game, pad, 6 + below(soak, 2), pick(soak, {-100.0f, 0.0f, 100.0f}));
        }
    }
}

// The hub's portals the soak takes, in turn; a portal joins this list once
// the screen behind it can be left again. The quit portal would end the run.
struct SoakPortal {
    int portal;
    std::function<bool(const Game&)> wanted;
};

const std::array<SoakPortal, 4>& soakPortals()
{
    static const std::array<SoakPortal, 4> portals{{
        {PORTAL_TOURNAMENT, [](const Game&) { return true; }}, // refused when alone
        {PORTAL_CREDITS, [](const Game&) { return true; }},
        // Only its refusal: the story screens are not in the game yet.
        {PORTAL_STORY, [](const Game& g) { return g.nbPlayers > 2; }},
        {PORTAL_ADD_PLAYERS, [](const Game&) { return true; }},
    }};
    return portals;
}

void hubNudge(Game& game, SoakRun& soak, long here)
{
    if (soak.pendingPortal >= 0) {
        // Held on the portal for a few frames, so that the hub has seen him
        // there before Y arrives; never the quit portal by mistake.
        const sfVector2f at = game.hub.portalPos[static_cast<std::size_t>(soak.pendingPortal)];
        // At the portal's own height: the credits portal stands right above
        // the quit portal, whose window starts at the ground.
        game.players[0].x = at.x;
        game.players[0].y = at.y;
        game.players[0].vy = 0.0f;
        if (here - soak.pendingSince >= 3) {
            const sfVector2u size = spriteTextureSize(game.hub.pictures.panelStory);
            const int seen =
                portalAt(game.hub.portalPos,
                         sfVector2f{static_cast<float>(size.x), static_cast<float>(size.y)},
                         game.players[0].x, game.players[0].y);
            if (seen == soak.pendingPortal && seen != PORTAL_QUIT) {
                tap(game, 0, 3);
            }
            soak.pendingPortal = -1;
        }
        return;
    }
    // Some wandering first, then player 0 walks up to the next portal.
    if (here < 4 * kSecond || here % (2 * kSecond) != 0 || game.dialogue.dialogueActive == 1) {
        return;
    }
    const auto& portals = soakPortals();
    for (std::size_t tries = 0; tries < portals.size(); ++tries) {
        const SoakPortal& next = portals[static_cast<std::size_t>(soak.nextPortal)];
        soak.nextPortal = (soak.nextPortal + 1) % static_cast<int>(portals.size());
        if (next.wanted(game)) {
            soak.pendingPortal = next.portal;
            soak.pendingSince = here;
            return;
        }
    }
}

// A screen the soak knows: how long a stay may last, and the push that
// makes sure it is left in the end.
struct SoakScreen {
    int state;
    std::function<long(const Game&)> limit;
    std::function<void(Game&, SoakRun&, long)> nudge;
};

const std::vector<SoakScreen>& soakScreens()
{
    static const std::vector<SoakScreen> screens{
        {STATE_SELECTION, [](const Game&) { return 60 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             // Confirm with a long Y hold now and then.
             if (here % (10 * kSecond) == 8 * kSecond) {
                 pushButton(game, 0, 3, true);
             } else if (here % (10 * kSecond) == 9 * kSecond) {
                 pushButton(game, 0, 3, false);
             }
         }},
        {STATE_MENU, [](const Game&) { return 60 * kSecond; }, hubNudge},
        {STATE_CREDITS, [](const Game&) { return 60 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             if (here % (3 * kSecond) == 0) {
                 tap(game, 0, 1);
             }
         }},
        {STATE_TOURNAMENT_SETUP, [](const Game&) { return 30 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             // Short rounds: down to the seconds row, all the way left, then A.
             const long t = here - 2 * kSecond;
             if (t == 0) {
                 pushAxis(game, 0, 1, 100.0f);
             } else if (t == 2) {
                 pushAxis(game, 0, 1, 0.0f);
             } else if (t > 2 && t < 400 && t % 4 == 0) {
                 pushAxis(game, 0, 0, t % 8 == 0 ? -100.0f : 0.0f);
             } else if (t >= 400 && t % kSecond == 0) {
                 tap(game, 0, 0);
             }
         }},
        {STATE_TOURNAMENT_ROUND,
         [](const Game& g) {
             // LaserRush has no timer: it lasts until one player is left,
             // its cycle ever faster up to three times its first pace.
             if (g.miniGameId == MINI_GAME_LASER_RUSH) {
                 return 120 * kSecond;
             }
             return (static_cast<long>(g.tournamentSetup.roundDuration) + 20) * kSecond;
         },
         nullptr},
        {STATE_PAUSE, [](const Game&) { return 30 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             if (here % (5 * kSecond) == 0) {
                 tap(game, 0, 7);
             }
         }},
        {STATE_BREAK, [](const Game&) { return 50 * kSecond; }, nullptr},
        {STATE_VICTORY, [](const Game&) { return 30 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             if (here % (5 * kSecond) == 0) {
                 tap(game, 0, 7);
             }
         }},
    };
    return screens;
}

} // namespace

void soakFrame(Game& game, SoakRun& soak)
{
    const long now = game.platform.frameNumber;
    if (game.state != soak.state) {
        soak.state = game.state;
        soak.enteredAt = now;
        ++soak.visits;
        ++soak.visitsByState[game.state];
        soak.pendingPortal = -1;
    }
    const long here = now - soak.enteredAt;
    randomInput(game, soak);
    for (const SoakScreen& screen : soakScreens()) {
        if (screen.state != game.state) {
            continue;
        }
        if (here > screen.limit(game)) {
            soak.failure = "stuck in state " + std::to_string(game.state) + " for " +
                           std::to_string(here) + " frames";
        }
        if (screen.nudge) {
            screen.nudge(game, soak, here);
        }
        return;
    }
    soak.failure = "state " + std::to_string(game.state) + " has no soak screen";
}

std::string checkSaveFiles()
{
    auto read = [](const char* path, std::string& text) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        text = content.str();
        return static_cast<bool>(file);
    };
    std::string text;
    if (!read(kSavingsPath, text)) {
        return "no savings.txt";
    }
    auto savings = std::make_unique<Game>();
    parseSavings(*savings, text);
    if (renderSavings(*savings) != text) {
        return "savings.txt does not read back whole: " + text;
    }
    if (!read(kSuccessPath, text)) {
        return "no Success.txt";
    }
    auto success = std::make_unique<Game>();
    parseSuccessText(*success, text);
    if (renderSuccessText(*success) != text) {
        return "Success.txt does not read back whole: " + text;
    }
    return {};
}

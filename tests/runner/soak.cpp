#include "tests/runner/soak.h"

#include "tournament/round.h"

#include "engine/achievements.h"
#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "frontend/hub.h"
#include "tests/runner/scenario.h"
#include "tournament/tournament_setup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

constexpr unsigned kPads = 4;
constexpr long kSecond = 120; // frames
// The end of the story's camera stops after about 70 s.
constexpr long kEndRunFrom = 75 * kSecond;
// Levels started in a row before the story selection is left for the hub.
constexpr int kLevelsPerVisit = 3;
// Play in a level before Start and "Quitter".
constexpr long kLevelPlay = 60 * kSecond;
// A collection screen is left by the nudge's B; random B waits until then,
// or the screens would last half a second.
constexpr long kCollectionStay = 10 * kSecond;
constexpr unsigned kButtonA = 0;
constexpr unsigned kButtonB = 1;
constexpr unsigned kButtonY = 3;
constexpr unsigned kButtonStart = 7;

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

// One menu step: the stick to the end and back.
void flick(Game& game, unsigned axis, float position)
{
    pushAxis(game, 0, axis, position);
    pushAxis(game, 0, axis, 0.0f);
}

bool collectionScreen(int state)
{
    return state == STATE_OPTIONS || state == STATE_GALLERY || state == STATE_SHOP ||
           state == STATE_ACHIEVEMENTS;
}

// Whether a random press of this button may be sent now.
bool randomPressAllowed(const Game& game, unsigned pad, unsigned button, long here)
{
    // Player 0's Y in the hub is the nudge's: the quit portal would end the
    // run.
    if (pad == 0 && button == kButtonY && game.state == STATE_MENU) {
        return false;
    }
    const bool optionsOverPause = game.state == STATE_PAUSE && game.optionsFromPause != 0;
    if (button == kButtonB && here < kCollectionStay &&
        (collectionScreen(game.state) || optionsOverPause)) {
        return false;
    }
    // The set-up's A and B are the nudge's: short tournaments keep the run
    // going through every screen.
    if ((button == kButtonA || button == kButtonB) && game.state == STATE_TOURNAMENT_SETUP) {
        return false;
    }
    // The pause's A is the nudge's: a random "Quitter" would end every
    // tournament before its break.
    if (button == kButtonA && game.state == STATE_PAUSE && game.optionsFromPause == 0) {
        return false;
    }
    // Only controller 0 acts on the story selection, and its A and B are the
    // nudge's, so that no empty slot of the level table is ever started.
    if (pad == 0 && (button == kButtonA || button == kButtonB) &&
        game.state == STATE_STORY_SELECT) {
        return false;
    }
    return true;
}

// What any player might do on any screen.
void randomInput(Game& game, SoakRun& soak, long here)
{
    const bool quiet = game.platform.frameNumber < soak.quietUntil;
    for (unsigned pad = 0; pad < kPads; ++pad) {
        // The draws are made even when quiet, so that a nudge does not shift
        // the rest of the run.
        if (chance(soak, 20)) {
            const unsigned button = below(soak, 6); // A, B, X, Y, LB, RB
            const bool down = game.platform.pads[pad].buttons[button];
            // A release is always allowed: no button stays held by a rule.
            if (!quiet && (down || randomPressAllowed(game, pad, button, here))) {
                pushButton(game, pad, button, !down);
            }
        }
        if (chance(soak, 2400) && !quiet) {
            tap(game, pad, kButtonStart); // pause and back
        }
        if (chance(soak, 15)) {
            const float x = pick(soak, {-100.0f, -60.0f, 0.0f, 60.0f, 100.0f});
            if (!quiet) {
                pushAxis(game, pad, 0, x);
            }
        }
        if (chance(soak, 30)) {
            const float y = pick(soak, {-100.0f, 0.0f, 0.0f, 0.0f, 100.0f});
            if (!quiet) {
                pushAxis(game, pad, 1, y);
            }
        }
        if (chance(soak, 60)) {
            const float z = pick(soak, {-100.0f, 0.0f, 100.0f});
            if (!quiet) {
                pushAxis(game, pad, 2, z);
            }
        }
        if (chance(soak, 80)) {
            const unsigned axis = 6 + below(soak, 2);
            const float pov = pick(soak, {-100.0f, 0.0f, 100.0f});
            if (!quiet) {
                pushAxis(game, pad, axis, pov);
            }
        }
    }
}

// Every state of the summary, in the order the game shows the screens.
constexpr std::array<int, 14> kSummaryStates{
    STATE_SELECTION,        STATE_MENU,       STATE_OPTIONS,      STATE_CREDITS,
    STATE_GALLERY,          STATE_SHOP,       STATE_ACHIEVEMENTS, STATE_TOURNAMENT_SETUP,
    STATE_TOURNAMENT_ROUND, STATE_BREAK,      STATE_VICTORY,      STATE_PAUSE,
    STATE_STORY_SELECT,     STATE_STORY_LEVEL};

// The screens that are not states of their own.
constexpr const char* kOptionsOverPause = "options-over-pause";
constexpr const char* kShopChests = "shop-chests";
constexpr const char* kEndOfStory = "end-of-story";
// The soak's key of the options run over the pause, beside the states.
constexpr int kOptionsOverPauseKey = 100;

int screenKey(const Game& game)
{
    return game.state == STATE_PAUSE && game.optionsFromPause != 0 ? kOptionsOverPauseKey
                                                                   : game.state;
}

std::string screenName(int state)
{
    if (state == kOptionsOverPauseKey) {
        return kOptionsOverPause;
    }
    const bool summed =
        std::find(kSummaryStates.begin(), kSummaryStates.end(), state) != kSummaryStates.end();
    return summed ? stateName(state) : std::string();
}

std::string levelName(int world, int level)
{
    return "W" + std::to_string(world + 1) + "L" + std::to_string(level + 1);
}

bool levelInTable(const Game& game, int world, int level)
{
    return game.tables.storyLevels[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)]
               .init != nullptr;
}

bool levelOpen(const Game& game, int world, int level)
{
    return game.levelUnlocked[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)] !=
           0;
}

// The level of the table played least so far, among the unlocked ones; the
// first in table order on a tie. Levels that land in the table join alone.
bool nextLevel(const Game& game, const SoakRun& soak, int& world, int& level)
{
    int fewest = -1;
    for (int w = 0; w < kStoryWorlds; ++w) {
        for (int l = 0; l < kStoryLevels; ++l) {
            if (!levelInTable(game, w, l) || !levelOpen(game, w, l)) {
                continue;
            }
            const auto found = soak.levels.find(levelName(w, l));
            const int played = found == soak.levels.end() ? 0 : found->second;
            if (fewest < 0 || played < fewest) {
                fewest = played;
                world = w;
                level = l;
            }
        }
    }
    return fewest >= 0;
}

// The hub's portals the soak takes, in turn. The quit portal would end the
// run. The story portal comes often: the levels are the longest road.
const std::array<int, 11>& soakPortals()
{
    static const std::array<int, 11> portals{
        PORTAL_OPTIONS,     PORTAL_TOURNAMENT,   PORTAL_GALLERY, PORTAL_STORY,
        PORTAL_SHOP,        PORTAL_ACHIEVEMENTS, PORTAL_CREDITS, PORTAL_STORY,
        PORTAL_ADD_PLAYERS, PORTAL_STORY,        PORTAL_STORY,
    };
    return portals;
}

// Where player 0 stands to be caught by a portal: at its own height (the
// credits portal stands right above the quit portal, whose window starts at
// the ground); the achievements window lies 150 px to the right.
sfVector2f portalSpot(const Game& game, int portal)
{
    sfVector2f at = game.hub.portalPos[static_cast<std::size_t>(portal)];
    if (portal == PORTAL_ACHIEVEMENTS) {
        at.x += 150.0f;
    }
    return at;
}

void hubNudge(Game& game, SoakRun& soak, long here)
{
    if (game.endGame.endGameRunning != 0) {
        // The portals are locked while the end of the story plays, and a
        // random walk seldom takes player 0 out through the door: once the
        // camera has stopped, he runs for it.
        if (here > kEndRunFrom) {
            pushAxis(game, 0, 0, 100.0f);
        }
        return;
    }
    if (soak.pendingPortal >= 0) {
        // Held on the portal for a few frames, so that the hub has seen him
        // there before Y arrives; never the quit portal by mistake.
        const sfVector2f at = portalSpot(game, soak.pendingPortal);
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
                tap(game, 0, kButtonY);
            }
            soak.pendingPortal = -1;
        }
        return;
    }
    // Some wandering first, then player 0 walks up to the next portal.
    if (here < 3 * kSecond || here % kSecond != 0 || game.dialogue.dialogueActive == 1) {
        return;
    }
    const auto& portals = soakPortals();
    soak.pendingPortal = portals[static_cast<std::size_t>(soak.nextPortal)];
    soak.nextPortal = (soak.nextPortal + 1) % static_cast<int>(portals.size());
    soak.pendingSince = here;
}

void selectionNudge(Game& game, SoakRun& soak, long here)
{
    // Player 0 adds or lets go players: two, so that both the tournament
    // and the story let them in; four every third visit.
    if (here >= 6 * kSecond && here < 10 * kSecond) {
        soak.quietUntil = game.platform.frameNumber + 2;
        const int wanted = soak.selectionVisits % 3 == 0 ? kPads : 2;
        if (here % (kSecond / 4) == 0 && here < 8 * kSecond && game.nbPlayers != wanted) {
            tap(game, 0, game.nbPlayers < wanted ? kButtonA : kButtonB);
        }
    }
    // Confirm with a long Y hold now and then.
    if (here % (10 * kSecond) == 8 * kSecond) {
        pushButton(game, 0, kButtonY, true);
    } else if (here % (10 * kSecond) == 9 * kSecond) {
        pushButton(game, 0, kButtonY, false);
    }
}

// Player 0 steers the selection to the level least played, or back to the
// hub once a few levels have been played.
void storySelectNudge(Game& game, SoakRun& soak, long here)
{
    if (here < 3 * kSecond || game.transition.transitionActive != 0 ||
        game.dialogue.dialogueActive == 1) {
        return;
    }
    soak.quietUntil = game.platform.frameNumber + kSecond;
    if (here % 8 != 0) {
        return;
    }
    const StorySelect& s = game.storySelect;
    const bool levelRow = s.storyWorld >= 0 && s.storyWorld < kStoryWorlds;
    int world = 0;
    int level = 0;
    if (soak.picksThisVisit >= kLevelsPerVisit || !nextLevel(game, soak, world, level)) {
        tap(game, 0, kButtonB); // to the act row, then to the hub
        return;
    }
    if (!levelRow) {
        if (s.worldCursor != world) {
            flick(game, 0, s.worldCursor < world ? 100.0f : -100.0f);
        } else {
            tap(game, 0, kButtonA);
        }
    } else if (s.storyWorld != world) {
        tap(game, 0, kButtonB);
    } else if (s.storyLevel != level) {
        flick(game, 0, s.storyLevel < level ? 100.0f : -100.0f);
    } else {
        tap(game, 0, kButtonA);
    }
}

// After a minute of play a living player pauses, then "Quitter".
void levelNudge(Game& game, SoakRun& soak, long)
{
    ++soak.levelPlayed;
    if (soak.levelPlayed < kLevelPlay || game.dialogue.dialogueActive == 1 ||
        game.transition.transitionActive != 0 || soak.levelPlayed % kSecond != 0) {
        return;
    }
    for (int i = 0; i < game.nbPlayers; ++i) {
        if (game.players[static_cast<std::size_t>(i)].dead == 0) {
            soak.quitting = true;
            soak.quietUntil = game.platform.frameNumber + 10 * kSecond;
            tap(game, static_cast<unsigned>(i), kButtonStart);
            return;
        }
    }
}

// Steps the pause cursor to `item`, then A.
void choosePauseItem(Game& game, SoakRun& soak, int item, long here)
{
    soak.quietUntil = game.platform.frameNumber + 2 * kSecond;
    if (here % 8 != 0) {
        return;
    }
    if (game.pause.pauseItem != item) {
        flick(game, 1, game.pause.pauseItem < item ? 100.0f : -100.0f);
    } else {
        tap(game, 0, kButtonA);
    }
}

void pauseNudge(Game& game, SoakRun& soak, long here)
{
    if (game.transition.transitionActive != 0) {
        return;
    }
    if (soak.quitting) {
        choosePauseItem(game, soak, 2, here);
    } else if (soak.optionsWanted && here >= kSecond) {
        choosePauseItem(game, soak, 1, here);
    } else if (here % (2 * kSecond) == 0 && here > 0) {
        tap(game, 0, kButtonStart);
    }
}

// After a while of random input: two rounds of 5 s, then A.
void setupNudge(Game& game, SoakRun& soak, long here)
{
    if (here < 2 * kSecond || game.transition.transitionActive != 0) {
        return;
    }
    soak.quietUntil = game.platform.frameNumber + kSecond;
    if (here % 6 != 0) {
        return;
    }
    const TournamentSetup& s = game.tournamentSetup;
    auto toRow = [&](int row) {
        if (s.tournamentRow == row) {
            return true;
        }
        flick(game, 1, s.tournamentRow < row ? 100.0f : -100.0f);
        return false;
    };
    if (s.roundCount != 2) {
        if (toRow(0)) {
            flick(game, 0, s.roundCount < 2 ? 100.0f : -100.0f);
        }
    } else if (s.roundDuration != kMinRoundDuration) {
        if (toRow(1)) {
            flick(game, 0, -100.0f);
        }
    } else {
        tap(game, 0, kButtonA);
    }
}

// A screen the soak knows: how long a stay may last, and the push that
// makes sure it is left in the end.
struct SoakScreen {
    int state;
    std::function<long(const Game&)> limit;
    std::function<void(Game&, SoakRun&, long)> nudge;
};

// B now and then once the stay is long enough.
void leaveWithB(Game& game, SoakRun&, long here)
{
    if (here >= kCollectionStay && here % (3 * kSecond) == 0) {
        tap(game, 0, kButtonB);
    }
}

const std::vector<SoakScreen>& soakScreens()
{
    static const std::vector<SoakScreen> screens{
        {STATE_SELECTION, [](const Game&) { return 60 * kSecond; }, selectionNudge},
        {STATE_MENU,
         [](const Game& g) {
             // The end of the story plays in the hub, credits included.
             return (g.endGame.endGameRunning != 0 ? 240 : 60) * kSecond;
         },
         hubNudge},
        {STATE_CREDITS, [](const Game&) { return 60 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             if (here % (3 * kSecond) == 0) {
                 tap(game, 0, kButtonB);
             }
         }},
        {STATE_OPTIONS, [](const Game&) { return 40 * kSecond; }, leaveWithB},
        {STATE_GALLERY, [](const Game&) { return 40 * kSecond; }, leaveWithB},
        {STATE_SHOP, [](const Game&) { return 40 * kSecond; }, leaveWithB},
        {STATE_ACHIEVEMENTS, [](const Game&) { return 40 * kSecond; }, leaveWithB},
        {STATE_TOURNAMENT_SETUP, [](const Game&) { return 30 * kSecond; }, setupNudge},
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
        {STATE_PAUSE, [](const Game&) { return 40 * kSecond; }, pauseNudge},
        {kOptionsOverPauseKey, [](const Game&) { return 40 * kSecond; }, leaveWithB},
        {STATE_BREAK, [](const Game&) { return 50 * kSecond; }, nullptr},
        {STATE_VICTORY, [](const Game&) { return 30 * kSecond; },
         [](Game& game, SoakRun&, long here) {
             if (here % (5 * kSecond) == 0) {
                 tap(game, 0, kButtonStart);
             }
         }},
        {STATE_STORY_SELECT, [](const Game&) { return 60 * kSecond; }, storySelectNudge},
        // The intro and ending dialogues, a minute of play, and the pauses.
        {STATE_STORY_LEVEL, [](const Game&) { return 150 * kSecond; }, levelNudge},
    };
    return screens;
}

// Book-keeping of a state change: visits, the level started, the pause.
void enterState(Game& game, SoakRun& soak, int key, long now)
{
    const int before = soak.state;
    soak.state = key;
    soak.enteredAt = now;
    // What was given on the screen left stays with it: a press still in the
    // queue would reach this one, where the rules of randomPressAllowed did
    // not hold it back (a Y in the hub, an A in the pause).
    game.platform.scriptedEvents.clear();
    soak.pendingPortal = -1;
    soak.quietUntil = 0;
    if (before == kOptionsOverPauseKey || key == kOptionsOverPauseKey) {
        // The pause and the options over it are one stay of the pause.
        if (key == kOptionsOverPauseKey) {
            soak.optionsWanted = false;
            ++soak.screens[kOptionsOverPause];
        }
        return;
    }
    ++soak.visits;
    if (const std::string name = screenName(key); !name.empty()) {
        ++soak.screens[name];
    }
    if (key == STATE_SELECTION) {
        ++soak.selectionVisits;
    }
    if (key == STATE_SHOP) {
        soak.goldInShop = game.gold;
        soak.chestsSeen = false;
    }
    if (key == STATE_PAUSE) {
        // Every third pause opens the options; the quit goes on.
        ++soak.pauses;
        soak.optionsWanted = soak.pauses % 3 == 0;
    }
    if (key == STATE_STORY_LEVEL && before == STATE_STORY_SELECT) {
        const int world = game.storySelect.storyWorld;
        const int level = game.storySelect.storyLevel;
        soak.levelPlayed = 0;
        soak.quitting = false;
        ++soak.picksThisVisit;
        if (world < 0 || world >= kStoryWorlds || level < 0 || level >= kStoryLevels ||
            !levelInTable(game, world, level)) {
            soak.failure = "the story selection started an empty slot (" + std::to_string(world) +
                           ", " + std::to_string(level) + ")";
            return;
        }
        ++soak.levels[levelName(world, level)];
    }
    if (key == STATE_STORY_SELECT || key == STATE_MENU) {
        soak.quitting = false;
    }
    if (key == STATE_STORY_SELECT && before == STATE_MENU) {
        soak.picksThisVisit = 0;
    }
}

} // namespace

void soakFrame(Game& game, SoakRun& soak)
{
    const long now = game.platform.frameNumber;
    const int key = screenKey(game);
    if (key != soak.state) {
        enterState(game, soak, key, now);
        if (!soak.failure.empty()) {
            return;
        }
    }
    if (game.state == STATE_SHOP) {
        if (game.gold < soak.goldInShop) {
            ++soak.purchases;
        }
        soak.goldInShop = game.gold;
        if (game.shop.shopTab == 1 && !soak.chestsSeen) {
            soak.chestsSeen = true;
            ++soak.screens[kShopChests];
        }
    }
    const bool inEnd = game.endGame.endGameRunning != 0;
    if (inEnd != soak.inEndOfStory) {
        // The hub after the end of the story is a stay of its own, with the
        // hub's own limit.
        soak.inEndOfStory = inEnd;
        enterState(game, soak, key, now);
        if (inEnd) {
            ++soak.screens[kEndOfStory];
        }
    }
    const long here = now - soak.enteredAt;
    randomInput(game, soak, here);
    for (const SoakScreen& screen : soakScreens()) {
        if (screen.state != key) {
            continue;
        }
        if (here > screen.limit(game)) {
            soak.failure = "stuck in state " + std::to_string(key) + " for " +
                           std::to_string(here) + " frames";
        }
        if (screen.nudge) {
            screen.nudge(game, soak, here);
        }
        return;
    }
    soak.failure = "state " + std::to_string(key) + " has no soak screen";
}

std::string soakSummary(const Game& game, const SoakRun& soak)
{
    std::string line = "soak: " + std::to_string(game.platform.frameNumber) + " frames, " +
                       std::to_string(soak.visits) + " screens entered:";
    for (const auto& [name, times] : soak.screens) {
        line += " " + name + ":" + std::to_string(times);
    }
    line += "; levels started:";
    for (const auto& [name, times] : soak.levels) {
        line += " " + name + ":" + std::to_string(times);
    }
    line += "; purchases: " + std::to_string(soak.purchases);
    return line;
}

std::string soakMissingScreens(const SoakRun& soak)
{
    std::string missing;
    auto need = [&](const std::string& name) {
        if (soak.screens.find(name) == soak.screens.end()) {
            missing += (missing.empty() ? "" : " ") + name;
        }
    };
    for (const int state : kSummaryStates) {
        need(stateName(state));
    }
    need(kOptionsOverPause);
    need(kShopChests);
    return missing;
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

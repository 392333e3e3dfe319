// The animation descriptions and the rules that pick and advance a frame.
#include "fixture.h"

#include "engine/animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sixteen frames; ATTACK is the 9th entry and IMPULSION the 4th, as the
// rules read them.
const std::string kDescription =
    "SPRITES 16 f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 f13 f14 f15\n"
    "ANIM IDLE 0 1 0.5\n"
    "ANIM RUN_LEFT 2 3 0.4\n"
    "ANIM UP 4 4 0.2\n"
    "ANIM IMPULSION 5 6 0.2\n"
    "ANIM DOWN 7 7 0.2\n"
    "ANIM KEEP 8 8 0.5\n"
    "ANIM DEATH 13 15 0.3\n"
    "ANIM RUN 9 9 0.5\n"
    "ANIM ATTACK 10 12 0.3\n";

// One frame at 120 frames a second. Durations in the tests convert through it: a 0.1 s pose is 12
// steps and a 0.3 s animation 36.
constexpr double kStep = 1.0 / 120.0;

// Keeps the entries in file order, empty ones included, so one vector comparison checks names,
// count and positions together.
std::vector<std::string> entryNames(const AnimDescription& described)
{
    std::vector<std::string> names;
    for (const AnimEntry& entry : described.entries) {
        names.push_back(entry.name);
    }
    return names;
}

// Overwrites `console` with everything the parsing prints. googletest allows one stdout capture at
// a time, so this must not be called while another capture is open.
AnimDescription parseQuietly(const std::string& text, std::string& console)
{
    testing::internal::CaptureStdout();
    AnimDescription described = parseAnimDescription("DefPlayerX.txt", text);
    console = testing::internal::GetCapturedStdout();
    return described;
}

// One player in play with the test set, in the given state.
std::unique_ptr<Game> animatedGame(int state)
{
    auto game = makeScriptedGame(true);
    game->nbPlayers = 1;
    game->state = state;
    std::string console;
    // The capture drops whatever parsing and building print, since the tests that use this game
    // check the player and not the messages.
    testing::internal::CaptureStdout();
    game->players[0].anims = std::make_unique<AnimSet>(
        buildAnimSet(*game, "../no-frames/", parseAnimDescription("test", kDescription)));
    testing::internal::GetCapturedStdout();
    game->players[0].animState = ANIM_IDLE;
    return game;
}

// One frame as the game plays it: the rules, then the drawing, dt later.
void step(Game& game, double seconds = kStep)
{
    // Both clocks move by the same amount, so code reading the running time and code reading the
    // frame length agree. The rules come before the drawing because they choose the animation that
    // the drawing shows.
    game.platform.virtualTime += seconds;
    game.dt = static_cast<float>(seconds);
    updateAnimStates(game);
    drawPlayerAnims(game);
}

} // namespace

TEST(AnimDescription, BadEntriesAreNamedAndSkippedAlone)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t frames;
        std::vector<std::string> entries; // "" marks an entry kept empty in its place
        std::string console;              // a part of the console, "" for silence
    };
    const std::vector<Case> cases{
        {"whole file",
         kDescription,
         16,
         {"IDLE", "RUN_LEFT", "UP", "IMPULSION", "DOWN", "KEEP", "DEATH", "RUN", "ATTACK"},
         ""},
        {"a word for a number",
         "SPRITES 2 a b\nANIM IDLE 0 1 0.5\nANIM RUN_LEFT x 1 0.5\nANIM UP 1 1 0.2",
         2,
         {"IDLE", "", "UP"},
         "DefPlayerX.txt, ligne 3"},
        {"nan duration",
         "SPRITES 1 a\nANIM IDLE 0 0 nan\nANIM UP 0 0 0.2",
         1,
         {"", "UP"},
         "ligne 2"},
        {"zero duration",
         "SPRITES 1 a\nANIM IDLE 0 0 0\nANIM UP 0 0 0.2",
         1,
         {"", "UP"},
         "ligne 2"},
        {"byte-order mark", "\xEF\xBB\xBFSPRITES 1 a\nANIM IDLE 0 0 0.5", 1, {"IDLE"}, ""},
        {"fewer frames than said", "SPRITES 5 a b\nANIM IDLE 0 1 0.5", 2, {"IDLE"}, "ligne 1"},
        {"beyond the frames",
         "SPRITES 2 a b\nANIM IDLE 0 2 0.5\nANIM UP 1 1 0.2",
         2,
         {"", "UP"},
         "IDLE"},
        {"backwards range", "SPRITES 2 a b\nANIM IDLE 1 0 0.5", 2, {""}, "ligne 2"},
        {"unreadable count", "SPRITES lots a b\nANIM IDLE 0 0 0.5", 0, {""}, "ligne 1"},
        {"no ANIM line", "SPRITES 1 a", 1, {}, "aucune animation"},
        {"empty", "", 0, {}, "aucune animation"},
        {"garbage", "\x01\x02 zz 17 -3 ;;", 0, {}, "aucune animation"},
        {"ANIM cut short", "SPRITES 1 a\nANIM IDLE 0 0 0.5\nANIM", 1, {"IDLE"}, "ligne 3"},
    };
    for (const Case& c : cases) {
        std::string console;
        const AnimDescription described = parseQuietly(c.text, console);
        EXPECT_EQ(described.frameNames.size(), c.frames) << c.what;
        EXPECT_EQ(entryNames(described), c.entries) << c.what;
        if (c.console.empty()) {
            EXPECT_EQ(console, "") << c.what;
        } else {
            // Only a fragment is matched, so the wording around it may change, but the file name
            // has to be in the message too.
            EXPECT_NE(console.find(c.console), std::string::npos) << c.what << ": " << console;
            EXPECT_NE(console.find("DefPlayerX.txt"), std::string::npos) << c.what;
        }
    }

    // Twelve ANIM lines: the eleven first are kept.
    std::string twelve = "SPRITES 1 a\n";
    for (int k = 0; k < 12; ++k) {
        twelve += "ANIM A" + std::to_string(k) + " 0 0 0.1\n";
    }
    std::string console;
    const AnimDescription described = parseQuietly(twelve, console);
    ASSERT_EQ(described.entries.size(), 11u);
    EXPECT_EQ(described.entries.back().name, "A10");
    EXPECT_NE(console.find("ligne 13"), std::string::npos) << console;
}

// The game's own descriptions read without a word of complaint, with the
// entries the rules read by position where they must be.
TEST(AnimDescription, EveryShippedCharacterReadsWhole)
{
    const fs::path folder = fs::path(KALEIDRA_SOURCE_DIR) / "data/Images/SelectionPlayer/Sprites";
    for (int skin = 0; skin < 13; ++skin) {
        const fs::path file = folder / ("DefPlayer" + std::to_string(skin) + ".txt");
        // Binary mode hands the parser the bytes as they are on disk, with no line-ending
        // conversion.
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        std::string console;
        const AnimDescription described = parseQuietly(text.str(), console);
        EXPECT_EQ(console, "") << file;
        // This must be an ASSERT: the checks below index the entries, and a short list would be
        // read out of bounds. ATTACK comes after IMPULSION, so its bound covers both.
        ASSERT_GT(described.entries.size(), static_cast<std::size_t>(kAttackEntry)) << file;
        EXPECT_EQ(described.entries[kImpulsionEntry].name, "IMPULSION") << file;
        EXPECT_EQ(described.entries[kAttackEntry].name, "ATTACK") << file;
    }
}

TEST(AnimDescription, UnreadableFileIsNamedAndGivesAnEmptySet)
{
    ScratchDir scratch("bin", {"Sprites/DefPlayer9.txt"}); // a folder where the file should be
    auto game = makeScriptedGame(false);
    testing::internal::CaptureStdout();
    loadAnimFile(*game, "../Sprites/", "../Sprites/DefPlayer9.txt", 0);
    // The whole output is compared, so the open error has to be the only message. Parsing an empty
    // text as a fallback would add the "aucune animation" complaint and fail here.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Erreur d'ouverture : ../Sprites/DefPlayer9.txt\n");
    // A failed load leaves an empty set in place, not a null pointer. The next line dereferences
    // it, hence the ASSERT.
    ASSERT_TRUE(game->players[0].anims);
    EXPECT_EQ(game->players[0].anims->entryCount, 0);
    EXPECT_EQ(game->players[0].spriteCount, 0);
}

// The punch plays ATTACK and gives back idle right after its last frame is drawn.
TEST(AnimRules, AttackReturnsToIdleAfterItsLastFrame)
{
    auto game = animatedGame(STATE_TOURNAMENT_ROUND);
    Player& player = game->players[0];
    player.animState = ANIM_ATTACK;
    std::vector<int> drawn;
    int frames = 0;
    // The cap of 240 steps, 2 s, turns an attack that never ends into a failure instead of a hang.
    while (player.animState == ANIM_ATTACK && frames < 240) {
        step(*game);
        // The state is tested again after the step, so the step that hands back idle is counted in
        // `frames` but its picture is not recorded.
        if (player.animState == ANIM_ATTACK) {
            drawn.push_back(player.frame);
        }
        ++frames;
    }
    ASSERT_EQ(player.animState, ANIM_IDLE);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 10);
    EXPECT_EQ(drawn.back(), 12) << "idle comes with the last frame shown";
    // 0.3 s for three frames: the last one shows from 0.2 s on.
    EXPECT_NEAR(static_cast<double>(frames) * kStep, 0.2 + kStep, 2 * kStep);
    // The name is checked after one more step, once the rules have run with the state back at
    // idle.
    step(*game);
    EXPECT_EQ(player.animName, "IDLE");
}

// Only the dead flag is set and animState stays at idle, so the flag alone must bring up DEATH,
// whatever the state says.
TEST(AnimRules, DeathPlaysOnceAndHoldsItsLastFrame)
{
    auto game = animatedGame(STATE_TOURNAMENT_ROUND);
    Player& player = game->players[0];
    player.dead = 1;
    std::vector<int> seen;
    // 600 steps are 5 s, more than sixteen times the 0.3 s of DEATH, so an animation that looped
    // would show it.
    for (int k = 0; k < 600; ++k) {
        step(*game);
        seen.push_back(player.frame);
    }
    EXPECT_EQ(player.animName, "DEATH");
    EXPECT_EQ(seen.front(), 13);
    const auto firstLast = std::find(seen.begin(), seen.end(), 15);
    // Without this check a run that never reached 15 would pass, because all_of is true on an
    // empty range.
    ASSERT_NE(firstLast, seen.end());
    EXPECT_TRUE(std::all_of(firstLast, seen.end(), [](int f) { return f == 15; }));

    // A long frame that skips past the last pose cycles until it lands on it.
    auto skipped = animatedGame(STATE_TOURNAMENT_ROUND);
    Player& late = skipped->players[0];
    late.dead = 1;
    step(*skipped, 0.35); // 3.5 frames in: back to the first
    EXPECT_EQ(late.frame, 13);
    // 100 steps are about 0.83 s, more than two full cycles of 0.3 s, and each pose lasts 12
    // steps, so the last one cannot be jumped over again.
    for (int k = 0; k < 100; ++k) {
        step(*skipped);
    }
    EXPECT_EQ(late.frame, 15);
}

// While paused nothing moves, and the animation goes on from where it stood.
TEST(AnimRules, PauseFreezesTheAnimation)
{
    auto game = animatedGame(STATE_TOURNAMENT_ROUND);
    Player& player = game->players[0];
    player.animState = ANIM_RUN;
    for (int k = 0; k < 25; ++k) {
        step(*game);
    }
    const float timer = player.animTimer;
    const int frame = player.frame;
    game->state = STATE_PAUSE;
    // step() still moves the time and dt during the pause, 5 s in all, so the state alone has to
    // stop the animation. A timer worked out from the running time would jump by those 5 s on
    // resuming.
    for (int k = 0; k < 600; ++k) {
        step(*game);
        // Exact float equality is meant: a paused timer must not be written with a new value at
        // all.
        ASSERT_EQ(player.animTimer, timer);
        ASSERT_EQ(player.frame, frame);
    }
    game->state = STATE_TOURNAMENT_ROUND;
    step(*game);
    EXPECT_NEAR(player.animTimer, timer + kStep, 1e-5) << "no jump forward after the pause";
}

// A downward speed is the only input: y grows downward, so a positive vy is a fall, and the rules
// must leave idle without any jump having been played.
TEST(AnimRules, WalkingOffALedgeShowsDownThenIdle)
{
    auto game = animatedGame(STATE_TOURNAMENT_ROUND);
    Player& player = game->players[0];
    player.vy = 200.0f;
    // This spells out step() so that the name and timer can be read between the rules and the
    // drawing. Unlike step(), it leaves dt as it was.
    for (int k = 0; k < 30; ++k) {
        game->platform.virtualTime += kStep;
        updateAnimStates(*game);
        ASSERT_EQ(player.animName, "DOWN");
        ASSERT_EQ(player.animTimer, 0.0f) << "a fall holds its first pose";
        drawPlayerAnims(*game);
    }
    EXPECT_EQ(player.animState, ANIM_FALL);
    player.vy = 0.0f;
    step(*game);
    EXPECT_EQ(player.animName, "IDLE");
}

TEST(AnimRules, ScaleByScreenAndSide)
{
    struct Case {
        int state;
        float breakTime;
        int facingRight;
        float sx;
        float sy;
    };
    // Facing left gives a negative x scale, which mirrors the picture, except in the shop, where
    // the side is ignored. During a break the round's 0.25 still holds at 0.1 s and has become the
    // menu's 0.3 by 0.2 s.
    const std::vector<Case> cases{
        {STATE_TOURNAMENT_ROUND, 0.0f, 1, 0.25f, 0.25f},
        {STATE_TOURNAMENT_ROUND, 0.0f, 0, -0.25f, 0.25f},
        {STATE_STORY_LEVEL, 0.0f, 0, -0.25f, 0.25f},
        {STATE_MENU, 0.0f, 1, 0.3f, 0.3f},
        {STATE_MENU, 0.0f, 0, -0.3f, 0.3f},
        {STATE_BREAK, 0.05f, 1, 0.25f, 0.25f},
        {STATE_BREAK, 0.1f, 1, 0.25f, 0.25f},
        {STATE_BREAK, 0.2f, 1, 0.3f, 0.3f},
        {STATE_BREAK, 30.0f, 0, -0.3f, 0.3f},
        {STATE_SHOP, 0.0f, 1, 0.7f, 0.7f},
        {STATE_SHOP, 0.0f, 0, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps a scale set by an earlier row from passing for this one's.
        auto game = animatedGame(c.state);
        game->roulette.breakTime = c.breakTime;
        Player& player = game->players[0];
        player.spriteFacingRight = c.facingRight;
        // The rules are not run here, so the animation name they would choose is set by hand.
        player.animName = "IDLE";
        drawPlayerAnims(*game);
        // The scale is read from the sprite that the drawing left as the current frame, so this
        // must follow the draw call.
        const sfVector2f scale =
            sfSprite_getScale(player.anims->frames[static_cast<std::size_t>(player.frame)].get());
        EXPECT_FLOAT_EQ(scale.x, c.sx) << "state " << c.state << " break " << c.breakTime;
        EXPECT_FLOAT_EQ(scale.y, c.sy) << "state " << c.state << " break " << c.breakTime;
    }
}

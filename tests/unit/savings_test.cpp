// The savings file: its exact text, tolerant and clamped reading, the gold
// operation, and a writer that never leaves a broken file behind.
#include "engine/events.h"
#include "engine/savings.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch tree: Save/ beside run/, and run/ as the working directory, so
// "../Save/" is the scratch folder for the test's lifetime.
class SaveSandbox : public ScratchDir {
  public:
    SaveSandbox() : ScratchDir("run", {"Save"}) {}

    fs::path save() const { return root() / "Save"; }
};

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Start-up with the given file (or none) in the sandbox's Save folder.
std::unique_ptr<Game> startWith(const SaveSandbox& sandbox, const std::string* text)
{
    if (text != nullptr) {
        writeText(sandbox.save() / "savings.txt", *text);
    }
    auto game = std::make_unique<Game>();
    loadSavings(*game);
    return game;
}

std::unique_ptr<Game> startWith(const SaveSandbox& sandbox, const std::string& text)
{
    return startWith(sandbox, &text);
}

// The number of levels open when they form a prefix of the fifteen, else -1.
int openPrefix(const Game& game)
{
    int open = 0;
    bool closedSeen = false;
    for (const auto& act : game.levelUnlocked) {
        for (const short flag : act) {
            if (flag != 0 && closedSeen) {
                return -1;
            }
            closedSeen = closedSeen || flag == 0;
            open += flag != 0 ? 1 : 0;
        }
    }
    return open;
}

void openFirstLevels(Game& game, int count)
{
    for (int i = 0; i < count; ++i) {
        game.levelUnlocked[static_cast<std::size_t>(i / kStoryLevels)]
                          [static_cast<std::size_t>(i % kStoryLevels)] = 1;
    }
}

const std::array<int, 13> kFirstRunSkins{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const std::string kWriteFailure = "erreur de sauvegarde (../Save/savings.txt)\n";

} // namespace

TEST(Savings, FirstRunOwnsTheFourCharactersAndWritesTheFirstFile)
{
    SaveSandbox sandbox;
    auto game = startWith(sandbox, nullptr);
    EXPECT_EQ(game->gold, 0);
    EXPECT_EQ(game->shop.skinOwned, kFirstRunSkins);
    EXPECT_EQ(openPrefix(*game), 1);
    EXPECT_EQ(game->nbStoryEnded, 0);

    writeSavings(*game);
    EXPECT_EQ(readText(sandbox.save() / "savings.txt"),
              "GOLD 0\nSKIN_AVAILABLE 1 1 1 1 0 0 0 0 0 0 0 0 0\nLAST_LEVEL_AVAILABLE 1 1\n"
              "NB_STORY_ENDED 0");
    EXPECT_FALSE(fs::exists(sandbox.save() / "savings.txt.tmp"));

    // A file from before the skins were saved counts as a first run for them.
    auto older = startWith(sandbox, "GOLD 40\nLAST_LEVEL_AVAILABLE 1 2\n");
    EXPECT_EQ(older->shop.skinOwned, kFirstRunSkins);
    EXPECT_EQ(older->gold, 40);
}

TEST(Savings, FileTextCarriesEveryMember)
{
    auto game = std::make_unique<Game>();
    game->gold = 120;
    game->shop.skinOwned = {1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    openFirstLevels(*game, 3);
    game->nbStoryEnded = 2;
    EXPECT_EQ(renderSavings(*game), "GOLD 120\nSKIN_AVAILABLE 1 0 1 1 0 0 1 0 0 0 0 0 1\n"
                                    "LAST_LEVEL_AVAILABLE 1 3\nNB_STORY_ENDED 2");
}

TEST(Savings, StoryPairRoundTripsEveryPrefix)
{
    const std::vector<std::pair<int, std::string>> named{
        {0, "0 5"}, {1, "1 1"}, {5, "1 5"}, {6, "2 1"}, {10, "2 5"}, {14, "3 4"}, {15, "3 5"}};
    for (const auto& [open, pair] : named) {
        auto game = std::make_unique<Game>();
        openFirstLevels(*game, open);
        EXPECT_NE(renderSavings(*game).find("\nLAST_LEVEL_AVAILABLE " + pair + "\n"),
                  std::string::npos)
            << open << " levels open";
    }
    for (int open = 0; open <= 15; ++open) {
        auto written = std::make_unique<Game>();
        openFirstLevels(*written, open);
        auto read = std::make_unique<Game>();
        parseSavings(*read, renderSavings(*written));
        EXPECT_EQ(read->levelUnlocked, written->levelUnlocked) << open << " levels open";
    }
}

TEST(Savings, ReadsTheSameWhateverTheLayout)
{
    const std::string plain = "GOLD 75\nSKIN_AVAILABLE 1 1 1 1 0 1 0 0 0 0 0 0 1\n"
                              "LAST_LEVEL_AVAILABLE 2 1\nNB_STORY_ENDED 3";
    const std::vector<std::string> layouts{
        plain,
        "NB_STORY_ENDED 3 LAST_LEVEL_AVAILABLE 2 1\nSKIN_AVAILABLE 1 1 1 1 0 1 0 0 0 0 0 0 1 GOLD "
        "75",
        "\n\n  GOLD    75  \n\n\tSKIN_AVAILABLE\n1 1 1 1\n0 1 0 0 0 0 0 0 1\r\n"
        "LAST_LEVEL_AVAILABLE\t2\t1\r\n\nNB_STORY_ENDED 3\n\n",
        "COMMENT GOLD 10 junk LAST_LEVEL_AVAILABLE 1 3 " + plain, // later keys win, flags add up
    };
    SaveSandbox sandbox;
    for (const std::string& text : layouts) {
        auto game = startWith(sandbox, text);
        EXPECT_EQ(game->gold, 75) << text;
        EXPECT_EQ(game->shop.skinOwned,
                  (std::array<int, 13>{1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}))
            << text;
        EXPECT_EQ(openPrefix(*game), 6) << text;
        EXPECT_EQ(game->nbStoryEnded, 3) << text;
    }
}

TEST(Savings, HandEditedOrBrokenFilesLoadClamped)
{
    struct Case {
        std::string text;
        int gold;
        int openLevels;
        int ended;
    };
    const std::string longWord(10000, 'A');
    constexpr char kBinary[] = "GOLD 3\0\x01\xff LAST_LEVEL_AVAILABLE 1 2";
    const std::vector<Case> cases{
        {"LAST_LEVEL_AVAILABLE 0 5", 0, 1, 0},
        {"GOLD 5", 5, 1, 0}, // no pair: only W1L1
        {"LAST_LEVEL_AVAILABLE 9 9", 0, 15, 0},
        {"LAST_LEVEL_AVAILABLE -3 -3", 0, 1, 0},
        {"LAST_LEVEL_AVAILABLE 2 0", 0, 5, 0},
        {"LAST_LEVEL_AVAILABLE 3 -1", 0, 10, 0},
        {"LAST_LEVEL_AVAILABLE 2 99999999999999999999", 0, 10, 0},
        {"LAST_LEVEL_AVAILABLE -99999999999999999999 4", 0, 1, 0},
        {"LAST_LEVEL_AVAILABLE 2", 0, 1, 0},          // half a pair opens nothing
        {"LAST_LEVEL_AVAILABLE x 3 GOLD 8", 8, 1, 0}, // neither does a word
        {"GOLD 99999999999999999999", INT_MAX, 1, 0}, // saturates
        {"GOLD -99999999999999999999", 0, 1, 0},      // gold is never below 0
        {"GOLD -2147483648", 0, 1, 0},
        {"GOLD -1", 0, 1, 0},
        {"\xEF\xBB\xBFGOLD 100\nNB_STORY_ENDED 2", 100, 1, 2}, // an editor's byte-order mark
        {"\xEF\xBB\xBF\xEF\xBB\xBFGOLD 100", 0, 1, 0},         // a second one is part of a word
        {"\xEF\xBBGOLD 100", 0, 1, 0},                         // half a mark is a word
        {"GOLD NB_STORY_ENDED 4", 0, 1, 4},                    // missing number, next key read
        {"GOLD 12abc NB_STORY_ENDED 2", 0, 1, 2},              // half a number is none
        {"NB_STORY_ENDED -4", 0, 1, 0},
        {"GOLD +1" + longWord + " GOLD 7", 7, 1, 0},
        {"GOLD +42", 42, 1, 0},
        {longWord + " LAST_LEVEL_AVAILABLE 1 4", 0, 4, 0},
        {std::string(kBinary, sizeof kBinary - 1), 0, 2, 0},
        {"GOLD 12\nSKIN_AVAILABLE 1 0\nLAST_LEV", 12, 1, 0}, // truncated
        {"", 0, 1, 0},
    };
    SaveSandbox sandbox;
    for (const Case& c : cases) {
        auto game = startWith(sandbox, c.text);
        EXPECT_EQ(game->gold, c.gold) << c.text;
        EXPECT_EQ(openPrefix(*game), c.openLevels) << c.text;
        EXPECT_EQ(game->nbStoryEnded, c.ended) << c.text;
        for (const int owned : game->shop.skinOwned) {
            EXPECT_TRUE(owned == 0 || owned == 1) << c.text;
        }
    }

    // Read values are clamped to owned or not; a short list keeps the rest.
    auto skins = startWith(sandbox, "SKIN_AVAILABLE 0 7 -2 1 1 GOLD 4");
    EXPECT_EQ(skins->shop.skinOwned, (std::array<int, 13>{0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(skins->gold, 4);

    // The next write after an empty pair stores the pair of W1L1.
    auto empty = startWith(sandbox, "LAST_LEVEL_AVAILABLE 0 5");
    EXPECT_NE(renderSavings(*empty).find("LAST_LEVEL_AVAILABLE 1 1\n"), std::string::npos);

    // A folder where the file should be reads as no file.
    fs::remove(sandbox.save() / "savings.txt");
    fs::create_directory(sandbox.save() / "savings.txt");
    testing::internal::CaptureStdout();
    auto folder = startWith(sandbox, nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(folder->gold, 0);
    EXPECT_EQ(folder->shop.skinOwned, kFirstRunSkins);
}

// A save that is there but cannot be read is not a first start: writing over
// it would turn the players' gold and levels into a fresh file.
TEST(Savings, UnreadableFileIsNeverWrittenOver)
{
    SaveSandbox sandbox;
    const fs::path file = sandbox.save() / "savings.txt";
    fs::create_directory(file);
    writeText(file / "inside.txt", "GOLD 100");
    testing::internal::CaptureStdout();
    auto game = startWith(sandbox, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Sauvegarde illisible, elle est gardée telle quelle : ../Save/savings.txt\n");
    EXPECT_EQ(game->gold, 0);

    testing::internal::CaptureStdout();
    writeSavings(*game);
    addGold(*game, 20);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Argent : 20\n");
    EXPECT_EQ(readText(file / "inside.txt"), "GOLD 100");
    EXPECT_FALSE(fs::exists(sandbox.save() / "savings.txt.tmp"));

    // A readable file at the next start is written again.
    fs::remove_all(file);
    writeText(file, "GOLD 5");
    auto next = startWith(sandbox, nullptr);
    writeSavings(*next);
    EXPECT_EQ(readText(file).rfind("GOLD 5\n", 0), 0u);
}

// A file read only in part ("GOLD 1,500" from a hand edit) is no first
// start either: it goes aside under a name that says so, never over an
// earlier one, and the run goes on from what could be read.
TEST(Savings, DamagedFileIsSetAsideAndTheReadPartGoesOn)
{
    SaveSandbox sandbox;
    const std::string damaged = "GOLD 1,500\nSKIN_AVAILABLE 1 1 1 1 1 0 0 0 0 0 0 0 0\n"
                                "LAST_LEVEL_AVAILABLE 2 3\nNB_STORY_ENDED 1";
    const std::vector<std::string> asides{"savings.illisible.txt", "savings.illisible-2.txt"};
    for (const std::string& aside : asides) {
        testing::internal::CaptureStdout();
        auto game = startWith(sandbox, damaged);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Sauvegarde abîmée (ligne 1) : ../Save/savings.txt, gardée à part sous "
                  "../Save/" +
                      aside + " ; la partie reprend ce qui a pu être lu\n");
        EXPECT_EQ(readText(sandbox.save() / aside), damaged);
        EXPECT_EQ(game->gold, 0);
        EXPECT_EQ(openPrefix(*game), 8);
        EXPECT_EQ(game->nbStoryEnded, 1);
        // What was read is saved at once, so the next start finds it.
        EXPECT_EQ(readText(sandbox.save() / "savings.txt"), renderSavings(*game));
    }
    EXPECT_EQ(readText(sandbox.save() / asides[0]), damaged) << "an earlier one is kept";

    // Where it cannot be set aside, it stays as it is for the run.
    fs::permissions(sandbox.save(), fs::perms(0555));
    if (access(sandbox.save().c_str(), W_OK) != 0) {
        fs::permissions(sandbox.save(), fs::perms(0755));
        writeText(sandbox.save() / "savings.txt", damaged);
        fs::permissions(sandbox.save(), fs::perms(0555));
        testing::internal::CaptureStdout();
        auto game = startWith(sandbox, nullptr);
        writeSavings(*game);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Sauvegarde illisible (ligne 1), elle est gardée telle quelle : "
                  "../Save/savings.txt\n");
        fs::permissions(sandbox.save(), fs::perms(0755));
        EXPECT_EQ(readText(sandbox.save() / "savings.txt"), damaged);
    }
    fs::permissions(sandbox.save(), fs::perms(0755));
}

TEST(Savings, StartUpMakesTheFolderAndDropsTemporaryFiles)
{
    {
        SaveSandbox sandbox;
        fs::remove_all(sandbox.save());
        prepareSaveFolder();
        EXPECT_TRUE(fs::is_directory(sandbox.save()));
        auto game = startWith(sandbox, nullptr);
        writeSavings(*game);
        EXPECT_TRUE(fs::exists(sandbox.save() / "savings.txt"));
    }
    SaveSandbox sandbox;
    const std::vector<std::string> stale{"savings.txt.tmp", "Success.txt.tmp"};
    for (const std::string& name : stale) {
        writeText(sandbox.save() / name, "GOLD 1");
    }
    writeText(sandbox.save() / "savings.txt", "GOLD 100");
    writeText(sandbox.save() / "notes.tmp", "mine");
    prepareSaveFolder();
    for (const std::string& name : stale) {
        EXPECT_FALSE(fs::exists(sandbox.save() / name)) << name;
    }
    EXPECT_EQ(readText(sandbox.save() / "savings.txt"), "GOLD 100");
    EXPECT_EQ(readText(sandbox.save() / "notes.tmp"), "mine");
}

// With the folder gone mid-run every write fails: one line, not one a write,
// and one again after a write got through.
TEST(Savings, FailingWritesAreReportedOnceUntilOneSucceeds)
{
    SaveSandbox sandbox;
    auto game = startWith(sandbox, nullptr);
    fs::remove_all(sandbox.save());
    testing::internal::CaptureStdout();
    for (int i = 0; i < 100; ++i) {
        writeSavings(*game);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kWriteFailure);

    fs::create_directory(sandbox.save());
    game->gold = 60;
    testing::internal::CaptureStdout();
    writeSavings(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(readText(sandbox.save() / "savings.txt").rfind("GOLD 60\n", 0), 0u);

    fs::remove_all(sandbox.save());
    testing::internal::CaptureStdout();
    writeSavings(*game);
    writeSavings(*game);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kWriteFailure);
}

TEST(Savings, AddGoldSpendsSaturatesAndSaves)
{
    SaveSandbox sandbox;
    auto game = makeScriptedGame(false);
    game->reward.goldText.text.reset(sfText_create());
    game->reward.rewardText.text.reset(sfText_create());
    game->reward.rewardAmount = 20;
    game->gold = 30;

    testing::internal::CaptureStdout();
    addGold(*game, -50);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Argent : -50\n");
    EXPECT_EQ(game->gold, -20);
    EXPECT_STREQ(sfText_getString(game->reward.goldText.get()), "-20");
    EXPECT_STREQ(sfText_getString(game->reward.rewardText.get()), "20");
    EXPECT_EQ(readText(sandbox.save() / "savings.txt").rfind("GOLD -20\n", 0), 0u);

    // Two changes in one frame: the second write holds both.
    testing::internal::CaptureStdout();
    addGold(*game, 5);
    addGold(*game, 7);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readText(sandbox.save() / "savings.txt").rfind("GOLD -8\n", 0), 0u);

    const std::vector<std::tuple<int, int, int>> limits{
        {INT_MAX - 5, 20, INT_MAX},  {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 5, -20, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MIN, -1},
    };
    for (const auto& [before, amount, after] : limits) {
        game->gold = before;
        testing::internal::CaptureStdout();
        addGold(*game, amount);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(game->gold, after) << before << " + " << amount;
        auto read = std::make_unique<Game>();
        parseSavings(*read, readText(sandbox.save() / "savings.txt"));
        EXPECT_EQ(read->gold, std::max(after, 0)) << "read back clamped";
    }
}

TEST(Savings, SavingWorksBeforeAnythingIsCreated)
{
    SaveSandbox sandbox;
    auto game = std::make_unique<Game>(); // no window, no texts, no fonts
    testing::internal::CaptureStdout();
    addGold(*game, 20);
    writeSavings(*game);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readText(sandbox.save() / "savings.txt").rfind("GOLD 20\n", 0), 0u);
}

TEST(Savings, FailedWriteKeepsTheOldFile)
{
    const std::string old = "GOLD 7\nSKIN_AVAILABLE 1 1 1 1 0 0 0 0 0 0 0 0 0\n"
                            "LAST_LEVEL_AVAILABLE 1 1\nNB_STORY_ENDED 0";
    enum class Failure { ReadOnlyFolder, NoFolder };
    for (const Failure failure : {Failure::ReadOnlyFolder, Failure::NoFolder}) {
        SaveSandbox sandbox;
        const fs::path file = sandbox.save() / "savings.txt";
        const fs::path temporary = sandbox.save() / "savings.txt.tmp";
        bool blockedByFolder = false;
        if (failure == Failure::NoFolder) {
            fs::remove_all(sandbox.save());
        } else {
            writeText(file, old);
            fs::permissions(sandbox.save(), fs::perms(0555));
            // Root writes into read-only folders: block the temporary name instead.
            if (access(sandbox.save().c_str(), W_OK) == 0) {
                fs::permissions(sandbox.save(), fs::perms(0755));
                fs::create_directory(temporary);
                blockedByFolder = true;
            }
        }

        auto game = std::make_unique<Game>();
        game->gold = 99;
        testing::internal::CaptureStdout();
        writeSavings(*game);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), kWriteFailure);
        EXPECT_EQ(game->gold, 99);
        if (failure == Failure::NoFolder) {
            EXPECT_FALSE(fs::exists(sandbox.save()));
            continue;
        }
        EXPECT_EQ(readText(file), old);
        EXPECT_EQ(fs::is_directory(temporary), blockedByFolder);

        // The next write tries again.
        fs::permissions(sandbox.save(), fs::perms(0755));
        fs::remove(temporary);
        writeSavings(*game);
        EXPECT_EQ(readText(file).rfind("GOLD 99\n", 0), 0u);
        EXPECT_FALSE(fs::exists(temporary));
    }
}

// A writer killed at a random moment, again and again, while it rewrites the
// file as fast as it can: what is left is always a whole file.
TEST(Savings, KilledWriterNeverLeavesAPartialFile)
{
    SaveSandbox sandbox;
    const fs::path file = sandbox.save() / "savings.txt";
    auto game = startWith(sandbox, nullptr);
    writeSavings(*game);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(1, 25);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Every write prints the gold line: keep it out of the log.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < end) {
                addGold(*game, 1);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = readText(file);
        ASSERT_FALSE(text.empty()) << "round " << round;
        auto read = std::make_unique<Game>();
        parseSavings(*read, text);
        ASSERT_EQ(renderSavings(*read), text) << "round " << round;
        EXPECT_GE(read->gold, game->gold);
        game->gold = read->gold; // the next writer goes on from the file
    }
    EXPECT_GT(game->gold, 0) << "no writer got a single write done";
}

// Closing the window ends the program from inside an event handler: what the
// next hub entry would have written is on disk before the process is gone.
TEST(SavingsDeathTest, ClosingTheWindowSavesBeforeTheEnd)
{
    // Forked, not re-run: the child must write into this test's sandbox.
    GTEST_FLAG_SET(death_test_style, "fast");
    SaveSandbox sandbox;
    auto game = std::make_unique<Game>();
    game->platform.mode = PlatformMode::Scripted;
    game->gold = 70;
    game->levelUnlocked[0][0] = 1;
    game->levelUnlocked[0][1] = 1;
    sfEvent closed{};
    closed.type = sfEvtClosed;
    game->platform.scriptedEvents.push_back(closed);
    EXPECT_EXIT(
        {
            handleEvents(*game);
            std::exit(3); // not reached when the close is handled
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readText(sandbox.save() / "savings.txt"),
              "GOLD 70\nSKIN_AVAILABLE 0 0 0 0 0 0 0 0 0 0 0 0 0\nLAST_LEVEL_AVAILABLE 1 2\n"
              "NB_STORY_ENDED 0");
}

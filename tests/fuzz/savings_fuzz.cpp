// Feeds arbitrary text to both save readers, as savings.txt and as
// Success.txt: no crash, values in range, and what is written reads back.
#include "engine/achievements.h"
#include "engine/savings.h"
#include "tests/fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Traps instead of using assert, so a broken rule still stops the run in a build with NDEBUG.
void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// The game record outlives each input, so without this reset a value from an earlier parse could
// pass for one just read.
void clearSaved(Game& game)
{
    game.gold = 0;
    game.shop.skinOwned.fill(0);
    game.levelUnlocked = {};
    game.nbStoryEnded = 0;
    for (Achievement& achievement : game.achievements) {
        achievement.unlocked = 0;
        achievement.pending = 0;
    }
}

void checkSavings(Game& game, const std::string& text)
{
    clearSaved(game);
    parseSavings(game, text);
    for (const int owned : game.shop.skinOwned) {
        check(owned == 0 || owned == 1);
    }
    // Only a prefix of the fifteen levels can be open.
    bool closedSeen = false;
    // closedSeen carries over from one act to the next: a closed level at the end of act 1
    // requires all of act 2 to be closed. Flags 1, 1, 0, 1 trap on the fourth.
    for (const auto& act : game.levelUnlocked) {
        for (const short flag : act) {
            check(flag == 0 || flag == 1);
            check(!(closedSeen && flag == 1));
            closedSeen = closedSeen || flag == 0;
        }
    }
    check(game.nbStoryEnded >= 0);

    // Compares two rendered texts, not the input, which may hold junk the reader drops. Clearing
    // in between makes the second parse rebuild everything from the text alone.
    const std::string written = renderSavings(game);
    clearSaved(game);
    parseSavings(game, written);
    check(renderSavings(game) == written);
}

void checkSuccess(Game& game, const std::string& text)
{
    clearSaved(game);
    parseSuccessText(game, text);
    for (const Achievement& achievement : game.achievements) {
        check(achievement.unlocked == 0 || achievement.unlocked == 1);
        // Reading a save must leave nothing pending, even for achievements it unlocks.
        check(achievement.pending == 0);
    }
    const std::string written = renderSuccessText(game);
    clearSaved(game);
    parseSuccessText(game, written);
    check(renderSuccessText(game) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game& game = fuzzGame();
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkSavings(game, text);
    checkSuccess(game, text);
    return 0;
}

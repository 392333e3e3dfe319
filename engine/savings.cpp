/*
 * Turns the players' progress into a short text of keys and numbers and back, and guards the file
 * that holds it. At start-up loadSavings opens the first level and skins, reads the bytes and lets
 * parseSavings lay the stored values over them. A file that cannot be read, or cannot be moved
 * aside when damaged, sets the keep flag, which blocks every later write through writeSaveFile.
 * Later saves go from writeSavings to writeSaveFile to replaceFile, so loadSavings has to run
 * before the first of them.
 */
#include "engine/savings.h"

#include "engine/game.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "engine/words.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The open prefix of the fifteen levels as (act, level), both from 1; an act
// with no level open is written as the previous act complete.
std::pair<int, int> storyPair(const Game& game)
{
    // The scan stops at the first closed level, so one open beyond a gap is not saved. With act 1
    // complete and three levels of act 2 open, w = 1 and l = 3 give (2, 3). With nothing open the
    // act is 0, which openStoryPrefix reads back as no level.
    for (int w = 0; w < kStoryWorlds; ++w) {
        for (int l = 0; l < kStoryLevels; ++l) {
            if (game.levelUnlocked[static_cast<std::size_t>(w)][static_cast<std::size_t>(l)] == 0) {
                return l > 0 ? std::pair{w + 1, l} : std::pair{w, kStoryLevels};
            }
        }
    }
    return {kStoryWorlds, kStoryLevels};
}

// Only ever opens levels. A hand-edited pair is clamped to the table.
void openStoryPrefix(Game& game, int world, int level)
{
    world = std::clamp(world, 0, kStoryWorlds);
    level = std::clamp(level, 0, kStoryLevels);
    for (int j = 0; j < world; ++j) {
        const int open = j == world - 1 ? level : kStoryLevels;
        for (int l = 0; l < open; ++l) {
            game.levelUnlocked[static_cast<std::size_t>(j)][static_cast<std::size_t>(l)] = 1;
        }
    }
}

} // namespace

void SaveTextReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
        ++pos_;
    }
}

bool SaveTextReader::nextWord(std::string& word)
{
    skipBlanks();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_])) {
        ++pos_;
    }
    word.assign(text_.substr(start, pos_ - start));
    return pos_ > start;
}

int SaveTextReader::nextLine()
{
    // The blanks go first, or the line would be that of the previous word. No word is consumed, so
    // nextWord can follow.
    skipBlanks();
    return lineAt(text_, pos_);
}

std::optional<int> SaveTextReader::nextInt()
{
    const std::size_t start = pos_;
    // Cleared at each call, so lastOutOfRange must be asked before the next number is read.
    outOfRange_ = false;
    std::string word;
    if (!nextWord(word)) {
        return std::nullopt;
    }
    long value = 0;
    if (parseLongWord(word, value)) {
        outOfRange_ = value < INT_MIN || value > INT_MAX;
        return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    }
    // Digits past the range of long still only saturate.
    const std::size_t digits = word[0] == '+' || word[0] == '-' ? 1 : 0;
    // The word is not empty here, since nextWord returned true. A lone sign has no digits and is
    // not a number.
    if (word.size() > digits && std::all_of(word.begin() + static_cast<long>(digits), word.end(),
                                            [](char c) { return c >= '0' && c <= '9'; })) {
        outOfRange_ = true;
        return word[0] == '-' ? INT_MIN : INT_MAX;
    }
    // Not a number: it stays the next word, so a key right after is still read.
    pos_ = start;
    return std::nullopt;
}

bool replaceFile(const std::string& path, const std::string& text)
{
    // In the target's own folder, so the rename stays within one file system, where it swaps the
    // file in one step.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Each call stands before the && so that it runs even after a failure: the stream must be
    // closed either way. fflush precedes fsync, which only reaches data that has left the stdio
    // buffer.
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    // Here ok comes first: after a failed step there is no rename, and the target keeps its old
    // content.
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself lives in the folder: without this a power cut can
    // bring the old file back.
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) {
        folder = ".";
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    return true;
}

SaveRead readSaveFile(const std::string& path, std::string& bytes)
{
    TextFile file = readTextFile(path);
    if (file.status == TextRead::Missing) {
        return SaveRead::Missing;
    }
    if (!file) {
        return SaveRead::Unreadable;
    }
    bytes = std::move(file.bytes);
    return SaveRead::Read;
}

void prepareSaveFolder()
{
    std::error_code error;
    std::filesystem::create_directories(kSaveFolder, error);
    for (const char* name : {"savings.txt.tmp", "Success.txt.tmp"}) {
        std::filesystem::remove(std::filesystem::path(kSaveFolder) / name, error);
    }
}

bool writeSaveFile(SaveFile& file, const std::string& path, const std::string& text,
                   const std::string& failureLine)
{
    // Refused without a message: loadSavings and setDamagedSaveAside print the notice when they
    // set keep.
    if (file.keep) {
        return false;
    }
    if (!replaceFile(path, text)) {
        if (!file.failureReported) {
            std::printf("%s", failureLine.c_str());
            std::fflush(stdout);
            file.failureReported = true;
        }
        return false;
    }
    file.failureReported = false;
    return true;
}

void reportKeptSave(const std::string& path, int line)
{
    if (line > 0) {
        std::printf("Sauvegarde illisible (ligne %d), elle est gardée telle quelle : %s\n", line,
                    path.c_str());
    } else {
        std::printf("Sauvegarde illisible, elle est gardée telle quelle : %s\n", path.c_str());
    }
    std::fflush(stdout);
}

bool isBlankSave(std::string_view bytes)
{
    const std::string text = decodeText(bytes);
    return std::all_of(text.begin(), text.end(), isBlank);
}

void reportBlankSave(const std::string& path)
{
    std::printf("Sauvegarde vide, la partie repart du début : %s\n", path.c_str());
    std::fflush(stdout);
}

bool setDamagedSaveAside(SaveFile& file, const std::string& path, int line)
{
    // "savings.txt" goes to "savings.illisible.txt", then "savings.illisible-2.txt"...
    const std::filesystem::path original(path);
    const std::string stem = original.stem().string() + ".illisible";
    const std::string extension = original.extension().string();
    for (int copy = 1; copy <= 99; ++copy) {
        const std::string suffix = copy == 1 ? "" : "-" + std::to_string(copy);
        const std::filesystem::path aside = original.parent_path() / (stem + suffix + extension);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name and
        // is not overwritten.
        if (std::filesystem::symlink_status(aside, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            break;
        }
        std::printf("Sauvegarde abîmée (ligne %d) : %s, gardée à part sous %s ; la partie "
                    "reprend ce qui a pu être lu\n",
                    line, path.c_str(), aside.c_str());
        std::fflush(stdout);
        return true;
    }
    // Reached when a rename fails or all 99 names are taken: the damaged file stays, and
    // writeSaveFile will refuse to replace it.
    file.keep = true;
    reportKeptSave(path, line);
    return false;
}

std::string renderSavings(const Game& game)
{
    // parseSavings matches these same four keys: one renamed here alone would make the next start
    // treat the file as damaged.
    std::string text = "GOLD " + std::to_string(game.gold) + "\nSKIN_AVAILABLE";
    for (const int owned : game.shop.skinOwned) {
        text += " " + std::to_string(owned);
    }
    const auto [world, level] = storyPair(game);
    text += "\nLAST_LEVEL_AVAILABLE " + std::to_string(world) + " " + std::to_string(level);
    text += "\nNB_STORY_ENDED " + std::to_string(game.nbStoryEnded);
    return text;
}

SaveParse parseSavings(Game& game, std::string_view bytes)
{
    // The reader holds only a view of this string, which must outlive it.
    const std::string text = decodeText(bytes);
    SaveTextReader reader(text);
    SaveParse parse;
    std::string word;
    while (true) {
        // Taken before the key is read, so a bad number is reported at its key's line even when it
        // stands lower down.
        const int line = reader.nextLine();
        if (!reader.nextWord(word)) {
            break;
        }
        // A number past the 32-bit range is read saturated, but the file
        // did not hold it: it was not written by the game.
        const auto number = [&] {
            const auto value = reader.nextInt();
            // A missing number flags the file and gives nothing; a saturated one flags it but is
            // still used.
            if (!value || reader.lastOutOfRange()) {
                parse.misread(line);
            }
            return value;
        };
        if (word == "GOLD") {
            // Gold never goes below 0 in play: a negative file is hand-made.
            if (const auto gold = number()) {
                game.gold = std::max(*gold, 0);
            }
        } else if (word == "SKIN_AVAILABLE") {
            int read = 0;
            // The list ends at the first word that is not a number, which nextInt leaves for the
            // outer loop. A shorter list leaves the remaining skins as they were; in a longer one
            // the extra numbers are taken as unknown keys, which marks the file damaged.
            for (int& owned : game.shop.skinOwned) {
                const auto value = reader.nextInt();
                if (!value) {
                    break;
                }
                if (reader.lastOutOfRange()) {
                    parse.misread(line);
                }
                owned = std::clamp(*value, 0, 1);
                ++read;
            }
            if (read == 0) {
                parse.misread(line);
            }
        } else if (word == "LAST_LEVEL_AVAILABLE") {
            const auto world = number();
            const auto level = world ? number() : std::nullopt;
            if (world && level) {
                openStoryPrefix(game, *world, *level);
            }
        } else if (word == "NB_STORY_ENDED") {
            if (const auto ended = number()) {
                game.nbStoryEnded = std::max(*ended, 0);
            }
        } else {
            parse.misread(line);
        }
    }
    return parse;
}

void loadSavings(Game& game)
{
    // Set before the file is read: openStoryPrefix never closes a level, so this one stays open
    // whatever the file says.
    game.levelUnlocked[0][0] = 1;
    // The four characters of the selection screen are owned from the start.
    game.shop.skinOwned.fill(0);
    for (std::size_t skin = 0; skin < 4; ++skin) {
        game.shop.skinOwned[skin] = 1;
    }
    std::string bytes;
    const SaveRead read = readSaveFile(kSavingsPath, bytes);
    game.savingsFile.keep = read == SaveRead::Unreadable;
    if (read != SaveRead::Read) {
        game.gold = 0;
        if (game.savingsFile.keep) {
            reportKeptSave(kSavingsPath);
        }
        return;
    }
    const SaveParse parse = parseSavings(game, bytes);
    // A blank file has no word to misread, so parse.whole stays true and the file is neither moved
    // aside nor rewritten here.
    if (isBlankSave(bytes)) {
        reportBlankSave(kSavingsPath);
    }
    // What could be read is saved at once: the next start finds it.
    if (!parse.whole && setDamagedSaveAside(game.savingsFile, kSavingsPath, parse.firstBadLine)) {
        writeSavings(game);
    }
}

void writeSavings(Game& game)
{
    writeSaveFile(game.savingsFile, kSavingsPath, renderSavings(game),
                  std::string("erreur de sauvegarde (") + kSavingsPath + ")\n");
}

void addGold(Game& game, int amount)
{
    // Added in 64 bits because an int sum could overflow: 2147483647 + 10 gives 2147483657, which
    // is clamped back to 2147483647.
    const std::int64_t total = std::int64_t{game.gold} + amount;
    game.gold = static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
    std::printf("Argent : %d\n", amount);
    setTextString(game.reward.goldText, std::to_string(game.gold));
    setTextString(game.reward.rewardText, std::to_string(game.reward.rewardAmount));
    writeSavings(game);
}

#pragma once
// The players' shared progress in "../Save/savings.txt": gold, owned skins,
// the open story levels and the number of endings seen.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct Game;

inline constexpr const char* kSaveFolder = "../Save";
inline constexpr const char* kSavingsPath = "../Save/savings.txt";

// Reads the file into the saved members. A first run (no file) has 0 gold,
// W1L1 open and owns skins 0 to 3, the four characters of the selection.
void loadSavings(Game& game);
// Replaces the file from the saved members; safe at any time, also before
// the window exists. On failure the old file stays as it was.
void writeSavings(Game& game);
// Adds (or, negative, spends) gold, saturating at the 32-bit limits, then
// refreshes the reward texts and saves.
void addGold(Game& game, int amount);

// The file's text for the saved members, exactly as written.
std::string renderSavings(const Game& game);
// Applies the keys of a savings text to the members; unknown words and
// unreadable numbers are skipped, out-of-range values are clamped.
void parseSavings(Game& game, std::string_view text);

// Whitespace-separated words and whole-word decimal integers, as both save
// files hold them. A word that is not a number is left to be read as a word.
class SaveTextReader {
  public:
    explicit SaveTextReader(std::string_view text) : text_(text) {}
    bool nextWord(std::string& word);
    std::optional<int> nextInt();

  private:
    void skipBlanks();
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);
// Writes a temporary file beside the target, checks every step, then renames
// it over the target and syncs the folder: a crash or a full disk never
// leaves a partial file.
bool replaceFile(const std::string& path, const std::string& text);

// A missing file is a first start; one that is there but cannot be read is not.
enum class SaveRead { Read, Missing, Unreadable };
SaveRead readSaveFile(const std::string& path, std::string& text);

// One save file's standing for the run.
struct SaveFile {
    // There but unreadable at start-up: written over, it would lose the
    // players' progress, so it is left alone for the whole run.
    bool keep = false;
    // The failing write has been reported; a write that succeeds clears it.
    bool failureReported = false;
};

// Start-up: the Save folder exists and no temporary file of a killed write
// is left in it.
void prepareSaveFolder();
// Replaces the file unless it is kept; a write that keeps failing prints
// failureLine once, until a write succeeds again.
bool writeSaveFile(SaveFile& file, const std::string& path, const std::string& text,
                   const char* failureLine);
// Said once at start-up for a save file that is kept.
void reportKeptSave(const std::string& path);

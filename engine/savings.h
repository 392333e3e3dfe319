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

// What a save reader made of a file: whether every word was understood, and
// if not the line of the first one that was not.
struct SaveParse {
    bool whole = true;
    int firstBadLine = 0;
    void misread(int line)
    {
        if (whole) {
            whole = false;
            firstBadLine = line;
        }
    }
};

// Applies the keys of a savings file (as stored, engine/text_file.h) to the
// members; unknown words and unreadable numbers are skipped, out-of-range
// values are clamped.
SaveParse parseSavings(Game& game, std::string_view bytes);

// Whitespace-separated words and whole-word decimal integers, as both save
// files hold them. A word that is not a number is left to be read as a word.
class SaveTextReader {
  public:
    explicit SaveTextReader(std::string_view text) : text_(text) {}
    bool nextWord(std::string& word);
    std::optional<int> nextInt();
    // The last number read was past the 32-bit range (and saturated).
    bool lastOutOfRange() const { return outOfRange_; }
    // The line (from 1) the next word starts on.
    int nextLine();

  private:
    void skipBlanks();
    std::string_view text_;
    std::size_t pos_ = 0;
    bool outOfRange_ = false;
};

// Writes a temporary file beside the target, checks every step, then renames
// it over the target and syncs the folder: a crash or a full disk never
// leaves a partial file.
bool replaceFile(const std::string& path, const std::string& text);

// A missing file is a first start; one that is there but cannot be read is not.
enum class SaveRead { Read, Missing, Unreadable };
SaveRead readSaveFile(const std::string& path, std::string& bytes);

// One save file's standing for the run.
struct SaveFile {
    // There but unreadable at start-up, and it could not be moved aside:
    // written over, it would lose the players' progress, so it is left alone
    // for the whole run.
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
                   const std::string& failureLine);
// Said once at start-up for a save file that is kept where it is (`line`: the
// first line that could not be read, 0 for none).
void reportKeptSave(const std::string& path, int line = 0);
// A file of blanks only holds nothing to keep; it is said once at start-up.
bool isBlankSave(std::string_view bytes);
void reportBlankSave(const std::string& path);
// A save that was read only in part: it is moved aside under a name that says
// so (never over another file) and the run goes on with what could be read.
// True once it is aside and the caller should write the file again; when it
// cannot be moved, it is kept in place for the run.
bool setDamagedSaveAside(SaveFile& file, const std::string& path, int line);

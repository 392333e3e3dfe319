#pragma once
// The skin bank: a table of skin pictures read once at start-up from
// "../skinBank/Skins.txt". No screen shows it.

#include "engine/handles.h"

#include <string>
#include <string_view>
#include <vector>

struct Game;

inline constexpr const char* kSkinBankPath = "../skinBank/Skins.txt";
// A bank larger than this is refused: the file is hand-written and small.
inline constexpr int kMaxSkinBankEntries = 256;

struct SkinBankEntry {
    int a = 0;
    Sprite picture;
    int b = 0;
};

// What the file says, before any picture is made.
struct SkinBankRecord {
    int place = 0;
    int a = 0;
    int b = 0;
    std::string picture; // path under "../skinBank/"
};
struct SkinBankPlan {
    int count = 0;
    std::vector<SkinBankRecord> records; // in file order, every place below count
};

// "nbSkin n" sizes the table (a second one starts it again); "skin place a b
// name" fills an entry. Records before the count, out of range or cut short
// are skipped with a console line naming the file and the line. `bytes` is
// the file as stored (engine/text_file.h).
SkinBankPlan parseSkinBank(std::string_view bytes, const std::string& fileName = kSkinBankPath);

void loadSkinBank(Game& game);

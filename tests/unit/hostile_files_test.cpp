// Every text reader of the game against the files a hostile world leaves
// behind: whatever the file, no crash, the file named on the console, what
// an editor's encoding changes read as the plain file, a map or a character
// still playable, and no save written over before its content was read.
#include "engine/achievements.h"
#include "engine/animation.h"
#include "engine/dialogue.h"
#include "engine/map.h"
#include "engine/savings.h"
#include "engine/skin_bank.h"
#include "engine/text_file.h"
#include "fixture.h"
#include "frontend/hub.h"
#include "frontend/selection.h"
#include "frontend/skin_previews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs each game reader on a small valid data tree to get a baseline, then on a fresh tree for
// each way of spoiling its one file, and compares the results. Tables drive it: kKinds lists the
// damage, readers() lists the files with the function that loads each, and spoiled() turns a pair
// of the two into bytes. Each run function boils the loaded state down to one string, so the test
// needs no knowledge of the reader's own structures. The console text is captured beside it and
// searched for the file's path. For the two saves, the run also triggers a write, after which the
// spoiled bytes must still be found under Save.
enum class Kind {
    Empty,
    Garbage,
    LongLine,
    HugeCount,
    NegativeCount,
    ByteOrderMark,
    CrLf,
    Utf16,
    Folder,
    Missing,
    Truncated,
    TooLarge,
};

struct KindCase {
    Kind kind;
    const char* name;
    bool decoded; // an editor's form of the whole file: it reads as the file
};

// The test loops over this table, not over the enum: a new Kind is exercised only once it has a
// row here and a case in spoiled().
constexpr KindCase kKinds[] = {
    {Kind::Empty, "empty", false},
    {Kind::Garbage, "garbage", false},
    {Kind::LongLine, "1 MB line", false},
    {Kind::HugeCount, "huge count", false},
    {Kind::NegativeCount, "negative count", false},
    {Kind::ByteOrderMark, "byte-order mark", true},
    {Kind::CrLf, "CR-LF", true},
    {Kind::Utf16, "UTF-16", true},
    {Kind::Folder, "folder in its place", false},
    {Kind::Missing, "missing", false},
    {Kind::Truncated, "truncated", false},
    {Kind::TooLarge, "too large", false},
};

constexpr const char* kMapFolder = "Images/InGame/maps/horreur/";
constexpr const char* kSprites = "Images/SelectionPlayer/Sprites/";
// Twenty digits, above the largest unsigned 64-bit value (18446744073709551615), so no ordinary
// integer type can hold it; with a minus sign in front it is below the signed range too.
const std::string kHuge = "99999999999999999999";

// A whole data tree of small files, one of which the case spoils.
const std::vector<std::pair<std::string, std::string>>& wholeTree()
{
    // Paths are relative to the tree's root, while the readers name the same files with "../" in
    // front. The picture names in Menu.txt start with "m_" because readMenuFile() picks them out
    // by that prefix.
    static const std::vector<std::pair<std::string, std::string>> files{
        {"Save/savings.txt", "GOLD 1500\nSKIN_AVAILABLE 1 1 1 1 1 0 0 0 0 0 0 0 0\n"
                             "LAST_LEVEL_AVAILABLE 2 3\nNB_STORY_ENDED 1\n"},
        {"Save/Success.txt",
         "FIRST_WALK  1\nWALK  0\nCOOP  1\nKONAMI  0\nGOLD  1\nALL_PLAYERS  0\n"},
        {"skinBank/Skins.txt", "nbSkin 2\nskin 0 0 0 a.png\nskin 1 1 0 b.png\n"},
        {"Images/Shop/skinAnim.txt",
         "ORIGIN ../Images/Shop/\nGEEK 2 a.png b.png\nWOMAN 3 c.png d.png e.png\n"},
        {"Images/Menu/Menu.txt",
         "a BACKGROUND m_fond.png\nb MIDDLEGROUND m_milieu.png\nc FOREGROUND m_devant.png\n"
         "d CADRE m_cadre.png\ne JOUER_HISTOIRE m_histoire.png\nf JOUER_TOURNOIS m_tournoi.png\n"
         "g OPTIONS m_options.png\nh CREDITS m_credits.png\ni GALERIE m_galerie.png\n"
         "j BOUTIQUE m_boutique.png\nk QUITTER m_quitter.png\nl AJOUT m_ajout.png\n"
         "m SUCCESS m_succes.png\n"},
        {"Images/SelectionPlayer/PP/Players.txt", "PP m_cadre.png m_dessus.png\n"},
        {"Dialogues/HOSTILE.txt", "1\nHOSTILE00 p.png Mom.ttf Pim/ Bonjour;\n"
                                  "HOSTILE01 p.png Mom.ttf Nuri/ Au revoir;\n"},
        {std::string(kMapFolder) + "def.txt",
         "BASIC 3\nANIM 1\nBACKGROUND fond.png\nMIDDLEGROUND middle.txt\nFOREGROUND front.txt\n"
         "POSITION 1\nPLATFORMS platforms.txt\n"},
        {std::string(kMapFolder) + "middle.txt",
         "anim 1 2\n600 270 0.5 1 255 0\ndecor/f1.png decor/f2.png\nsprite 100 100 decor/a.png\n"
         "mover 900 170 0 2 translate 1 300 1620 170 170 70 decor/b.png\n"},
        {std::string(kMapFolder) + "front.txt", "sprite 160 990 decor/c.png\n"},
        {std::string(kMapFolder) + "platforms.txt",
         "SMALL 2 blocs/s1.png blocs/s2.png\nBIG 3 blocs/b1.png blocs/b2.png blocs/b3.png\n"},
        {std::string(kMapFolder) + "position0.txt", "TOTAL 2\nBIG 480 860 0\nSMALL 352 470 0\n"},
        {std::string(kSprites) + "DefPlayer5.txt",
         "SPRITES 3 a.png b.png c.png\nANIM IDLE 0 2 0.5\nANIM RUN_LEFT 0 1 0.25\n"},
        // The first character, which a broken one falls back to.
        {std::string(kSprites) + "DefPlayer0.txt", "SPRITES 1 z.png\nANIM IDLE 0 0 1\n"},
    };
    return files;
}

std::string wholeFile(const std::string& name)
{
    for (const auto& [file, text] : wholeTree()) {
        if (file == name) {
            return text;
        }
    }
    // An unknown name gives an empty text, the same as an empty file, so a Reader's file must be
    // spelled exactly as in wholeTree().
    return {};
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence changes, and a missing one leaves the text as it was. A countWord
    // that does not match would therefore test the whole file by mistake, and the case would fail
    // for want of a complaint.
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A reader: the file it reads, where its counts stand, where a cut leaves a
// record half written, and what it made of the file (besides the console).
struct Reader {
    const char* name;
    std::string file;
    std::string countWord; // replaced by an absurd number; empty: the file is the number
    std::string cutAfter;  // the truncated file ends right after this
    // The run function also writes this file back, so its unread bytes must survive the run, and a
    // missing file need not be named on the console.
    bool save = false;
    bool playable = false; // a map or a character: something to play must come out
    // Loads the file into the given game and returns what was read as text; equal texts count as
    // equal readings.
    std::function<std::string(Game&)> run;
};

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts) {
        out += part + "|";
    }
    return out;
}

std::string readSavingsFile(Game& game)
{
    loadSavings(game);
    // Rendered before the gold is added, so the text compared is what the file gave and not what
    // the run changed.
    const std::string read = renderSavings(game);
    addGold(game, 20); // a save during the run
    return read;
}

std::string readSuccessFile(Game& game)
{
    loadAchievements(game);
    const std::string read = renderSuccessText(game);
    // Changes the state after the rendering above, then writes it: this is the write that could
    // destroy a file the loader failed to read.
    unlockAchievement(game, ACH_SOUND);
    writeSuccessFile(game);
    return read;
}

std::string readSkinBank(Game& game)
{
    loadSkinBank(game);
    // The count and the entries both go into the text, so a right count with wrong records still
    // differs from the baseline.
    std::vector<std::string> parts{std::to_string(game.skinBankCount)};
    for (const SkinBankEntry& entry : game.skinBank) {
        parts.push_back(std::to_string(entry.a) + "/" + std::to_string(entry.b));
    }
    return joined(parts);
}

std::string readSkinAnims(Game& game)
{
    loadSkinAnimsShop(game, kSkinAnimPath);
    // The frame counts are turned into strings before the previews are released.
    std::vector<std::string> parts;
    for (const FrameAnim& anim : game.shop.skinPreviews) {
        parts.push_back(std::to_string(anim.frameCount));
    }
    releaseSkinAnims(game);
    return joined(parts);
}

// The hub names what it loads only through the pictures it cannot find:
// those of the list are its reading.
std::string readMenuFile(Game& game)
{
    initMenu(game);
    destroyMenu(game);
    std::vector<std::string> named(game.platform.failedLoads.begin(),
                                   game.platform.failedLoads.end());
    // Keeps only paths with "/m_" in them, the names given in the tree's Menu.txt; other pictures
    // the hub fails to find would otherwise blur the comparison.
    std::erase_if(named,
                  [](const std::string& path) { return path.find("/m_") == std::string::npos; });
    return joined(named);
}

std::string readPlayersFile(Game& game)
{
    loadSelectionAssets(game);
    return game.selection.panelFile + "|" + game.selection.panelOverlayFile;
}

std::string readDialogue(Game& game)
{
    // The dialogue is opened by its bare name; the tree holds it as Dialogues/HOSTILE.txt. One
    // update runs before the fields are read.
    startDialogue("HOSTILE", game);
    updateDialogue(game);
    const DialogueBox& d = game.dialogue;
    return d.dialogueSpeaker + "|" + d.dialogueLine + "|" + std::to_string(d.dialogueLastIndex);
}

std::string readMap(Game& game)
{
    // One load covers the four map files of the table: the definition names the layer and block
    // files, and the layout sits in the same folder. Each of the four is spoiled in turn while the
    // other three stay whole.
    loadMap(game, THEME_HORROR);
    const Map& map = *game.map;
    std::vector<std::string> parts{map.backgroundPath, std::to_string(map.decorCount)};
    for (const Decor& decor : map.decor) {
        parts.push_back(decor.picture);
    }
    bool solid = false;
    for (const Platform& p : map.platforms) {
        parts.push_back(std::to_string(p.blockCount) + "@" + std::to_string(p.blockPos[0].x) + "," +
                        std::to_string(p.blockPos[0].y));
        // One platform with at least one block is enough for the map to count as playable.
        solid = solid || p.blockCount > 0;
    }
    // The reference to the map is dead after this call; what is returned was copied into strings
    // beforehand.
    freeMap(game);
    return joined(parts) + (solid ? "playable" : "nothing to stand on");
}

std::string readCharacter(Game& game)
{
    // Character 5 is the file under test and character 0 the fallback, which stays whole in every
    // case, so a broken file can still end with something to show.
    loadAnimFile(game, std::string("../") + kSprites,
                 std::string("../") + kSprites + "DefPlayer5.txt", 0,
                 std::string("../") + kSprites + "DefPlayer0.txt");
    const AnimSet& set = *game.players[0].anims;
    std::vector<std::string> parts{std::to_string(set.frames.size())};
    bool named = false;
    for (int e = 0; e < set.entryCount; ++e) {
        parts.push_back(set.entries[static_cast<std::size_t>(e)].name);
        // Playable needs both a named animation and a frame; neither alone can be shown.
        named = named || !parts.back().empty();
    }
    return joined(parts) + (named && !set.frames.empty() ? "playable" : "nothing to show");
}

const std::vector<Reader>& readers()
{
    const std::string map = kMapFolder;
    // Fields are positional: name, file, countWord, cutAfter, save, playable, run. Both countWord
    // and cutAfter must occur in the file's text in wholeTree().
    static const std::vector<Reader> all{
        {"savings", "Save/savings.txt", "1500", "LAST_LEV", true, false, readSavingsFile},
        {"achievements", "Save/Success.txt", "COOP  1", "ALL_PL", true, false, readSuccessFile},
        {"skin bank", "skinBank/Skins.txt", "nbSkin 2", "skin 1 1", false, false, readSkinBank},
        {"skin previews", "Images/Shop/skinAnim.txt", "GEEK 2", "c.png d", false, false,
         readSkinAnims},
        {"hub list", "Images/Menu/Menu.txt", "", "m SUCC", false, false, readMenuFile},
        {"selection panels", "Images/SelectionPlayer/PP/Players.txt", "", "PP m_cadre.png", false,
         false, readPlayersFile},
        {"dialogue", "Dialogues/HOSTILE.txt", "1\n", "Bonjour;\nHOST", false, false, readDialogue},
        {"map definition", map + "def.txt", "BASIC 3", "PLATF", false, true, readMap},
        {"map layer", map + "middle.txt", "anim 1", "translate", false, true, readMap},
        {"map blocks", map + "platforms.txt", "BIG 3", "BIG 3 blocs/b1.png", false, true, readMap},
        {"map layout", map + "position0.txt", "TOTAL 2", "SMALL 352", false, true, readMap},
        {"character", std::string(kSprites) + "DefPlayer5.txt", "SPRITES 3", "SPRITES 3 a.png b",
         false, true, readCharacter},
    };
    return all;
}

std::string countReplaced(const Reader& reader, const std::string& number)
{
    if (reader.countWord.empty()) {
        return number + "\n";
    }
    // The count is the last word of countWord.
    const std::string& word = reader.countWord;
    // The search starts at the last character but one, so a closing newline is not taken for the
    // separator. "BIG 3" gives the head "BIG " and no tail; "1\n" has no separator, so its head is
    // empty and the newline is put back as the tail.
    const std::size_t space = word.find_last_of(" \n", word.size() - 2);
    const std::string head = space == std::string::npos ? "" : word.substr(0, space + 1);
    const std::string tail = word.back() == '\n' ? "\n" : "";
    return replaced(wholeFile(reader.file), word, head + number + tail);
}

std::string garbage()
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The leading
    // 0x01 keeps the random bytes from starting with a byte-order mark.
    std::mt19937 random(20260104);
    std::string bytes = "\x01";
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

std::string utf16(const std::string& ascii)
{
    // Little-endian: the mark FF FE, then each character's low byte followed by a zero, so 'G'
    // becomes 47 00. This holds for ASCII text only.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string crLf(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

// The file's bytes for a kind; nothing for the kinds that are no file.
std::string spoiled(const Reader& reader, Kind kind)
{
    const std::string whole = wholeFile(reader.file);
    switch (kind) {
    case Kind::Empty:
        return "";
    case Kind::Garbage:
        return garbage();
    case Kind::LongLine:
        return std::string(std::size_t{1} << 20, 'x');
    case Kind::HugeCount:
        return countReplaced(reader, kHuge);
    case Kind::NegativeCount:
        return countReplaced(reader, "-" + kHuge);
    case Kind::ByteOrderMark:
        return "\xEF\xBB\xBF" + whole;
    case Kind::CrLf:
        return crLf(whole);
    case Kind::Utf16:
        return utf16(whole);
    case Kind::Truncated:
        // Ends the file inside a record: for the savings, cutting after "LAST_LEV" keeps the first
        // two lines and part of the third one's keyword. The marker must occur in the text, or the
        // sum would wrap round.
        return whole.substr(0, whole.find(reader.cutAfter) + reader.cutAfter.size());
    case Kind::TooLarge:
        // The content stays valid and only blank lines are added, so size is the one thing wrong:
        // the limit plus the length of the text.
        return whole + std::string(kMaxTextFileBytes, '\n');
    case Kind::Folder:
    case Kind::Missing:
        break;
    }
    return {};
}

class HostileTree : public ScratchDir {
  public:
    HostileTree() : ScratchDir("bin", {})
    {
        for (const auto& [file, text] : wholeTree()) {
            fs::create_directories((root() / file).parent_path());
            // Binary mode keeps the newlines as written on every platform, so the CR-LF case
            // differs from the plain one.
            std::ofstream(root() / file, std::ios::binary) << text;
        }
    }
};

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A save's content is still on disk: in its place or set aside beside it.
bool contentKept(const fs::path& folder, const std::string& content)
{
    // The file name does not matter, so a copy set aside under another name counts, but the bytes
    // must match in full.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && fileText(entry.path()) == content) {
            return true;
        }
    }
    return false;
}

struct Outcome {
    std::string read;
    std::string console;
};

Outcome runReader(const Reader& reader)
{
    // A new game for each run, so nothing loaded from one file can pass for the reading of the
    // next. It is made before the capture starts, which keeps its own output out of the text.
    auto game = makeScriptedGame(false);
    testing::internal::CaptureStdout();
    const std::string read = reader.run(*game);
    return {read, testing::internal::GetCapturedStdout()};
}

} // namespace

TEST(HostileFiles, EveryReaderNamesWhatItCannotReadAndKeepsWhatItDidNotRead)
{
    for (const Reader& reader : readers()) {
        // The baseline for the decoded kinds. The inner scope ends its tree before the first
        // spoiled one is built.
        std::string whole;
        {
            HostileTree tree;
            const Outcome plain = runReader(reader);
            whole = plain.read;
            // A complaint is recognised by the file's path alone, so other output, such as
            // pictures that are not in the tree, does not fail the case.
            EXPECT_EQ(plain.console.find("../" + reader.file), std::string::npos)
                << reader.name << ": the whole file read with a complaint:\n"
                << plain.console;
        }
        for (const KindCase& kind : kKinds) {
            const std::string what = std::string(reader.name) + ", " + kind.name;
            HostileTree tree;
            const fs::path target = tree.root() / reader.file;
            const std::string bytes = spoiled(reader, kind.kind);
            // The whole file has to go first: a folder cannot be created where a file of that name
            // stands, and for the missing kind this is all there is to do.
            fs::remove(target);
            if (kind.kind == Kind::Folder) {
                fs::create_directory(target);
                // A file inside shows later whether a save replaced or emptied the folder.
                std::ofstream(target / "inside.txt", std::ios::binary) << "kept";
            } else if (kind.kind != Kind::Missing) {
                std::ofstream(target, std::ios::binary) << bytes;
            }

            const Outcome outcome = runReader(reader);

            // An encoding change must be invisible: the same reading as the baseline, and no
            // complaint.
            if (kind.decoded) {
                EXPECT_EQ(outcome.read, whole) << what;
                EXPECT_EQ(outcome.console.find("../" + reader.file), std::string::npos)
                    << what << ":\n"
                    << outcome.console;
            } else if (!(reader.save && kind.kind == Kind::Missing)) { // a first start
                EXPECT_NE(outcome.console.find("../" + reader.file), std::string::npos)
                    << what << ": the file is not named:\n"
                    << outcome.console.substr(0, 2000);
            }
            // Only playability is asked for here, not equality with the baseline, since a fallback
            // may give other content.
            if (reader.playable) {
                EXPECT_NE(outcome.read.find("playable"), std::string::npos)
                    << what << ": " << outcome.read;
            }
            // The rest concerns saves that could not be read. A decoded one was understood, so
            // rewriting it loses nothing, and a missing one has nothing to lose.
            if (!reader.save || kind.decoded || kind.kind == Kind::Missing) {
                continue;
            }
            if (kind.kind == Kind::Folder) {
                // The folder must still stand, with its content untouched, after the run tried to
                // save.
                EXPECT_EQ(fileText(target / "inside.txt"), "kept") << what;
            } else if (bytes.find_first_not_of(" \t\r\n") != std::string::npos) {
                EXPECT_TRUE(contentKept(tree.root() / "Save", bytes))
                    << what << ": written over before it was read";
            }
        }
    }
}

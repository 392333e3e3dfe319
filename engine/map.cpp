// Loading a map: the readers turn the text files into plain records
// (picture names, no textures), then loadMapPictures makes the pictures.
#include "engine/map.h"
#include "engine/audio.h"
#include "engine/game.h"
#include "engine/map_common.h"
#include "engine/pictures.h"
#include "engine/platform.h"
#include "engine/savings.h"
#include "engine/text_file.h"
#include "engine/words.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <limits>
#include <sstream>
#include <utility>

using namespace mapdetail;

namespace {

struct ThemeInfo {
    // Carries a slash at both ends: the maps folder goes straight before it and the file names
    // straight after it.
    const char* folderPart;
    int world; // selects the world music
};

// The theme number given to loadMap is the index here, so the order of the rows matters. Several
// themes may share a world: 1, 3 and 5 all select world 1.
constexpr std::array<ThemeInfo, 7> kThemes{{
    {"/horreur/", 0},
    {"/aventure/", 1},
    {"/retro/", 2},
    {"/glitch/", 1},
    {"/sciFi/", 4},
    {"/temps/", 1},
    {"/glitchV2/", 6},
}};

// A garbage count in a file must not exhaust memory; no map comes near this.
constexpr int kMaxDeclaredEntries = 1024;

// The retro middleground's moving items climb slower than they walk.
constexpr float kRetroMiddleSlowdownY = 55.0f;

// Draws one of two directions: 0 or 1 for the horizontal one, and 2 or 3 for the vertical one,
// where the callers add 2. This relies on gameRandom giving no negative number. A platform stores
// 4 for an axis it does not move along.
int randomBit(Game& game)
{
    return gameRandom(game) % 2;
}

// A map file read whole and decoded, so that a reader that gives up on an
// entry can name its line. A file that cannot be read reads as empty; it is
// named once on the console.
struct MapText {
    std::string path;
    // Kept beside the stream that reads a copy of it, because currentLine counts the line breaks
    // in it.
    std::string text;
    std::istringstream in;
    bool read = false;
};

// On failure `read` stays false and the stream stays empty, so the caller's word loop ends at once
// and reportNothingRead adds no second message for the same file.
void openMapFile(Game& game, const std::string& path, MapText& file)
{
    file.path = path;
    const TextFile read = readTextFile(path);
    if (!read) {
        reportLoadFailure(game, path);
        return;
    }
    file.read = true;
    file.text = decodeText(read.bytes);
    file.in.str(file.text);
}

// A file that was read but gave nothing the map can use: named, so that an
// empty or garbage file is not a silent black level.
void reportNothingRead(const MapText& file, const char* what)
{
    if (file.read) {
        std::printf("Carte %s : %s\n", file.path.c_str(), what);
    }
}

// The line the reader has come to, for the console.
long currentLine(MapText& file)
{
    std::streamoff at = file.in.tellg();
    // tellg gives -1 on a failed stream. The end of the text then stands in for the position, and
    // the last line is the one named.
    if (at < 0 || static_cast<std::size_t>(at) > file.text.size()) {
        at = static_cast<std::streamoff>(file.text.size());
    }
    return 1 + std::count(file.text.begin(), file.text.begin() + static_cast<long>(at), '\n');
}

// A word where a number stands ("nan", a name, a number past the range)
// fails the stream, which would end the file there: the entry is dropped,
// the console names the file and the line, and reading goes on at the next
// line.
void skipBadEntry(MapText& file)
{
    std::istringstream& in = file.in;
    if (!in.fail()) {
        return;
    }
    // Noted before clear() wipes it. The clearing has to come before the message, since
    // currentLine can't get a position from a failed stream.
    const bool atEnd = in.eof();
    in.clear();
    std::printf("Carte %s, ligne %ld : entrée illisible, ignorée\n", file.path.c_str(),
                currentLine(file));
    if (atEnd) {
        // With the end-of-file bit back, the caller's next read of a word fails and its loop ends.
        in.setstate(std::ios::eofbit);
        return;
    }
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// A garbage count in a file must not exhaust memory, and a negative one
// means nothing: both are named and clamped.
int declaredCount(MapText& file, int n, int most = kMaxDeclaredEntries)
{
    // With the usual limit of 1024, 5000 becomes 1024 and -3 becomes 0. Callers that reserve
    // nothing from the count pass the largest int instead, so for them only negative numbers
    // change.
    const int kept = std::clamp(n, 0, most);
    if (kept != n) {
        std::printf("Carte %s, ligne %ld : nombre %d hors limites, ramené à %d\n",
                    file.path.c_str(), currentLine(file), n, kept);
    }
    return kept;
}

// Entries beyond the table that "BASIC" declared are read and dropped.
void storeDecor(Map& map, const std::string& folder, const std::string& picture, Decor decor)
{
    // decorCount is both the number of entries stored and the next free slot. If no "BASIC" came
    // before the layer, the table is empty and every entry is dropped.
    if (static_cast<std::size_t>(map.decorCount) >= map.decor.size()) {
        return;
    }
    decor.picture = folder + picture;
    map.decor[static_cast<std::size_t>(map.decorCount)] = std::move(decor);
    map.decorCount += 1;
}

// Reads a decor item that turns, or one that slides when the motion word is "translate". The
// picture name comes last, after the extra fields of a sliding item, so both forms share the same
// ending.
void readMover(Game& game, Map& map, std::istream& in, const std::string& folder, int layer)
{
    Decor decor;
    std::string motion;
    in >> decor.x >> decor.y >> decor.rotSpeed >> decor.rotDir >> motion;
    decor.kind = DECOR_ROTATE;
    if (motion == "translate") {
        decor.kind = DECOR_TRANSLATE;
        in >> decor.axis >> decor.minX >> decor.maxX >> decor.minY >> decor.maxY >> decor.speed;
        // Axis 1 is horizontal, 2 vertical and 3 both; only the directions in use are drawn at
        // random.
        if (decor.axis == 1 || decor.axis == 3) {
            decor.dirX = randomBit(game);
        }
        if (decor.axis == 2 || decor.axis == 3) {
            decor.dirY = 2 + randomBit(game);
        }
    }
    std::string picture;
    // Also catches a failure in any earlier field, since a failed stream reads nothing more.
    // Nothing is stored then, and readLayer skips the bad entry.
    if (!(in >> picture)) {
        return;
    }
    decor.angle = 0.0f;
    decor.layer = layer;
    storeDecor(map, folder, picture, std::move(decor));
}

// Reads a decor item that neither turns nor moves. As with a mover, a failed read stores nothing
// and leaves the stream failed for readLayer to deal with.
void readStill(Map& map, std::istream& in, const std::string& folder, int layer)
{
    Decor decor;
    std::string picture;
    if (!(in >> decor.x >> decor.y >> picture)) {
        return;
    }
    decor.kind = DECOR_STATIC;
    decor.rotDir = 0;
    decor.rotSpeed = 0;
    decor.angle = 0.0f;
    decor.layer = layer;
    storeDecor(map, folder, picture, std::move(decor));
}

// Reads one item of an animation and returns false if any field failed to read. The caller fills
// in frameCount, which stands in the animation's header.
bool readAnimItem(Game& game, const Map& map, std::istream& in, int layer, MapAnimItem& item)
{
    float scale = 0.0f;
    float kind = 0.0f;
    in >> item.x >> item.y >> item.cycleSeconds >> scale >> item.alpha >> kind;
    // The kind is read as a decimal number and rounded down, so 1.7 counts as 1. Only kind 1 moves
    // and has the further fields that follow.
    item.kind = toInt(std::floor(static_cast<double>(kind)));
    if (item.kind == 1) {
        float speed = 0.0f;
        in >> item.axis >> item.flip >> item.minX >> item.maxX >> item.minY >> item.maxY >> speed;
        item.speedX = speed;
        item.speedY = speed;
        if (layer == kLayerMiddle && map.theme == THEME_RETRO) {
            // A speed of 100 in the file gives 100 across and 45 up or down.
            item.speedY = speed - kRetroMiddleSlowdownY;
        }
        switch (item.axis) {
        case 1:
            item.dirX = randomBit(game);
            break;
        case 2:
            item.dirY = 2 + randomBit(game);
            break;
        case 3:
            item.dirX = randomBit(game);
            item.dirY = 2 + randomBit(game);
            break;
        // Axis 4 draws no random direction: both directions get the fixed value 4.
        case 4:
            item.dirX = 4;
            item.dirY = 4;
            break;
        default:
            break;
        }
    }
    item.scaleX = scale;
    item.scaleY = scale;
    item.frame = 0;
    item.timer = 0.0f;
    item.layer = layer;
    return static_cast<bool>(in);
}

// Reads the two counts, then the items, then the frame names. The animation is put in the table
// only once all of it has been read, so a truncated entry leaves no half-filled slot behind.
void readAnim(Game& game, Map& map, MapText& file, const std::string& folder, int layer)
{
    std::istream& in = file.in;
    int itemCount = 0;
    int frameCount = 0;
    if (!(in >> itemCount >> frameCount)) {
        return;
    }
    // Without an upper limit these counts still cost no memory by themselves: the vectors grow by
    // one for each entry really read, and the loops stop when the text runs out.
    itemCount = declaredCount(file, itemCount, std::numeric_limits<int>::max());
    frameCount = declaredCount(file, frameCount, std::numeric_limits<int>::max());
    MapAnim anim;
    for (int i = 0; i < itemCount; ++i) {
        MapAnimItem item;
        if (!readAnimItem(game, map, in, layer, item)) {
            return;
        }
        item.frameCount = frameCount;
        anim.items.push_back(item);
    }
    anim.itemCount = static_cast<int>(anim.items.size());

    // Animations beyond the table that "ANIM" declared are read and dropped.
    const bool kept = static_cast<std::size_t>(map.animCount) < map.animations.size();
    for (int f = 0; f < frameCount; ++f) {
        std::string name;
        if (!(in >> name)) {
            return;
        }
        // The name still had to be read: left in the stream, it would be taken for the next word
        // of the layer file.
        if (!kept) {
            continue;
        }
        const std::string path = folder + name;
        if (layer == kLayerMiddle) {
            std::printf("%s\n", path.c_str());
        }
        anim.framePaths.push_back(path);
    }
    if (kept) {
        map.animations[static_cast<std::size_t>(map.animCount)] = std::move(anim);
        map.animCount += 1;
    }
}

// Reads one layer file word by word and hands each known keyword to its reader, which takes the
// fields that follow. Other words are passed over. `layer` is stored with each item, so both
// layers fill the same decor and animation tables.
void readLayer(Game& game, Map& map, const std::string& folder, const std::string& file, int layer)
{
    MapText text;
    openMapFile(game, folder + file, text);
    std::istringstream& in = text.in;
    std::string word;
    int entries = 0;
    while (in >> word) {
        if (word == "mover") {
            readMover(game, map, in, folder, layer);
        } else if (word == "sprite") {
            readStill(map, in, folder, layer);
        } else if (word == "anim") {
            readAnim(game, map, text, folder, layer);
        } else {
            continue;
        }
        // A bad entry counts too: the final message is only for a file in which no keyword was
        // found.
        ++entries;
        skipBadEntry(text);
    }
    if (entries == 0) {
        reportNothingRead(text, "aucun décor lu");
    }
}

// Returns -1 for a word that names no size, which the readers use to pass over unknown words.
int sizeClassOf(const std::string& word)
{
    if (word == "SMALL") {
        return SIZE_SMALL;
    }
    if (word == "MEDIUM") {
        return SIZE_MEDIUM;
    }
    if (word == "BIG") {
        return SIZE_BIG;
    }
    return -1;
}

// The number of block pictures kept for a size, which is also the number of blocks in a platform
// of that size. It is 0 until readBlockSet has read that size.
int setCount(const Map& map, int sizeClass)
{
    switch (sizeClass) {
    case SIZE_SMALL:
        return map.smallCount;
    case SIZE_MEDIUM:
        return map.mediumCount;
    case SIZE_BIG:
        return map.bigCount;
    default:
        return 0;
    }
}

} // namespace

// --- loading ---

namespace {

// The theme's usual block set and its first layout, the files a definition
// names when it is whole.
constexpr const char* kUsualBlockSet = "platforms.txt";
// Tried in this order. These are the names readPlatformSet builds for layout 0 of several and for
// a single layout.
constexpr std::array<const char*, 2> kFirstLayouts{"0.txt", "position0.txt"};

// False for a layout without platforms, but also for a complete layout whose block pictures were
// not read, since a platform takes its block count from them.
bool hasSolidBlock(const Map& map)
{
    return std::any_of(map.platforms.begin(), map.platforms.end(),
                       [](const Platform& p) { return p.blockCount > 0; });
}

// Reads the picture names of each size and sets the block counts from them. It has to run before
// the layout is read, because readPlatformPositions uses those counts. If a size appears twice,
// the later list replaces the earlier one.
void readBlockSet(Game& game, Map& map, const std::string& folder, const std::string& file)
{
    MapText text;
    openMapFile(game, folder + file, text);
    std::istringstream& in = text.in;
    std::string word;
    int sets = 0;
    while (in >> word) {
        const int size = sizeClassOf(word);
        if (size < 0) {
            continue;
        }
        int n = 0;
        if (!(in >> n)) {
            skipBadEntry(text);
            continue;
        }
        n = declaredCount(text, n, std::numeric_limits<int>::max());
        std::vector<std::string> pictures;
        for (int i = 0; i < n; ++i) {
            std::string name;
            if (!(in >> name)) {
                std::printf("Carte %s, ligne %ld : %d images annoncées, %d trouvées\n",
                            text.path.c_str(), currentLine(text), n, i);
                // The pictures found so far are kept, and the platforms get that many blocks.
                break;
            }
            // A platform has at most 15 blocks: further pictures are dropped.
            if (i < kMaxPlatformBlocks) {
                // For "BIG 20" the first 15 names are kept, but all 20 are read, so that the next
                // word is again a size.
                pictures.push_back(folder + name);
            }
        }
        // Taken from the pictures kept, not from the declared number, so the count and the list
        // agree.
        const int count = static_cast<int>(pictures.size());
        map.blockPictures[static_cast<std::size_t>(size)] = std::move(pictures);
        if (size == SIZE_SMALL) {
            map.smallCount = count;
        } else if (size == SIZE_MEDIUM) {
            map.mediumCount = count;
        } else {
            map.bigCount = count;
        }
        ++sets;
    }
    if (sets == 0) {
        reportNothingRead(text, "aucun bloc lu");
    }
}

// Two rows of big blocks along the bottom: still something to stand on
// when not even the theme's own files give a platform.
void layBareFloor(Map& map)
{
    map.platforms.clear();
    for (int half = 0; half < 2; ++half) {
        Platform p;
        p.sizeClass = SIZE_BIG;
        p.blockSize = kBlockSize;
        p.blockCount = kMaxPlatformBlocks;
        p.dirX = 4;
        p.dirY = 4;
        // The second half starts where the first ends: with 15 blocks each, they cover columns 0
        // to 14 and 15 to 29.
        const float left = static_cast<float>(half * kMaxPlatformBlocks * kBlockSize);
        for (int k = 0; k < kMaxPlatformBlocks; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            p.blockPos[kk] = sfVector2f{left + static_cast<float>(kBlockSize * k),
                                        static_cast<float>(kWorldHeight - kBlockSize)};
            p.blockAlive[kk] = 1;
        }
        map.platforms.push_back(p);
    }
    map.platformCount = static_cast<int>(map.platforms.size());
}

// A definition that gave no platform (empty, garbage, a layout missing) would
// be a level with nothing to stand on: the theme's first layout instead.
void fallBackToPlayableMap(Game& game, const std::string& folder, Map& map)
{
    std::string layout;
    for (const char* name : kFirstLayouts) {
        // Only a missing file moves the search on. A layout that exists but is empty or unreadable
        // is still chosen, and the bare floor then makes up for it.
        if (readTextFile(folder + name).status != TextRead::Missing) {
            layout = name;
            break;
        }
    }
    std::printf("Carte %sdef.txt : aucune plate-forme, disposition de secours %s\n", folder.c_str(),
                layout.empty() ? "(sol nu)" : (folder + layout).c_str());
    std::fflush(stdout);
    if (map.backgroundPath.empty()) {
        map.backgroundPath = folder + "fond.png";
    }
    // Has to come before the layout is read again: with no pictures in any size, every platform
    // would get 0 blocks once more.
    if (map.smallCount + map.mediumCount + map.bigCount == 0) {
        readBlockSet(game, map, folder, kUsualBlockSet);
    }
    // Drops what the failed definition left, so that old slots can't mix with the new layout if
    // that one has no "TOTAL".
    map.platforms.clear();
    map.platformCount = 0;
    if (!layout.empty()) {
        readPlatformPositions(game, map, folder + layout);
    }
    if (!hasSolidBlock(map)) {
        layBareFloor(map);
    }
}

} // namespace

// Replaces the current map. The text files are read first and any fallback is applied, and only
// then are the pictures made, because the fallback can still change the background and the block
// pictures.
void loadMap(Game& game, int theme)
{
    game.map = std::make_unique<Map>();
    Map& map = *game.map;
    map.theme = theme;
    map.decorCount = 0;
    map.animCount = 0;
    // A theme outside the table leaves the map empty but usable.
    if (theme >= 0 && theme < static_cast<int>(kThemes.size())) {
        const ThemeInfo& info = kThemes[static_cast<std::size_t>(theme)];
        game.mapWorld = info.world;
        const std::string folder = std::string("../Images/InGame/maps") + info.folderPart;
        readMapDefinition(game, folder, map);
        if (!hasSolidBlock(map)) {
            fallBackToPlayableMap(game, folder, map);
        }
        loadMapPictures(game, map);
    }
    map.breakFrameCount = kBreakFrameCount;
    map.breakEffectCount = 0;
    game.audio.modeSounds[3] =
        createSound(game, "../Sounds/MiniGames/DodgeRush/Déstruction_bloc.ogg");
    // Needs game.map, which was created above; the frames are stored in it.
    loadBlockBreakFrames(game);
}

// Reads def.txt from top to bottom, so its order matters: "BASIC" and "ANIM" size the tables that
// the layers fill, and "POSITION" gives the number of layouts from which "PLATFORMS" picks one.
void readMapDefinition(Game& game, const std::string& folder, Map& map)
{
    MapText text;
    openMapFile(game, folder + "def.txt", text);
    std::istringstream& in = text.in;
    std::string word;
    int entries = 0;
    while (in >> word) {
        if (word == "BASIC" || word == "ANIM" || word == "POSITION") {
            int n = 0;
            if (!(in >> n)) {
                skipBadEntry(text);
                continue;
            }
            ++entries;
            if (word == "BASIC") {
                map.decor.clear();
                map.decor.resize(static_cast<std::size_t>(declaredCount(text, n)));
            } else if (word == "ANIM") {
                map.animations.clear();
                map.animations.resize(static_cast<std::size_t>(declaredCount(text, n)));
            } else {
                // Only a negative count is clamped, to 0. A large one is kept as it is, since it
                // only bounds a random choice and reserves no memory.
                map.positionCount = n < 0 ? declaredCount(text, n) : n;
            }
            continue;
        }
        if (word != "BACKGROUND" && word != "MIDDLEGROUND" && word != "FOREGROUND" &&
            word != "PLATFORMS") {
            continue;
        }
        std::string name;
        // Reading a word fails only when the text has run out, so there is no next line to go on
        // to.
        if (!(in >> name)) {
            break;
        }
        ++entries;
        if (word == "BACKGROUND") {
            map.backgroundPath = folder + name;
        } else if (word == "MIDDLEGROUND") {
            readMiddlegroundLayer(game, map, folder, name);
        } else if (word == "FOREGROUND") {
            readForegroundLayer(game, map, folder, name);
        } else {
            readPlatformSet(game, map, folder, name, map.positionCount);
        }
    }
    if (entries == 0) {
        reportNothingRead(text, "aucune entrée lue");
    }
}

void readMiddlegroundLayer(Game& game, Map& map, const std::string& folder, const std::string& file)
{
    readLayer(game, map, folder, file, kLayerMiddle);
}

void readForegroundLayer(Game& game, Map& map, const std::string& folder, const std::string& file)
{
    readLayer(game, map, folder, file, kLayerFront);
}

// Reads the blocks first, then picks a layout, since each platform's block count comes from the
// block set just read.
void readPlatformSet(Game& game, Map& map, const std::string& folder, const std::string& file,
                     int positionCount)
{
    readBlockSet(game, map, folder, file);
    // The single layout of a theme is "position0"; several are named by number
    // alone. A count below 1 falls back to "position0".
    const std::string layout = positionCount > 1 ? std::to_string(gameRandom(game) % positionCount)
                                                 : std::string("position0");
    readPlatformPositions(game, map, folder + layout + ".txt");
}

// Fills the platform table from a layout file. "TOTAL" sizes the table and clears it, so it has to
// stand before the entries; without it the table keeps the size it had.
void readPlatformPositions(Game& game, Map& map, const std::string& path)
{
    MapText text;
    openMapFile(game, path, text);
    std::istringstream& in = text.in;
    std::string word;
    int next = 0;
    while (in >> word) {
        if (word == "TOTAL") {
            int n = 0;
            if (!(in >> n)) {
                skipBadEntry(text);
                continue;
            }
            n = declaredCount(text, n);
            map.platforms.assign(static_cast<std::size_t>(n), Platform{});
            map.platformCount = n;
            continue;
        }
        const int size = sizeClassOf(word);
        if (size < 0) {
            continue;
        }
        // The index moves on even when the entry turns out to be bad or too many, so a bad line
        // doesn't shift the platforms after it into other slots.
        const int index = next;
        next += 1;
        if (static_cast<std::size_t>(index) < map.platforms.size()) {
            Platform& p = map.platforms[static_cast<std::size_t>(index)];
            // Set before the entry is read, because readPlatformEntry takes the size from the slot
            // when it overwrites it.
            p.sizeClass = size;
            p.blockCount = setCount(map, size);
        }
        readPlatformEntry(game, map, index, in, setCount(map, size));
        skipBadEntry(text);
    }
    if (map.platforms.empty() || next == 0) {
        reportNothingRead(text, "aucune plate-forme lue");
    }
}

// Builds the platform in a local copy and writes it to its slot only at the end. If a field is
// missing, the stream stays failed for the caller, which then skips the line.
void readPlatformEntry(Game& game, Map& map, int index, std::istream& stream, int blockCount)
{
    Platform p;
    p.blockSize = kBlockSize;
    float x = 0.0f;
    float y = 0.0f;
    stream >> x >> y >> p.moveKind;
    // A fixed platform ends after its move kind. A moving one goes on with the wrap flag, the four
    // bounds only when that flag is 0, and one speed for both axes.
    if (p.moveKind != MOVE_FIXED) {
        stream >> p.wrap;
        if (p.wrap == 0) {
            stream >> p.minX >> p.maxX >> p.minY >> p.maxY;
        }
        stream >> p.speedX;
        p.speedY = p.speedX;
    }
    switch (p.moveKind) {
    case MOVE_HORIZONTAL:
        p.dirX = randomBit(game);
        p.dirY = 4;
        break;
    case MOVE_VERTICAL:
        p.dirX = 4;
        p.dirY = 2 + randomBit(game);
        break;
    case MOVE_BOTH:
        p.dirX = randomBit(game);
        p.dirY = 2 + randomBit(game);
        break;
    default:
        // Reached by a fixed platform and by an unknown move kind. The latter has had its wrap and
        // speed read above, and they are cleared here so that it stands still.
        p.speedX = 0;
        p.speedY = 0;
        p.dirX = 4;
        p.dirY = 4;
        p.wrap = 0;
        break;
    }
    if (!stream) {
        return; // a truncated entry gives no platform
    }
    p.blockCount = std::clamp(blockCount, 0, kMaxPlatformBlocks);
    for (int k = 0; k < p.blockCount; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        // The blocks stand side by side: block 0 at x, block 1 one block width to its right, and
        // so on, all at the same height.
        p.blockPos[kk] = sfVector2f{x + static_cast<float>(kBlockSize * k), y};
        p.blockAlive[kk] = 1;
    }
    // Platforms beyond the table that "TOTAL" declared are read and dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= map.platforms.size()) {
        return;
    }
    Platform& slot = map.platforms[static_cast<std::size_t>(index)];
    // `p` doesn't know its size, so it is copied from the slot first; the assignment below would
    // otherwise lose it.
    p.sizeClass = slot.sizeClass;
    slot = p;
}

// Makes the sprites from the paths the readers stored. It has to run after the last change to
// those paths, because nothing here is updated when they change later.
void loadMapPictures(Game& game, Map& map)
{
    if (!map.backgroundPath.empty()) {
        map.background = createSprite(game, map.backgroundPath, ORIGIN_TOP_LEFT);
    }
    for (Decor& decor : map.decor) {
        // Slots that "BASIC" declared but no entry filled have no picture name and get no sprite.
        if (!decor.picture.empty()) {
            decor.sprite = createSprite(game, decor.picture, ORIGIN_CENTRE);
        }
    }
    for (MapAnim& anim : map.animations) {
        anim.frames.clear();
        for (const std::string& path : anim.framePaths) {
            Sprite frame = createSprite(game, path, ORIGIN_CENTRE);
            // Without items the frames keep the library's defaults.
            if (!anim.items.empty()) {
                // The frames are shared by all items of the animation, so they can carry only one
                // scale and one alpha: those of the last item. Its scaleX serves both axes, as
                // readAnimItem stores the same value in scaleY.
                const MapAnimItem& last = anim.items.back();
                sfSprite_setScale(frame.get(), sfVector2f{last.scaleX, last.scaleX});
                sfSprite_setColor(frame.get(), whiteWithAlpha(last.alpha));
            }
            anim.frames.push_back(std::move(frame));
        }
    }
    // The order has to match the SIZE_ constants, because blockPictures is filled by those and
    // read here by position.
    std::array<std::vector<Sprite>*, 3> sets{&map.smallBlocks, &map.mediumBlocks, &map.bigBlocks};
    std::vector<const Sprite*> blocks;
    for (std::size_t size = 0; size < sets.size(); ++size) {
        sets[size]->clear();
        for (const std::string& path : map.blockPictures[size]) {
            sets[size]->push_back(createSprite(game, path, ORIGIN_TOP_LEFT));
        }
        // Where this size begins in the joint list: with 3 small and 4 medium pictures, the sizes
        // start at 0, 3 and 7.
        map.blockAtlasFirst[size] = blocks.size();
        // A separate loop, run once the vector is full: adding a sprite can move the earlier ones
        // in memory, and the pointers collected here would then point to nothing.
        for (const Sprite& sprite : *sets[size]) {
            blocks.push_back(&sprite);
        }
    }
    map.blockAtlas = cellAtlasOf(blocks);
    map.blockBatch.reset(sfVertexArray_create());
    sfVertexArray_setPrimitiveType(map.blockBatch.get(), sfTriangles);
}

// Loads the frames of the breaking block into the current map; without a map it does nothing.
void loadBlockBreakFrames(Game& game)
{
    if (!game.map) {
        return;
    }
    for (int i = 0; i < kBreakFrameCount; ++i) {
        Sprite& frame = game.map->breakFrames[static_cast<std::size_t>(i)];
        // The files are numbered from 1 and the array from 0, so frame 0 comes from 1.png.
        frame = createSprite(game,
                             "../Images/InGame/MiniGames/DodgeRush/Destruction-Bloc/" +
                                 std::to_string(i + 1) + ".png",
                             ORIGIN_TOP_LEFT);
        // A frame that gave no sprite stays empty and is not scaled; the others are still loaded.
        if (frame) {
            sfSprite_setScale(frame.get(), sfVector2f{0.7f, 0.7f});
        }
    }
}

/*
 * Turns the preview list into sprites and picks the frame to show at a given time. Loading
 * releases the old frames, parses the text into one list of paths for each skin, then passes each
 * list to the loader of the gallery or the shop, which differ only in scale. Both screens fill the
 * same game.shop.skinPreviews, so loading for one replaces what the other had. Afterwards
 * advanceFrameAnim lets the frame number grow without limit and currentFrame wraps it.
 */
#include "frontend/skin_previews.h"

#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"
#include "engine/text_file.h"

#include <cstdio>

namespace {

// A key's position is the skin's index in skinPreviews and in the parsed list, so reordering the
// keys would give skins each other's previews.
constexpr std::array<const char*, kSkinCount> kKeys{
    "GEEK",        "WOMAN", "NURI",     "TOVAN",  "PLUMKO",  "BRINDO",   "VEXO",
    "BLONDRAIDER", "SELKA", "KOKOKUKU", "KNIGHT", "GOODGUY", "BLONDRODA"};

// Each screen's frame loader: the frames of one preview, at its scale.
using FrameLoader = void (*)(Game&, FrameAnim&, const std::vector<std::string>&);

// Paths beyond the size of the frame array are dropped, and frameCount is limited in the same way.
// An empty list gives a count of 0, for which currentFrame returns nullptr.
void loadFrames(Game& game, FrameAnim& anim, const std::vector<std::string>& paths, float scale)
{
    for (std::size_t i = 0; i < paths.size() && i < anim.frames.size(); ++i) {
        anim.frames[i] = createTrimmedSprite(game, paths[i], ORIGIN_CENTRE);
        sfSprite_setScale(anim.frames[i].get(), sfVector2f{scale, scale});
    }
    anim.frameCount =
        static_cast<int>(paths.size() < anim.frames.size() ? paths.size() : anim.frames.size());
    anim.frame = 0;
    anim.timer = 0.0f;
}

void loadSkinAnims(Game& game, const std::string& path, FrameLoader loadFramesOf)
{
    // Releasing before the file is read means that a failed read leaves every preview empty
    // instead of showing old frames.
    releaseSkinAnims(game);
    const TextFile file = readTextFile(path);
    if (!file) {
        // Read as an empty list: no preview gets frames.
        std::printf("Erreur d'ouverture du fichier : %s (%s)\n", path.c_str(),
                    textReadProblem(file.status));
        return;
    }
    const SkinAnimList list = parseSkinAnimList(file.bytes, path);
    for (std::size_t skin = 0; skin < list.size(); ++skin) {
        loadFramesOf(game, game.shop.skinPreviews[skin], list[skin]);
    }
}

} // namespace

int skinAnimKey(std::string_view word)
{
    for (std::size_t skin = 0; skin < kKeys.size(); ++skin) {
        if (word == kKeys[skin]) {
            return static_cast<int>(skin);
        }
    }
    return -1;
}

// Reads word by word, whatever the line breaks. "ORIGIN a/ GEEK 2 1.png 2.png" gives skin 0 the
// paths "a/1.png" and "a/2.png"; the folder is joined as written, with no separator added. If a
// key comes twice, the later entry replaces the earlier one.
SkinAnimList parseSkinAnimList(std::string_view bytes, const std::string& fileName)
{
    SkinAnimList list;
    const std::string text = decodeText(bytes);
    SaveTextReader reader(text);
    std::string folder;
    std::string word;
    bool anySkin = false;
    while (true) {
        // Taken before the key is read, so that the messages below can report where the entry
        // began.
        const int line = reader.nextLine();
        if (!reader.nextWord(word)) {
            break;
        }
        if (word == "ORIGIN") {
            // The folder holds for all the entries that follow, until another ORIGIN replaces it.
            if (!reader.nextWord(folder)) {
                break;
            }
            continue;
        }
        const int skin = skinAnimKey(word);
        // Unknown words are skipped one at a time, which is also how the names left over from a
        // refused count are passed over.
        if (skin < 0) {
            continue;
        }
        const auto count = reader.nextInt();
        if (!count || *count < 0) {
            std::printf("skinAnim : nombre d'images invalide pour %s (%s, ligne %d)\n",
                        word.c_str(), fileName.c_str(), line);
            continue;
        }
        if (*count > kMaxAnimFrames) {
            std::printf("skinAnim : %s garde %d images sur %d (%s, ligne %d)\n", word.c_str(),
                        kMaxAnimFrames, *count, fileName.c_str(), line);
        }
        anySkin = true;
        // Every name is read, so that the words after the record stay in step.
        std::vector<std::string> frames;
        std::string name;
        int named = 0;
        for (; named < *count && reader.nextWord(name); ++named) {
            if (named < kMaxAnimFrames) {
                frames.push_back(folder + name);
            }
        }
        // An entry cut short is reported, yet the names read so far are still stored below.
        if (named < *count) {
            std::printf("skinAnim : %s annonce %d images, %d trouvées (%s, ligne %d)\n",
                        word.c_str(), *count, named, fileName.c_str(), line);
        }
        list[static_cast<std::size_t>(skin)] = std::move(frames);
    }
    if (!anySkin) {
        std::printf("skinAnim : aucun skin lu (%s)\n", fileName.c_str());
    }
    return list;
}

void loadSkinAnimFramesGallery(Game& game, FrameAnim& anim, const std::vector<std::string>& paths)
{
    loadFrames(game, anim, paths, 0.3f);
}

void loadSkinAnimFramesShop(Game& game, FrameAnim& anim, const std::vector<std::string>& paths)
{
    loadFrames(game, anim, paths, 0.7f);
}

void loadSkinAnimsGallery(Game& game, const std::string& path)
{
    loadSkinAnims(game, path, loadSkinAnimFramesGallery);
}

void loadSkinAnimsShop(Game& game, const std::string& path)
{
    loadSkinAnims(game, path, loadSkinAnimFramesShop);
}

// A cycle lasts one second whatever the number of frames. With 8 frames, a timer of 2.5 gives
// frame 20, which currentFrame wraps to 4.
void advanceFrameAnim(FrameAnim& anim, float dt)
{
    anim.timer += dt;
    // Whole cycles dropped now and then keep the float timer precise on long
    // visits; the picture shown is the same.
    if (anim.timer >= 1000.0f) {
        anim.timer -= 1000.0f;
    }
    anim.frame = static_cast<int>(static_cast<float>(anim.frameCount) * anim.timer);
}

void updateSkinAnimGallery(Game& game, FrameAnim& anim)
{
    advanceFrameAnim(anim, game.dt);
}

void updateSkinAnimShop(Game& game, FrameAnim& anim)
{
    advanceFrameAnim(anim, game.dt);
}

// Accepts a frame number beyond the count, or a negative one, which shows frame 0. The pointer
// leads into anim.frames, so it must not outlive the animation.
const Sprite* currentFrame(const FrameAnim& anim)
{
    if (anim.frameCount <= 0) {
        return nullptr;
    }
    const int count = anim.frameCount > kMaxAnimFrames ? kMaxAnimFrames : anim.frameCount;
    const int index = (anim.frame < 0 ? 0 : anim.frame) % count;
    return &anim.frames[static_cast<std::size_t>(index)];
}

void releaseFrameAnim(FrameAnim& anim)
{
    for (Sprite& frame : anim.frames) {
        frame.reset();
    }
    // With the count at 0, currentFrame returns nullptr and the emptied sprites are not handed
    // out.
    anim.frameCount = 0;
}

void releaseSkinAnims(Game& game)
{
    for (FrameAnim& anim : game.shop.skinPreviews) {
        releaseFrameAnim(anim);
    }
}

#include "frontend/skin_previews.h"

#include "engine/game.h"
#include "engine/pictures.h"
#include "engine/savings.h"

#include <cstdio>

namespace {

constexpr std::array<const char*, kSkinCount> kKeys{
    "GEEK",        "WOMAN", "NURI",     "TOVAN",  "PLUMKO",  "BRINDO",   "VEXO",
    "BLONDRAIDER", "SELKA", "KOKOKUKU", "KNIGHT", "GOODGUY", "BLONDRODA"};

void loadSkinAnims(Game& game, const std::string& path, float scale)
{
    releaseSkinAnims(game);
    const auto text = readWholeFile(path);
    if (!text) {
        // Read as an empty list: no preview gets frames.
        std::printf("Erreur d'ouverture du fichier\n");
        return;
    }
    const SkinAnimList list = parseSkinAnimList(*text);
    for (std::size_t skin = 0; skin < list.size(); ++skin) {
        FrameAnim& anim = game.shop.skinPreviews[skin];
        const auto& names = list[skin];
        for (std::size_t i = 0; i < names.size(); ++i) {
            anim.frames[i] = createTrimmedSprite(game, names[i], ORIGIN_CENTRE);
            sfSprite_setScale(anim.frames[i].get(), sfVector2f{scale, scale});
        }
        anim.frameCount = static_cast<int>(names.size());
        anim.frame = 0;
        anim.timer = 0.0f;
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

SkinAnimList parseSkinAnimList(std::string_view text)
{
    SkinAnimList list;
    SaveTextReader reader(text);
    std::string folder;
    std::string word;
    while (reader.nextWord(word)) {
        if (word == "ORIGIN") {
            if (!reader.nextWord(folder)) {
                break;
            }
            continue;
        }
        const int skin = skinAnimKey(word);
        if (skin < 0) {
            continue;
        }
        const auto count = reader.nextInt();
        if (!count || *count < 0) {
            std::printf("skinAnim : nombre d'images invalide pour %s\n", word.c_str());
            continue;
        }
        if (*count > kMaxAnimFrames) {
            std::printf("skinAnim : %s garde %d images sur %d\n", word.c_str(), kMaxAnimFrames,
                        *count);
        }
        // Every name is read, so that the words after the record stay in step.
        std::vector<std::string> frames;
        std::string name;
        for (int i = 0; i < *count && reader.nextWord(name); ++i) {
            if (i < kMaxAnimFrames) {
                frames.push_back(folder + name);
            }
        }
        list[static_cast<std::size_t>(skin)] = std::move(frames);
    }
    return list;
}

void loadSkinAnimsGallery(Game& game, const std::string& path)
{
    loadSkinAnims(game, path, 0.3f);
}

void loadSkinAnimsShop(Game& game, const std::string& path)
{
    loadSkinAnims(game, path, 0.7f);
}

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
    anim.frameCount = 0;
}

void releaseSkinAnims(Game& game)
{
    for (FrameAnim& anim : game.shop.skinPreviews) {
        releaseFrameAnim(anim);
    }
}

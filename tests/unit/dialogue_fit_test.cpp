// Every script shipped in the data tree: all its pages are there, their
// portraits and fonts exist, and each page's text fits the box.
#include "engine/dialogue.h"
#include "engine/handles.h"
#include "engine/texts.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The page text starts at x 680, y 780 in the 1000 x 316 box centred at
// (960, 864): what stays inside its border.
constexpr float kTextWidth = 750.0f;
constexpr float kTextHeight = 210.0f;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedDialogues, EveryPageIsCompleteAndFitsTheBox)
{
    // Glyphs are rendered into textures: a window gives them a context.
    auto game = makeScriptedGame(true);
    const fs::path tree = fs::path(KALEIDRA_TREE) / "Dialogues";
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(tree)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++scripts;
        const std::string name = entry.path().stem().string();
        const std::string script = readAll(entry.path());
        const DialoguePage first = parseDialoguePage(script, dialogueTag(name, 0));
        ASSERT_TRUE(first.found) << name;
        for (int page = 0; page <= first.lastIndex; ++page) {
            const DialoguePage p = parseDialoguePage(script, dialogueTag(name, page));
            ASSERT_TRUE(p.found) << name << " page " << page;
            EXPECT_TRUE(fs::exists(tree / "Portraits" / p.portrait)) << name << " " << p.portrait;
            ASSERT_TRUE(fs::exists(tree / "Polices" / p.font)) << name << " " << p.font;
            Text text;
            text.font.reset(sfFont_createFromFile((tree / "Polices" / p.font).c_str()));
            text.text.reset(sfText_create());
            sfText_setFont(text.get(), text.font.get());
            sfText_setCharacterSize(text.get(), 30);
            setTextString(text, p.text);
            const sfFloatRect box = sfText_getLocalBounds(text.get());
            EXPECT_LE(box.left + box.width, kTextWidth) << name << " page " << page;
            EXPECT_LE(box.top + box.height, kTextHeight) << name << " page " << page;
        }
    }
    EXPECT_GT(scripts, 0);
}

} // namespace

// Feeds arbitrary text to the dialogue script reader, then types the page.
#include "engine/dialogue.h"
#include "tests/fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game* game = &fuzzGame();
    if (size == 0) {
        return 0;
    }
    // The first byte picks the page, so tags of one and two digits are tried.
    const std::string tag = dialogueTag("F", data[0] % 13);
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    const DialoguePage page = parseDialoguePage(script, tag);
    if (!page.found && (!page.portrait.empty() || !page.speaker.empty() || !page.text.empty())) {
        __builtin_trap();
    }
    if (page.speaker.find('/') != std::string::npos || page.text.find(';') != std::string::npos ||
        page.text.find('\r') != std::string::npos || page.speaker.find('\r') != std::string::npos) {
        __builtin_trap();
    }
    // Typing always shows a prefix of the text and ends with all of it.
    DialogueBox& d = game->dialogue;
    d.dialogueLine = page.text;
    d.dialogueTyped.clear();
    d.typedCount = 0;
    d.typewriterTimer = 0.0f;
    game->dt = 0.03f;
    for (std::size_t frame = 0; frame <= 2 * page.text.size() + 2; ++frame) {
        displayDialogue(*game);
        if (page.text.compare(0, d.dialogueTyped.size(), d.dialogueTyped) != 0) {
            __builtin_trap();
        }
    }
    if (d.dialogueTyped != page.text) {
        __builtin_trap();
    }
    return 0;
}

// Feeds arbitrary text to the animation description reader.
#include "engine/animation.h"
#include "tests/fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game* game = &fuzzGame();
    const std::string text(reinterpret_cast<const char*>(data), size);
    AnimSet set = readAnimFile(*game, "/nonexistent/", text);
    // Whatever was read must index its own frames.
    for (int e = 0; e < set.entryCount; ++e) {
        const AnimEntry& entry = set.entries[static_cast<std::size_t>(e)];
        if (entry.firstFrame < 0 || entry.lastFrame >= static_cast<int>(set.frames.size()) ||
            entry.firstFrame > entry.lastFrame) {
            __builtin_trap();
        }
    }
    return 0;
}

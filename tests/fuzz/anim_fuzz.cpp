// Feeds arbitrary text to the animation description reader: plain records,
// no picture loaded, so no display is needed.
#include "engine/animation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AnimDescription described = parseAnimDescription("fuzz.txt", text);
    if (described.entries.size() > static_cast<std::size_t>(kMaxAnimEntries)) {
        __builtin_trap();
    }
    // Whatever was kept must index its own frames and play for some time.
    const auto frames = static_cast<int>(described.frameNames.size());
    for (const AnimEntry& entry : described.entries) {
        if (entry.name.empty()) {
            continue;
        }
        if (entry.firstFrame < 0 || entry.lastFrame >= frames ||
            entry.firstFrame > entry.lastFrame || !(entry.duration > 0.0f)) {
            __builtin_trap();
        }
    }
    return 0;
}

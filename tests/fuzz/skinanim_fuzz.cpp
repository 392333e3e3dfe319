// Feeds arbitrary text to the skin preview list reader.
#include "frontend/skin_previews.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SkinAnimList list = parseSkinAnimList(text);
    // Every preview fits its twenty frames.
    for (const auto& frames : list) {
        if (frames.size() > static_cast<std::size_t>(kMaxAnimFrames)) {
            __builtin_trap();
        }
    }
    return 0;
}

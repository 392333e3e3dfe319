// Feeds arbitrary map files to the map readers: the input is split on the
// byte 0x01 into def.txt, two layer files, a platform set and layouts.
#include "engine/map.h"
#include "tests/fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game* game = &fuzzGame();
    static const fs::path folder =
        fs::temp_directory_path() / ("kaleidra-map-fuzz-" + std::to_string(getpid()));
    static const char* names[] = {"def.txt",       "m.txt", "f.txt", "set.txt",
                                  "position0.txt", "0.txt", "1.txt"};
    fs::create_directories(folder);
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (const char* name : names) {
        const std::size_t end = std::min(input.find('\x01', start), input.size());
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
            << (start <= input.size() ? input.substr(start, end - start) : std::string());
        start = end + 1;
    }
    game->map = std::make_unique<Map>();
    readMapDefinition(*game, folder.string() + "/", *game->map);
    // The runtime must cope with whatever was read.
    game->dt = 1.0f / 120.0f;
    updateMap(*game);
    isSolidAt(*game, 100.0f, 100.0f);
    breakBlocksAt(*game, 100.0f, 100.0f);
    freeMap(*game);
    return 0;
}

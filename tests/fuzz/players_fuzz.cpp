// Feeds arbitrary text to the reader of the selection's Players.txt.
#include "frontend/selection.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string panel = "kept-panel";
    std::string overlay = "kept-overlay";
    readPanelNames(in, panel, overlay);
    // Names are single words, never empty.
    for (const std::string* name : {&panel, &overlay}) {
        if (name->empty() || name->find_first_of(" \t\r\n") != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}

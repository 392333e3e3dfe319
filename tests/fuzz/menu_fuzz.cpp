// Feeds arbitrary text to the reader of the hub's Menu.txt: records only,
// no picture loaded.
#include "frontend/hub.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const MenuList list = readMenuList(in);
    for (const MenuRecord& record : list.records) {
        if (record.picture < MENU_BACKGROUND || record.picture >= kMenuPictureCount ||
            record.path.rfind("../Images/Menu/", 0) != 0) {
            __builtin_trap();
        }
    }
    // A complete list names every picture.
    if (list.complete && list.records.size() < static_cast<std::size_t>(kMenuPictureCount)) {
        __builtin_trap();
    }
    return 0;
}

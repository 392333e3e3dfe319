// Feeds arbitrary text to the skin bank reader.
#include "engine/skin_bank.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SkinBankPlan plan = parseSkinBank(text);
    // Every record names an entry of the table.
    if (plan.count < 0 || plan.count > kMaxSkinBankEntries) {
        __builtin_trap();
    }
    for (const SkinBankRecord& record : plan.records) {
        if (record.place < 0 || record.place >= plan.count) {
            __builtin_trap();
        }
    }
    return 0;
}

// Feeds arbitrary bytes to the preference reader: whatever a file holds, what can be read is
// kept, what cannot is named, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/device/pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> dropped;
    auto values = kh::PrefStore::readText(std::string_view(reinterpret_cast<const char*>(data), size), dropped);
    for (const auto& [key, value] : values)
        if (!kh::PrefStore::isValidKey(key)) __builtin_trap();
    return 0;
}

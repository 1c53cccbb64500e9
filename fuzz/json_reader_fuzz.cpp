// Feeds arbitrary bytes to the strict JSON reader: it must never crash, throw or hang, and what it
// accepts must be a value nlohmann itself reads the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/device/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    kh::JsonResult result = kh::readJsonStrict(text);
    if (result.ok() == !result.error.empty()) std::abort();  // exactly one of value and error
    if (result.ok()) {
        nlohmann::json plain = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (plain.is_discarded()) std::abort();  // we accepted what nlohmann refuses
        // Equal unless NaN is involved (JSON cannot spell it, so it never is).
        if (plain != result.value) std::abort();
    }
    return 0;
}

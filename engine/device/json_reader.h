#pragma once
// A strict JSON reader for the game's own data files: it reports what nlohmann would quietly
// accept (a key given twice keeps only the last value there) and bounds what a file may cost.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kh {

/// Largest text readJsonStrict accepts.
inline constexpr std::size_t kMaxJsonBytes = 4u << 20;
/// Deepest nesting of arrays and objects readJsonStrict accepts.
inline constexpr std::size_t kMaxJsonDepth = 64;

struct JsonResult {
    nlohmann::json value;  // null when the text was refused
    std::string error;     // "line L, column C: what is wrong"; empty when the text was read
    /// True when the text was read.
    bool ok() const { return error.empty(); }
};

/// Parses one JSON text (nothing before or after it). Refuses syntax errors, a key given twice in
/// one object, nesting deeper than kMaxJsonDepth and texts over kMaxJsonBytes. Never throws.
JsonResult readJsonStrict(std::string_view text);

}  // namespace kh

#pragma once
// UTF-8 decoding for the few places that look at code points (emoji checks, picture texts).
#include <string_view>
#include <vector>

namespace kh {

/// The code points of `utf8`; false (and `out` unspecified) for malformed or overlong text.
bool decodeUtf8(std::string_view utf8, std::vector<char32_t>* out);

/// Code points that only join or select the look of the emoji around them.
inline bool isEmojiJoiner(char32_t c) { return c == 0x200D || c == 0xFE0E || c == 0xFE0F; }

}  // namespace kh

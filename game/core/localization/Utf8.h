#pragma once
// UTF-8 to code points and back. Decoding never fails: each ill-formed sequence (stray
// continuation byte, truncated sequence, overlong form, surrogate, value above U+10FFFF)
// becomes one U+FFFD, so text from any table can be cased, shaped and drawn.
#include <string>
#include <string_view>

namespace game {

class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // Code points of text; `hadInvalid` (when given) tells whether anything was replaced.
    static std::u32string Decode(std::string_view text, bool* hadInvalid = nullptr);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    static bool IsValid(std::string_view text);
};

}  // namespace game

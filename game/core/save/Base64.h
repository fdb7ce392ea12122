#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), as the save record uses.
#include <string>
#include <string_view>

namespace game {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: the length must be a multiple of 4 and only alphabet characters may appear,
    // with at most two "=" at the end. Anything else throws SaveStoreError.
    static std::string Decode(std::string_view text);
};

}  // namespace game

#pragma once
// Reads the e-mail address out of a provider token's payload (a JSON web token's middle part),
// for display and logs only: the signature is not checked here, the back end does that.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SocialTokenEmailParser {
public:
    struct JwtPayload {
        std::string email;
    };

    // The payload's "email"; none for an empty or opaque token, a payload without one, or one
    // that does not decode (warned).
    static std::optional<std::string> ParseEmail(std::string_view token);
    // Base64url as JSON web tokens write it (no padding); throws std::invalid_argument on a
    // length or character that cannot be Base64.
    static std::string FromBase64Url(std::string_view text);
};

}  // namespace game

#pragma once
// The stored token pair and the expiry test of a JSON web token (its "exp" claim, unverified).
#include <chrono>
#include <string>

namespace kit {

class TokenData {
public:
    std::string AccessToken;
    std::string RefreshToken;

    static TokenData FromJson(const std::string& json);  // JSON null: empty tokens; throws on bad JSON
    std::string ToJson() const;                          // indented; empty tokens left out

    // Expired at `now` when the token has no readable "exp" or `now` is at or after it.
    static bool IsExpired(std::chrono::system_clock::time_point now, const std::string& token);
};

}  // namespace kit

#pragma once
// What the back end asks of a social sign-in token before it links or looks up an identity: a
// Google ID token must be a JSON web token signed (HS256) with the shared social token key, from
// the Google issuer, with a subject and an unexpired "exp"; a Facebook access token must be the
// SDK's opaque form with the same key's signature and an unexpired expiry. The key is the
// option's, else the environment variable PUZZLE_SOCIAL_TOKEN_KEY; without one nothing passes.
#include <cstdint>
#include <optional>
#include <string>

namespace loopback {

class SocialTokenCheck {
 public:
  static constexpr const char* KeyVariable = "PUZZLE_SOCIAL_TOKEN_KEY";

  explicit SocialTokenCheck(std::string key = "");
  void SetKey(std::string key) { key_ = std::move(key); }

  // The identity's subject (Google's "sub", Facebook's user id) for a token that passes; none
  // otherwise, with the reason in `why` (never the token).
  std::optional<std::string> Subject(const std::string& provider, const std::string& token, std::int64_t now,
                                     std::string& why) const;

 private:
  std::optional<std::string> Google(const std::string& token, std::int64_t now, std::string& why) const;
  std::optional<std::string> Facebook(const std::string& token, std::int64_t now, std::string& why) const;

  std::string key_;
};

}  // namespace loopback

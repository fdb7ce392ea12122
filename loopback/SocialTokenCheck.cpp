#include "loopback/SocialTokenCheck.h"

#include "platform/SignedText.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace loopback {
namespace {

using json = nlohmann::json;

bool SignatureHolds(const std::string& key, const std::string& data, const std::string& given) {
  const std::string expected = platform::HmacSha256Base64Url(key, data);
  return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

// The JSON object a base64url part holds; none when it is no such thing.
std::optional<json> ObjectOf(const std::string& part) {
  auto text = platform::FromBase64Url(part);
  if (!text) return std::nullopt;
  json value = json::parse(*text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

bool Unexpired(const json& claims, std::int64_t now) {
  return claims.contains("exp") && claims["exp"].is_number_integer() && now < claims["exp"].get<std::int64_t>();
}

std::optional<std::string> TextMember(const json& claims, const char* name) {
  if (!claims.contains(name) || !claims[name].is_string() || claims[name].get<std::string>().empty()) return std::nullopt;
  return claims[name].get<std::string>();
}

}  // namespace

SocialTokenCheck::SocialTokenCheck(std::string key) : key_(std::move(key)) {
  if (key_.empty())
    if (const char* value = std::getenv(KeyVariable)) key_ = value;
}

std::optional<std::string> SocialTokenCheck::Subject(const std::string& provider, const std::string& token,
                                                     std::int64_t now, std::string& why) const {
  if (key_.empty()) return why = "social sign-in tokens cannot be checked here (no key is set)", std::nullopt;
  if (provider == "GOOGLE") return Google(token, now, why);
  if (provider == "FACEBOOK") return Facebook(token, now, why);
  return why = "provider " + provider + " is not supported", std::nullopt;
}

std::optional<std::string> SocialTokenCheck::Google(const std::string& token, std::int64_t now, std::string& why) const {
  const size_t first = token.find('.'), last = token.rfind('.');
  if (first == std::string::npos || first == last) return why = "the ID token is no signed JWT", std::nullopt;
  auto header = ObjectOf(token.substr(0, first));
  auto claims = ObjectOf(token.substr(first + 1, last - first - 1));
  if (!header || !claims) return why = "the ID token cannot be read", std::nullopt;
  if (header->value("alg", "") != "HS256" || !SignatureHolds(key_, token.substr(0, last), token.substr(last + 1)))
    return why = "the ID token's signature does not hold", std::nullopt;
  if (claims->value("iss", "") != "https://accounts.google.com" && claims->value("iss", "") != "accounts.google.com")
    return why = "the ID token is not Google's", std::nullopt;
  if (!TextMember(*claims, "aud")) return why = "the ID token names no audience", std::nullopt;
  if (!Unexpired(*claims, now)) return why = "the ID token has expired", std::nullopt;
  auto subject = TextMember(*claims, "sub");
  if (!subject) why = "the ID token names no subject";
  return subject;
}

std::optional<std::string> SocialTokenCheck::Facebook(const std::string& token, std::int64_t now, std::string& why) const {
  const std::string prefix = "EAAB";
  const size_t cut = token.rfind('~');
  if (token.rfind(prefix, 0) != 0 || cut == std::string::npos || cut < prefix.size())
    return why = "the access token is not Facebook's", std::nullopt;
  if (!SignatureHolds(key_, token.substr(0, cut), token.substr(cut + 1)))
    return why = "the access token's signature does not hold", std::nullopt;
  auto claims = ObjectOf(token.substr(prefix.size(), cut - prefix.size()));
  if (!claims) return why = "the access token cannot be read", std::nullopt;
  if (!Unexpired(*claims, now)) return why = "the access token has expired", std::nullopt;
  auto subject = TextMember(*claims, "uid");
  if (!subject) why = "the access token names no user";
  return subject;
}

}  // namespace loopback

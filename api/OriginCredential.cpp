/*
 * Holds one process-wide origin and secret and gives out the secret only for URLs of that origin.
 * One mutex covers both fields, so For never pairs an origin with the secret of another Set call.
 */
#include "api/OriginCredential.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace api {
namespace {

struct Credential {
  std::mutex mutex;
  std::string origin, secret;
};

Credential& Held() {
  static Credential c;
  return c;
}

}  // namespace

std::string OriginOf(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return url;
  // When nothing follows the host and port, end is npos and substr takes the whole text.
  const size_t end = url.find_first_of("/?#", start + 3);
  std::string origin = url.substr(0, end);
  std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
  return origin;
}

void OriginCredential::Set(const std::string& url, const std::string& secret) {
  std::lock_guard lock(Held().mutex);
  // An empty origin is the state in which For answers none, so an empty secret clears both.
  Held().origin = secret.empty() ? "" : OriginOf(url);
  Held().secret = secret;
}

void OriginCredential::Clear() { Set("", ""); }

std::optional<std::pair<std::string, std::string>> OriginCredential::For(const std::string& url) {
  std::lock_guard lock(Held().mutex);
  if (Held().origin.empty() || OriginOf(url) != Held().origin) return std::nullopt;
  return std::make_pair(std::string(Header), Held().secret);
}

}  // namespace api

#pragma once
// A credential that every request to one origin (scheme, host and port) carries as a header: the
// secret of the embedded back end that a game process starts for itself, which another local
// process does not know. Only requests to that origin send it, never a redirect hop elsewhere.
#include <optional>
#include <string>
#include <utility>

namespace api {

class OriginCredential {
 public:
  static constexpr const char* Header = "X-Backend-Secret";

  // Requests to the origin of `url` send `secret` from now on; an empty secret sends none.
  static void Set(const std::string& url, const std::string& secret);
  static void Clear();
  // The header a request to `url` carries, none for any other origin.
  static std::optional<std::pair<std::string, std::string>> For(const std::string& url);
};

// The origin of a URL (scheme, host and port, lower case).
std::string OriginOf(const std::string& url);

}  // namespace api

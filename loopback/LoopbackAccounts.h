#pragma once
// The loopback back end's auth server: device accounts, linked social accounts, and the JSON web
// tokens it grants (unsigned, with an "exp" claim). Tokens are valid while issued, not revoked and
// not expired by the wall clock. Not thread-safe: the back end calls it under its own lock.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace loopback {

struct LoopbackAccount {
  std::string Id;  // GUID text
  std::string Username;
  std::string DeviceId;
  std::string VendorAdId;
};

class LoopbackAccounts {
 public:
  // Registers a device (the same device id answers the same account) and grants a token pair.
  nlohmann::ordered_json Register(const nlohmann::ordered_json& request, bool& created);
  // Links a social sign-in: the provider and token name one account, made on first use.
  nlohmann::ordered_json Link(const std::string& provider, const std::string& socialToken);
  bool IsLinked(const std::string& provider, const std::string& socialToken) const;
  // A new pair for a live refresh token; none for an unknown, revoked or expired one.
  std::optional<nlohmann::ordered_json> Refresh(const std::string& refreshToken);

  // The account id of a live access token.
  std::optional<std::string> AccountOf(const std::string& accessToken) const;
  const LoopbackAccount* Find(const std::string& id) const;

  void SetAccessLifetime(int seconds) { accessLifetime_ = seconds; }
  void Revoke(const std::string& token) { revoked_.insert(token); }
  int Registrations() const { return registrations_; }

  // An unsigned JSON web token with these claims.
  static std::string MakeJwt(const nlohmann::ordered_json& claims);
  static std::int64_t Now();

 private:
  nlohmann::ordered_json Grant(const std::string& accountId);
  nlohmann::ordered_json Answer(const LoopbackAccount& account, const std::string& result);
  std::optional<std::string> Live(const std::string& token, const char* kind) const;

  std::map<std::string, LoopbackAccount> accounts_;     // id -> account
  std::map<std::string, std::string> byDevice_;          // device id -> account id
  std::map<std::string, std::string> bySocial_;          // provider:token -> account id
  struct Granted {
    std::string Kind, AccountId;
    std::int64_t Expiry = 0;
  };
  std::map<std::string, Granted> tokens_;
  std::set<std::string> revoked_;
  int accessLifetime_ = 3600;
  int registrations_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace loopback

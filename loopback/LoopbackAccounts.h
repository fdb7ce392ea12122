#pragma once
// The loopback back end's auth server: device accounts, linked social accounts, and the JSON web
// tokens it grants (signed with the store's key, with an "exp" claim). A token is valid when its
// signature holds and it was issued, not revoked and not expired by its clock (the wall clock unless set). Everything is
// kept in the store, so accounts and tokens outlive the process.
#include <chrono>
#include <cstdint>
#include <functional>
#include <atomic>
#include <optional>
#include <shared_mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "loopback/LoopbackStore.h"
#include "loopback/VerifiedTokens.h"

namespace loopback {

// Thread-safe: the store takes its own lock, and the clock and lifetime theirs.
class LoopbackAccounts {
 public:
  explicit LoopbackAccounts(LoopbackStore& store);

  // Registers a device and grants a token pair. A device id that names an account answers that
  // account ("EXISTING") only to a caller who proves it holds it (`provenAccount`, from a live
  // access token); anyone else gets a new account, never another's tokens.
  nlohmann::ordered_json Register(const nlohmann::ordered_json& request, const std::optional<std::string>& provenAccount,
                                  bool& created);
  // Links a social sign-in: the provider and the checked token's subject name one identity. A
  // first-seen identity joins the caller's account, which keeps its id and documents; one that
  // another account holds answers that account, and the caller switches to it.
  nlohmann::ordered_json Link(const std::string& provider, const std::string& subject, const std::string& caller);
  bool IsLinked(const std::string& provider, const std::string& subject);
  // A new pair for a live refresh token; none for an unknown, revoked or expired one.
  std::optional<nlohmann::ordered_json> Refresh(const std::string& refreshToken);

  // The account id of a live access token.
  std::optional<std::string> AccountOf(const std::string& accessToken);
  std::optional<LoopbackAccount> Find(const std::string& id) { return store_.Account(id); }

  void SetAccessLifetime(int seconds);
  void Revoke(const std::string& token);
  int Registrations() const { return registrations_; }

  using Clock = std::function<std::chrono::system_clock::time_point()>;
  // What tokens expire by: the wall clock unless a test sets its own.
  void SetClock(Clock clock);
  std::int64_t Now() const;
  // A JSON web token with these claims, signed with `key`.
  static std::string MakeJwt(const std::string& key, const nlohmann::ordered_json& claims);

 private:
  nlohmann::ordered_json Grant(const std::string& accountId);
  nlohmann::ordered_json Answer(const LoopbackAccount& account, const std::string& result);
  std::optional<std::string> Live(const std::string& token, const char* kind);
  bool Signed(const std::string& token) const;

  LoopbackStore& store_;
  std::string key_;
  VerifiedTokens verified_;
  mutable std::shared_mutex settings_;  // the lifetime and the clock, which a test may change while serving
  int accessLifetime_ = 3600;
  std::atomic<int> registrations_ = 0;
  Clock clock_ = [] { return std::chrono::system_clock::now(); };
};

}  // namespace loopback

/*
 * Grants, checks and retires signed tokens over a store that keeps accounts, social links and
 * token digests. Register, Link and Refresh end in Grant, which signs an access and a refresh
 * token and records both. AccountOf and Refresh come back through Live, which needs a recorded
 * grant of the right kind, not revoked and with time left. Grants once checked are kept in
 * verified_, so whatever retires a token must forget it there too, as Revoke does. The settings_
 * lock covers the clock and the lifetime alone.
 */
#include "loopback/LoopbackAccounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <chrono>
#include <stdexcept>

#include "api/Guid.h"
#include "platform/SignedText.h"

namespace loopback {
namespace {

using ordered_json = nlohmann::ordered_json;

using platform::Base64Url;


// Tokens are kept by this digest: the store never holds one that could be replayed.
std::string Digest(const std::string& token) {
  unsigned char sum[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), sum);
  return Base64Url(std::string(reinterpret_cast<const char*>(sum), sizeof sum));
}

}  // namespace

LoopbackAccounts::LoopbackAccounts(LoopbackStore& store) : store_(store), key_(store.SigningKey()) {
  // Members with default initialisers, clock_ among them, are set before this body runs, so Now
  // works here; pruning goes by the wall clock, since SetClock cannot have been called yet.
  store_.PruneTokens(Now());
}

void LoopbackAccounts::SetAccessLifetime(int seconds) {
  std::unique_lock lock(settings_);
  accessLifetime_ = seconds;
}

void LoopbackAccounts::SetClock(Clock clock) {
  std::unique_lock lock(settings_);
  clock_ = std::move(clock);
}

std::int64_t LoopbackAccounts::Now() const {
  std::shared_lock lock(settings_);
  return std::chrono::duration_cast<std::chrono::seconds>(clock_().time_since_epoch()).count();
}

std::string LoopbackAccounts::MakeJwt(const std::string& key, const ordered_json& claims) {
  const std::string signedPart = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.dump());
  return signedPart + "." + platform::HmacSha256Base64Url(key, signedPart);
}

bool LoopbackAccounts::Signed(const std::string& token) const {
  const size_t cut = token.rfind('.');
  // At least two dots are needed: in h.p.s the cut falls before s, and h.p is what was signed. A
  // token with one dot or none is refused before a signature is worked out.
  if (cut == std::string::npos || token.find('.') == cut) return false;
  const std::string expected = platform::HmacSha256Base64Url(key_, token.substr(0, cut)), given = token.substr(cut + 1);
  // The sizes are compared first, since CRYPTO_memcmp reads the same number of bytes from both;
  // its time does not tell how many of them matched.
  return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

ordered_json LoopbackAccounts::Grant(const std::string& accountId) {
  // Copied out under a lock that is let go at once: make calls Now, which locks settings_ itself,
  // and one thread may not lock a shared_mutex twice.
  const int accessLifetime = [&] {
    std::shared_lock lock(settings_);
    return accessLifetime_;
  }();
  auto make = [&](const char* kind, int lifetime) {
    // Granted at 1000 with a lifetime of 3600, a token expires at 4600. The fresh jti keeps two
    // tokens of the same second, account and kind apart, and so their digests too.
    const std::int64_t expiry = Now() + lifetime;
    std::string token = MakeJwt(key_,
        {{"sub", accountId}, {"typ", kind}, {"exp", expiry}, {"jti", api::Guid::NewGuid().ToString()}});
    store_.AddToken(Digest(token), {kind, accountId, expiry, false});
    return token;
  };
  return {{"access_token", make("access", accessLifetime)}, {"refresh_token", make("refresh", 30 * 24 * 3600)}};
}

ordered_json LoopbackAccounts::Answer(const LoopbackAccount& a, const std::string& result) {
  ordered_json user{{"id", a.Id}, {"username", a.Username}, {"deviceId", a.DeviceId}};
  if (!a.VendorAdId.empty()) user["vendorAdId"] = a.VendorAdId;
  return {{"result", result}, {"user", user}, {"token", Grant(a.Id)}};
}

ordered_json LoopbackAccounts::Register(const ordered_json& request, const std::optional<std::string>& provenAccount,
                                        bool& created) {
  ++registrations_;
  const std::string device = request.at("deviceId").get<std::string>();
  std::string vendor;
  if (request.contains("vendorAdId") && request["vendorAdId"].is_string()) vendor = request["vendorAdId"];
  if (auto known = store_.AccountOfDevice(device); known && provenAccount == known) {
    created = false;
    return Answer(*store_.Account(*known), "EXISTING");
  }
  created = true;
  LoopbackAccount account{api::Guid::NewGuid().ToString(), "player" + std::to_string(store_.AccountCount() + 1), device,
                          vendor};
  store_.AddAccount(account);
  return Answer(account, "CREATED");
}

ordered_json LoopbackAccounts::Link(const std::string& provider, const std::string& subject, const std::string& caller) {
  // Asked before AttachSocial, after which the identity is linked in either case and ATTACHED
  // could not be told from ALREADY_ATTACHED.
  const bool known = IsLinked(provider, subject);
  const std::string owner = store_.AttachSocial(Digest(provider + ":" + subject), caller);
  auto account = store_.Account(owner);
  if (!account) throw std::runtime_error("a social identity names an account the store no longer has");
  const char* result = owner != caller ? "CONFLICT_SWITCHED_TO_EXISTING_ACCOUNT" : known ? "ALREADY_ATTACHED" : "ATTACHED";
  return Answer(*account, result);
}

bool LoopbackAccounts::IsLinked(const std::string& provider, const std::string& subject) {
  return store_.AccountOfSocial(Digest(provider + ":" + subject)).has_value();
}

std::optional<std::string> LoopbackAccounts::Live(const std::string& token, const char* kind) {
  const std::string digest = Digest(token);
  // A token seen before is known to be signed and granted: each request of a session is spared
  // the signature and the store's lock, which every other request waits for.
  std::optional<GrantedToken> granted = verified_.Find(digest);
  if (!granted) {
    if (!Signed(token)) return std::nullopt;
    // Under the store's lock, so that a revocation cannot fall between the read and the keeping.
    const auto exclusive = store_.Exclusive();
    granted = store_.Token(digest);
    if (granted) verified_.Keep(digest, *granted);
  }
  // Judged on each call, for kept grants too, so expiry follows the clock as it moves: a token
  // expiring at 4600 is live at 4599 and dead at 4600.
  if (!granted || granted->Kind != kind || granted->Revoked || Now() >= granted->Expiry) return std::nullopt;
  return granted->AccountId;
}

void LoopbackAccounts::Revoke(const std::string& token) {
  const std::string digest = Digest(token);
  const auto exclusive = store_.Exclusive();
  store_.RevokeToken(digest);
  verified_.Forget(digest);
}

std::optional<ordered_json> LoopbackAccounts::Refresh(const std::string& refreshToken) {
  auto account = Live(refreshToken, "refresh");
  if (!account) return std::nullopt;
  // A refresh token serves once; it goes with the new pair granted, or neither does, so that a
  // write that fails leaves the caller the token it had.
  LoopbackStore::Batch batch(store_);
  // Forgetting the kept copy needs no undoing: should the batch not commit, Live reads the token
  // from the store again.
  Revoke(refreshToken);
  ordered_json pair = Grant(*account);
  batch.Commit();
  return pair;
}

std::optional<std::string> LoopbackAccounts::AccountOf(const std::string& accessToken) { return Live(accessToken, "access"); }

}  // namespace loopback

#include "loopback/LoopbackAccounts.h"

#include <chrono>

#include "api/Guid.h"

namespace loopback {
namespace {

using ordered_json = nlohmann::ordered_json;

std::string Base64Url(const std::string& in) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  int val = 0, bits = -6;
  for (unsigned char c : in) {
    val = (val << 8) + c;
    bits += 8;
    while (bits >= 0) {
      out += abc[(val >> bits) & 0x3F];
      bits -= 6;
    }
  }
  if (bits > -6) out += abc[((val << 8) >> (bits + 8)) & 0x3F];
  return out;
}

}  // namespace

std::int64_t LoopbackAccounts::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string LoopbackAccounts::MakeJwt(const ordered_json& claims) {
  return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + Base64Url(claims.dump()) + ".c2ln";
}

ordered_json LoopbackAccounts::Grant(const std::string& accountId) {
  auto make = [&](const char* kind, int lifetime) {
    const std::int64_t expiry = Now() + lifetime;
    std::string token = MakeJwt({{"sub", accountId}, {"typ", kind}, {"exp", expiry}, {"jti", ++serial_}});
    tokens_[token] = {kind, accountId, expiry};
    return token;
  };
  return {{"access_token", make("access", accessLifetime_)}, {"refresh_token", make("refresh", 30 * 24 * 3600)}};
}

ordered_json LoopbackAccounts::Answer(const LoopbackAccount& a, const std::string& result) {
  ordered_json user{{"id", a.Id}, {"username", a.Username}, {"deviceId", a.DeviceId}};
  if (!a.VendorAdId.empty()) user["vendorAdId"] = a.VendorAdId;
  return {{"result", result}, {"user", user}, {"token", Grant(a.Id)}};
}

ordered_json LoopbackAccounts::Register(const ordered_json& request, bool& created) {
  ++registrations_;
  const std::string device = request.value("deviceId", "");
  auto known = byDevice_.find(device);
  created = known == byDevice_.end();
  if (!created) return Answer(accounts_.at(known->second), "EXISTING");
  LoopbackAccount account{api::Guid::NewGuid().ToString(), "player" + std::to_string(accounts_.size() + 1), device,
                          request.value("vendorAdId", "")};
  byDevice_[device] = account.Id;
  accounts_[account.Id] = account;
  return Answer(account, "CREATED");
}

ordered_json LoopbackAccounts::Link(const std::string& provider, const std::string& socialToken) {
  const std::string key = provider + ":" + socialToken;
  auto known = bySocial_.find(key);
  if (known != bySocial_.end()) return Answer(accounts_.at(known->second), "EXISTING");
  LoopbackAccount account{api::Guid::NewGuid().ToString(), "social" + std::to_string(accounts_.size() + 1),
                          "social-" + provider, ""};
  bySocial_[key] = account.Id;
  accounts_[account.Id] = account;
  return Answer(account, "ATTACHED");
}

bool LoopbackAccounts::IsLinked(const std::string& provider, const std::string& socialToken) const {
  return bySocial_.count(provider + ":" + socialToken) > 0;
}

std::optional<std::string> LoopbackAccounts::Live(const std::string& token, const char* kind) const {
  auto it = tokens_.find(token);
  if (it == tokens_.end() || it->second.Kind != kind || revoked_.count(token)) return std::nullopt;
  if (Now() >= it->second.Expiry) return std::nullopt;
  return it->second.AccountId;
}

std::optional<ordered_json> LoopbackAccounts::Refresh(const std::string& refreshToken) {
  auto account = Live(refreshToken, "refresh");
  if (!account) return std::nullopt;
  revoked_.insert(refreshToken);  // a refresh token serves once
  return Grant(*account);
}

std::optional<std::string> LoopbackAccounts::AccountOf(const std::string& accessToken) const {
  return Live(accessToken, "access");
}

const LoopbackAccount* LoopbackAccounts::Find(const std::string& id) const {
  auto it = accounts_.find(id);
  return it == accounts_.end() ? nullptr : &it->second;
}

}  // namespace loopback

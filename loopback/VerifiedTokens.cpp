#include "loopback/VerifiedTokens.h"

namespace loopback {

std::optional<GrantedToken> VerifiedTokens::Find(const std::string& digest) const {
  std::shared_lock lock(mutex_);
  const auto it = tokens_.find(digest);
  if (it == tokens_.end()) return std::nullopt;
  return it->second;
}

void VerifiedTokens::Keep(const std::string& digest, const GrantedToken& token) {
  if (token.Revoked) return;
  std::unique_lock lock(mutex_);
  // A crowd of tokens past the bound starts the cache afresh: each is read from the store again once.
  if (tokens_.size() >= capacity_ && !tokens_.count(digest)) tokens_.clear();
  tokens_[digest] = token;
}

void VerifiedTokens::Forget(const std::string& digest) {
  std::unique_lock lock(mutex_);
  tokens_.erase(digest);
}

}  // namespace loopback

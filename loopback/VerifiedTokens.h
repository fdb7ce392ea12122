#pragma once
// The tokens the store has already shown to be granted and unrevoked, by their digest: a request
// that presents one again is checked against its expiry here, without the store's lock and
// without verifying its signature once more. A token revoked through the accounts is dropped at
// once; the store is served by this process alone, so nothing else revokes behind its back.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "loopback/LoopbackStore.h"

namespace loopback {

class VerifiedTokens {
 public:
  explicit VerifiedTokens(size_t capacity = 16384) : capacity_(capacity) {}

  std::optional<GrantedToken> Find(const std::string& digest) const;
  void Keep(const std::string& digest, const GrantedToken& token);
  void Forget(const std::string& digest);

 private:
  const size_t capacity_;
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, GrantedToken> tokens_;
};

}  // namespace loopback

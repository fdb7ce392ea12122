#pragma once
// Why the back end's database file could not serve, so that a caller can set a damaged file
// aside and start a fresh one, or do without the file.
#include <stdexcept>
#include <string>

namespace loopback {

class StoreOpenError : public std::runtime_error {
 public:
  enum class Kind { Damaged, Unwritable, Busy, Other };
  StoreOpenError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace loopback

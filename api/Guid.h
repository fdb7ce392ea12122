#pragma once
// A 128-bit identifier, written as 8-4-4-4-12 lower-case hexadecimal digits.
#include <array>
#include <cstdint>
#include <string>

namespace api {

class Guid {
 public:
  Guid() = default;  // all zeros
  static Guid NewGuid();
  static Guid Parse(const std::string& text);  // throws JsonReadError
  std::string ToString() const;
  bool IsEmpty() const;
  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace api

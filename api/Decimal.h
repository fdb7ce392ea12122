#pragma once
// A decimal number that keeps its scale: "2.50" stays 2.50 on a round trip.
#include <cstdint>
#include <string>

namespace api {

class Decimal {
 public:
  Decimal() = default;  // 0
  Decimal(std::int64_t value);  // NOLINT: integers convert
  static Decimal Parse(const std::string& text);  // invariant notation, exponent allowed; throws JsonReadError
  std::string ToString() const;   // invariant text: "2.50", "1", "-0.5"
  std::string ToJsonText() const;  // as ToString, with ".0" when there is no decimal point
  double ToDouble() const;
  bool IsZero() const { return digits_ == "0"; }
  int Scale() const { return scale_; }
  friend bool operator==(const Decimal& a, const Decimal& b);

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // unscaled value, no leading zeros
  int scale_ = 0;
};

}  // namespace api

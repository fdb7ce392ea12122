#include "api/Decimal.h"

#include <cstdlib>
#include <tuple>

#include "api/Errors.h"

namespace api {
namespace {

std::string StripLeadingZeros(std::string d) {
  size_t i = 0;
  while (i + 1 < d.size() && d[i] == '0') ++i;
  return d.substr(i);
}

}  // namespace

Decimal::Decimal(std::int64_t value) : negative_(value < 0) {
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  digits_ = std::to_string(magnitude);
}

Decimal Decimal::Parse(const std::string& text) {
  Decimal d;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative_ = text[i++] == '-';
  std::string digits;
  int scale = 0;
  bool point = false, any = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
      if (point) ++scale;
    } else {
      throw JsonReadError("not a decimal: " + text);
    }
  }
  if (!any) throw JsonReadError("not a decimal: " + text);
  if (i < text.size()) {
    char* end = nullptr;
    long exponent = std::strtol(text.c_str() + i + 1, &end, 10);
    if (*end != '\0' || end == text.c_str() + i + 1) throw JsonReadError("not a decimal: " + text);
    scale -= static_cast<int>(exponent);
    if (scale < 0) {
      digits.append(static_cast<size_t>(-scale), '0');
      scale = 0;
    }
  }
  if (scale > 28) throw JsonReadError("decimal scale above 28: " + text);
  d.digits_ = StripLeadingZeros(digits);
  d.scale_ = scale;
  if (d.digits_.size() > 29) throw JsonReadError("decimal out of range: " + text);
  if (d.digits_ == "0") d.negative_ = false;
  return d;
}

std::string Decimal::ToString() const {
  std::string d = digits_;
  if (scale_ > 0) {
    if (d.size() <= static_cast<size_t>(scale_)) d.insert(0, static_cast<size_t>(scale_) - d.size() + 1, '0');
    d.insert(d.size() - static_cast<size_t>(scale_), 1, '.');  // a char: g++ 12 flags the string form with a false -Wrestrict
  }
  return negative_ ? "-" + d : d;
}

std::string Decimal::ToJsonText() const {
  std::string s = ToString();
  return scale_ > 0 ? s : s + ".0";
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

bool operator==(const Decimal& a, const Decimal& b) {
  // Equal in value, whatever the scale.
  auto normal = [](const Decimal& x) {
    std::string d = x.digits_;
    int s = x.scale_;
    while (s > 0 && d.size() > 1 && d.back() == '0') {
      d.pop_back();
      --s;
    }
    return std::make_tuple(x.negative_, StripLeadingZeros(d), s);
  };
  return normal(a) == normal(b);
}

}  // namespace api

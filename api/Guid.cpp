/*
 * Makes, reads and writes identifiers as 16 bytes kept in the order of their text, so Parse takes
 * back what ToString gives.
 */
#include "api/Guid.h"

#include <random>

#include "api/Errors.h"

namespace api {

Guid Guid::NewGuid() {
  // One generator per thread, so concurrent calls need no lock.
  thread_local std::mt19937_64 rng(std::random_device{}());
  Guid g;
  for (int i = 0; i < 16; i += 8) {
    std::uint64_t v = rng();
    for (int k = 0; k < 8; ++k) g.bytes_[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  g.bytes_[6] = (g.bytes_[6] & 0x0F) | 0x40;  // version 4
  // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
  g.bytes_[8] = (g.bytes_[8] & 0x3F) | 0x80;
  return g;
}

Guid Guid::Parse(const std::string& text) {
  auto nibble = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw JsonReadError("not a GUID: " + text);
  };
  std::string hex;
  if (text.size() == 36) {
    for (size_t i = 0; i < text.size(); ++i) {
      bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      // Catches a missing dash and a misplaced one alike.
      if (dash != (text[i] == '-')) throw JsonReadError("not a GUID: " + text);
      if (!dash) hex += text[i];
    }
  } else if (text.size() == 32) {
    // Not checked here: nibble throws on any non-hexadecimal character, dashes included.
    hex = text;
  } else {
    throw JsonReadError("not a GUID: " + text);
  }
  Guid g;
  for (int i = 0; i < 16; ++i) g.bytes_[i] = static_cast<std::uint8_t>(nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]));
  return g;
}

std::string Guid::ToString() const {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Puts the dashes at text positions 8, 13, 18 and 23, where Parse expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += digits[bytes_[i] >> 4];
    s += digits[bytes_[i] & 15];
  }
  return s;
}

bool Guid::IsEmpty() const {
  for (auto b : bytes_)
    if (b) return false;
  return true;
}

}  // namespace api

#include "api/PlainJsonReader.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace api::jsontree {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Read(JsonTree& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  static constexpr size_t kMaxDigits = 18;  // any such integer fits in 64 bits, signed or not
  static constexpr size_t kMaxFraction = 300;  // a number without exponent this short is finite

  const char* p_;
  const char* end_;

  bool At(char c) const { return p_ != end_ && *p_ == c; }
  bool Take(char c) {
    if (!At(c)) return false;
    ++p_;
    return true;
  }
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Word(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Value(JsonTree& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return depth < kMaxDepth && Object(out, depth + 1);
      case '[': return depth < kMaxDepth && Array(out, depth + 1);
      case '"': {
        std::string_view text;
        if (!String(text)) return false;
        out = std::string(text);
        return true;
      }
      case 't':
        if (!Word("true")) return false;
        out = true;
        return true;
      case 'f':
        if (!Word("false")) return false;
        out = false;
        return true;
      case 'n':
        if (!Word("null")) return false;
        out = nullptr;
        return true;
      default: return Number(out);
    }
  }

  bool Object(JsonTree& out, int depth) {
    ++p_;
    out = JsonTree::value_t::object;  // not JsonTree::object(), which goes through an initializer list
    SkipSpace();
    if (Take('}')) return true;
    out.get_ref<JsonTree::object_t&>().reserve(4);  // most records are small: fewer regrowths
    for (;;) {
      SkipSpace();
      std::string_view key;
      if (!At('"') || !String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      // As the full parser does: a repeated name keeps its first place and takes the last value.
      if (!Value(out[std::string(key)], depth)) return false;
      SkipSpace();
      if (!Take(',')) return Take('}');
    }
  }

  bool Array(JsonTree& out, int depth) {
    ++p_;
    out = JsonTree::value_t::array;
    SkipSpace();
    if (Take(']')) return true;
    for (;;) {
      SkipSpace();
      if (!Value(out.emplace_back(), depth)) return false;
      SkipSpace();
      if (!Take(',')) return Take(']');
    }
  }

  // A string without escapes or control characters, in well-formed UTF-8.
  bool String(std::string_view& text) {
    const char* start = ++p_;
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        text = std::string_view(start, static_cast<size_t>(p_ - start));
        ++p_;
        return true;
      }
      if (c < 0x20 || c == '\\') return false;
      if (c < 0x80) {
        ++p_;
      } else if (!Utf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  // One multi-byte UTF-8 character: no overlong form, no surrogate, nothing past U+10FFFF.
  bool Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*p_);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ <= more) return false;
    const auto second = static_cast<unsigned char>(p_[1]);
    if (second < low || second > high) return false;
    for (int i = 2; i <= more; ++i)
      if (!IsContinuation(static_cast<unsigned char>(p_[i]))) return false;
    p_ += more + 1;
    return true;
  }

  // Integers become signed (negative) or unsigned numbers and fractions keep their text, as in
  // the full parser; exponents and integers too long to be sure of are left to it.
  bool Number(JsonTree& out) {
    const char* start = p_;
    const bool negative = Take('-');
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_ == '0')
      ++p_;
    else
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    const char* integerEnd = p_;
    if (Take('.')) {
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (At('e') || At('E')) return false;
    const std::string_view text(start, static_cast<size_t>(p_ - start));
    if (integerEnd != p_) {
      if (text.size() > kMaxFraction) return false;
      out = RawNumber(std::string(text));
      return true;
    }
    if (text.size() - (negative ? 1 : 0) > kMaxDigits) return false;
    if (negative) {
      std::int64_t value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      out = value;
    } else {
      std::uint64_t value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      out = value;
    }
    return true;
  }
};

}  // namespace

bool ReadPlain(std::string_view text, JsonTree& out) { return PlainReader(text).Read(out); }

}  // namespace api::jsontree

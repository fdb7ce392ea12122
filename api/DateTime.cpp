#include "api/DateTime.h"

#include <cstdio>

#include "api/Errors.h"

namespace api {
namespace {

constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;

// Days from 0001-01-01 (proleptic Gregorian), after H. Hinnant's civil-date algorithms.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
  int year, month, day, hour, minute, second;
  std::int64_t fraction;
};

Civil CivilFromTicks(std::int64_t ticks) {
  std::int64_t z = ticks / kTicksPerDay - 719162 + 719468;
  std::int64_t rest = ticks % kTicksPerDay;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  Civil c{};
  c.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  c.month = static_cast<int>(m);
  c.day = static_cast<int>(d);
  std::int64_t seconds = rest / DateTime::kTicksPerSecond;
  c.fraction = rest % DateTime::kTicksPerSecond;
  c.hour = static_cast<int>(seconds / 3600);
  c.minute = static_cast<int>(seconds / 60 % 60);
  c.second = static_cast<int>(seconds % 60);
  return c;
}

std::string Pad(std::int64_t v, int width) {
  std::string s = std::to_string(v);
  return s.size() < static_cast<size_t>(width) ? std::string(static_cast<size_t>(width) - s.size(), '0') + s : s;
}

std::string KindSuffix(const DateTime& t) {
  if (t.GetKind() == DateTime::Kind::Utc) return "Z";
  if (t.GetKind() == DateTime::Kind::Unspecified) return "";
  int off = t.OffsetMinutes();
  std::string sign = off < 0 ? "-" : "+";
  if (off < 0) off = -off;
  return sign + Pad(off / 60, 2) + ":" + Pad(off % 60, 2);
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t fractionTicks, Kind kind, int offsetMinutes) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t ticks = days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

DateTime DateTime::Parse(const std::string& text) {
  auto fail = [&]() -> DateTime { throw JsonReadError("not a date-time: " + text); };
  size_t i = 0;
  auto number = [&](int digits) {
    if (i + static_cast<size_t>(digits) > text.size()) fail();
    int v = 0;
    for (int k = 0; k < digits; ++k) {
      char c = text[i++];
      if (c < '0' || c > '9') fail();
      v = v * 10 + (c - '0');
    }
    return v;
  };
  auto expect = [&](char c) {
    if (i >= text.size() || text[i] != c) fail();
    ++i;
  };
  int year = number(4);
  expect('-');
  int month = number(2);
  expect('-');
  int day = number(2);
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (i < text.size() && (text[i] == 'T' || text[i] == ' ')) {
    ++i;
    hour = number(2);
    expect(':');
    minute = number(2);
    if (i < text.size() && text[i] == ':') {
      ++i;
      second = number(2);
      if (i < text.size() && text[i] == '.') {
        ++i;
        std::int64_t scale = kTicksPerSecond;
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
          scale /= 10;
          fraction += (text[i] - '0') * scale;  // digits past the seventh add nothing
          ++i;
        }
        if (i == start) fail();
      }
    }
  }
  Kind kind = Kind::Unspecified;
  int offset = 0;
  if (i < text.size()) {
    if (text[i] == 'Z' || text[i] == 'z') {
      kind = Kind::Utc;
      ++i;
    } else if (text[i] == '+' || text[i] == '-') {
      int sign = text[i++] == '-' ? -1 : 1;
      int oh = number(2);
      if (i < text.size() && text[i] == ':') ++i;
      int om = number(2);
      kind = Kind::Local;
      offset = sign * (oh * 60 + om);
    }
  }
  if (i != text.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    fail();
  return FromParts(year, month, day, hour, minute, second, fraction, kind, offset);
}

std::string DateTime::Format(const std::string& pattern) const {
  if (pattern == "o" || pattern == "O") return Format("yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK");
  Civil c = CivilFromTicks(ticks_);
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    char ch = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    if (ch == '\'') {
      size_t end = pattern.find('\'', i + 1);
      if (end == std::string::npos) end = pattern.size();
      out += pattern.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    switch (ch) {
      case 'y': out += Pad(c.year, static_cast<int>(run)); break;
      case 'M': out += Pad(c.month, static_cast<int>(run)); break;
      case 'd': out += Pad(c.day, static_cast<int>(run)); break;
      case 'H': out += Pad(c.hour, static_cast<int>(run)); break;
      case 'm': out += Pad(c.minute, static_cast<int>(run)); break;
      case 's': out += Pad(c.second, static_cast<int>(run)); break;
      case 'f':
      case 'F': {
        std::string digits = Pad(c.fraction, 7).substr(0, std::min<size_t>(run, 7));
        if (ch == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 'K': out += KindSuffix(*this); break;
      default: out.append(run, ch);
    }
    i += run;
  }
  return out;
}

std::string DateTime::ToIso() const { return Format("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"); }

std::string DateTime::ToString() const { return Format("yyyy'-'MM'-'dd HH':'mm':'ss"); }

}  // namespace api

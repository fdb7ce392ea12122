#pragma once
// A date and time in 100-nanosecond ticks since 1 January of year 1, with its kind: universal,
// local (with its offset from universal time) or unspecified. Values with an offset are local.
#include <cstdint>
#include <string>

namespace api {

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;  // the minimum date
  DateTime(std::int64_t ticks, Kind kind, int offsetMinutes = 0)
      : ticks_(ticks), kind_(kind), offsetMinutes_(kind == Kind::Local ? offsetMinutes : 0) {}
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                            std::int64_t fractionTicks, Kind kind, int offsetMinutes = 0);
  // ISO 8601: date, optional time with fraction, optional "Z" or offset. Throws JsonReadError.
  static DateTime Parse(const std::string& text);

  // Custom pattern with yyyy MM dd HH mm ss f..f F..F K and 'quoted' literals; "o" is the
  // round-trip pattern with seven fraction digits.
  std::string Format(const std::string& pattern) const;
  std::string ToRoundTrip() const { return Format("o"); }
  std::string ToIso() const;  // the JSON form: fraction digits only as needed
  std::string ToString() const;  // the general date and time, for debugging texts

  std::int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }
  int OffsetMinutes() const { return offsetMinutes_; }
  bool IsMin() const { return ticks_ == 0; }
  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace api

// A calendar instant: 100-ns ticks since 0001-01-01T00:00:00 plus a kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/TimeSpan.h"

namespace verdelle {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;  // 0 … 9'999'999
};

// Comparisons look at ticks only and ignore the kind. Local conversions use
// the device time zone (the C library's, so tests can set TZ).
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3155378975999999999LL;

  constexpr DateTime() = default;
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  // Returns nullopt when a field is out of range.
  static std::optional<DateTime> FromCivil(const CivilTime& c, DateTimeKind kind);
  static DateTime FromCivilOrMin(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind);

  static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  CivilTime Civil() const;
  // Midnight of the same calendar day, same kind.
  DateTime Date() const;

  // The 64-bit binary form: kind in bits 62-63, ticks in bits 0-61; local
  // values hold the ticks of their UTC instant.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t data);

  DateTime ToUniversalTime() const;  // local and unspecified count as device-local
  DateTime ToLocalTime() const;      // UTC and unspecified count as UTC
  // Offset of the device zone from UTC at this instant (taken as UTC ticks).
  static TimeSpan LocalOffsetAtUtc(int64_t utcTicks);
  static TimeSpan LocalOffsetAtLocal(int64_t localTicks);

  // Arithmetic saturates at the minimum and maximum instead of wrapping.
  DateTime operator+(TimeSpan s) const;
  DateTime operator-(TimeSpan s) const;
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }

  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "yyyy-MM-ddTHH:mm:ss[.fffffff]" plus "Z", "+hh:mm" or nothing, by kind.
  std::string ToIsoString() const;
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace verdelle

// Calendar arithmetic and the text and binary forms of DateTime.
#include "core/DateTime.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace verdelle {
namespace {

// Converts between calendar fields, ticks counted from 0001-01-01, ISO text and a 64-bit binary
// form. FromCivil and Civil rest on a pair of inverse day conversions, and the text forms are
// built on those two. Conversions to and from local time go through LocalOffsetAtUtc, so their
// results depend on the device's time zone at the time of the call. Bad fields or text give an
// empty optional, while arithmetic and zone shifts that leave the range stop at its ends.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
// The low 62 bits of the binary form hold the ticks, the two above them the kind.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// 2^62, one more than the mask: the amount by which negative ticks wrap.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;

// Days since 0001-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the year's end.
  y -= m <= 2;
  // Division cuts toward zero; the shift by 399 makes it round down, so year -1 lands in era -1
  // and not in era 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year from 1 March as 0. For 1 May the month term is 2, (306 + 2) / 5 = 61, which is
  // March's 31 days plus April's 30.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; 719468 between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

// The inverse of DaysFromCivil, with the same 400-year eras of 146097 days.
constexpr void CivilFromDays(int64_t days, int& y, int& m, int& d) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399; without the last term it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March as 0: day 61 gives 307 / 153 = 2, which is May, and the next line makes it
  // day 1.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

// Writes exactly two digits, so v must be 0 to 99.
void Append2(std::string& s, int v) {
  s.push_back(static_cast<char>('0' + v / 10));
  s.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
  // The month is tested before DaysInMonth uses it, and || stops at the first failure. A leap
  // second, written as second 60, is refused.
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) ||
      c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59 ||
      c.fractionTicks < 0 || c.fractionTicks >= TimeSpan::TicksPerSecond)
    return std::nullopt;
  const int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
  const int64_t ticks = days * TimeSpan::TicksPerDay + c.hour * TimeSpan::TicksPerHour +
                        c.minute * TimeSpan::TicksPerMinute + c.second * TimeSpan::TicksPerSecond + c.fractionTicks;
  return DateTime(ticks, kind);
}

// An impossible date such as 30 February becomes MinValue(), and the kind asked for is not passed
// on to it.
DateTime DateTime::FromCivilOrMin(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
  return FromCivil(CivilTime{y, mo, d, h, mi, s, 0}, kind).value_or(MinValue());
}

CivilTime DateTime::Civil() const {
  CivilTime c;
  const int64_t days = ticks_ / TimeSpan::TicksPerDay;
  int64_t rest = ticks_ % TimeSpan::TicksPerDay;
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
  rest %= TimeSpan::TicksPerHour;
  c.minute = static_cast<int>(rest / TimeSpan::TicksPerMinute);
  rest %= TimeSpan::TicksPerMinute;
  c.second = static_cast<int>(rest / TimeSpan::TicksPerSecond);
  c.fractionTicks = rest % TimeSpan::TicksPerSecond;
  return c;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// tm_gmtoff is in seconds east of UTC, daylight saving included. When localtime_r fails, the
// offset counts as zero.
TimeSpan DateTime::LocalOffsetAtUtc(int64_t utcTicks) {
  const int64_t secs = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return TimeSpan(0);
  return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// The offset depends on the UTC time, which is not known yet, so the local time stands in for it
// once and the result corrects the second lookup. Where clocks go from +1 to +2 at 01:00 UTC,
// local 01:30 first finds +2, then asks at 23:30 UTC and gets the right +1.
TimeSpan DateTime::LocalOffsetAtLocal(int64_t localTicks) {
  const TimeSpan first = LocalOffsetAtUtc(localTicks);
  return LocalOffsetAtUtc(localTicks - first.Ticks());
}

// An Unspecified time is taken as local here, but as UTC in ToLocalTime.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(ticks_ - LocalOffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(ticks_ + LocalOffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

// A local time is stored as its UTC ticks, so it names the same instant when read back in another
// time zone.
int64_t DateTime::ToBinary() const {
  uint64_t ticks = static_cast<uint64_t>(ticks_);
  if (kind_ == DateTimeKind::Local) {
    // Negative UTC ticks (possible near the minimum) wrap into the 62-bit field.
    int64_t utc = ticks_ - LocalOffsetAtLocal(ticks_).Ticks();
    if (utc < 0) utc += kTicksCeiling;
    ticks = static_cast<uint64_t>(utc);
  }
  return static_cast<int64_t>((ticks & kTicksMask) | (static_cast<uint64_t>(kind_) << 62));
}

DateTime DateTime::FromBinary(int64_t data) {
  const uint64_t bits = static_cast<uint64_t>(data);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  const unsigned kindBits = static_cast<unsigned>(bits >> 62);
  if (kindBits >= 2) {
    // No valid time exceeds MaxTicks, so a larger field is a wrapped negative from ToBinary; this
    // undoes the wrap before the offset is added.
    if (ticks > MaxTicks) ticks -= kTicksCeiling;
    return DateTime(Clamp(ticks + LocalOffsetAtUtc(ticks).Ticks()), DateTimeKind::Local);
  }
  // Ticks beyond the range are clamped, not reported.
  return DateTime(Clamp(ticks), kindBits == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::operator+(TimeSpan s) const {
  const int64_t d = s.Ticks();
  // Written so that no span, not even the most negative one, overflows.
  if (d > 0 && ticks_ > MaxTicks - d) return DateTime(MaxTicks, kind_);
  // Compares with -ticks_ because -d would overflow for the most negative span.
  if (d < 0 && d < -ticks_) return DateTime(0, kind_);
  return DateTime(ticks_ + d, kind_);
}

DateTime DateTime::operator-(TimeSpan s) const {
  // The most negative span has no positive counterpart, so it cannot be negated; the result stops
  // at MaxTicks as for other spans that are too large.
  if (s.Ticks() == std::numeric_limits<int64_t>::min()) return DateTime(MaxTicks, kind_);
  return *this + (-s);
}

// The ending carries the kind: Z for UTC, an offset for local, nothing for Unspecified.
std::string DateTime::ToIsoString() const {
  const CivilTime c = Civil();
  std::string s;
  s.reserve(36);
  const int y = c.year;
  s.push_back(static_cast<char>('0' + y / 1000));
  s.push_back(static_cast<char>('0' + y / 100 % 10));
  Append2(s, y % 100);
  s.push_back('-');
  Append2(s, c.month);
  s.push_back('-');
  Append2(s, c.day);
  s.push_back('T');
  Append2(s, c.hour);
  s.push_back(':');
  Append2(s, c.minute);
  s.push_back(':');
  Append2(s, c.second);
  if (c.fractionTicks != 0) {
    char digits[8];
    int64_t f = c.fractionTicks;
    // Fills seven digits from the right, so leading zeros stay; trailing ones are then cut.
    // 1200000 ticks become ".12".
    for (int i = 6; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + f % 10);
      f /= 10;
    }
    int len = 7;
    while (len > 0 && digits[len - 1] == '0') --len;
    s.push_back('.');
    s.append(digits, static_cast<size_t>(len));
  }
  if (kind_ == DateTimeKind::Utc) {
    s.push_back('Z');
  } else if (kind_ == DateTimeKind::Local) {
    const int64_t offMin = LocalOffsetAtLocal(ticks_).Ticks() / TimeSpan::TicksPerMinute;
    s.push_back(offMin < 0 ? '-' : '+');
    // The sign is already written, so Append2 gets no negative number: -210 minutes become
    // "-03:30".
    const int64_t a = offMin < 0 ? -offMin : offMin;
    Append2(s, static_cast<int>(a / 60));
    s.push_back(':');
    Append2(s, static_cast<int>(a % 60));
  }
  return s;
}

// Reads left to right with pos as the shared position; the helpers move it only when they succeed.
// Ranges of the date and time fields are left to FromCivil.
std::optional<DateTime> DateTime::ParseIso(std::string_view t) {
  size_t pos = 0;
  auto number = [&](int width, int& out) {
    if (pos + static_cast<size_t>(width) > t.size()) return false;
    int v = 0;
    for (int i = 0; i < width; ++i) {
      const char ch = t[pos + static_cast<size_t>(i)];
      if (ch < '0' || ch > '9') return false;
      v = v * 10 + (ch - '0');
    }
    pos += static_cast<size_t>(width);
    out = v;
    return true;
  };
  auto expect = [&](char ch) {
    if (pos < t.size() && t[pos] == ch) {
      ++pos;
      return true;
    }
    return false;
  };
  CivilTime c;
  if (!number(4, c.year) || !expect('-') || !number(2, c.month) || !expect('-') || !number(2, c.day))
    return std::nullopt;
  if (pos < t.size() && (t[pos] == 'T' || t[pos] == ' ')) {
    ++pos;
    if (!number(2, c.hour) || !expect(':') || !number(2, c.minute)) return std::nullopt;
    // Seconds may be left out, but a colon here must be followed by two digits.
    if (expect(':') && !number(2, c.second)) return std::nullopt;
    if (expect('.')) {
      int digits = 0;
      int64_t f = 0;
      while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
        // Digits after the seventh are read but dropped, so the fraction is cut, not rounded.
        if (digits < 7) {
          f = f * 10 + (t[pos] - '0');
          ++digits;
        }
        ++pos;
      }
      if (digits == 0) return std::nullopt;
      // Scales a short fraction up to ticks: ".5" is 5, then 5000000.
      for (int i = digits; i < 7; ++i) f *= 10;
      c.fractionTicks = f;
    }
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::optional<int64_t> offsetTicks;
  if (expect('Z')) {
    kind = DateTimeKind::Utc;
  } else if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
    const bool negative = t[pos] == '-';
    ++pos;
    int oh = 0, om = 0;
    if (!number(2, oh)) return std::nullopt;
    // The minutes of an offset may follow a colon, follow directly or be absent: +02:30, +0230 and
    // +02 are all read.
    if (expect(':') || (pos < t.size() && t[pos] >= '0' && t[pos] <= '9')) {
      if (!number(2, om)) return std::nullopt;
    }
    if (oh > 14 || om > 59) return std::nullopt;
    const int64_t off = (oh * 60LL + om) * TimeSpan::TicksPerMinute;
    offsetTicks = negative ? -off : off;
  }
  // Text left over after a valid time makes the whole input invalid.
  if (pos != t.size()) return std::nullopt;
  auto value = FromCivil(c, kind);
  if (!value) return std::nullopt;
  if (offsetTicks) {
    // A time with an offset is an instant; it is kept as device-local time.
    const int64_t utc = value->Ticks() - *offsetTicks;
    // 12:00+02:00 is 10:00 UTC. Midnight on 0001-01-01 with that offset would fall before tick 0
    // and is refused, not clamped.
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  }
  return value;
}

}  // namespace verdelle

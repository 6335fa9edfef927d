// Ordering, overlap, length and text of date-time ranges.
#include "core/DateTimeRange.h"

#include <cstdio>
#include <string>

namespace verdelle {
namespace {

// "yyyy-MM-dd HH:mm:ss", whatever the locale.
std::string InvariantText(DateTime t) {
  const CivilTime c = t.Civil();
  char buf[32];
  // Fractions of a second are dropped, so two times within the same second print alike.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

}  // namespace

// Reaches over the whole calendar, so intersecting it with another range gives back that range's
// ends.
const DateTimeRange DateTimeRange::Empty(DateTime::MinValue(), DateTime::MaxValue());

// Orders the ends by ticks alone, whatever their kinds, so start_ <= end_ holds from here on.
DateTimeRange::DateTimeRange(DateTime start, DateTime end)
    : start_(start < end ? start : end), end_(end > start ? end : start) {
  // Minimum and maximum stand for open ends. Converting them would let the zone offset pull them
  // inward, e.g. the maximum would lose two hours in a zone at +2.
  utcStart_ = start_ == DateTime::MinValue() ? start_ : start_.ToUniversalTime();
  utcEnd_ = end_ == DateTime::MaxValue() ? end_ : end_.ToUniversalTime();
}

std::optional<DateTimeRange> DateTimeRange::Intersection(const DateTimeRange& other) const {
  const DateTime s = start_ > other.start_ ? start_ : other.start_;
  const DateTime e = end_ < other.end_ ? end_ : other.end_;
  // Must come before the construction below, which would swap reversed ends and turn a gap into a
  // range.
  if (s > e) return std::nullopt;
  return DateTimeRange(s, e);
}

// Measured between the UTC ends, so a local day on which clocks skip an hour counts 23 hours.
double DateTimeRange::TotalSeconds() const { return (utcEnd_ - utcStart_).TotalSeconds(); }
double DateTimeRange::TotalHours() const { return (utcEnd_ - utcStart_).TotalHours(); }

bool DateTimeRange::Contains(DateTime time) const {
  if (time.Kind() == DateTimeKind::Utc) return utcStart_ <= time && time <= utcEnd_;
  return start_ <= time && time <= end_;
}

bool DateTimeRange::Intersects(const DateTimeRange& other) const {
  // Asking the other way round too catches a range that lies wholly inside the other.
  return Contains(other.utcStart_) || Contains(other.utcEnd_) || other.Contains(utcStart_);
}

// Kinds stay out of the hash, as they do in operator==. Two maximum tick counts still fit in the
// signed 64-bit sum.
int32_t DateTimeRange::GetHashCode() const {
  // The hash of a 64-bit integer: its two halves combined.
  const int64_t sum = start_.Ticks() + end_.Ticks();
  return static_cast<int32_t>(sum) ^ static_cast<int32_t>(sum >> 32);
}

int DateTimeRange::CompareTo(const std::optional<DateTimeRange>& other) const {
  if (!other) return 1;
  if (*this == *other) return 0;
  return start_ < other->end_ ? -1 : (start_ > other->end_ ? 1 : 0);
}

std::string DateTimeRange::ToString(std::string_view separator) const {
  std::string out = InvariantText(start_);
  out.append(separator);
  out += InvariantText(end_);
  return out;
}

}  // namespace verdelle

// An immutable interval of date-times, used to overlap periods with each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace verdelle {

class DateTimeRange {
 public:
  // The ends may come in either order.
  DateTimeRange(DateTime start, DateTime end);

  // The range from the minimum to the maximum date-time.
  static const DateTimeRange Empty;

  DateTime Start() const { return start_; }
  DateTime End() const { return end_; }
  // The ends in UTC; the minimum and maximum stay as they are.
  DateTime UtcStart() const { return utcStart_; }
  DateTime UtcEnd() const { return utcEnd_; }

  // None when the ranges do not overlap; ranges that only touch give a range of length zero.
  std::optional<DateTimeRange> Intersection(const DateTimeRange& other) const;
  double TotalSeconds() const;
  double TotalHours() const;
  // A UTC time is compared with the UTC ends, any other kind with the ends as given.
  bool Contains(DateTime time) const;
  // Whether the ranges share at least one instant.
  bool Intersects(const DateTimeRange& other) const;

  // Equal ends, by ticks. A missing range equals only another missing one
  // (std::optional's comparison gives that).
  bool operator==(const DateTimeRange& other) const { return start_ == other.start_ && end_ == other.end_; }
  bool Equals(const std::optional<DateTimeRange>& other) const { return other && *this == *other; }
  int32_t GetHashCode() const;
  // 1 against none, 0 when equal, otherwise this Start compared with the other's End.
  int CompareTo(const std::optional<DateTimeRange>& other) const;
  // The ends as "yyyy-MM-dd HH:mm:ss", joined by the separator.
  std::string ToString(std::string_view separator = " - ") const;

 private:
  DateTime start_, end_, utcStart_, utcEnd_;
};

}  // namespace verdelle

template <>
struct std::hash<verdelle::DateTimeRange> {
  size_t operator()(const verdelle::DateTimeRange& r) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(r.GetHashCode()));
  }
};

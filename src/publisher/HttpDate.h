// Reads the "Date" header of an HTTP response.
#pragma once

#include <optional>
#include <string_view>

#include "core/DateTime.h"

namespace verdelle {

class HttpDate {
 public:
  // Accepts the three HTTP date forms, GMT only, names in their exact case:
  //   "Sun, 06 Nov 1994 08:49:37 GMT"   (IMF-fixdate)
  //   "Sunday, 06-Nov-94 08:49:37 GMT"  (RFC 850)
  //   "Sun Nov  6 08:49:37 1994"        (asctime)
  // The weekday must match the date. A two-digit year more than 50 years
  // after `currentYear` means the century before. Surrounding spaces and tabs
  // are ignored. Anything else gives nullopt. The result is UTC.
  static std::optional<DateTime> Parse(std::string_view text, int currentYear);
};

}  // namespace verdelle

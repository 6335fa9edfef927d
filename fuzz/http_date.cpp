// Fuzzes the Date header parser: whatever the text, an accepted date is a UTC
// instant with a whole second, and writing it as IMF-fixdate reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "publisher/HttpDate.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

std::string ImfFixdate(verdelle::DateTime utc) {
  static const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const verdelle::CivilTime c = utc.Civil();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                days[utc.Ticks() / verdelle::TimeSpan::TicksPerDay % 7], c.day, months[c.month - 1], c.year, c.hour,
                c.minute, c.second);
  return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace verdelle;
  // The first byte picks the current year, so two-digit years meet every century.
  const int year = size > 0 ? 1900 + data[0] * 31 % 8100 : 2024;
  const std::string_view text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const auto parsed = HttpDate::Parse(text, year);
  if (!parsed) return 0;
  Require(parsed->Kind() == DateTimeKind::Utc);
  Require(parsed->Ticks() >= 0 && parsed->Ticks() <= DateTime::MaxTicks);
  Require(parsed->Ticks() % TimeSpan::TicksPerSecond == 0);
  const auto again = HttpDate::Parse(ImfFixdate(*parsed), year);
  Require(again && again->Ticks() == parsed->Ticks());
  return 0;
}

// Oxygen, crystal and duration texts.
#include "core/StringExtension.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/Format.h"

namespace verdelle {

std::string StringExtension::ToCurrency(double value) {
  // Infinity would otherwise reach the exponent form after 19 divisions; say it plainly.
  if (std::isnan(value) || std::isinf(value)) return DecimalText::NonFinite(value);
  if (value < 10000) return DecimalText::Fixed(value, 0);
  double a = value;
  size_t i = 0;
  while (a >= 1000) {
    ++i;
    a /= 1000;
    if (i >= formatting.size()) return DecimalText::Exponent(value, 2);
  }
  // Taking 0.005 off shows the amount cut to two decimals rather than rounded up.
  return DecimalText::Fixed(a - 0.005, 2) + std::string(formatting[i]);
}

std::string StringExtension::CountdownText(TimeSpan t) {
  return Format("{0:D2}:{1:D2}:{2:D2}", t.Hours(), t.Minutes(), t.Seconds());
}

namespace {

// The totals are compared strictly with 1, so exactly one day shows "0时 0分".
std::string ShortDuration(TimeSpan t, std::string_view lineEnd) {
  if (t.TotalDays() > 1) return Format("{0}天 {1}时{2}", t.Days(), t.Hours(), lineEnd);
  if (t.TotalHours() > 1) return Format("{0}时 {1}分{2}", t.Hours(), t.Minutes(), lineEnd);
  if (t.TotalMinutes() > 1) return Format("{0}分 {1}秒{2}", t.Minutes(), t.Seconds(), lineEnd);
  return Format("{0}秒{1}", t.Seconds(), lineEnd);
}

}  // namespace

std::string StringExtension::ShortDurationText(TimeSpan t) { return ShortDuration(t, ""); }
std::string StringExtension::ShortDurationLine(TimeSpan t) { return ShortDuration(t, "\n"); }

std::string StringExtension::CrystalText(int32_t crystals) { return std::to_string(crystals); }
std::string StringExtension::CrystalText(double crystals) { return DecimalText::Fixed(crystals, 0); }

}  // namespace verdelle

// The multiplier indicator's figures and texts.
#include "economy/MultiplierIndicator.h"

#include "core/Format.h"
#include "core/StringExtension.h"

namespace verdelle {

// Turns the four multiplier end times into flags, badge places and popup texts. Expirations sets
// the order x2, x4, x10, x50, which the flags, badges and kFactors share, so an index means the
// same factor throughout. Nothing is kept between calls: the caller passes in the earlier flags
// that Place compares with.
std::array<DateTime, 4> MultiplierIndicator::Expirations(const GameData& data) {
  return {data.multi_2_expiration, data.multi_4_expiration, data.multi_10_expiration, data.multi_50_expiration};
}

MultiplierIndicator::Flags MultiplierIndicator::Active(const GameData& data, DateTime now) {
  const auto ends = Expirations(data);
  Flags f{};
  // An end equal to now counts as over. TimeLeft and DurationLines use the same strict test, so
  // they agree with the flags.
  for (size_t i = 0; i < f.size(); ++i) f[i] = ends[i] > now;
  return f;
}

std::optional<TimeSpan> MultiplierIndicator::TimeLeft(const GameData& data, DateTime now) {
  std::optional<DateTime> earliest;
  for (const DateTime& end : Expirations(data))
    if (end > now && (!earliest || end < *earliest)) earliest = end;
  if (!earliest) return std::nullopt;
  return *earliest - now;
}

MultiplierIndicator::Layout MultiplierIndicator::Place(const Flags& previous, const Flags& active) {
  Layout layout;
  double c = kStartX, k = 1.0;
  int placed = 0;
  // The condition tests i and then lowers it, so the body sees 3 down to 0 and the unsigned index
  // is never used after wrapping.
  for (size_t i = active.size(); i-- > 0;) {
    if (!active[i]) continue;
    Badge& b = layout.badges[i];
    b.shown = true;
    b.x = c;
    b.y = kBadgeY;
    b.scale = k;
    b.slideIn = !previous[i];
    layout.animateBackground = layout.animateBackground || b.slideIn;
    c += kStepX;
    k -= kStepScale;
    ++placed;
  }
  layout.emptyShown = placed == 0;
  // The scale k has lost 0.05 per badge: two badges leave 0.9 and a width of 32 / 0.9, about 35.6,
  // while no badge keeps 32.
  layout.backgroundWidth = emptyWidth / k;
  return layout;
}

std::string MultiplierIndicator::FactorLines(const Flags& active) {
  std::string text;
  bool listed = false;
  for (size_t i = 0; i < active.size(); ++i) {
    if (!active[i]) continue;
    // Only lines after the first get a plus. With x2 and x10 running, the lines show x2, + x10 and
    // = x12.
    text += listed ? "<color=#2B2B2B>+<color=#00CE9D>" : "<space=6>";
    text += Format(" x{0} 奖励倍数\n", kFactors[i]);
    listed = true;
  }
  if (listed) text += Format("<color=#2B2B2B>=<color=#00CE9D> x{0} 奖励倍数\n", Sum(active));
  return text;
}

std::string MultiplierIndicator::DurationLines(const GameData& data, DateTime now) {
  const auto ends = Expirations(data);
  std::string text;
  for (size_t i = 0; i < ends.size(); ++i)
    if (ends[i] > now) text += StringExtension::ShortDurationLine(ends[i] - now);
  return text;
}

int MultiplierIndicator::Sum(const Flags& active) {
  int sum = 0;
  for (size_t i = 0; i < active.size(); ++i)
    if (active[i]) sum += kFactors[i];
  return sum;
}

bool MultiplierIndicator::Any(const Flags& active) {
  for (bool a : active)
    if (a) return true;
  return false;
}

}  // namespace verdelle

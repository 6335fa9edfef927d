// Planter colour choice and the pattern overlay colour.
#include "garden/PlanterColors.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/GameData.h"

namespace verdelle {
namespace {

// Hue is a share of a full turn, so 1.0 is the same hue as 0.
struct Hsv {
  float h, s, v;
};

Hsv ToHsv(const ColorRgba& c) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  float h = 0;
  if (d > 0) {
    if (mx == c.r) {
      // This sector can come out negative: for red 1, green 0, blue 1 it is -1, which becomes -1/6
      // and, after the wrap below, about 0.833. Greys have d = 0 and keep hue 0.
      h = std::fmod((c.g - c.b) / d, 6.0f);
    } else if (mx == c.g) {
      h = (c.b - c.r) / d + 2.0f;
    } else {
      h = (c.r - c.g) / d + 4.0f;
    }
    h /= 6.0f;
    if (h < 0) h += 1.0f;
  }
  return {h, mx > 0 ? d / mx : 0.0f, mx};
}

ColorRgba FromHsv(Hsv x, float alpha) {
  // Subtracting the floor wraps any hue into one turn, so callers may shift it freely: -0.05
  // becomes 0.95, which is sector 5 with f = 0.7. The remainder by 6 covers a hue that rounds up
  // to a whole turn.
  const float h = (x.h - std::floor(x.h)) * 6.0f;
  const float s = std::clamp(x.s, 0.0f, 1.0f);
  const float v = std::clamp(x.v, 0.0f, 1.0f);
  const int i = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

// Only the upper half of a channel survives, stretched to the full range: 0.75 gives 0.5, while 0
// to 0.5 gives 0. Negative input is doubled and stays negative.
float Highlight(float x) {
  const float y = 2 * x - 1;
  if (y > 0) return y;
  return x >= 0 ? 0.0f : 2 * x;
}

}  // namespace

int32_t PlanterColors::EntryFor(int32_t oneBased, int32_t paletteSize) {
  const int32_t e = oneBased - 1;
  return e >= 0 && e < paletteSize ? e : 0;
}

int32_t PlanterColors::SeededEntry(int32_t index, int32_t plantNumber) {
  // mt19937's output sequence is fixed by the standard and 2^32 is a multiple
  // of 4, so this is uniform and the same on every machine.
  std::mt19937 gen(static_cast<uint32_t>(index + plantNumber));
  return static_cast<int32_t>(gen() % 4u);
}

int32_t PlanterColors::Resolve(PlantData& record, int32_t originColorIndex, bool customizationEnable,
                               int32_t paletteSize) {
  if (record.planterColor <= 0) {
    if (record.plantNumber != 0) {
      // Stored colours count from 1, so a drawn entry 2 is saved as 3 and EntryFor turns it back
      // into 2. Once stored, the choice is not made again.
      record.planterColor = SeededEntry(record.index, record.plantNumber) + 1;
    } else {
      record.planterColor = customizationEnable ? 1 : originColorIndex;
    }
  }
  return EntryFor(record.planterColor, paletteSize);
}

ColorRgba PlanterColors::OverlayColor(const ColorRgba& c, const std::vector<uint32_t>& palette) {
  // Entries are matched by colour value, not by position, so a planter colour equal to either
  // shaded entry gets the shade. A palette too short to hold the entry simply does not match.
  const auto is = [&](size_t entry) { return entry < palette.size() && ColorRgba::FromArgb(palette[entry]) == c; };
  if (is(kShadedEntryA) || is(kShadedEntryB)) {
    Hsv x = ToHsv(c);
    x.h -= 0.1f;
    x.v -= 0.4f;
    return FromHsv(x, 0.7f);
  }
  return {Highlight(c.r), Highlight(c.g), Highlight(c.b), c.a};
}

}  // namespace verdelle

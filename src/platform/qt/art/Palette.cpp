// Derived colours and the style tables of buttons, shelves and backgrounds.
#include "platform/qt/art/Palette.h"

#include <algorithm>

namespace verdelle::Palette {

QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Lighter(const QColor& c, double amount) {
  QColor w = QColor(255, 255, 255, c.alpha());
  return Mix(c, w, amount);
}

QColor Darker(const QColor& c, double amount) {
  QColor k = QColor(40, 24, 16, c.alpha());
  return Mix(c, k, amount);
}

ButtonColors Button(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Green: return {0xFF8EDB6A, 0xFF4DB449, 0xFF36893A, 0xFFFFFFFF};
    case ButtonStyle::Orange: return {0xFFFFC65A, 0xFFF7922E, 0xFFC2661C, 0xFFFFFFFF};
    case ButtonStyle::Blue: return {0xFF7FD0F7, 0xFF3E9EE4, 0xFF2A6FB2, 0xFFFFFFFF};
    case ButtonStyle::Grey: return {0xFFE7E1D6, 0xFFC2B9AB, 0xFF918878, 0xFF5B4330};
    case ButtonStyle::Red: return {0xFFFF8A7A, 0xFFE9544A, 0xFFB23A34, 0xFFFFFFFF};
  }
  return {0xFF8EDB6A, 0xFF4DB449, 0xFF36893A, 0xFFFFFFFF};
}

QColor OverlayColor(const QColor& planter) {
  // Light planters get a deeper tone of themselves, dark ones a pale one.
  const bool light = planter.lightnessF() > 0.72;
  QColor c = light ? Darker(planter, 0.22) : Lighter(planter, 0.45);
  c.setAlphaF(0.85f);
  return c;
}

ShelfStyle Shelf(int index) {
  static constexpr std::array<ShelfStyle, kShelfStyleCount> kShelves = {{
      {0xFFE3B27A, 0xFFC98D52, 0xFF9C6535, 0xFF8A8F96, 1},  // honey oak
      {0xFFF7F1E8, 0xFFE6DCCD, 0xFFC2B39D, 0xFFB5A28A, 0},  // white painted
      {0xFF9C6B45, 0xFF7D5233, 0xFF5A3A23, 0xFF3E3E44, 1},  // walnut
      {0xFFD9D27A, 0xFFBDB35A, 0xFF8E8640, 0xFF7D7A4A, 2},  // bamboo
      {0xFFB7C3CC, 0xFF93A2AE, 0xFF6B7885, 0xFF4E5962, 3},  // steel
      {0xFFF7C6CF, 0xFFEBA3B2, 0xFFC97C8D, 0xFFE9E2DA, 0},  // pastel pink
  }};
  return kShelves[static_cast<size_t>(((index % kShelfStyleCount) + kShelfStyleCount) % kShelfStyleCount)];
}

BackgroundTheme Background(int index) {
  static constexpr std::array<BackgroundTheme, kBackgroundCount> kThemes = {{
      {0xFFFDF1DC, 0xFFF6DDB8, 0x22C89A5A, 0xFF9ED9F5, 0xFFE4F6FD, 0xFFFFFFFF, 0xFFE2B987, 0},
      {0xFFE9F6E4, 0xFFCBE8C3, 0x3384B878, 0xFFB9E6F4, 0xFFF1FBF4, 0xFFF4FFF2, 0xFFB7D39A, 1},
      {0xFFFFE3CF, 0xFFF8C3A5, 0x22D9865A, 0xFFFFB36B, 0xFFFFE3A8, 0xFFFFF4EA, 0xFFD99A77, 2},
      {0xFF3A4A7A, 0xFF2A3560, 0x22FFFFFF, 0xFF1C2550, 0xFF3B4C8C, 0xFF8A93C4, 0xFF4A3F6A, 3},
      {0xFFE3F7F2, 0xFFC3ECE2, 0x2248B59C, 0xFFA9E2F2, 0xFFE8F9FB, 0xFFFFFFFF, 0xFFA8D8C8, 4},
      {0xFFE8C79C, 0xFFD4A774, 0x33000000, 0xFFA4D8EE, 0xFFE2F4FA, 0xFFB47F4C, 0xFFB3844F, 5},
  }};
  return kThemes[static_cast<size_t>(((index % kBackgroundCount) + kBackgroundCount) % kBackgroundCount)];
}

}  // namespace verdelle::Palette

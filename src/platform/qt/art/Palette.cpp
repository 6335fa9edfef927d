// Derived colours and the style tables of buttons, shelves and backgrounds.
#include "platform/qt/art/Palette.h"

#include <algorithm>
#include <string_view>

#include "garden/PlantInfoManager.h"
#include "garden/PlanterColors.h"

namespace verdelle::Palette {

// Blends each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b, and the
// clamp keeps a t outside that range from overshooting either colour.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Lighter(const QColor& c, double amount) {
  // White takes the alpha of c, so the blend leaves the transparency as it was.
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
  // Reached only by a value that matches no enumerator; it repeats the green set.
  return {0xFF8EDB6A, 0xFF4DB449, 0xFF36893A, 0xFFFFFFFF};
}

QColor OverlayColor(const QColor& planter) {
  // The pattern colour is a rule of the planters; the painter only converts.
  const ColorRgba o =
      PlanterColors::OverlayColor({static_cast<float>(planter.redF()), static_cast<float>(planter.greenF()),
                                   static_cast<float>(planter.blueF()), static_cast<float>(planter.alphaF())},
                                  PlantInfoManager::Instance().planterColors);
  QColor out;
  // The clamp keeps each channel within 0 to 1, the normal range of an RGB QColor.
  out.setRgbF(std::clamp(o.r, 0.0f, 1.0f), std::clamp(o.g, 0.0f, 1.0f), std::clamp(o.b, 0.0f, 1.0f),
              std::clamp(o.a, 0.0f, 1.0f));
  return out;
}

ShelfColors Shelf(const QColor& board) {
  // HSL lightness is the mean of the largest and smallest channel: 0x8A5D3B gives (138 + 59) / 510
  // = 0.39 and counts as dark, 0xB5835A gives 0.53 and does not. A dark board gets a deeper edge
  // and a bracket tinted from itself instead of the fixed grey.
  const bool dark = board.lightnessF() < 0.4;
  return {Lighter(board, 0.16), board, Darker(board, dark ? 0.35 : 0.28),
          dark ? Lighter(board, 0.1) : QColor(0x8A, 0x8F, 0x96)};
}

// At night the result is a fixed set and both sky colours are ignored.
RoomColors Room(const QColor& skyTop, const QColor& skyBottom, bool night) {
  if (night) {
    return {QColor(0x3A, 0x4A, 0x7A), QColor(0x2A, 0x35, 0x60), QColor(255, 255, 255, 34), QColor(0x8A, 0x93, 0xC4),
            QColor(0x4A, 0x3F, 0x6A)};
  }
  // A warm cream wall with a breath of the sky in it.
  const QColor cream(0xFD, 0xF1, 0xDC);
  // With a sky blue channel of 242 the wall's becomes 220 + 22 * 0.18, about 224.
  const QColor wall = Mix(cream, skyBottom, 0.18);
  QColor pattern = Darker(Mix(wall, skyTop, 0.3), 0.25);
  // Set after the blends, which carry the alpha of their inputs; 40 of 255 is about 16% opacity.
  pattern.setAlpha(40);
  return {Lighter(wall, 0.2), Darker(wall, 0.06), pattern, QColor(0xFF, 0xFF, 0xFF), QColor(0xE2, 0xB9, 0x87)};
}

// The name must be a non-null, null-terminated string and match exactly, case included; any other
// name gets the green hill at the end.
SceneryColors Scenery(const char* look) {
  struct Entry {
    const char* look;
    SceneryColors colors;
  };
  // A 0 for crown or flakes is a fully transparent colour.
  static constexpr Entry kViews[] = {
      {"dusk", {0xFFE89A6A, 0, 0}},
      {"starry_night", {0xFF2E3F6E, 0, 0}},
      {"wheat_field", {0xFFE8C86A, 0, 0}},
      {"autumn_orchard", {0xFFC99A52, 0xFFF29B4A, 0}},
      {"cherry_season", {0xFFB8DB9E, 0xFFFFC2D4, 0xDCFFB3C8}},
      {"snowscape", {0xFFF4F8FB, 0, 0xE6FFFFFF}},
  };
  // The string_view makes this compare characters; two bare pointers would compare addresses.
  for (const Entry& e : kViews)
    if (std::string_view(e.look) == look) return e.colors;
  return {0xFF9FD98E, 0, 0};
}

}  // namespace verdelle::Palette

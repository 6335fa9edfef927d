// Every colour and metric of the game's look in one place: warm creams, leafy
// greens, soft shadows, rounded shapes. Painters and views read them from here.
#pragma once

#include <QColor>
#include <QRgb>
#include <array>
#include <cstdint>

namespace verdelle::Palette {

// Colours as 0xAARRGGBB.
inline constexpr QRgb kLetterbox = 0xFF233A2C;
inline constexpr QRgb kTextDark = 0xFF5B4330;     // body text on cream
inline constexpr QRgb kTextGreen = 0xFF2F6B3A;    // outlines of white titles
inline constexpr QRgb kTextLight = 0xFFFFFFFF;
inline constexpr QRgb kAccentGreen = 0xFF00CE9D;  // the multiplier colour of the texts
inline constexpr QRgb kPanel = 0xFFFFF8EA;
inline constexpr QRgb kPanelInner = 0xFFFCEFD6;
inline constexpr QRgb kPanelEdge = 0xFFEAD3AE;
inline constexpr QRgb kPanelShadow = 0x553A2812;
inline constexpr QRgb kHeaderTop = 0xFF8FD16E;
inline constexpr QRgb kHeaderBottom = 0xFF5DAE4F;
inline constexpr QRgb kHeaderEdge = 0xFF3F8A3C;
inline constexpr QRgb kBadge = 0xFFFF5B57;
inline constexpr QRgb kBadgeEdge = 0xFFFFFFFF;
inline constexpr QRgb kTabOn = 0xFFFFF8EA;
inline constexpr QRgb kTabOff = 0xFFCFE8B8;
inline constexpr QRgb kTopBar = 0xCCFFFFFF;
inline constexpr QRgb kPill = 0xFF4A3A2A;
inline constexpr QRgb kCloseTop = 0xFFFF8A7A;
inline constexpr QRgb kCloseBottom = 0xFFE9544A;

// Oxygen bubbles by island kind (green, yellow, purple) and the crystal.
inline constexpr std::array<QRgb, 3> kOxygen = {0xFF5CD67A, 0xFFFFCF4A, 0xFFB383F2};
inline constexpr QRgb kCrystal = 0xFF49B8F5;
inline constexpr QRgb kCrystalDeep = 0xFF2C6FD6;

enum class ButtonStyle { Green, Orange, Blue, Grey, Red };
struct ButtonColors {
  QRgb top, bottom, lip, text;
};
ButtonColors Button(ButtonStyle style);

// The pattern tint over a planter colour (the planter palette itself is the catalogue's).
QColor OverlayColor(const QColor& planter);

// The faces of a shelf board painted in `board`.
struct ShelfColors {
  QColor top, front, edge, bracket;
};
ShelfColors Shelf(const QColor& board);

// The room around the window, from the background's sky colours.
struct RoomColors {
  QColor wallTop, wallBottom, pattern, frame, floor;
};
RoomColors Room(const QColor& skyTop, const QColor& skyBottom, bool night);

// Metrics in canvas units (the canvas is 1080 x 1920).
inline constexpr double kPanelRadius = 56;
inline constexpr double kButtonRadius = 46;
inline constexpr double kOutline = 6;
inline constexpr double kTitleFont = 64;
inline constexpr double kBodyFont = 46;
inline constexpr double kButtonFont = 50;
inline constexpr double kSmallFont = 36;
inline constexpr double kTopBarHeight = 200;

inline QColor Color(QRgb c) { return QColor::fromRgba(c); }
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double amount);  // towards white
QColor Darker(const QColor& c, double amount);   // towards a warm black

}  // namespace verdelle::Palette

// Colours and sizes of the garden's own pieces (padlock panels, markers,
// decorations), beside the game palette they extend.
#pragma once

#include <QRgb>
#include <array>

namespace verdelle::GardenPalette {

// The padlock panel of the floor for sale.
inline constexpr QRgb kLockCard = 0xF2FFF8EA;
inline constexpr QRgb kLockCardEdge = 0xFFE3C99C;
inline constexpr QRgb kLockBody = 0xFFF3B63F;
inline constexpr QRgb kLockBodyDark = 0xFFD88E22;
inline constexpr QRgb kLockShackle = 0xFFA7AFB8;
inline constexpr QRgb kLockText = 0xFF5B4330;
inline constexpr QRgb kLockTextNeedLevel = 0xFFB0724A;
// Deep-locked floors: the shelf fades into the wall.
inline constexpr double kDeepLockOpacity = 0.55;
// Empty-place markers and the selection arrow.
inline constexpr QRgb kMarkerFill = 0x66FFFFFF;
inline constexpr QRgb kMarkerRing = 0xFF6CC46A;
inline constexpr QRgb kMarkerPlus = 0xFF4FA24E;
inline constexpr QRgb kSelector = 0xFFFFC53D;
inline constexpr QRgb kSelectorEdge = 0xFFE08A1E;

// World sizes (units).
inline constexpr double kPlantBox = 2.52;      // the plant art box; its centre stands 1.26 above the place
inline constexpr double kDecorationBox = 1.5;  // the decoration art box, standing on the place
inline constexpr double kMarkerSize = 0.95;
inline constexpr double kShelfWidth = 5.4;
inline constexpr double kShelfHeight = 0.7;
inline constexpr double kLockCardWidth = 3.4;
inline constexpr double kLockCardHeight = 1.5;

// Decoration colours: metal, wood, glass, paper and cloth tones.
inline constexpr QRgb kGold = 0xFFF2C14E;
inline constexpr QRgb kGoldDark = 0xFFC99A2E;
inline constexpr QRgb kBrass = 0xFFD9A441;
inline constexpr QRgb kSilver = 0xFFC9D1D9;
inline constexpr QRgb kSteel = 0xFF8A96A3;
inline constexpr QRgb kWood = 0xFFB5835A;
inline constexpr QRgb kWoodDark = 0xFF8A5D3B;
inline constexpr QRgb kRed = 0xFFE9544A;
inline constexpr QRgb kPink = 0xFFF4A9B8;
inline constexpr QRgb kBlue = 0xFF5DA9E9;
inline constexpr QRgb kTeal = 0xFF3FA7A3;
inline constexpr QRgb kGreen = 0xFF6CC46A;
inline constexpr QRgb kGreenDark = 0xFF3F8A3C;
inline constexpr QRgb kCream = 0xFFFFF8EA;
inline constexpr QRgb kPaper = 0xFFF6EBD3;
inline constexpr QRgb kStraw = 0xFFE8C46A;
inline constexpr QRgb kBurlap = 0xFFC8A878;
inline constexpr QRgb kCrystalGlass = 0xCC9FD8F7;
inline constexpr QRgb kSkin = 0xFFF6C9A8;
inline constexpr QRgb kInk = 0xFF5B4330;

}  // namespace verdelle::GardenPalette

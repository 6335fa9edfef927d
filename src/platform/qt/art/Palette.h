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

// Colours of nature that plants and scenery share.
inline constexpr QRgb kSoil = 0xFF8A5A3C;
inline constexpr QRgb kSoilInPot = 0xFF6E472E;
inline constexpr QRgb kBark = 0xFF8B5E3C;
inline constexpr QRgb kSucculentStem = 0xFF9B7A4E;
inline constexpr QRgb kPalmTrunk = 0xFFA07A52;
inline constexpr QRgb kStake = 0xFFD8B07A;
inline constexpr QRgb kStakeShade = 0xFFB08450;
inline constexpr QRgb kSpine = 0xFFFFF4DC;
inline constexpr QRgb kBlossomHeart = 0xFFFFE070;
inline constexpr QRgb kDaisyHeart = 0xFFFFD13F;
inline constexpr QRgb kPaleHeart = 0xFFFFF0B0;
inline constexpr QRgb kSpadix = 0xFFFFE26E;
inline constexpr QRgb kSunflowerDisc = 0xFF9A6230;
inline constexpr QRgb kSunflowerDiscShade = 0xFF5E381A;
inline constexpr QRgb kSunflowerSeed = 0xFF3E2410;
inline constexpr QRgb kSunflowerPetalBase = 0xFF7A4A22;
inline constexpr QRgb kHangerString = 0xFFB89A74;
inline constexpr QRgb kHook = 0xFF8E939A;
inline constexpr QRgb kTerracotta = 0xFFE08A5B;
inline constexpr QRgb kSkyTop = 0xFFBFE6F5;
inline constexpr QRgb kSkyBottom = 0xFFF4FBF2;
inline constexpr QRgb kTopBarTop = 0xEB4E9E55;
inline constexpr QRgb kTopBarBottom = 0xE16EBE63;
inline constexpr QRgb kTopBarEdge = 0xFF3B7F43;
inline constexpr QRgb kCloseLip = 0xFFB23A34;
inline constexpr QRgb kPillText = 0xC82F4A34;
inline constexpr QRgb kStarText = 0xFFC07210;

// Icon colours.
inline constexpr QRgb kStarTop = 0xFFFFE26A;
inline constexpr QRgb kStarBottom = 0xFFF7A81E;
inline constexpr QRgb kClockFace = 0xFFFFFBF2;
inline constexpr QRgb kGearBottom = 0xFFE4DAC8;
inline constexpr QRgb kGearEdge = 0xFF9C8666;
inline constexpr QRgb kGloveShade = 0xFFF1E6DA;
inline constexpr QRgb kCuffTop = 0xFF8FD3F7;
inline constexpr QRgb kCuffBottom = 0xFF4EA6E4;
inline constexpr QRgb kClockRim = 0xFF6CC3F0;
inline constexpr QRgb kRibbonOrangeTop = 0xFFFFB347;
inline constexpr QRgb kRibbonOrangeBottom = 0xFFF08426;
inline constexpr QRgb kRibbonOrangeText = 0xFFA85512;
inline constexpr QRgb kTimeJumpRim = 0xFFB383F2;
inline constexpr QRgb kFastForward = 0xFFFFC65A;
inline constexpr QRgb kRibbonPurpleTop = 0xFFC9A6FF;
inline constexpr QRgb kRibbonPurpleBottom = 0xFF8E62E0;
inline constexpr QRgb kRibbonPurpleText = 0xFF55309A;
inline constexpr QRgb kGloveInk = 0xFF7A4E32;
// The calendar, the gifts, the seasonal popups and the bird.
inline constexpr QRgb kDayPastTop = 0xFFF3E9D6;
inline constexpr QRgb kDayPastBottom = 0xFFE6D7BC;
inline constexpr QRgb kDayPresentTop = 0xFFFFE38A;
inline constexpr QRgb kDayPresentBottom = 0xFFFFB84A;
inline constexpr QRgb kDayPresentEdge = 0xFFE08A1E;
inline constexpr QRgb kDayFutureTop = 0xFFE4EEF0;
inline constexpr QRgb kDayFutureBottom = 0xFFC9D9DE;
inline constexpr QRgb kDayFutureEdge = 0xFFA9BCC2;
inline constexpr QRgb kDayLabelLocked = 0xFF8A9AA0;
inline constexpr QRgb kStamp = 0xFF3DAE5A;
inline constexpr QRgb kLockBody = 0xFF9AA7AD;
inline constexpr QRgb kLockShackle = 0xFF6F7D84;
inline constexpr QRgb kFertilizerBag = 0xFFC98F52;
inline constexpr QRgb kWaterCan = 0xFF5AAFE6;
inline constexpr QRgb kRepellentBottle = 0xFFE86A5C;
inline constexpr QRgb kNightSky = 0xFF5C5FC4;
inline constexpr QRgb kMoon = 0xFFFFE07A;
inline constexpr QRgb kCrownTop = 0xFFFFE680;
inline constexpr QRgb kCrownBottom = 0xFFF2A81D;
inline constexpr QRgb kCrownEdge = 0xFFB8700E;
inline constexpr QRgb kCrownJewel = 0xFFE8446A;
inline constexpr QRgb kRays = 0x60FFF3B0;
inline constexpr QRgb kGiftShade = 0xD0162A1E;
inline constexpr QRgb kValentine = 0xFFF06292;
inline constexpr QRgb kChristmas = 0xFF2E8B57;
inline constexpr QRgb kChristmasBerry = 0xFFE53935;
inline constexpr QRgb kHalloween = 0xFFFF8F00;
inline constexpr QRgb kHalloweenDark = 0xFF5D3A8E;
inline constexpr QRgb kWorldChosen = 0xFFFFC93C;
inline constexpr QRgb kBirdBody = 0xFF5BB8F0;
inline constexpr QRgb kBirdBelly = 0xFFFFF1C9;
inline constexpr QRgb kBirdWing = 0xFF2F86C9;
inline constexpr QRgb kBirdBeak = 0xFFFFA931;
inline constexpr QRgb kBirdEye = 0xFF2A2420;
inline constexpr QRgb kParcel = 0xFFE9B872;
inline constexpr QRgb kParcelRibbon = 0xFFE2504C;
inline constexpr QRgb kArrowTop = 0xFFFFD65A;
inline constexpr QRgb kArrowBottom = 0xFFF59B1E;

// Boosters, their effects and the shop.
inline constexpr QRgb kFertilizer = 0xFF7CC24A;
inline constexpr QRgb kFertilizerSack = 0xFFD9A865;
inline constexpr QRgb kWatering = 0xFF4FA8E8;
inline constexpr QRgb kRepellant = 0xFFF2B82E;
inline constexpr QRgb kReload = 0xFFF08A3C;
inline constexpr QRgb kOffline = 0xFF8E7BE0;
inline constexpr QRgb kFertilizerFog = 0xFFB8F07A;
inline constexpr QRgb kWateringFog = 0xFF8FD4FF;
inline constexpr QRgb kActivatorPlate = 0xFFFFFFFF;
inline constexpr QRgb kActivatorReady = 0xFF5DBE58;
inline constexpr QRgb kActivatorCharging = 0xFFB9A58C;
inline constexpr QRgb kCountdownRing = 0xFF3FA6E8;
inline constexpr QRgb kShopHeader = 0xFFFFB347;
inline constexpr QRgb kShopOxygen = 0xFF5CD67A;
inline constexpr QRgb kShopMultiplier = 0xFF5DBE58;
inline constexpr QRgb kShopTimeJump = 0xFFB383F2;
inline constexpr QRgb kShopFree = 0xFFFF8A5B;
inline constexpr QRgb kGlass = 0xFFCDEFF8;
inline constexpr QRgb kGlassEdge = 0xFF7FB9CC;
inline constexpr QRgb kTank = 0xFF9AA8B4;
inline constexpr QRgb kTruck = 0xFF4FA8E8;
inline constexpr QRgb kTyre = 0xFF4A3A2A;
inline constexpr QRgb kSideBadge = 0xFF2F6B3A;

// What the view from the window holds for a background's scenery.
struct SceneryColors {
  QRgb hill;
  QRgb crown;   // trees of the orchard and the cherry season
  QRgb flakes;  // falling petals or snow
};
// `look` is the background's name in the catalogue ("dusk", "snowscape"...).
SceneryColors Scenery(const char* look);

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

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
inline constexpr QRgb kTextDark = 0xFF5B4330;   // body text on cream
inline constexpr QRgb kTextGreen = 0xFF2F6B3A;  // outlines of white titles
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

// The world map: the land, and an entry's card, title and oxygen amount by
// its state (locked, for sale, owned).
inline constexpr QRgb kMapSky = 0xFFBFE6F5;
inline constexpr QRgb kMapMeadowTop = 0xFFB9E08C;
inline constexpr QRgb kMapMeadowBottom = 0xFF7CC36A;
inline constexpr QRgb kMapPath = 0xFFF3E2B8;
inline constexpr QRgb kMapWater = 0xFF8ED0EC;
inline constexpr QRgb kWorldLocked = 0xFFD9D2C6;
inline constexpr QRgb kWorldAvailable = 0xFFFFD77A;
inline constexpr QRgb kWorldUnlocked = 0xFFC6EBA8;
inline constexpr QRgb kWorldTitleLocked = 0xFF857B6E;
inline constexpr QRgb kWorldTitleAvailable = 0xFF8A4A12;
inline constexpr QRgb kWorldTitleUnlocked = 0xFF2F6B3A;
inline constexpr QRgb kWorldOxygenLocked = 0xFFC0392B;
inline constexpr QRgb kWorldOxygenAvailable = 0xFF5B4330;
inline constexpr QRgb kWorldOxygenUnlocked = 0xFF2F6B3A;
inline constexpr QRgb kSwitchOn = 0xFF4DB449;
inline constexpr QRgb kSwitchOff = 0xFFC2B9AB;

// The bottom panel: the tab icons (plants, boosters, shop, decorations, world
// map), the button glyphs, the rows, the bars, the thumbnails and the offer bubble.
inline constexpr QRgb kTabLeaf = 0xFF5DB84F;
inline constexpr QRgb kTabPotTop = 0xFFE88E5A;
inline constexpr QRgb kTabPotBottom = 0xFFC8683E;
inline constexpr QRgb kTabPotRimTop = 0xFFF2A26E;
inline constexpr QRgb kTabPotRimBottom = 0xFFD47848;
inline constexpr QRgb kFlaskTop = 0xFFB8ECF8;
inline constexpr QRgb kFlaskBottom = 0xFF6CC4E8;
inline constexpr QRgb kFlaskLiquidTop = 0xFF7EDB66;
inline constexpr QRgb kFlaskLiquidBottom = 0xFF3FA645;
inline constexpr QRgb kCork = 0xFFB58356;
inline constexpr QRgb kBolt = 0xFFFFE05A;
inline constexpr QRgb kBoltEdge = 0xFFC98A1C;
inline constexpr QRgb kBagHandle = 0xFFB05A2A;
inline constexpr QRgb kBagTop = 0xFFFFB854;
inline constexpr QRgb kBagBottom = 0xFFF0822C;
inline constexpr QRgb kBagTag = 0xDCFFFFFF;
inline constexpr QRgb kLanternGlow = 0xA0FFEC96;
inline constexpr QRgb kLanternGlowEdge = 0x00FFEC96;
inline constexpr QRgb kLanternWood = 0xFF8A5A3C;
inline constexpr QRgb kLanternLightTop = 0xFFFFE98A;
inline constexpr QRgb kLanternLightBottom = 0xFFFFC24A;
inline constexpr QRgb kGlobeSeaTop = 0xFF86D6F6;
inline constexpr QRgb kGlobeSeaBottom = 0xFF3C9ADC;
inline constexpr QRgb kGlobeLand = 0xFF7CCB5E;
inline constexpr QRgb kGlobeStand = 0xFFB08050;
inline constexpr QRgb kGlyphEdge = 0x32000000;
inline constexpr QRgb kGlyphScreen = 0x3CFFFFFF;
inline constexpr QRgb kTabGloss = 0xD2FFFFFF;
inline constexpr QRgb kSoftShadow = 0x3C3A2812;
inline constexpr QRgb kRowShadow = 0x323A2812;
inline constexpr QRgb kRowHighlightTop = 0xFFFFF19A;
inline constexpr QRgb kRowHighlightBottom = 0xFFFFD85C;
inline constexpr QRgb kRowTop = 0xFFFFFFFF;
inline constexpr QRgb kRowBottom = 0xFFFFF6E6;
inline constexpr QRgb kHighlightEdge = 0xFFF0B030;
inline constexpr QRgb kBarTrack = 0x285B4330;
inline constexpr QRgb kThumbCentre = 0xFFF4FBE8;
inline constexpr QRgb kThumbEdge = 0xFFDDEFC8;
inline constexpr QRgb kThumbRing = 0xFFC9E0AE;
inline constexpr QRgb kOfferTop = 0xFFFFFFF4;
inline constexpr QRgb kOfferBottom = 0xFFFFF0C8;
inline constexpr QRgb kBadgeNew = 0xFF4DB449;  // the tab badge of a new plant

// The top bar: the level badge (ready to level up, or not yet), the round
// icon badges and what they show (a painter's palette, a straw hat).
inline constexpr QRgb kLevelAvailable = 0xFFFFA726;
inline constexpr QRgb kLevelNotAvailable = 0xFF5DAE4F;
inline constexpr QRgb kLevelRing = 0xC8FFFFFF;
inline constexpr QRgb kLevelOutline = 0xBE2F6B3A;
inline constexpr QRgb kBadgeDrop = 0x3C281E14;
inline constexpr QRgb kBadgeRing = 0xE6FFFFFF;
inline constexpr QRgb kBadgeGloss = 0x46FFFFFF;
inline constexpr QRgb kPaletteBoard = 0xFFF6E3C0;
inline constexpr QRgb kPaletteBoardEdge = 0xFFB08350;
inline constexpr QRgb kStrawHat = 0xFFF2CF7A;
inline constexpr QRgb kStrawHatEdge = 0xFFB0833E;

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

// Labels and dims of the screens: the shade under the shop, the green of
// descriptions and card captions, muted notes, the outlines of the
// multiplier's time, of a currency amount, of a "+" and of a seed's wait, the
// upgrade's "+1", the growth bars, and the night sky of the time jump.
inline constexpr QRgb kShopShade = 0x6E000000;
inline constexpr QRgb kCaptionGreen = 0xFF2F8A44;
inline constexpr QRgb kNoteText = 0xFF9A8670;
inline constexpr QRgb kCurrencyOutline = 0xAA2F4A34;
inline constexpr QRgb kUpgradeText = 0xFFE87A1E;
inline constexpr QRgb kGrowthFill = 0xFF6CC84E;
inline constexpr QRgb kTimeLeftOutline = 0xFF2F4A34;
inline constexpr QRgb kPlusOutline = 0xC8285A32;
inline constexpr QRgb kWaitOutline = 0x46000000;
inline constexpr QRgb kTimeJumpSkyTop = 0xAA3A2A6A;
inline constexpr QRgb kTimeJumpSkyBottom = 0xDC140C2A;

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

// The garden's own pieces: padlock panels, markers, decorations.
// The padlock panel of the floor for sale.
inline constexpr QRgb kLockCard = 0xF2FFF8EA;
inline constexpr QRgb kLockCardEdge = 0xFFE3C99C;
inline constexpr QRgb kFloorLockBody = 0xFFF3B63F;
inline constexpr QRgb kFloorLockBodyDark = 0xFFD88E22;
inline constexpr QRgb kFloorLockShackle = 0xFFA7AFB8;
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

// Screens' own shades: swatches, the storage crate, presses, bars, glints,
// the simulated video, the guide's cuff and the developer's panel.
inline constexpr QRgb kSwatchEdge = 0xFF8A6A48;
inline constexpr QRgb kSwatchPicked = 0xFFFFC82E;   // the ring of the swatch under the finger
inline constexpr QRgb kSwatchCurrent = 0xFF4DB449;  // the ring of the planter's own swatch
inline constexpr QRgb kPatternSwatch = 0xFFF4E9D4;
inline constexpr QRgb kCustomTabOn = 0xFFFFF6E4;
inline constexpr QRgb kCustomTabOff = 0xFFE8C998;
inline constexpr QRgb kPlacedMark = 0xFF4DB449;  // the tick of a placed decoration
inline constexpr QRgb kIconGloss = 0xC8FFFFFF;
inline constexpr QRgb kIconShade = 0x325B4330;
inline constexpr QRgb kDropZoneLit = 0xE68FD86B;
inline constexpr QRgb kDropZone = 0xEBF4E9D4;
inline constexpr QRgb kCrateEdge = 0xFF8A6A48;
inline constexpr QRgb kCrate = 0xFFC9955C;
inline constexpr QRgb kPressRing = 0x5A000000;  // the long press's dial
inline constexpr QRgb kPressFill = 0xE6FFFFFF;
inline constexpr QRgb kPressedTint = 0xFFCCCCCC;  // a planter held down
inline constexpr QRgb kLevelUpGold = 0xFFFFD54F;
inline constexpr QRgb kLevelUpGlowEnd = 0x00FFD54F;
inline constexpr QRgb kSparkWhite = 0xFFFFFFFF;
inline constexpr QRgb kBarRim = 0xAAFFFFFF;
inline constexpr QRgb kBarGloss = 0x5AFFFFFF;
inline constexpr QRgb kTwinkle = 0xEBFFFFF0;
inline constexpr QRgb kShineEdge = 0x00FFFFFF;
inline constexpr QRgb kShineCore = 0x78FFFFFF;
inline constexpr QRgb kRewardOutlineLight = 0x78FFFFFF;
inline constexpr QRgb kLabelShade = 0x3C000000;  // the soft outline of button labels
inline constexpr QRgb kSwitchShadow = 0x28000000;
inline constexpr QRgb kKnobShadow = 0x32000000;
inline constexpr QRgb kVideoLeaf = 0xFF7CC25E;
inline constexpr QRgb kVideoLeafDeep = 0xFF3C8642;
inline constexpr QRgb kVideoAccent = 0xFFFFC531;
inline constexpr QRgb kVideoDim = 0xE1141C16;
inline constexpr QRgb kVideoFrame = 0xC8FFFFFF;
inline constexpr QRgb kVideoTrack = 0x28000000;
inline constexpr QRgb kGuideCuff = 0xFF4DB449;
inline constexpr QRgb kTestPanel = 0xEB1E2228;
inline constexpr QRgb kTestMarker = 0xFFDC2828;
inline constexpr QRgb kSwitcherTintOn = 0xFF5CC23C;  // the settings switches' tints
inline constexpr QRgb kSwitcherTintOff = 0xFFB4B4B4;
inline constexpr QRgb kPopupShadow = 0x80000000;

}  // namespace verdelle::Palette

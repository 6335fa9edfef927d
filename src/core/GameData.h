// The whole persistent state of one player and its nested records. Members are
// declared in the order of the save document; comments mark what is transient.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/InsertionMap.h"
#include "core/TimeSpan.h"

namespace verdelle {

class Timer;
class PlantInfo;
class DecorationInfo;
class PlantView;       // a plant's scene object, implemented by the scene
class DecorationView;  // a decoration's scene object
struct GameData_World;
struct GameData_Island;

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

enum class BubbleType : int32_t { Green = 0, Yellow = 1, Purple = 2 };
enum class BoosterType : int32_t {
  ReloadBoosters = 0,
  Fertilizer = 1,
  Watering = 2,
  Repellant = 3,
  OfflineEarnings = 4
};
// clang-format off
enum class InventoryItemType : int32_t {
  TimeJump1h = 0, TimeJump8h = 1, TimeJump3d = 2, Multiplier2_1h = 3, Multiplier2_12h = 4,
  Multiplier4_7d = 5, Multiplier10_1h = 6, Multiplier10_12h = 7, Multiplier50_1h = 8, Shop = 9,
};
enum class TutorialStep : int32_t {
  None = 0, Initial = 1, ClickOnPlantTab = 2, ClickOnPlantButton = 3, ClickOnPlacePlant = 4,
  ClickOnPlantTap = 5, ClickOnPlant = 6, WaitForPlantUpdate = 7, ClickOnPlantTab2 = 8,
  ClickOnPlantButton2 = 9, LevelUp = 10, ClickOnLevelUp = 11, ClickedOnBoosterTab = 12,
  ClickedOnBoosterButton = 13, ClickedOnAllBoosterButtons = 14, ShowBoosterUpgradeButton = 15,
  ClickedOnBoosterUpgradeButton = 16, ArchiveClickCustomizationTab = 17, ArchiveClickButton = 18,
  ArchiveDrag = 19, ShowShopTab = 20, ClickedOnShopTab = 21, ClickedOnShopButton = 22, ShowShopTab2 = 23,
  ClickedOnShopTab2 = 24, ShowCustomizationIcon = 25, ClickedOnCustomizationIcon = 26,
  CustomizationDragPlant = 27, ClickedOnCustomizationBackgroundsTab = 28,
  ClickedOnCustomizationBackgroundsButton = 29, ShowDecorationTab = 30, ClickedOnDecorationTab = 31,
  ClickedOnDecorationButton = 32, ClickOnPlaceDecoration = 33, ShowMapTab = 34, ShowMapButton = 35,
  ShowMapInfo = 36, MapInfoShowed = 37,
};
// clang-format on

struct PlantData {
  int32_t floor = 0;
  int32_t place = 0;
  int32_t index = 0;
  int32_t level = 0;
  int32_t plantNumber = 0;
  int32_t planterColor = 0;
  int32_t pattern = 0;
  bool planted = false;
  double value = 0;

  // Transient.
  GameData_World* insideWorld = nullptr;
  GameData_Island* insideIsland = nullptr;
  PlantView* plant = nullptr;
  const PlantInfo* info = nullptr;
  std::shared_ptr<Timer> timer;
  float interval = 1.0f;
  float nextTime = 0.0f;

  // Its levels and numbers: garden/PlantLevels.h; its production: economy/Earnings.h.
};

struct DecorationData {
  int32_t floor = 0;
  int32_t place = 0;
  int32_t index = 0;
  bool planted = false;

  // Transient.
  GameData_World* insideWorld = nullptr;
  GameData_Island* insideIsland = nullptr;
  DecorationView* decoration = nullptr;
  const DecorationInfo* info = nullptr;
};

using PlantList = std::vector<std::shared_ptr<PlantData>>;  // elements may be null after a load

struct GameData_World {
  GameData_World();  // OOWTimestamp := UTC now

  Event onDecorationAdded;  // transient
  double OOWEarnings = 0;
  DateTime OOWTimestamp;
  int32_t floors = 3;
  int32_t background = 0;
  int32_t shelf = 0;
  // Null when a document said null; the operations below create them again.
  std::optional<InsertionMap<int32_t, std::shared_ptr<DecorationData>>> decorations{std::in_place};
  std::optional<InsertionMap<int32_t, std::optional<PlantList>>> plants{std::in_place};
  std::optional<InsertionMap<int32_t, int32_t>> plantInfoPositions{std::in_place};

  bool HasPower(int32_t index) const;
  void AddDecorationData(std::shared_ptr<DecorationData> data);
  void RemoveDecorationData(const DecorationData& data);
  void AddPlantData(std::shared_ptr<PlantData> data);
  // Its earnings: economy/Earnings.h and economy/AwayEarnings.h.
};

struct GameData_Booster {
  BoosterType type = BoosterType::ReloadBoosters;
  std::string key;
  int32_t level = 1;
  bool freeUpgrade = false;
  DateTime activated;

  // Transient.
  double price = 0;
  double value = 0;
  std::shared_ptr<Timer> timer;
  Subscription decorationAdded;  // prices follow the load-time world's decorations
  // Effects this booster scheduled end with it (a state replaced mid-effect).
  std::shared_ptr<char> alive = std::make_shared<char>();

  // Its rules: economy/Boosters.h.
};

struct GameData_Island {
  double boosterProduction = 1.0;  // transient
  // Transient: the frame task that ends the fertilizer's factor; one per island,
  // so the factor lasts from the latest use.
  uint64_t boosterProductionReset = 0;
  BubbleType bubbleType = BubbleType::Green;
  double bubbles = 0;
  std::shared_ptr<GameData_Booster> reloadBoosters;
  std::shared_ptr<GameData_Booster> watering;
  std::shared_ptr<GameData_Booster> fertilizer;
  std::shared_ptr<GameData_Booster> repellant;
  std::shared_ptr<GameData_Booster> offlineEarnings;

  // The booster of the current island, whatever island this is.
  std::shared_ptr<GameData_Booster> GetBooster(BoosterType type) const;
};

struct GameData_AdCount {
  int32_t gotCount = 0;
  int32_t countNeed = 0;

  bool Got();
  std::string countString() const;
};

struct GameData_AdCountDaily {
  DateTime gotDate;
  int32_t gotCount = 0;
  int32_t gotCountToday = 0;
  int32_t countNeed = 0;
  int32_t countPerDay = 0;

  bool CanGetToday();
  bool Got();
  std::string countString() const;
};

struct GameData_InventoryItem {
  InventoryItemType type = InventoryItemType::TimeJump1h;

  // A type this game knows; an entry of another type (or a null entry) stays
  // in the document and every consumer skips it.
  bool Known() const { return type >= InventoryItemType::TimeJump1h && type <= InventoryItemType::Shop; }
  static bool Usable(const std::shared_ptr<GameData_InventoryItem>& item) { return item && item->Known(); }
};

struct GameData {
  bool GDPRAccepted = false;
  bool tutorialShowed = false;
  bool tutorialShopItemUseNow = false;
  Vector3 tutorialPlantPosition;
  TutorialStep tutorialPlantsStep = TutorialStep::None;
  bool tutorialPlantsDone = false;
  TutorialStep tutorialPlantsUpgradeStep = TutorialStep::None;
  bool tutorialPlantsUpgradeDone = false;
  TutorialStep tutorialLevelUpStep = TutorialStep::None;
  bool tutorialLevelUpDone = false;
  TutorialStep tutorialBoostersStep = TutorialStep::None;
  bool tutorialBoostersDone = false;
  TutorialStep tutorialShopStep = TutorialStep::None;
  TutorialStep tutorialCustomizationStep = TutorialStep::None;
  TutorialStep tutorialDecorationsStep = TutorialStep::None;
  TutorialStep tutorialMapStep = TutorialStep::None;
  TutorialStep tutorialArchiveStep = TutorialStep::None;
  bool tutorialArchiveDone = false;
  int32_t rateShowCount = 0;
  bool userRated = false;
  bool isNightMode = false;
  bool hasVibrations = true;
  bool askedForNotifications = false;
  bool dailyRewardsEnabled = true;
  DateTime firstLaunchTime;
  DateTime giftCollectedTime;
  DateTime shopRevealedTime;
  GameData_World* currentWorld = nullptr;    // transient
  GameData_Island* currentIsland = nullptr;  // transient
  std::optional<std::vector<int32_t>> backgroundsBought;
  std::optional<std::vector<int32_t>> shelvesBought;
  std::optional<std::vector<int32_t>> decorationsBought;
  std::optional<std::vector<int32_t>> planterColoursBought;
  std::optional<std::vector<int32_t>> planterPatternsBought;
  std::optional<InsertionMap<int32_t, std::shared_ptr<GameData_World>>> worlds;
  std::optional<InsertionMap<int32_t, std::shared_ptr<GameData_Island>>> islands;
  std::optional<std::vector<std::shared_ptr<GameData_InventoryItem>>> inventoryItems;
  int32_t world = 0;
  int32_t level = 1;
  double levelValue = 0;
  double levelValueMax = 500;
  int32_t crystals = 0;
  int32_t crystals_spent = 0;
  int32_t crystals_difference = 0;
  DateTime multi_2_activation;
  DateTime multi_4_activation;
  DateTime multi_10_activation;
  DateTime multi_50_activation;
  DateTime multi_2_expiration;
  DateTime multi_4_expiration;
  DateTime multi_10_expiration;
  DateTime multi_50_expiration;
  std::optional<InsertionMap<std::string, std::shared_ptr<GameData_AdCount>>> adCounts{std::in_place};
  std::optional<InsertionMap<std::string, std::shared_ptr<GameData_AdCountDaily>>> dailyAdCounts{std::in_place};

  // Ad counters; the entry is created on first use.
  // The customisation entries' counters: garden/AdCountEntries.h.
  std::shared_ptr<GameData_AdCount> GetAdCount(const std::string& key, int32_t countNeed);
  std::shared_ptr<GameData_AdCountDaily> GetAdCountDaily(const std::string& key, int32_t countNeed,
                                                         int32_t countPerDay);
  std::shared_ptr<GameData_AdCountDaily> freeCrystal() { return GetAdCountDaily("freeCrystal", 1, 5); }
  std::shared_ptr<GameData_AdCountDaily> freeTimeJump() { return GetAdCountDaily("freeTimeJump", 1, 5); }
  std::shared_ptr<GameData_AdCountDaily> freeMultiplier() { return GetAdCountDaily("freeMultiplier", 2, 2); }

  GameData_World* World(int32_t number) const;
  GameData_Island* Island(int32_t number) const;
  // The earnings step and the multiplier: economy/Earnings.h.
};

}  // namespace verdelle

// The rules of one row of the plant list: which copy of its kind it shows,
// the state and price of its action button, and what a press does. The
// button's look, its price label and the purchase all come from Decide().
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "garden/UpgradeButtonState.h"

namespace verdelle {

class PlantInfo;
enum class PlantType : int32_t;

class PlantRow {
 public:
  // What a press asks of the scene, which shows the tips and plays the sounds.
  enum class Action {
    None,          // the top level: nothing happens
    ReadyToPlace,  // hand `data` to the placing protocol
    Bought,        // the kind was bought; then as ReadyToPlace
    Unlocked,      // a seasonal kind was taken for free; the world's kinds were renumbered
    Accelerated,   // the seed grew at once
    Upgraded,      // levels were added to the copy
    NeedOxygen,
    NeedLevel,
    Error,  // the error sound
  };
  struct Outcome {
    Action action = Action::None;
    bool moveToPlant = false;  // scroll the column to the copy's plant
    bool refresh = false;      // refresh labels and button and play the click
  };

  struct Labels {
    bool progressShown = false;
    float progress = 0;  // share of the current ten levels
    std::string level;
    bool descriptionShown = false;
    std::string description;
    bool descriptionSpecial = false;  // the seasonal colour
  };

  // `kind` lives as long as the catalogue manager.
  explicit PlantRow(const PlantInfo* kind);

  // The row's first frame: reads its copy from the current world.
  void Start();
  // The same as the scene's Check of a row: the button's state is decided again.
  void Check() { UpdateButton(); }

  const PlantInfo& info() const { return *info_; }

  Labels UpdateLabels() const;
  // Decides state, price and text; a copy at the top level first makes the
  // row move on to a new copy of the kind, a free seed.
  void UpdateButton();
  // The same without the text, for a reader who only needs state and price.
  void UpdateState();

  bool CanBuyOrUpgrade() const;
  bool CanBuy() const;

  // The press of the action button, acting on the state as it is now.
  Outcome Upgrade();
  // The press of the ten-step button: how many levels and their price are
  // counted again at the press, so a level never passes the top.
  Outcome Upgrade10x();

  struct TenSteps {
    int32_t count = 0;
    double sum = 0;  // undiscounted
  };
  // The ten-step upgrade from the copy's level now (nothing for a seed).
  TenSteps Upgrade10xCost() const;
  void ShowUpgrade10xButtonIfNeeded();
  void HideUpgrade10xButtonIfNeeded();

  // Label prefixes by the island's bubble type.
  static std::string BuyPrefix(BubbleType type);
  static std::string UpgradePrefix(BubbleType type);
  static std::string TenStepsPrefix(BubbleType type);
  static bool IsSeasonal(PlantType type);

  int32_t index = 0;
  int32_t currentPlantIndex = 0;
  double price = 0;
  std::shared_ptr<PlantData> data;
  bool hasPlant = false;
  int32_t upgrade10xMax = 0;
  bool allocated = false;

  UpgradeButtonState state = UpgradeButtonState::PlantFree;
  std::string text;  // passed with the state
  bool tenStepsShown = false;
  std::string tenStepsLabel;

 private:
  struct Decision {
    UpgradeButtonState state;
    double price;
  };
  // The price of the row's next action now, and with it the state; neither changes anything.
  double PriceNow() const;
  Decision Decide() const;
  // The button's text for the state and price decided.
  std::string Text() const;
  bool AtTopLevel() const;
  int32_t TenStepsCount() const;
  bool TenStepsAffordable(const TenSteps& steps) const;
  std::shared_ptr<PlantData> NewCopy(int32_t plantNumber) const;
  void MoveToNextCopy();
  void ReportBought() const;

  const PlantInfo* info_;
};

}  // namespace verdelle

// A simulated player's hands on the scene: the plant list's buttons, the
// shelves' places and padlocks, the level-up button and popup, taps on plants.
#pragma once

#include <vector>

#include "economy/scene/LevelUpPopup.h"
#include "economy/scene/TopBar.h"
#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/TipPopup.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/Plant.h"
#include "menus/BoosterUse.h"
#include "menus/ListTabs.h"
#include "menus/scene/BoostersActivator.h"
#include "menus/scene/BoostersListSection.h"
#include "menus/scene/Inventory.h"
#include "menus/scene/InventoryButton.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "players/PlayerHands.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Carries out a simulated player's decisions by calling the live scene's objects directly, without
// input events. Rows must run before Press, because it fills the map from row to button that Press
// looks up. A bought seed takes two calls, Press and then PlaceWaiting, which uses the first free
// place. Apart from Press and CloseNotices, the actions return whether they were carried out.
class ScenePlayerHands final : public PlayerHands {
 public:
  const FloorColumn& Column() const override { return FloorBase::Instance()->column(); }
  // The same vector is refilled on each call, so a reference kept from an earlier call shows the
  // new rows.
  const std::vector<PlantRow*>& Rows() override {
    rows_.clear();
    for (PlantButton* b : List::Instance()->plants->rows()) {
      rows_.push_back(&b->row());
      buttons_[&b->row()] = b;
    }
    return rows_;
  }
  // A row that Rows has not returned makes the lookup throw std::out_of_range.
  void Press(PlantRow& row) override { buttons_.at(&row)->Upgrade(); }
  bool HasFreePlace() const override { return FreePlace() != nullptr; }
  bool PlaceWaiting() override {
    FloorPlace* place = FreePlace();
    if (!place) return false;
    FloorBase::Instance()->PlaceOn(*place);
    return true;
  }
  bool BuyFloor() override {
    FloorBase& base = *FloorBase::Instance();
    const int sale = base.column().ForSaleIndex();
    // A negative index means no floor is for sale, and the purchase is then not attempted. Unlock
    // follows only a completed purchase.
    if (sale < 0 || base.column().CheckBuy(*Main::data) != FloorColumn::BuyOutcome::Bought) return false;
    base.floors[static_cast<size_t>(sale)]->Unlock();
    return true;
  }
  bool LevelUp() override {
    if (Main::data->levelValue < Main::data->levelValueMax || !TopBar::Instance()) return false;
    TopBar::Instance()->LevelUp();
    if (LevelUpPopup* popup = LevelUpPopup::Instance()) popup->Collect();
    return true;
  }
  bool Tap(PlantData& record) override {
    auto* plant = dynamic_cast<Plant*>(record.plant);
    // Level 0 is a seed still growing, which takes no tap.
    if (!plant || record.level <= 0) return false;
    plant->Click(plant->WorldPosition());
    return true;
  }
  // Includes seeds still growing, which Tap then refuses. The pointers do not keep the records
  // alive.
  std::vector<PlantData*> Standing() const override {
    std::vector<PlantData*> out;
    for (Floor* f : FloorBase::Instance()->floors)
      for (FloorPlace* p : f->places)
        if (auto* plant = dynamic_cast<Plant*>(p->item)) out.push_back(plant->data.get());
    return out;
  }
  bool ClaimDailyReward() override {
    DailyRewardsPopup* calendar = DailyRewardsPopup::Instance();
    if (!calendar) return false;
    // Check may leave the calendar closed, so its state is read again before collecting.
    if (!calendar->IsOpen()) calendar->Check();
    // Its collect button claims the day as the calendar closes.
    return calendar->IsOpen() && calendar->collectButton->Click();
  }
  bool UseBooster(BoosterType type) override {
    auto* section = dynamic_cast<BoostersListSection*>(List::Instance()->boosters);
    const auto booster = Main::data->currentIsland->GetBooster(type);
    if (!section || !booster || !ListTabs::BoostersOpen(Main::data->level, ZarnJsonData::data.Defaults)) return false;
    if (BoosterUse::CoolingDown(*booster)) return false;
    const size_t at = type == BoosterType::Fertilizer ? 0 : type == BoosterType::Watering ? 1 : 2;
    section->activators.at(at)->Use();
    // Success is judged by the cooldown: it was not running before Use, so it must have started
    // now.
    return BoosterUse::CoolingDown(*booster);
  }
  bool UseStoredItem() override {
    Inventory* inventory = Inventory::Instance();
    if (!inventory) return false;
    // Uses one item at most per call, from the first button that has any and is not the shop's.
    for (InventoryButton* b : inventory->buttons) {
      if (b->type == InventoryItemType::Shop || b->items.empty()) continue;
      b->Use();
      return true;
    }
    return false;
  }
  void CloseNotices() override {
    if (TipPopup* tip = TipPopup::Instance()) tip->HideImmediately();
  }

 private:
  static FloorPlace* FreePlace() {
    // Searches in floor order, then place order, and passes over locked floors even if their
    // places are empty.
    for (Floor* f : FloorBase::Instance()->floors) {
      if (f->isLocked) continue;
      for (FloorPlace* p : f->places)
        if (!p->item) return p;
    }
    return nullptr;
  }
  std::vector<PlantRow*> rows_;
  std::map<const PlantRow*, PlantButton*> buttons_;
};

}  // namespace verdelle

// The headless garden's presses, each the rules behind a button of the scene.
#include "players/HeadlessGarden.h"

#include "core/Main.h"
#include "economy/AwayEarnings.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "economy/LevelUpReward.h"
#include "economy/LevelUpRules.h"
#include "economy/TimeJump.h"
#include "events/DailyRewards.h"
#include "garden/GrowthWait.h"
#include "garden/PlantInfoManager.h"
#include "menus/BoosterUse.h"
#include "menus/InventoryStrip.h"
#include "menus/ListTabs.h"
#include "menus/PlantListRows.h"
#include "platform/Device.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

HeadlessGarden::HeadlessGarden() { Reload(); }

HeadlessGarden::~HeadlessGarden() = default;

void HeadlessGarden::Reload() {
  plants_.clear();
  GameData* data = Main::data.get();
  column_.Reload(data ? data->currentWorld : nullptr, data ? data->world : 0);
  for (const FloorPlaceItemData& item : column_.LoadRecords(FloorColumn::HasCatalogueEntry)) {
    if (item.IsPlant()) Show(item.plant());
  }
  ReloadRows();
}

void HeadlessGarden::ReloadRows() {
  rows_.clear();
  rowView_.clear();
  GameData* data = Main::data.get();
  if (!data) return;
  const PlantInfoList kinds = PlantInfoManager::GetPlantInfos(data->world).value_or(PlantInfoList{});
  for (const PlantInfo* kind : PlantListRows::Kinds(kinds, PlantListProgress::FromStore(), data->world)) {
    rows_.push_back(std::make_unique<PlantRow>(kind));
    rows_.back()->Start();
    rowView_.push_back(rows_.back().get());
  }
}

void HeadlessGarden::Show(const std::shared_ptr<PlantData>& record) {
  plants_[record.get()] = std::make_unique<HeadlessPlant>(record);
  // A seed on a shelf waits to grow, as the scene's plant starts its wait.
  GrowthWait::StartWait(*record, column_.world());
}

void HeadlessGarden::Press(PlantRow& row) {
  const PlantRow::Outcome outcome = row.Upgrade();
  if (outcome.action == PlantRow::Action::ReadyToPlace || outcome.action == PlantRow::Action::Bought) {
    column_.itemToPlace = FloorPlaceItemData(row.data);
  }
  if (outcome.refresh) row.UpdateButton();
}

bool HeadlessGarden::PlaceWaiting() {
  for (const auto& floor : column_.floors()) {
    if (floor.IsLocked()) continue;
    for (size_t p = 0; p < floor.places.size(); ++p) {
      if (floor.places[p]) continue;
      const FloorColumn::PlaceOutcome out = column_.Place({floor.index, static_cast<int32_t>(p)});
      if (out.kind == FloorColumn::PlaceKind::Refused) return false;
      if (out.item.IsPlant()) Show(out.item.plant());
      return true;
    }
  }
  return false;
}

bool HeadlessGarden::BuyFloor() { return Main::data && column_.Buy(*Main::data) == FloorColumn::BuyOutcome::Bought; }

bool HeadlessGarden::LevelUp() {
  GameData* data = Main::data.get();
  if (!data || !LevelUpRules::Available(*data)) return false;
  // The reward is that of the level being left, as the popup opens before the level changes.
  LevelUpReward reward;
  reward.Open(*data);
  LevelUpRules::Apply(*data, ZarnJsonData::data.Defaults);
  reward.Collect();
  return true;
}

bool HeadlessGarden::Tap(PlantData& record) {
  if (record.level <= 0 || !record.plant) return false;
  Earnings::AddBubbles(record);
  return true;
}

std::vector<PlantData*> HeadlessGarden::Standing() const {
  // In shelf order, so ties are broken the same way in every run.
  std::vector<PlantData*> out;
  for (const auto& floor : column_.floors())
    for (const auto& item : floor.places)
      if (item.IsPlant() && item.plant()->plant) out.push_back(item.plant().get());
  return out;
}

bool HeadlessGarden::CollectAwayEarnings() {
  if (!awayWaiting_) return false;
  awayWaiting_ = false;
  GameData* data = Main::data.get();
  GameData_World* world = data ? data->currentWorld : nullptr;
  GameData_Island* island = data ? data->currentIsland : nullptr;
  if (!world || !island) return false;
  const DateTime now = Device::clock().UtcNow();
  AwayEarnings::UpdateOOWEarnings(*world, now);
  const auto booster = island->GetBooster(BoosterType::OfflineEarnings);
  const double paid = AwayEarnings::Paid(world->OOWEarnings, booster ? booster->level : 1, world);
  // The period is closed: the next one counts from now.
  world->OOWEarnings = 0;
  if (world->OOWTimestamp < now) world->OOWTimestamp = now;
  if (paid <= 0) return false;
  Bubbles::Update(island->bubbleType, paid);
  return true;
}

bool HeadlessGarden::ClaimDailyReward() {
  GameData* data = Main::data.get();
  const DateTime now = Device::clock().Now();
  if (!data || !DailyRewards::Check(*data, now)) return false;
  const DailyRewards::Claim claim = DailyRewards::ClaimDay(*data, now);
  if (claim.reward.kind != DailyReward::Kind::SpecialPlant) return true;
  // With several worlds owned the plant waits for a choice: the world played, as it is offered first.
  if (claim.choosingWorld) {
    DailyRewards::SetPendingWorld(data->world);
    DailyRewards::GrantPending(*data);
  }
  // The world's kinds changed: the list is read again, as the scene's is.
  ReloadRows();
  return true;
}

bool HeadlessGarden::UseBooster(BoosterType type) {
  GameData* data = Main::data.get();
  if (!data || !data->currentIsland || !ListTabs::BoostersOpen(data->level, ZarnJsonData::data.Defaults)) return false;
  const auto booster = data->currentIsland->GetBooster(type);
  if (!booster) return false;
  BoosterUse::Outcome out = BoosterUse::Decide(*data, *booster, ZarnJsonData::data.Defaults.FTUE_Enable);
  if (out.action != BoosterUse::Action::Fired) return false;
  BoosterUse::Fire(*data, *booster, out);
  return true;
}

bool HeadlessGarden::UseStoredItem() {
  GameData* data = Main::data.get();
  if (!data) return false;
  for (const InventoryStrip::Button& b :
       InventoryStrip::Build(*data, ZarnJsonData::data.Defaults.FTUE_Enable).buttons) {
    const InventoryStrip::Used u = InventoryStrip::Use(*data, b);
    if (u == InventoryStrip::Used::Nothing) continue;
    // A jump is paid at once: the screen's count-up is only its picture.
    if (u == InventoryStrip::Used::TimeJump) TimeJump::Pay(*data, b.type);
    return true;
  }
  return false;
}

}  // namespace verdelle

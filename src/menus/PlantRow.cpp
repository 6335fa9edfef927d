// Prices, states and presses of a plant row.
#include "menus/PlantRow.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "core/StringExtension.h"
#include "economy/Bubbles.h"
#include "events/TutorialSeams.h"
#include "garden/DecorationPowers.h"
#include "garden/PlantGrowth.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantLevels.h"
#include "garden/WorldCompletion.h"
#include "publisher/GameTJ.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Works out what one plant row shows and carries out its presses against the shared game data in
// Main::data. UpdateState() first moves the row off a finished copy, then takes state and price
// from Decide(); UpdateButton() adds the text. Upgrade() and Upgrade10x() go through that refresh
// before acting, so a press follows the present level and oxygen and not what was last drawn.
// Start() has to run first, because it sets `index` and finds the copy the row stands for.
constexpr int32_t kTop = PlantGrowth::kMaxLevel;

// Without game data or an island these helpers fall back to no oxygen, green bubbles, level 1 and
// world 0, so the row's rules can run without null checks of their own.
GameData_World* CurrentWorld() { return Main::data ? Main::data->currentWorld : nullptr; }
GameData_Island* CurrentIsland() { return Main::data ? Main::data->currentIsland : nullptr; }
double Oxygen() { return CurrentIsland() ? CurrentIsland()->bubbles : 0.0; }
BubbleType Bubble() { return CurrentIsland() ? CurrentIsland()->bubbleType : BubbleType::Green; }
int32_t PlayerLevel() { return Main::data ? Main::data->level : 1; }
int32_t WorldIndex() { return Main::data ? Main::data->world : 0; }

std::string Sprite(BubbleType type) {
  switch (type) {
    case BubbleType::Yellow: return "<sprite=2>";
    case BubbleType::Purple: return "<sprite=3>";
    case BubbleType::Green: break;
  }
  return "<sprite=0>";
}

// The copies a world holds of a kind; a kind is owned only while that list is
// present and not empty. Empty slots (a damaged save) are skipped.
struct LastCopy {
  int32_t position = -1;
  std::shared_ptr<PlantData> record;
};
// Searches from the back for the last slot that holds a record. The position is the slot number,
// counting empty slots: for {a, b, empty} it gives 1 and b. If nothing is found the position is -1
// and the record null.
LastCopy FindLastCopy(const GameData_World* world, int32_t kind) {
  if (!world || !world->plants) return {};
  const auto* list = world->plants->get(kind);
  if (!list || !*list) return {};
  for (auto i = static_cast<int32_t>((*list)->size()) - 1; i >= 0; --i)
    if ((**list)[static_cast<size_t>(i)]) return {i, (**list)[static_cast<size_t>(i)]};
  return {};
}

void Spend(double amount) { Bubbles::Update(Bubble(), -amount); }

}  // namespace

PlantRow::PlantRow(const PlantInfo* kind) : info_(kind) {}

std::string PlantRow::BuyPrefix(BubbleType type) { return "种植\n" + Sprite(type) + " "; }
std::string PlantRow::UpgradePrefix(BubbleType type) { return "升级\n" + Sprite(type) + " "; }
std::string PlantRow::TenStepsPrefix(BubbleType type) { return "\n" + Sprite(type) + " "; }

bool PlantRow::IsSeasonal(PlantType type) {
  return type == PlantType::JackBeLittle || type == PlantType::ChristmasTree || type == PlantType::SweetheartHoya;
}

// With no copy, currentPlantIndex is set to 0 and not to the search's -1, because labels and
// prices calculate with it. CanBuyOrUpgrade() answers false until `allocated` is set here.
void PlantRow::Start() {
  index = info_->index;
  const LastCopy last = FindLastCopy(CurrentWorld(), index);
  hasPlant = last.record != nullptr;
  currentPlantIndex = hasPlant ? last.position : 0;
  data = last.record;
  allocated = true;
  Check();
}

PlantRow::Labels PlantRow::UpdateLabels() const {
  Labels l;
  const int32_t copy = currentPlantIndex + 1;
  if (data && data->level > 0) {
    const int32_t level = data->level;
    l.progressShown = true;
    // Level 37 gives 0.7 and level 40 starts again at 0. The top level is set to full by hand,
    // since the remainder alone could not show a finished bar.
    l.progress = level >= kTop ? 1.0f : static_cast<float>(level % 10) / 10.0f;
    l.level = copy > 1 ? Format("{0}/{0}   等级 {1}", copy, level) : Format("等级 {0}", level);
    const std::string value = StringExtension::ToCurrency(data->value);
    l.descriptionShown = true;
    l.description = ZarnJsonData::data.Defaults.FTUE_Enable ? "<sprite=0> " + value + "/s" : value + " 氧气/秒";
    return l;
  }
  l.level = copy > 1 ? Format("种子 {0}", copy) : std::string("种子");
  if (IsSeasonal(info_->type) && currentPlantIndex == 0) {
    l.descriptionShown = true;
    l.description = "仅这个星期!";
    l.descriptionSpecial = true;
  }
  return l;
}

bool PlantRow::AtTopLevel() const { return data && data->planted && data->level >= kTop; }

double PlantRow::PriceNow() const {
  const int32_t rank = info_->valueIndex;
  if (!hasPlant) return PlantLevels::GetPrice(rank, 1) * DecorationPowers::Current(3);
  // A copy still waiting to be placed has no next level to pay for, so the price last decided is
  // kept.
  if (!data || !data->planted) return price;
  // A seed's price is what its first level will cost, so the count can tell
  // the moment it grows.
  const int32_t level = data->level;
  // Each further copy is priced 50 levels higher. The second copy (currentPlantIndex 1) costs as
  // level 57 when it is at level 7, and as level 51 while a seed; a first copy's seed counts as
  // level 1.
  const int32_t effective = level > 0 ? level + 50 * currentPlantIndex : 50 * currentPlantIndex + 1;
  return PlantLevels::GetPrice(rank, effective) * DecorationPowers::Current(4);
}

PlantRow::Decision PlantRow::Decide() const {
  using S = UpgradeButtonState;
  const double p = PriceNow();
  if (!hasPlant) {
    // The order matters: the level requirement hides any other reason, and a seasonal kind is
    // settled before oxygen is looked at, which is why taking one costs nothing.
    if (PlayerLevel() < info_->levelRequired) return {S::RequireLevel, p};
    if (IsSeasonal(info_->type)) return {S::WatchToUnlockAvailable, p};
    // During the first tutorial step only the first kind may be bought.
    const bool locked = TutorialSeams::isOnStep(TutorialStep::ClickOnPlantTab) && index != 0;
    const bool short_ = Oxygen() < p;
    return {locked || short_ ? S::PlantBuyNotAvailable : S::PlantBuyAvailable, p};
  }
  if (!data || !data->planted) return {S::PlantFree, p};
  const int32_t level = data->level;
  if (level == 0) return {S::AccelerateAvailable, p};
  if (level >= kTop) return {S::MaxLevel, p};  // only until UpdateButton moves on
  return {p <= Oxygen() ? S::UpgradeAvailable : S::UpgradeNotAvailable, p};
}

// States without a case here give an empty string.
std::string PlantRow::Text() const {
  using S = UpgradeButtonState;
  switch (state) {
    case S::RequireLevel: return Format("{0}级解锁", info_->levelRequired);
    case S::PlantBuyAvailable:
    case S::PlantBuyNotAvailable: return BuyPrefix(Bubble()) + StringExtension::ToCurrency(price);
    case S::UpgradeAvailable:
    case S::UpgradeNotAvailable: return UpgradePrefix(Bubble()) + StringExtension::ToCurrency(price);
    default: return {};
  }
}

// Only builds the record; it is not part of the world until the caller passes it to
// AddPlantData().
std::shared_ptr<PlantData> PlantRow::NewCopy(int32_t plantNumber) const {
  auto record = std::make_shared<PlantData>();
  record->index = index;
  record->plantNumber = plantNumber;
  PlantLevels::SetInfo(*record, info_);
  return record;
}

void PlantRow::MoveToNextCopy() {
  GameData_World* world = CurrentWorld();
  if (!world) return;
  const LastCopy last = FindLastCopy(world, index);
  // A later copy already made (elsewhere, or by another row of the kind) is taken over.
  if (!last.record || last.record == data) world->AddPlantData(NewCopy(currentPlantIndex + 1));
  // Searching again covers both cases, a copy just added and one that already existed, and keeps
  // record and position from the same slot.
  const LastCopy now = FindLastCopy(world, index);
  data = now.record;
  currentPlantIndex = now.position;
}

void PlantRow::UpdateButton() {
  UpdateState();
  text = Text();
}

void PlantRow::UpdateState() {
  // The copy has to change before Decide() runs, or state and price would describe the finished
  // copy while the row already holds the next one.
  if (AtTopLevel()) MoveToNextCopy();
  const Decision d = Decide();
  state = d.state;
  price = d.price;
  if (state == UpgradeButtonState::UpgradeAvailable) {
    HideUpgrade10xButtonIfNeeded();
  } else {
    // The ten-step button belongs to a grown copy; a seed or a locked row never keeps one.
    tenStepsShown = false;
  }
}

bool PlantRow::CanBuyOrUpgrade() const {
  if (!allocated || PlayerLevel() < info_->levelRequired || !CurrentIsland()) return false;
  if (data && (data->level <= 0 || !data->planted || data->level >= kTop)) return false;
  if (hasPlant && !data) return false;
  // Only two cases get this far: nothing bought yet, or a planted copy from level 1 to just below
  // kTop. The kept price of an unplaced copy is therefore never compared.
  const double p = PriceNow();
  return p >= 0 && p <= Oxygen();
}

bool PlantRow::CanBuy() const { return CanBuyOrUpgrade() && !hasPlant; }

int32_t PlantRow::TenStepsCount() const {
  if (!data || !data->planted || data->level <= 0) return 0;
  // Limited to the levels left: 3 at kTop - 3, and 10 at kTop - 40.
  return std::clamp(kTop - data->level, 0, 10);
}

PlantRow::TenSteps PlantRow::Upgrade10xCost() const {
  TenSteps steps;
  steps.count = TenStepsCount();
  if (steps.count == 0) return steps;
  const int32_t level = data->level;
  // Each step is priced at its own level plus the copy's shift. Ten steps from level 12 of the
  // second copy add up the prices of levels 62 to 71.
  for (int32_t i = 0; i < steps.count; ++i)
    steps.sum += PlantLevels::GetPrice(info_->valueIndex, level + i + 50 * currentPlantIndex);
  return steps;
}

bool PlantRow::TenStepsAffordable(const TenSteps& steps) const {
  // With four or fewer levels left the answer is no, whatever the oxygen. Upgrade10x() does not
  // ask this and accepts any count above 0.
  return steps.count >= 5 && steps.sum <= Oxygen() && PlayerLevel() >= info_->levelRequired;
}

// The one place that turns the button on; here it is called after an upgrade has been paid. When
// the steps are not affordable it leaves a shown button as it was, so hiding is up to the other
// methods.
void PlantRow::ShowUpgrade10xButtonIfNeeded() {
  const TenSteps steps = Upgrade10xCost();
  upgrade10xMax = steps.count;
  if (!TenStepsAffordable(steps)) return;
  tenStepsLabel = Format("x{0}", steps.count) + TenStepsPrefix(Bubble()) + StringExtension::ToCurrency(steps.sum);
  tenStepsShown = true;
}

void PlantRow::HideUpgrade10xButtonIfNeeded() {
  // A hidden button stays hidden here; the ten prices are summed only for a
  // shown one (rows refresh every frame).
  if (!tenStepsShown) {
    upgrade10xMax = TenStepsCount();
    return;
  }
  const TenSteps steps = Upgrade10xCost();
  upgrade10xMax = steps.count;
  if (!TenStepsAffordable(steps)) {
    tenStepsShown = false;
    return;
  }
  // A shown button keeps telling the price of the levels it would buy now.
  if (tenStepsShown)
    tenStepsLabel = Format("x{0}", steps.count) + TenStepsPrefix(Bubble()) + StringExtension::ToCurrency(steps.sum);
}

void PlantRow::ReportBought() const {
  const int32_t world = WorldIndex();
  // Worlds other than 0 and 1 are all reported under the last name.
  const char* name = world == 0 ? "indoorLevel" : world == 1 ? "fruitsLevel" : "flowerLevel";
  GameTJ::CustomEvent(name, Format("{0}", index + 1));
}

// Each branch changes the data itself and returns only what the scene still has to do. PlantFree
// changes nothing here: the caller places the row's `data`.
PlantRow::Outcome PlantRow::Upgrade() {
  using S = UpgradeButtonState;
  TutorialSeams::deactivate();
  UpdateButton();
  switch (state) {
    case S::MaxLevel: return {Action::None};
    case S::PlantFree: return {Action::ReadyToPlace, false, true};
    case S::PlantBuyAvailable: {
      if (Oxygen() < price) return {Action::NeedOxygen};
      GameData_World* world = CurrentWorld();
      if (!world) return {Action::None};
      auto record = NewCopy(0);
      // The record must be in the world before FindLastCopy() below can give its position.
      world->AddPlantData(record);
      Spend(price);
      hasPlant = true;
      data = record;
      currentPlantIndex = FindLastCopy(world, index).position;
      ReportBought();
      UpdateButton();
      return {Action::Bought, false, true};
    }
    case S::AccelerateFree:
    case S::AccelerateAvailable:
      // A seed in the storage room has no plant to grow on screen.
      if (!data || !data->plant) return {Action::Error};
      data->plant->Accelerate();
      UpdateButton();
      return {Action::Accelerated, true, true};
    case S::AccelerateNotAvailable:
    case S::WatchToUnlockNotAvailable: return {Action::Error, false, true};
    case S::UpgradeAvailable: {
      if (price > Oxygen()) return {Action::NeedOxygen};
      const bool onScreen = data->plant != nullptr;
      // Taken before the level changes, because the completion report needs the old level as well
      // as the record.
      const int32_t before = data->level;
      PlantLevels::IncreaseLevel(*data);
      // Paid before the next calls: the ten-step check compares against the oxygen left, and
      // UpdateButton() replaces `price` with the cost of the following level.
      Spend(price);
      ShowUpgrade10xButtonIfNeeded();
      WorldCompletion::ReportIfCompleted(*data, before);
      // At the top level the next refresh moves the row on to the next copy.
      if (data->level >= kTop) return {Action::Upgraded, onScreen, false};
      UpdateButton();
      return {Action::Upgraded, onScreen, true};
    }
    case S::WatchToUnlockAvailable: {
      GameData_World* world = CurrentWorld();
      if (!world) return {Action::None};
      PlantInfoManager::InsertPlantInfoValue(*info_, WorldIndex());
      // The world now holds its own, renumbered entry of the kind.
      if (const PlantInfo* own = PlantInfoManager::GetPlantInfo(info_->type, WorldIndex())) info_ = own;
      // Built after info_ has been switched, since NewCopy() fills the record from info_.
      auto record = NewCopy(0);
      world->AddPlantData(record);
      currentPlantIndex = FindLastCopy(world, index).position;
      hasPlant = true;
      data = record;
      ReportBought();
      UpdateButton();
      return {Action::Unlocked, false, true};
    }
    case S::RequireLevel: return {Action::NeedLevel, false, true};
    case S::PlantBuyNotAvailable:
    case S::UpgradeNotAvailable: return {Action::NeedOxygen, false, true};
  }
  return {Action::None};
}

PlantRow::Outcome PlantRow::Upgrade10x() {
  UpdateButton();
  const TenSteps steps = Upgrade10xCost();
  upgrade10xMax = steps.count;
  // A count above 0 also proves that `data` is set, as TenStepsCount() gives 0 without it; the
  // lines below rely on that.
  if (steps.count <= 0 || PlayerLevel() < info_->levelRequired) return {Action::None};
  if (steps.sum > Oxygen()) return {Action::NeedOxygen};
  const bool onScreen = data->plant != nullptr;
  const int32_t before = data->level;
  Spend(steps.sum);
  for (int32_t i = 0; i < steps.count; ++i) PlantLevels::IncreaseLevel(*data);
  ShowUpgrade10xButtonIfNeeded();
  // ShowUpgrade10xButtonIfNeeded() never hides the button, so it is taken down here once no steps
  // remain.
  if (data->level >= kTop) tenStepsShown = false;
  WorldCompletion::ReportIfCompleted(*data, before);
  // State and price are not decided again after the levels were added; they change with the next
  // Check().
  return {Action::Upgraded, onScreen, false};
}

}  // namespace verdelle

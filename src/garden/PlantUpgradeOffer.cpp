// The free-levels offer.
#include "garden/PlantUpgradeOffer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Format.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/StringExtension.h"
#include "garden/FloorColumn.h"
#include "garden/PlantGrowth.h"
#include "garden/PlantLevels.h"
#include "garden/WorldCompletion.h"
#include "services/Ads.h"

namespace verdelle {
namespace {

constexpr int32_t kTop = PlantGrowth::kMaxLevel;

// Levels still open below the top, at most kMaxLevels: three levels under kTop gives 3, and a
// record at or above kTop gives 0, which OnTimerUpdate takes as the end of the offer.
int32_t LevelsFor(const PlantData& record) { return std::clamp(kTop - record.level, 0, PlantUpgradeOffer::kMaxLevels); }

}  // namespace

bool PlantUpgradeOffer::isWaitingCD() { return timeWillStart > Main::time(); }

void PlantUpgradeOffer::CheckPlantUpgrade(const FloorColumn& column) {
  if (isWaitingUpgrade || isWaitingCD()) return;
  std::vector<std::shared_ptr<PlantData>> grown;
  for (const auto& floor : column.floors()) {
    if (floor.IsLocked()) continue;
    for (const auto& item : floor.places)
      if (item.IsPlant() && item.plant()->level >= 1 && item.plant()->level <= kTop - 1) grown.push_back(item.plant());
  }
  // Sorted ascending and then walked from the back: of index 2 copy 0, index 5 copy 0 and index 5
  // copy 1, the last is tried first.
  std::stable_sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) {
    return a->index != b->index ? a->index < b->index : a->plantNumber < b->plantNumber;
  });
  // A successful StartWait sets isWaitingUpgrade, which ends the loop. When no video is ready, its
  // StopWait finds no running offer, so no cool-down starts and the next call may try again.
  for (auto it = grown.rbegin(); it != grown.rend() && !isWaitingUpgrade; ++it) StartWait(*it);
}

bool PlantUpgradeOffer::StartWait(std::shared_ptr<PlantData> record) {
  if (!record || !Ads::IsAdReady(AdRewardSource::PlantAccelerate, 5)) {
    StopWait();
    return false;
  }
  offered_ = std::move(record);
  timeWaited = 0;
  upgradeLevel = LevelsFor(*offered_);
  isWaitingUpgrade = true;
  // The subscription lives in refresh_ until the offer ends. The check inside matters because
  // OnTimerUpdate dereferences offered_, which is null once an offer has stopped.
  refresh_ = Main::OnUpdate.Subscribe([] {
    if (!isWaitingUpgrade) return;
    timeWaited += Main::Clock().deltaTime;
    OnTimerUpdate();
  });
  OnChanged.Raise();
  return true;
}

void PlantUpgradeOffer::OnTimerUpdate() {
  const PlantData& record = *offered_;
  // A record moved to storage has floor and place -1, which ends its offer early. StopWait
  // releases offered_, so record must not be read after it.
  if (record.floor < 0 || record.place < 0 || timeWaited > duration) {
    StopWait();
    return;
  }
  upgradeLevel = LevelsFor(record);
  // Levelled to the top meanwhile: an offer of nothing is no offer.
  if (upgradeLevel == 0) {
    StopWait();
    return;
  }
  // Video readiness is asked for only on every 30th frame, so an offer can outlast its video by up
  // to 29 frames.
  if (Main::Clock().frameCount % 30 == 0 && !Ads::IsAdReady(AdRewardSource::PlantAccelerate, 5)) StopWait();
}

void PlantUpgradeOffer::StopWait() {
  if (!isWaitingUpgrade) return;
  refresh_.Reset();
  // The cool-down counts from the moment the offer ends, however it ended. All state is settled
  // before OnChanged is raised, so its handlers already see no running offer.
  timeWillStart = Main::time() + CD;
  isWaitingUpgrade = false;
  offered_.reset();
  OnChanged.Raise();
}

void PlantUpgradeOffer::Upgrade() {
  if (!isWaitingUpgrade || !offered_) return;
  // What the player was offered is what a watched video grants.
  std::shared_ptr<PlantData> record = offered_;
  // Both values are copied before StopWait, which clears offered_; a later offer may also
  // overwrite upgradeLevel before the reward arrives. The captured pointer keeps the record alive
  // until then.
  const int32_t levels = upgradeLevel;
  StopWait();
  Ads::ShowRewarded(AdRewardSource::PlantUpgrade10, [record, levels] { Grant(record, levels); });
}

void PlantUpgradeOffer::Grant(const std::shared_ptr<PlantData>& record, int32_t levels) {
  // The video took a while; the levels still stop at the top.
  const int32_t n = std::min(levels, LevelsFor(*record));
  // With 10 levels offered and the plant now 4 below the top, n is 4. The level from before the
  // loop is kept so that ReportIfCompleted can compare it with the new one.
  const int32_t before = record->level;
  for (int32_t i = 0; i < n; ++i) PlantLevels::IncreaseLevelNow(*record);
  WorldCompletion::ReportIfCompleted(*record, before);
}

void PlantUpgradeOffer::PlantGone(const PlantData* record) {
  if (isWaitingUpgrade && offered_.get() == record) StopWait();
}

std::string PlantUpgradeOffer::TimeText() {
  // Rounded up, so 0.5 s into the offer still shows 20 seconds. The maximum below keeps a frame
  // that overshoots the duration from showing negative time.
  const double left = std::ceil(static_cast<double>(duration) - static_cast<double>(timeWaited));
  return StringExtension::CountdownText(TimeSpan::FromSeconds(std::max(0.0, left)));
}

float PlantUpgradeOffer::Progress() { return std::clamp(timeWaited / duration, 0.0f, 1.0f); }

std::string PlantUpgradeOffer::LevelText() { return Format("+{0}级", upgradeLevel); }

// Unlike StopWait, this raises no OnChanged and restores the initial start time instead of
// counting a cool-down from now.
void PlantUpgradeOffer::Reset() {
  refresh_.Reset();
  offered_.reset();
  timeWillStart = 20.0f;
  timeWaited = 0.0f;
  upgradeLevel = 0;
  isWaitingUpgrade = false;
}

}  // namespace verdelle

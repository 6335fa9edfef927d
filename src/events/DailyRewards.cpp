// The calendar's stored progress, its daily check and claims.
#include "events/DailyRewards.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/Main.h"
#include "events/CrystalReward.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

KeyValueStore& Store() { return Device::store(); }

// For single values that must last at once; ClaimDay sets its keys directly and leaves the saving
// to CommitWithState.
void WriteInt(const char* key, int32_t value) {
  Store().SetInt(key, value);
  Store().Save();
}

// The claim and whatever it paid reach the disk in one batch.
void CommitWithState() {
  if (Main::data) Main::SaveGameData();
  Store().Save();
}

// Does not save: the caller must do so afterwards, or the keys may still be there after a restart.
void ForgetPending() {
  Store().DeleteKey(DailyRewards::kPendingPlantKey);
  Store().DeleteKey(DailyRewards::kPendingWorldKey);
}

bool Owns(const GameData& data, int32_t world) {
  const auto owned = DailyRewards::OwnedWorlds(data);
  return std::find(owned.begin(), owned.end(), world) != owned.end();
}

}  // namespace

// The number of days already claimed in this cycle. Without a stored value it is 1, so the first
// claim of a new calendar is day 2; 0 stands for a cycle just begun.
int32_t DailyRewards::day() { return std::clamp<int32_t>(Store().GetInt(kDayKey, 1), 0, DailyReward::kDays); }

int32_t DailyRewards::loop() { return std::clamp<int32_t>(Store().GetInt(kLoopKey, 0), 0, kMaxLoop); }

std::optional<DateTime> DailyRewards::timestamp() {
  if (!Store().HasKey(kTimestampKey)) return std::nullopt;
  const std::string text = Store().GetString(kTimestampKey, "");
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, binary);
  // The whole text has to be one number: "123x" stops short of the end and counts as absent, like
  // an empty text or one out of range.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return DateTime::FromBinary(binary);
}

void DailyRewards::StampInstallDay(DateTime nowLocal) {
  // An unreadable stamp counts as missing too and is replaced; a readable one is kept, so repeated
  // calls do not move the day.
  if (timestamp()) return;
  Store().SetString(kTimestampKey, std::to_string(nowLocal.ToBinary()));
  Store().Save();
}

// Not a pure question: it may write the store when a cycle is finished, so the day and loop should
// be read after it.
bool DailyRewards::Check(const GameData& data, DateTime nowLocal) {
  if (!data.dailyRewardsEnabled) return false;
  // With 25 days claimed the day goes back to 0 and the loop counts up, so the next claim is day 1
  // of the new cycle. The day written here makes the test fail on the next call, and the loop is
  // not counted twice.
  if (day() > DailyReward::kDays - 1) {
    WriteInt(kDayKey, 0);
    WriteInt(kLoopKey, std::min(loop() + 1, kMaxLoop));
  }
  const std::optional<DateTime> last = timestamp();
  return !last || last->ToLocalTime().Date() != nowLocal.ToLocalTime().Date();
}

// Buttons count from 0 and `day` is the number of days claimed. With 3 claimed, buttons 0 to 2 are
// past and button 3, labelled 4 in the first cycle, is the one to claim.
DailyRewards::Look DailyRewards::LookOf(int32_t button, int32_t day) {
  if (button < day) return Look::Past;
  return button == day ? Look::Present : Look::Future;
}

int32_t DailyRewards::LabelOf(int32_t button, int32_t loop) {
  // Button 4 in loop 2 shows 2 × 25 + 4 + 1 = 55. The clamp keeps the product within 32 bits.
  return std::clamp(loop, 0, kMaxLoop) * DailyReward::kDays + button + 1;
}

DailyRewards::Claim DailyRewards::ClaimDay(GameData& data, DateTime nowLocal) {
  // The stamp, the day and any pending plant are only set in the store until CommitWithState at
  // the end. Whether a claim is due is not asked here; Check answers that.
  Store().SetString(kTimestampKey, std::to_string(nowLocal.ToLocalTime().ToBinary()));
  Claim c;
  // A finished cycle that Check has not yet rolled over stays at day 25 instead of running past
  // the table.
  c.day = std::min(day() + 1, DailyReward::kDays);
  Store().SetInt(kDayKey, c.day);
  c.loop = loop();
  c.reward = DailyReward::ForDay(c.day, c.loop);
  switch (c.reward.kind) {
    case DailyReward::Kind::Nothing: break;
    case DailyReward::Kind::Crystals: CrystalReward::Pay(data, c.reward.crystals); break;
    case DailyReward::Kind::FreeUpgrade:
      if (data.currentIsland)
        if (auto booster = data.currentIsland->GetBooster(c.reward.booster)) booster->freeUpgrade = true;
      break;
    case DailyReward::Kind::SpecialPlant: {
      const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(c.reward.plant);
      if (!info) break;
      if (OwnedWorlds(data).size() > 1) {
        Store().SetInt(kPendingPlantKey, static_cast<int32_t>(info->type));
        // The world played is the choice until SetPendingWorld moves it, so a pending plant has a
        // destination from the start.
        Store().SetInt(kPendingWorldKey, data.world);
        c.choosingWorld = true;
      } else {
        PlantInfoManager::InsertPlantInfoValue(*info, data.world);
      }
      break;
    }
  }
  CommitWithState();
  return c;
}

std::optional<DailyRewards::Pending> DailyRewards::pending() {
  if (!Store().HasKey(kPendingPlantKey)) return std::nullopt;
  // The key may hold a number that is no known kind; the catalogue lookup then finds nothing and
  // the answer is empty. The keys stay until GrantPending clears them.
  const auto type = static_cast<PlantType>(Store().GetInt(kPendingPlantKey, -1));
  const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(type);
  if (!info) return std::nullopt;
  return Pending{info, Store().GetInt(kPendingWorldKey, 0)};
}

void DailyRewards::SetPendingWorld(int32_t world) {
  // Without a pending plant there is no choice to keep, and no lone world key is left behind.
  if (!Store().HasKey(kPendingPlantKey)) return;
  WriteInt(kPendingWorldKey, world);
}

std::optional<int32_t> DailyRewards::GrantPending(GameData& data) {
  if (!Store().HasKey(kPendingPlantKey)) return std::nullopt;
  // Read before the keys are deleted, since pending() takes both values from them.
  const std::optional<Pending> p = pending();
  ForgetPending();
  if (!p) {
    Store().Save();  // a kind the catalogue does not know: nothing to give
    return std::nullopt;
  }
  // A world the player does not own (a damaged store) gets nothing; the world played does.
  const int32_t world = Owns(data, p->world) ? p->world : data.world;
  PlantInfoManager::InsertPlantInfoValue(*p->plant, world);
  CommitWithState();
  return world;
}

// A world counts when it has a saved record and the catalogue has a plant list for it. ClaimDay
// uses the count to decide whether the player must choose, and GrantPending uses the list to check
// the choice.
std::vector<int32_t> DailyRewards::OwnedWorlds(const GameData& data) {
  std::vector<int32_t> worlds;
  if (data.worlds)
    for (const auto& [number, world] : *data.worlds)
      if (world && PlantInfoManager::GetPlantInfos(number)) worlds.push_back(number);
  // Sorted here so that the result does not depend on the container's own order.
  std::sort(worlds.begin(), worlds.end());
  return worlds;
}

}  // namespace verdelle

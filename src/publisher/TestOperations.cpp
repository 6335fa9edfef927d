// The test panel's changes to the game's state.
#include "publisher/TestOperations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/GameData.h"
#include "core/GameDataPort.h"
#include "events/DailyRewards.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantType.h"
#include "menus/BoosterUse.h"
#include "platform/Device.h"

namespace verdelle {

// Turns the test panel's texts and buttons into direct changes of the game record and the store.
// Parse feeds the level and calendar inputs and yields 0 for text it cannot use, so those methods
// only have to cap the upper end at 32 bits. The calendar methods save the store at once, while
// level, crystal and shop changes touch only the record passed in.
int64_t TestOperations::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12x" gives 0, as does a number too large for 64 bits.
  if (text.empty() || error != std::errc() || at != end || value < 0) return 0;
  return value;
}

void TestOperations::ChangedLevel(GameData& data, std::string_view text) {
  data.level = static_cast<int32_t>(std::min<int64_t>(Parse(text), std::numeric_limits<int32_t>::max()));
}

// Level 16, for example, gives 16^1.75 = 128, times 500 = 64000.
double TestOperations::LevelValueMax(int32_t level) { return std::pow(static_cast<double>(level), 1.75) * 500.0; }

void TestOperations::Add10Levels(GameData& data) {
  // Tested before adding, since going past the 32-bit limit would be undefined behaviour.
  data.level =
      data.level > std::numeric_limits<int32_t>::max() - 10 ? std::numeric_limits<int32_t>::max() : data.level + 10;
  data.levelValue = 0;
  data.levelValueMax = LevelValueMax(data.level);
}

void TestOperations::AddCrystal(GameData& data, int64_t crystals) {
  // Clamped first, so that the sum cannot leave 64 bits either.
  const int64_t add = std::clamp<int64_t>(crystals, 0, std::numeric_limits<int32_t>::max());
  // Added in 64 bits and capped afterwards; a negative request was already turned into 0 and
  // changes nothing.
  const int64_t sum = static_cast<int64_t>(data.crystals) + add;
  data.crystals = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void TestOperations::ChangedDailyRewards(std::string_view text, DateTime nowLocal) {
  KeyValueStore& store = Device::store();
  store.SetInt(DailyRewards::kDayKey,
               static_cast<int32_t>(std::min<int64_t>(Parse(text), std::numeric_limits<int32_t>::max())));
  // Stored as the decimal text of the DateTime's binary form.
  store.SetString(DailyRewards::kTimestampKey, std::to_string(nowLocal.AddDays(-1).ToBinary()));
  store.Save();
}

// The calendar day is saved first, so it changes even when the answer is false.
bool TestOperations::AddSpecialPlant(GameData& data, int32_t type, int32_t day) {
  KeyValueStore& store = Device::store();
  store.SetInt(DailyRewards::kDayKey, day);
  store.Save();
  const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(static_cast<PlantType>(type));
  // Looks for the plant in world 0 and treats a missing map, world or list as not listed. It reads
  // `info`, so it may run only after the null check.
  auto listed = [&] {
    const auto world = data.worlds ? data.worlds->find(0) : decltype(data.worlds->end()){};
    return data.worlds && world != data.worlds->end() && world->second && world->second->plantInfoPositions &&
           world->second->plantInfoPositions->contains(info->index);
  };
  if (!info || listed()) return false;
  PlantInfoManager::InsertPlantInfoValue(*info, 0);
  // Looked up again, so true means the plant really is in the list.
  return listed();
}

void TestOperations::ReloadBooster(GameData& data) {
  // As the reload booster itself does.
  if (data.currentIsland) BoosterUse::ReloadGranted(*data.currentIsland);
}

void TestOperations::RevealShop(GameData& data, DateTime nowUtc) {
  data.shopRevealedTime = nowUtc - TimeSpan::FromMinutes(1);
}

std::unique_ptr<GameData> TestOperations::ResetAll(KeyValueStore& store, const std::string& dataDir) {
  // An empty folder name would turn these names into paths relative to the working directory, so
  // the files are then left alone.
  if (!dataDir.empty()) {
    for (const char* name : {"GameData.bin", "plantInfoPositions.bin", "specialPlantInfoPositions.bin",
                             "JsonDataBackup.bin", "ABTests_Data.bin"}) {
      std::error_code ignored;  // a file that is not there is already gone
      std::filesystem::remove(std::filesystem::path(dataDir) / name, ignored);
    }
  }
  store.DeleteAll();
  store.Save();
  // Built only after the store is emptied, so no old value can reach the new record; the caller
  // owns the result.
  return GameDataPort::Build(store);
}

}  // namespace verdelle

// The A/B lottery and the variant kept in the preferences.
#include "services/ABTests.h"

#include <algorithm>
#include <climits>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "services/LogEvents.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Draws an installation into at most one A/B variant and lays that variant's values over the
// configuration defaults. EnterABTest makes the draw, stores the winner and applies it;
// ReplaceTestValue brings the stored winner back on a later run. Both work on ZarnJsonData::data,
// so the document has to be loaded first.
constexpr const char* kTestBackupKey = "ABTests_Data_backup";
constexpr const char* kDrawnKey = "amplitude_trackRandomize";

}  // namespace

void ABTests::LoadABTestData() {
  KeyValueStore& store = Device::store();
  if (!store.HasKey(kTestBackupKey)) return;
  // Parsing without exceptions: broken text comes back as discarded and clears the variant.
  const auto parsed = nlohmann::ordered_json::parse(store.GetString(kTestBackupKey), nullptr, false);
  test_data = parsed.is_discarded() ? std::nullopt : ZarnJsonData_ABTest::FromJson(parsed);
}

void ABTests::SaveABTestData() {
  if (!test_data) return;
  KeyValueStore& store = Device::store();
  store.SetString(kTestBackupKey, test_data->ToJson().dump());
  store.Save();
}

bool ABTests::ReplaceTestValue() {
  LoadABTestData();
  if (!test_data) return false;
  const auto& tests = ZarnJsonData::data.ABTests;
  // Only the id is compared, so a variant whose values changed in the document still counts as
  // offered.
  const bool offered = std::any_of(tests.begin(), tests.end(), [](const auto& t) { return t.id == test_data->id; });
  if (!offered) return false;
  // The stored copy wins over the document's copy of the same variant.
  SetDefaultValues();
  return true;
}

bool ABTests::EnterABTest() {
  KeyValueStore& store = Device::store();
  if (store.GetInt(kDrawnKey) == 1) return false;
  // Marked before the draw, so an installation that stays out is not drawn again.
  store.SetInt(kDrawnKey, 1);

  Random& random = Device::random();
  const int a = random.Range(0, 101);
  if (a > ZarnJsonData::data.Defaults.InABTestsFilter) return false;

  // Negative weights count as nothing; a total of nothing lets nobody in.
  const auto& tests = ZarnJsonData::data.ABTests;
  // Summed in 64 bits, since several large weights could overflow an int.
  int64_t total = 0;
  for (const auto& t : tests) total += std::max(0, t.panel_size);
  if (total <= 0) return false;
  const int b = random.Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));

  int64_t running = 0;
  for (const auto& t : tests) {
    running += std::max(0, t.panel_size);
    // With weights 30 and 70, a draw of 45 passes the first (45 >= 30) and takes the second (45 <
    // 100). A weight of 0 leaves the running sum unchanged and is never chosen.
    if (b < running) {
      test_data = t;
      SaveABTestData();
      SetDefaultValues();
      LogEvents::JoinPanel(t.id);
      return true;
    }
  }
  return false;
}

void ABTests::SetDefaultValues() {
  if (!test_data || !test_data->values.is_object()) return;
  auto& defaults = ZarnJsonData::data.Defaults;
  for (const auto& [name, value] : test_data->values.items()) {
    std::string error;
    // A value that cannot be converted is logged and skipped; the remaining ones are still
    // applied.
    if (defaults.SetField(name, value, &error) == ZarnJsonData_Defaults::SetResult::NotConvertible)
      MyLog::Log("exception: {0}", error);
  }
}

}  // namespace verdelle

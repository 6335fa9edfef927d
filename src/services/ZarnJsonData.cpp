// Load order of the configuration: backup first, then the delivered document,
// with the A/B overrides applied before the backup is written.
#include "services/ZarnJsonData.h"

#include "core/Main.h"
#include "core/MyLog.h"
#include "economy/Boosters.h"
#include "platform/Device.h"
#include "platform/EmbeddedAssets.h"
#include "services/ABTests.h"

namespace verdelle {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kBackupKey = "json_data_backup";

std::optional<std::string> ReadEmbedded(const std::string& name) {
  auto text = EmbeddedAssets::Find(name);
  if (!text) text = EmbeddedAssets::Find(name + ".json");
  if (!text) return std::nullopt;
  return std::string(*text);
}

void RecomputeBoosterPrices() {
  if (!Main::data || !Main::data->currentIsland) return;
  GameData_Island& island = *Main::data->currentIsland;
  for (auto* booster : {&island.watering, &island.fertilizer, &island.repellant, &island.offlineEarnings})
    if (*booster) Boosters::UpdatePrice(**booster);
}

}  // namespace

void ZarnJsonData::LoadBackupData() {
  KeyValueStore& store = Device::store();
  std::optional<Json> backup;
  if (store.HasKey(kBackupKey)) {
    Json parsed = Json::parse(store.GetString(kBackupKey), nullptr, false);
    if (!parsed.is_discarded()) backup = std::move(parsed);
  }
  if (!backup) {
    data = ZarnJsonData_Root{};
    data.Defaults.Gardener = store.GetInt("ABTest.gardener_visible") == 1;
    data_raw = data.ToJson();
    return;
  }
  if (auto root = ZarnJsonData_Root::FromJson(*backup)) {
    data_raw = std::move(*backup);
    data = std::move(*root);
    return;
  }
  // The backup was JSON but held no usable record: start over from the defaults.
  data = ZarnJsonData_Root{};
  data_raw = data.ToJson();
  SaveBackupData();
}

void ZarnJsonData::LoadDocument() {
  if (isDownloading) return;
  isDownloading = true;
  // The resource arrives in the next frame, as a read from the platform
  // would; with no frame loop running there is no later frame to wait for.
  if (Main::Instance()) {
    pendingLoad_ = Main::OnUpdate.Subscribe([] {
      pendingLoad_.Reset();
      FinishDocumentLoad();
    });
  } else {
    FinishDocumentLoad();
  }
}

void ZarnJsonData::FinishDocumentLoad() {
  auto text = readTextResource(localData);
  if (!text) text = ReadEmbedded(localData);
  isDownloading = false;
  if (!text) {
    MyLog::Log("configuration {0} could not be read", localData);
    return;
  }
  Json document = Json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    MyLog::Log("configuration {0} is not a JSON object", localData);
    return;
  }
  ParseData(document);
}

ZarnJsonData_Defaults ZarnJsonData::ShippedDefaults() {
  const auto text = ReadEmbedded(localData);
  if (!text) return {};
  const auto root = ZarnJsonData_Root::FromJson(Json::parse(*text, nullptr, false));
  return root ? root->Defaults : ZarnJsonData_Defaults{};
}

void ZarnJsonData::ParseData(const Json& document) {
  auto root = ZarnJsonData_Root::FromJson(document);
  if (!root) {
    MyLog::Log("configuration without Defaults ignored");
    return;
  }
  data_raw = document;
  // Once on, the gardener and the map stay on.
  root->Defaults.Gardener = root->Defaults.Gardener || data.Defaults.Gardener;
  root->Defaults.Map = root->Defaults.Map || data.Defaults.Map;
  data = std::move(*root);
  if (ABTests::ReplaceTestValue() || ABTests::EnterABTest()) data_raw = data.ToJson();
  RecomputeBoosterPrices();
  SaveBackupData();
  onValueChange.Raise();
}

void ZarnJsonData::SaveBackupData() {
  KeyValueStore& store = Device::store();
  store.SetString(kBackupKey, data_raw.dump());
  store.Save();
}

void ZarnJsonData::Reset() {
  data = ZarnJsonData_Root{};
  data_raw = data.ToJson();
  isDownloading = false;
  localData = "verdelle_live";
  pendingLoad_.Reset();
  ABTests::test_data.reset();
}

}  // namespace verdelle

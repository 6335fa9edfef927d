// Fuzz target of the configuration document: any text offered as the
// delivered document or as the stored backup must be accepted or refused
// without harm, and an accepted record must survive its own backup.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "services/ZarnJsonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using verdelle::ZarnJsonData;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  verdelle::TestDevice device(size);

  // As the stored backup.
  ZarnJsonData::Reset();
  device.store.SetString("json_data_backup", text);
  ZarnJsonData::LoadBackupData();

  // As the delivered document, with the lottery open to every installation.
  ZarnJsonData::Reset();
  {
    verdelle::SeamBinding delivered =
        ZarnJsonData::readTextResource.Bind([&text](const std::string&) { return std::optional<std::string>(text); });
    ZarnJsonData::LoadDocument();
  }

  // What is now in force must read back from the backup it wrote, except the
  // gardener and map switches: the backup keeps the document as delivered,
  // and they are only held on within a run.
  auto before = ZarnJsonData::data.Defaults;
  ZarnJsonData::Reset();
  ZarnJsonData::LoadBackupData();
  auto after = ZarnJsonData::data.Defaults;
  before.Gardener = after.Gardener;
  before.Map = after.Map;
  if (!(after == before)) std::abort();
  ZarnJsonData::Reset();
  return 0;
}

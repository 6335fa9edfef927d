// Fuzzes the whole load of a stored document: whatever the text, the load ends
// with a usable state and the game's next save reads back cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameDataLoader.h"
#include "core/MyLog.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace verdelle;
  static const bool quiet = (MyLog::SetSink(nullptr), true);
  (void)quiet;
  TestDevice device;
  device.store.SetString(GameDataLoader::kDocumentKey, std::string(reinterpret_cast<const char*>(data), size));
  auto r = GameDataLoader::Load(device.store, "");
  GameData& d = *r.data;
  Require(d.currentWorld && d.currentWorld == d.World(d.world));
  Require(d.currentIsland && d.currentIsland == d.Island(0));
  const GameData_Island& i = *d.currentIsland;
  Require(i.reloadBoosters && i.fertilizer && i.watering && i.repellant && i.offlineEarnings);
  Require(d.inventoryItems && d.backgroundsBought && d.shelvesBought && d.decorationsBought && d.planterColoursBought &&
          d.planterPatternsBought);
  Require(GameDataLoader::Unreadable(SaveDocument::Write(d)).empty());
  return 0;
}

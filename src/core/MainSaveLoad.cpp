// Main's entry points for loading, porting and saving the state.
#include "core/GameDataLoader.h"
#include "core/GameDataPort.h"
#include "core/Main.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"

namespace verdelle {

void Main::LoadGameData() {
  GameDataLoader::Result r = GameDataLoader::Load(Device::store(), Device::dataDir());
  data = std::move(r.data);
  // The copy of an unreadable document goes to disk now, not with the first autosave.
  if (!r.preservedKey.empty()) Device::store().Save();
  OnStateLoaded.Raise();
}

void Main::PortGameData() { data = GameDataPort::Build(Device::store()); }

void Main::SaveGameData() {
  if (!data) return;
  Device::store().SetString(GameDataLoader::kDocumentKey, SaveDocument::Write(*data));
  Device::store().Save();
}

}  // namespace verdelle

// Main's entry points for loading, porting and saving the state, and the copies in backups/.
#include <variant>

#include "core/GameDataLoader.h"
#include "core/GameDataPort.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"
#include "platform/SaveBackups.h"

namespace verdelle {

namespace {

std::string StoredText() {
  const auto value = Device::store().Get(GameDataLoader::kDocumentKey);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : std::string();
}

}  // namespace

void Main::LoadGameData() {
  SaveBackups backups(Device::dataDir());
  // Before anything is changed: the garden as this start found it.
  const std::string stored = StoredText();
  if (!stored.empty()) backups.Make(stored, SaveBackups::Reason::Start);
  GameDataLoader::Result r = GameDataLoader::Load(Device::store(), Device::dataDir());
  data = std::move(r.data);
  loadRefusal = r.refusal;
  // A load that had to repair or recover keeps what it found for longer.
  if (!r.preservedKey.empty() && !stored.empty()) backups.Make(stored, SaveBackups::Reason::Repair);
  // The copy of an unreadable document goes to disk now, not with the first autosave.
  if (!r.preservedKey.empty()) Device::store().Save();
  if (instance_ && instance_->hooks_.startBoosters) instance_->hooks_.startBoosters();
  OnStateLoaded.Raise();
}

void Main::MakeHourlyBackup() {
  if (!data || !loadRefusal.empty()) return;
  // The garden of this moment, as the next save will write it.
  SaveBackups(Device::dataDir()).Make(SaveDocument::Write(*data), SaveBackups::Reason::Hourly);
}

void Main::PortGameData() { data = GameDataPort::Build(Device::store()); }

void Main::SaveGameData() {
  if (!data || !loadRefusal.empty()) return;
  Device::store().SetString(GameDataLoader::kDocumentKey, SaveDocument::Write(*data));
  const bool saved = Device::store().Save();
  if (saved == !saveFailing_) return;
  saveFailing_ = !saved;
  if (saved) {
    MyLog::Log("the game is saved again");
    return;
  }
  MyLog::LogError("the game could not be saved; it is tried again at the next save");
  OnSaveFailing.Raise();
}

}  // namespace verdelle

// Finding and putting back the copy offered at start.
#include "app/StartupBackup.h"

#include "core/GameDataLoader.h"
#include "core/SaveDocument.h"
#include "platform/KeyValueStore.h"

namespace verdelle {

std::optional<StartupBackup> StartupBackup::Find(KeyValueStore& store, const std::string& dataDir) {
  if (!store.HasKey(GameDataLoader::kDocumentKey)) return std::nullopt;
  const auto r = GameDataLoader::Load(store, dataDir, {.preserveUnreadable = false});
  if (r.source != GameDataLoader::Source::Port || !r.refusal.empty()) return std::nullopt;
  const SaveBackups backups(dataDir);
  for (const auto& copy : backups.List()) {
    const auto text = backups.Read(copy.id);
    if (!text || !GameDataLoader::Unreadable(*text).empty()) continue;
    const auto data = SaveDocument::Read(*text).data;
    return StartupBackup{copy, *text, data->level};
  }
  return std::nullopt;
}

bool StartupBackup::Restore(KeyValueStore& store) const {
  store.SetString(GameDataLoader::kDocumentKey, text);
  return store.Save();
}

}  // namespace verdelle

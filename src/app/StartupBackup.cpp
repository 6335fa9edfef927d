// Finding and putting back the copy offered at start.
#include "app/StartupBackup.h"

#include <variant>

#include "core/GameDataLoader.h"
#include "core/SaveDocument.h"
#include "platform/KeyValueStore.h"

namespace verdelle {

std::optional<StartupBackup> StartupBackup::Find(KeyValueStore& store, const std::string& dataDir) {
  const auto value = store.Get(GameDataLoader::kDocumentKey);
  if (!value) return std::nullopt;
  // The usual start: a document that gives a state, read once more without the repairs.
  if (const auto* text = std::get_if<std::string>(&*value); text && SaveDocument::Read(*text).data) return std::nullopt;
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

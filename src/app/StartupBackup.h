// The copy in backups/ offered at start in place of a new garden, when the
// stored game cannot be read at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SaveBackups.h"

namespace verdelle {

class KeyValueStore;

struct StartupBackup {
  SaveBackups::Copy copy;
  std::string text;
  int32_t level = 1;

  // The newest copy that reads cleanly, when the stored document is there but
  // the load would start a new garden; looks without writing anything.
  static std::optional<StartupBackup> Find(KeyValueStore& store, const std::string& dataDir);
  // Puts the copy back as the stored game and commits it.
  bool Restore(KeyValueStore& store) const;
};

}  // namespace verdelle

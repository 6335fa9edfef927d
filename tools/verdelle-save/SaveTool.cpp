// The command table and the store every command opens.
#include "SaveTool.h"

#include <filesystem>
#include <ostream>

#include "platform/DataFolder.h"
#include "platform/SqliteStore.h"

namespace verdelle {

std::unique_ptr<KeyValueStore> ToolContext::OpenStore(bool create) const {
  const std::string path = DataFolder::StorePath(dataDir);
  std::error_code ec;
  if (!create && !std::filesystem::exists(path, ec)) return std::make_unique<MemoryStore>();
  if (create && !DataFolder::Ensure(dataDir)) {
    err << "verdelle-save: cannot create the folder " << dataDir << "\n";
    return nullptr;
  }
  auto store = std::make_unique<SqliteStore>(path);
  if (!store->IsOpen()) {
    err << "verdelle-save: cannot open the store " << path << "\n";
    return nullptr;
  }
  return store;
}

const std::vector<ToolCommand>& ToolCommands() {
  static const std::vector<ToolCommand> commands = {
      {"export", "[--raw]",
       "print the saved game as the game would write it after loading it; --raw: the stored text unchanged",
       RunExport},
      {"check", "", "load the saved game as the game would and report what was repaired (exit 1 unless it read cleanly)",
       RunCheck},
      {"import", "FILE", "replace the saved game with the document in FILE (- for standard input)", RunImport},
      {"notifications", "", "list the reminders scheduled while the game was away (id, local fire time, channel, title, text)",
       RunNotifications},
  };
  return commands;
}

}  // namespace verdelle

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
  // The error code overload does not throw; a path that cannot be examined counts as absent.
  // Callers get an empty store and need no case of their own for a folder without a saved game.
  if (!create && !std::filesystem::exists(path, ec)) return std::make_unique<MemoryStore>();
  // Only a caller that is about to write gets the folder created.
  if (create && !DataFolder::Ensure(dataDir)) {
    err << "verdelle-save: cannot create the folder " << dataDir << "\n";
    return nullptr;
  }
  // Looking opens the file read-only, so it works on a folder the player may not write to.
  auto store = std::make_unique<SqliteStore>(path, create ? SqliteStore::Mode::ReadWrite : SqliteStore::Mode::ReadOnly);
  // The constructor reports failure through IsOpen, so this is tested before the store is handed
  // out. Callers then need only a null check.
  if (!store->IsOpen()) {
    err << "verdelle-save: cannot open the store " << path << ": " << store->Problem() << "\n";
    return nullptr;
  }
  return store;
}

std::unique_ptr<DataFolderLock> ToolContext::LockFolder() const {
  auto lock = std::make_unique<DataFolderLock>(dataDir);
  // There are three outcomes: the lock is held, another holder has it, or locking failed for a
  // reason of its own. In the last two the lock object is destroyed on return and the caller must
  // stop.
  if (lock->Held()) return lock;
  if (lock->Busy()) {
    err << "verdelle-save: the game is running on " << dataDir
        << " and would save over any change; close it first. Nothing was changed.\n";
  } else {
    err << "verdelle-save: " << lock->Problem() << ". Nothing was changed.\n";
  }
  return nullptr;
}

const std::vector<ToolCommand>& ToolCommands() {
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // reference. The fields are filled by position: name, usage, summary, function. An empty usage
  // string marks a command without arguments, which PrintHelp tests for.
  static const std::vector<ToolCommand> commands = {
      {"export", "[--raw]",
       "print the saved game as the game would write it after loading it; --raw: the stored text unchanged", RunExport},
      {"check", "",
       "load the saved game as the game would and report what was repaired (exit 1 unless it read cleanly)", RunCheck},
      {"import", "[--force] FILE",
       "replace the saved game with the document in FILE (- for standard input); --force: also one that lacks members",
       RunImport},
      {"backups", "", "list the copies in backups/, newest first: when, why, level, oxygen, worlds and plants",
       RunBackups},
      {"restore", "ID|--latest",
       "replace the saved game with a copy from backups/ (--latest: the newest that reads cleanly), keeping a copy "
       "of the one it replaces",
       RunRestore},
      {"notifications", "",
       "list the reminders scheduled while the game was away (id, local fire time, channel, title, text)",
       RunNotifications},
  };
  return commands;
}

}  // namespace verdelle

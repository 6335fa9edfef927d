// The save tool's commands and what they share: the data folder, the store, the output.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolderLock.h"
#include "platform/KeyValueStore.h"
#include "platform/SaveBackups.h"

namespace verdelle {

struct ToolContext {
  std::string dataDir;
  std::ostream& out;
  std::ostream& err;
  std::istream& in;

  // The game's store in dataDir. Without `create`, a folder that holds no store
  // gives an empty in-memory one, so looking never creates files. Null (with
  // the reason on `err`) when the store file cannot be used.
  std::unique_ptr<KeyValueStore> OpenStore(bool create) const;
  // The folder, held against the game for as long as the lock lives; null (with
  // the reason on `err`) while a game holds it.
  std::unique_ptr<DataFolderLock> LockFolder() const;
};

struct ToolCommand {
  const char* name;
  const char* usage;    // arguments after the name
  const char* summary;  // one line for --help
  int (*run)(ToolContext& context, const std::vector<std::string>& args);
};

// Exit codes shared by every command.
enum ToolExit : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// Every command, in the order --help lists them. A new command is one entry here.
const std::vector<ToolCommand>& ToolCommands();

int RunExport(ToolContext& context, const std::vector<std::string>& args);
int RunCheck(ToolContext& context, const std::vector<std::string>& args);
int RunImport(ToolContext& context, const std::vector<std::string>& args);
int RunNotifications(ToolContext& context, const std::vector<std::string>& args);
int RunBackups(ToolContext& context, const std::vector<std::string>& args);
int RunRestore(ToolContext& context, const std::vector<std::string>& args);

// Why `text` may not replace the saved game, as a phrase after its name; empty when it may.
std::string RefusalOf(const std::string& text, bool force);
// Replaces the saved game with `text` under the folder's lock, keeping the one
// it replaces under a key of its own and as a copy in backups/ made for `reason`.
int ReplaceSavedGame(ToolContext& context, const std::string& text, SaveBackups::Reason reason);

}  // namespace verdelle

// check: load as the game would and say what the port, the recovery and the repairs did.
#include <ostream>

#include "SaveTool.h"
#include "core/GameDataLoader.h"

namespace verdelle {

int RunCheck(ToolContext& c, const std::vector<std::string>& args) {
  if (!args.empty()) {
    c.err << "verdelle-save: check takes no arguments\n";
    return kExitUsage;
  }
  auto store = c.OpenStore(false);
  if (!store) return kExitFailed;
  auto r = GameDataLoader::Load(*store, c.dataDir, {.preserveUnreadable = false});
  c.out << "data folder: " << c.dataDir << "\n";
  c.out << "state from: " << GameDataLoader::SourceName(r.source) << "\n";
  for (const auto& note : r.notes) c.out << "- " << note << "\n";
  if (r.clean) {
    c.out << "the stored document reads cleanly\n";
    return kExitOk;
  }
  c.out << (store->HasKey(GameDataLoader::kDocumentKey) ? "the stored document did not read cleanly\n"
                                                         : "no document is stored\n");
  return kExitFailed;
}

}  // namespace verdelle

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
  for (const auto& problem : store->ReadProblems()) c.out << "- the store file: " << problem << "\n";
  for (const auto& note : r.notes) c.out << "- " << note << "\n";
  if (!r.refusal.empty()) {
    c.out << "the game would refuse to start: " << r.refusal << "\n";
    return kExitFailed;
  }
  if (!store->ReadProblems().empty()) {
    c.out << "the store file is damaged\n";
    return kExitFailed;
  }
  if (r.clean) {
    c.out << "the stored document reads cleanly\n";
    return kExitOk;
  }
  const bool stored = store->HasKey(GameDataLoader::kDocumentKey) || r.source == GameDataLoader::Source::Document;
  c.out << (stored ? "the stored document did not read cleanly\n"
                                                          : "no document is stored\n");
  return kExitFailed;
}

}  // namespace verdelle

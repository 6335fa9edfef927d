// check: load as the game would and say what the port, the recovery and the repairs did.
#include <ostream>

#include "SaveTool.h"
#include "core/GameDataLoader.h"

namespace verdelle {
namespace {

// "port", "port and repair", "port, recover and repair".
std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  // The separator goes in front of each word: none before the first, " and " before the last, a
  // comma before those between. With two words the second is also the last, so they are joined by
  // " and " alone.
  for (size_t i = 0; i < words.size(); ++i) s += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  return s;
}

}  // namespace

int RunCheck(ToolContext& c, const std::vector<std::string>& args) {
  if (!args.empty()) {
    c.err << "verdelle-save: check takes no arguments\n";
    return kExitUsage;
  }
  auto store = c.OpenStore(false);
  if (!store) return kExitFailed;
  // The store is opened without create, and the loader is told not to preserve unreadable text,
  // because check only reports.
  auto r = GameDataLoader::Load(*store, c.dataDir, {.preserveUnreadable = false});
  c.out << "data folder: " << c.dataDir << "\n";
  c.out << "state from: " << GameDataLoader::SourceName(r.source) << "\n";
  for (const auto& problem : store->ReadProblems()) c.out << "- the store file: " << problem << "\n";
  for (const auto& note : r.notes) c.out << "- " << note << "\n";
  // The notes are printed before this exit, so a refusal comes with what led up to it.
  if (!r.refusal.empty()) {
    c.out << "the game would refuse to start: " << r.refusal << "\n";
    return kExitFailed;
  }
  if (!store->ReadProblems().empty()) {
    c.out << "the store file is damaged\n";
    return kExitFailed;
  }
  if (!r.kept.empty()) {
    c.out << "kept as they are and skipped by the game:\n";
    for (const auto& note : r.kept) c.out << "- " << note << "\n";
  }
  // The words go in this fixed order, which is also the order in which Joined lists them.
  std::vector<std::string> done;
  if (r.ported) done.push_back("port");
  if (r.recovered) done.push_back("recover");
  if (r.repaired) done.push_back("repair");
  // This is the only path that returns kExitOk, and it needs both: a clean read, and no port,
  // recovery or repair.
  if (r.clean && done.empty()) {
    c.out << "the stored document reads cleanly: nothing to port, repair or recover\n";
    return kExitOk;
  }
  // A missing key alone does not mean a new garden, since the state may have been ported or
  // recovered from elsewhere.
  if (!store->HasKey(GameDataLoader::kDocumentKey) && !r.ported && !r.recovered) {
    c.out << "no document is stored: the game would start a new garden\n";
  } else {
    c.out << "loading it, the game would " << Joined(done) << " it\n";
  }
  return kExitFailed;
}

}  // namespace verdelle

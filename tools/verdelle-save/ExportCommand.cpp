// export: the document the game would write right after loading, or the stored text.
#include <ostream>
#include <variant>

#include "SaveTool.h"
#include "core/GameDataLoader.h"
#include "core/SaveDocument.h"

namespace verdelle {

int RunExport(ToolContext& c, const std::vector<std::string>& args) {
  bool raw = false;
  for (const auto& a : args) {
    if (a != "--raw") {
      c.err << "verdelle-save: export takes only --raw, not " << a << "\n";
      return kExitUsage;
    }
    raw = true;
  }
  auto store = c.OpenStore(false);
  if (!store) return kExitFailed;
  if (raw) {
    const auto value = store->Get(GameDataLoader::kDocumentKey);
    // A value of another type is treated like a missing one, because only a string can be printed
    // unchanged.
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    if (!text) {
      c.err << "verdelle-save: no saved game is stored in " << c.dataDir << "\n";
      return kExitFailed;
    }
    // No newline is added, so redirected output holds exactly the stored text.
    c.out << *text << std::flush;
    return kExitOk;
  }
  auto r = GameDataLoader::Load(*store, c.dataDir, {.preserveUnreadable = false});
  if (!r.refusal.empty()) {
    c.err << "verdelle-save: " << r.refusal << "; nothing was exported\n";
    return kExitFailed;
  }
  // The refusal test above has to come first, as the loaded data is dereferenced here.
  c.out << SaveDocument::Write(*r.data) << std::flush;
  // The warning goes to the error stream, which keeps the exported document usable when output is
  // redirected. The export still counts as a success.
  if (r.source == GameDataLoader::Source::Document && !r.clean) {
    c.err << "verdelle-save: the stored game did not read cleanly; 'check' says why\n";
  }
  return kExitOk;
}

}  // namespace verdelle

// import: replace the saved game with a document, keeping the one it replaces.
#include <fstream>
#include <iterator>
#include <ostream>
#include <type_traits>
#include <variant>

#include "SaveTool.h"
#include "core/GameDataLoader.h"

namespace verdelle {
namespace {

bool ReadAll(std::istream& in, std::string& text) {
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int RunImport(ToolContext& c, const std::vector<std::string>& args) {
  if (args.size() != 1) {
    c.err << "verdelle-save: import takes one FILE (- for standard input)\n";
    return kExitUsage;
  }
  const std::string& file = args[0];
  std::string text;
  bool read = false;
  if (file == "-") {
    read = ReadAll(c.in, text);
  } else {
    std::ifstream in(file, std::ios::binary);
    read = in && ReadAll(in, text);
  }
  if (!read) {
    c.err << "verdelle-save: cannot read " << file << "\n";
    return kExitFailed;
  }
  if (const std::string why = GameDataLoader::Unreadable(text); !why.empty()) {
    c.err << "verdelle-save: " << (file == "-" ? "standard input" : file)
          << " is not a saved game the game can read: " << why << "\nNothing was changed.\n";
    return kExitFailed;
  }
  auto store = c.OpenStore(true);
  if (!store) return kExitFailed;
  std::string backupKey;
  if (const auto previous = store->Get(GameDataLoader::kDocumentKey); previous && *previous != KeyValueStore::Value(text)) {
    const std::string prevText = std::visit(
        [](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            return v;
          } else {
            return std::to_string(v);
          }
        },
        *previous);
    backupKey = GameDataLoader::KeepUnderNewKey(*store, GameDataLoader::kReplacedPrefix, prevText);
  }
  store->SetString(GameDataLoader::kDocumentKey, text);
  if (!store->Save()) {
    c.err << "verdelle-save: cannot write the store in " << c.dataDir << "; nothing was changed\n";
    return kExitFailed;
  }
  c.out << "imported the saved game into " << c.dataDir << "\n";
  if (!backupKey.empty()) c.out << "the document it replaced is kept under \"" << backupKey << "\"\n";
  return kExitOk;
}

}  // namespace verdelle

// import: replace the saved game with a document, keeping the one it replaces.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <type_traits>
#include <variant>

#include "SaveTool.h"
#include "core/GameDataLoader.h"
#include "core/SaveDocument.h"
#include "platform/DataFolder.h"

namespace verdelle {
namespace {

// A late garden is under 100 KB; anything far larger is not one of the game's documents.
constexpr size_t kMaxImportBytes = 4u << 20;

// Reads at most one byte past the limit, so an endless input ends at once.
std::string ReadBounded(std::istream& in, std::string& error) {
  std::string text;
  char buffer[64 * 1024];
  while (in && text.size() <= kMaxImportBytes) {
    in.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) error = std::strerror(errno);
  if (text.size() > kMaxImportBytes) error = "it is larger than " + std::to_string(kMaxImportBytes >> 20) + " MB";
  return text;
}

std::string AsText(const KeyValueStore::Value& v) {
  return std::visit(
      [](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) {
          return x;
        } else {
          return std::to_string(x);
        }
      },
      v);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

}  // namespace

int RunImport(ToolContext& c, const std::vector<std::string>& args) {
  bool force = false;
  std::vector<std::string> files;
  for (const auto& a : args) {
    if (a == "--force") {
      force = true;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 1) {
    c.err << "verdelle-save: import takes one FILE (- for standard input) and optionally --force\n";
    return kExitUsage;
  }
  const std::string& file = files[0];
  const std::string name = file == "-" ? "standard input" : file;
  std::string text, error;
  std::error_code ec;
  if (file == "-") {
    text = ReadBounded(c.in, error);
  } else if (std::filesystem::is_directory(file, ec)) {
    error = "it is a folder";
  } else if (std::ifstream in(file, std::ios::binary); !in) {
    error = std::strerror(errno);
  } else {
    text = ReadBounded(in, error);
  }
  if (!error.empty()) {
    c.err << "verdelle-save: cannot import " << name << ": " << error << ". Nothing was changed.\n";
    return kExitFailed;
  }
  if (const std::string why = GameDataLoader::Unreadable(text); !why.empty()) {
    c.err << "verdelle-save: " << name << " is not a saved game the game can read: " << why
          << "\nNothing was changed.\n";
    return kExitFailed;
  }
  // The game writes every member of the root record; a document without some
  // would replace a garden with what is mostly a new one.
  if (const auto missing = SaveDocument::Read(text).missingRootMembers; !missing.empty() && !force) {
    c.err << "verdelle-save: " << name << " lacks members every saved game has (" << Joined(missing)
          << "); give --force to import it all the same. Nothing was changed.\n";
    return kExitFailed;
  }
  if (!DataFolder::Ensure(c.dataDir)) {
    c.err << "verdelle-save: cannot create the folder " << c.dataDir << "\n";
    return kExitFailed;
  }
  const auto lock = c.LockFolder();
  if (!lock) return kExitFailed;
  auto store = c.OpenStore(true);
  if (!store) return kExitFailed;
  std::string backupKey;
  if (const auto previous = store->Get(GameDataLoader::kDocumentKey); previous && *previous != KeyValueStore::Value(text)) {
    backupKey = GameDataLoader::KeepUnderNewKey(*store, GameDataLoader::kReplacedPrefix, AsText(*previous));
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

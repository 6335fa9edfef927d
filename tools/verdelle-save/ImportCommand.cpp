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
#include "core/GameDataRepairs.h"
#include "core/SaveDocument.h"
#include "platform/DataFolder.h"
#include "platform/SaveBackups.h"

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
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // many bytes arrived. They are appended before the loop tests the stream again, or the end of
    // the file would be lost.
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) error = std::strerror(errno);
  // The limit is 4 x 2^20 bytes, so shifting it back by 20 bits prints 4 MB. This message replaces
  // a read error if both happened.
  if (text.size() > kMaxImportBytes) error = "it is larger than " + std::to_string(kMaxImportBytes >> 20) + " MB";
  return text;
}

std::string AsText(const KeyValueStore::Value& v) {
  // The stored value need not be a string. Turning a number into text lets ReplaceSavedGame keep a
  // copy of whatever was under the key.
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
    // The flag may stand before or after the file. Anything else counts as a file name, so a
    // mistyped option is caught by the count below or when it is opened.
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
  // The folder test comes before opening, because on some platforms a folder opens as a stream and
  // fails only when read. With the error code overload a missing path does not throw; it falls
  // through to the open, which reports the reason.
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
  // The whole text is judged before the lock is taken or the store is opened, so a refused
  // document touches nothing.
  if (const std::string why = RefusalOf(text, force); !why.empty()) {
    c.err << "verdelle-save: " << name << " " << why << ". Nothing was changed.\n";
    return kExitFailed;
  }
  return ReplaceSavedGame(c, text, SaveBackups::Reason::Import);
}

std::string RefusalOf(const std::string& text, bool force) {
  if (const std::string why = GameDataLoader::Unreadable(text); !why.empty())
    return "is not a saved game the game can read: " + why;
  // The game writes every member of the root record; a document without some
  // would replace a garden with what is mostly a new one.
  auto read = SaveDocument::Read(text);
  // --force lifts this refusal and the one for damaged values, but not the one above for text the
  // game cannot read.
  if (!read.missingRootMembers.empty() && !force)
    return "lacks members every saved game has (" + Joined(read.missingRootMembers) +
           "); give --force to import it all the same";
  // Values no game writes would be set to others at the first load.
  GameDataRepairs::EnsureIslandAndWorld(*read.data);
  // The repairs run on the parsed copy just to collect their notes. The caller stores the text as
  // it was given, not the repaired form.
  GameDataRepairs::Notes damage;
  GameDataRepairs::RepairDamage(*read.data, &damage);
  if (!damage.empty() && !force)
    return "holds values no game writes (" + Joined(damage) + "); give --force to import it all the same";
  return {};
}

int ReplaceSavedGame(ToolContext& c, const std::string& text, SaveBackups::Reason reason) {
  if (!DataFolder::Ensure(c.dataDir)) {
    c.err << "verdelle-save: cannot create the folder " << c.dataDir << "\n";
    return kExitFailed;
  }
  // The lock needs a name to live until the function returns; it covers reading the old game,
  // copying it and saving the new one. The store is declared after it and is therefore closed
  // before the lock is released.
  const auto lock = c.LockFolder();
  if (!lock) return kExitFailed;
  auto store = c.OpenStore(true);
  if (!store) return kExitFailed;
  std::string backupKey, copy;
  // A copy is made only when something is stored and it differs from the new text. Importing the
  // same document twice makes no second backup, though the store is still written.
  if (const auto previous = store->Get(GameDataLoader::kDocumentKey);
      previous && *previous != KeyValueStore::Value(text)) {
    const std::string previousText = AsText(*previous);
    // Both copies, one under a new key and one in backups/, are made before the document key is
    // overwritten.
    backupKey = GameDataLoader::KeepUnderNewKey(*store, GameDataLoader::kReplacedPrefix, previousText);
    copy = SaveBackups(c.dataDir).Make(previousText, reason);
    // Without a copy on file the old game could not be restored, so the command stops here, before
    // the new text is set.
    if (copy.empty()) {
      c.err << "verdelle-save: cannot keep a copy of the saved game in " << c.dataDir
            << "/backups; nothing was changed\n";
      return kExitFailed;
    }
  }
  store->SetString(GameDataLoader::kDocumentKey, text);
  // Success is reported only after Save has confirmed the write.
  if (!store->Save()) {
    c.err << "verdelle-save: cannot write the store in " << c.dataDir << "; nothing was changed\n";
    return kExitFailed;
  }
  c.out << "replaced the saved game in " << c.dataDir << "\n";
  // An empty key means that nothing was replaced, or that the same text was already stored.
  if (!backupKey.empty()) {
    c.out << "the document it replaced is kept under \"" << backupKey << "\" and as the backup " << copy << "\n";
  }
  return kExitOk;
}

}  // namespace verdelle

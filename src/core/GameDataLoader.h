// Loading the state from the store: the document, the legacy sources, the
// port, the recovery of unreadable documents and the repairs, as one path
// that the game and the save tool share.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "platform/KeyValueStore.h"

namespace verdelle {

class GameDataLoader {
 public:
  static constexpr const char* kDocumentKey = "main_game_data";
  static constexpr const char* kBackupKey = "game_data_backup";
  // An unreadable document is kept under this prefix followed by the UTC ticks
  // of the moment (and "_2", "_3"… should that key be taken).
  static constexpr const char* kUnreadablePrefix = "main_game_data_unreadable_";

  // The save tool keeps a document it replaces under this prefix, the same way.
  static constexpr const char* kReplacedPrefix = "main_game_data_replaced_";

  enum class Source { Document, LegacyFile, BackupKey, Port };

  struct Options {
    // Off for tools that only look: the store is then not written at all.
    bool preserveUnreadable = true;
  };

  struct Result {
    std::unique_ptr<GameData> data;  // never null
    Source source = Source::Port;
    // The document under kDocumentKey was there and read without error, warning,
    // unknown member or repair of a damaged value.
    bool clean = false;
    std::string preservedKey;        // where an unreadable document was kept, or empty
    std::vector<std::string> notes;  // what the port, the recovery and the repairs did
    // What loading had to do: the state came from an older layout (the legacy
    // file, its backup key or the legacy keys); a stored text was unreadable
    // and the state is what could be read of it, or new; repairs changed it.
    bool ported = false;
    bool recovered = false;
    bool repaired = false;
    // Entries kept in the state as they are that the game skips.
    std::vector<std::string> kept;
    // Set when the stored game exists but could not be read at all: `data` is
    // then a new garden that must not be saved over it.
    std::string refusal;
  };

  // `dataDir` is the folder of the legacy file; empty skips it. Writes to the
  // store (a preserved copy) are left pending for the caller to flush.
  static Result Load(KeyValueStore& store, const std::string& dataDir, Options options);
  static Result Load(KeyValueStore& store, const std::string& dataDir) { return Load(store, dataDir, Options{}); }

  // Stores `text` under `prefix` + UTC ticks, a key no earlier copy uses; a
  // copy with the same text already under the prefix is reused. Returns the key.
  static std::string KeepUnderNewKey(KeyValueStore& store, std::string_view prefix, const std::string& text);

  // Why `text` is not a document the game reads cleanly; empty when it is one.
  static std::string Unreadable(std::string_view text);

  static const char* SourceName(Source source);
};

}  // namespace verdelle

// The configuration in force: built-in defaults, the backup of the last
// accepted document, and the document delivered with the game.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Event.h"
#include "core/Seam.h"
#include "services/ZarnJsonData_Root.h"

namespace verdelle {

class ZarnJsonData {
 public:
  // Every part of the game reads data.Defaults; it always holds a record.
  static inline ZarnJsonData_Root data;
  // The document last accepted, as stored in the backup.
  static inline nlohmann::ordered_json data_raw = nlohmann::ordered_json::object();
  // True while the document is being read; the start-up popups wait for it.
  static inline bool isDownloading = false;
  // Raised after a document has been accepted.
  static inline Event onValueChange;
  static inline std::string localData = "verdelle_live";
  // A text resource by name in place of the embedded assets ("verdelle_live"
  // is assets/verdelle_live.json); tests and the fuzzer bind it. Unbound or
  // answering nothing, the embedded resource is read.
  static inline Seam<std::optional<std::string>(const std::string&)> readTextResource;

  // First thing at start: the backup, or the built-in defaults.
  static void LoadBackupData();
  // Starts reading the document; it is accepted in a later frame (at once
  // when no frame loop runs). Does nothing while a read is under way.
  static void LoadDocument();
  // Accepts a document; null or one without "Defaults" is ignored.
  static void ParseData(const nlohmann::ordered_json& document);
  static void SaveBackupData();

  // Back to the state of a fresh process (built-in defaults, nothing read).
  static void Reset();

 private:
  static void FinishDocumentLoad();
  static inline Subscription pendingLoad_;
};

}  // namespace verdelle

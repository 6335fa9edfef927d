// The load order: the document key, else the legacy file (or its backup key),
// else the port; then the repairs. Nothing a stored text holds may stop it.
#include "core/GameDataLoader.h"

#include <exception>
#include <variant>

#include "core/Format.h"
#include "core/GameDataPort.h"
#include "core/GameDataRepairs.h"
#include "core/InitialiseBoosters.h"
#include "core/LegacyGameFile.h"
#include "core/MyLog.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

struct Parsed {
  std::unique_ptr<GameData> data;
  std::string error;     // not a document at all
  std::string warnings;  // a document, but parts of it did not fit
};

Parsed ReadText(std::string_view text) {
  Parsed p;
  try {
    auto r = SaveDocument::Read(text, &p.warnings);
    p.data = std::move(r.data);
    p.error = std::move(r.error);
  } catch (const std::exception& e) {
    p = Parsed{nullptr, std::string("the reader failed: ") + e.what(), {}};
  }
  return p;  // no data and no error: blank text, which holds no record
}

// Reader warnings come one per line; reports want them on one, and not endless.
std::string OneLine(std::string_view lines) {
  constexpr size_t kMax = 600;
  std::string s;
  for (char c : lines) {
    if (c != '\n') {
      s.push_back(c);
    } else if (!s.empty()) {
      s += "; ";
    }
  }
  while (s.ends_with("; ")) s.resize(s.size() - 2);
  if (s.size() > kMax) s = s.substr(0, kMax) + "...";
  return s;
}

// A value of another type under the document key is kept as the text it reads as.
std::string ValueText(const KeyValueStore::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  return ShortestText(std::get<float>(v));
}

// One key of the same length whose letters differ from the document key's in
// case or in at most two places: a damaged copy of it, as far as a load can tell.
bool LooksLikeDocumentKey(std::string_view key) {
  const std::string_view want = GameDataLoader::kDocumentKey;
  if (key.size() != want.size() || key == want) return false;
  int different = 0;
  for (size_t i = 0; i < key.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(key[i]) != lower(want[i])) ++different;
  }
  return different <= 2;
}

// A document under a damaged or case-changed key, when the document key itself is gone.
std::string FindDamagedDocumentKey(const KeyValueStore& store) {
  for (const auto& key : store.Keys()) {
    if (!LooksLikeDocumentKey(key)) continue;
    const auto value = store.Get(key);
    if (value && std::holds_alternative<std::string>(*value) && ReadText(std::get<std::string>(*value)).data)
      return key;
  }
  return {};
}

void Preserve(KeyValueStore& store, GameDataLoader::Options options, const std::string& text,
              const std::string& problem, GameDataLoader::Result& r) {
  r.clean = false;
  r.recovered = true;
  const char* then = r.data ? "goes on with what could be read" : "starts anew";
  if (!options.preserveUnreadable) {
    r.notes.push_back(
        Format("the stored document is unreadable ({0}); the game would keep its text under a key of "
               "its own and {1}",
               problem, then));
    return;
  }
  r.preservedKey = GameDataLoader::KeepUnderNewKey(store, GameDataLoader::kUnreadablePrefix, text);
  MyLog::LogError(Format("the stored game is unreadable ({0}); its text is kept under \"{1}\" and the game {2}",
                         problem, r.preservedKey, then));
  r.notes.push_back(
      Format("the stored document is unreadable ({0}); its text is kept under \"{1}\"", problem, r.preservedKey));
}

// Reads the document under `key`; `text` is left with what was stored there.
void LoadDocumentKey(KeyValueStore& store, const std::string& key, GameDataLoader::Options options,
                     GameDataLoader::Result& r, std::string& text) {
  r.source = GameDataLoader::Source::Document;
  const auto value = store.Get(key);
  text = value ? ValueText(*value) : std::string();
  std::string problem;
  if (!value || !std::holds_alternative<std::string>(*value)) {
    problem = "the stored value is not text";
  } else {
    Parsed p = ReadText(text);
    if (!p.data && p.error.empty()) {
      r.notes.push_back("the stored document is empty");
      r.recovered = true;
      return;
    }
    if (!p.error.empty()) {
      problem = p.error;
    } else if (!p.warnings.empty()) {
      problem = "parts of it do not fit the state: " + OneLine(p.warnings);
    }
    r.data = std::move(p.data);  // with warnings: the best usable state
    r.clean = problem.empty();
  }
  if (key != GameDataLoader::kDocumentKey) {
    r.notes.push_back(Format("the stored document was found under the damaged key \"{0}\"", key));
    if (problem.empty()) problem = Format("it was stored under the damaged key \"{0}\"", key);
  }
  if (!problem.empty()) Preserve(store, options, text, problem, r);
}

// The legacy sources are never deleted, so an unreadable one needs no copy.
void LoadLegacy(const KeyValueStore& store, const std::string& path, GameDataLoader::Result& r) {
  r.source = GameDataLoader::Source::LegacyFile;
  r.ported = true;
  LegacyGameFile::Result file = LegacyGameFile::Read(path);
  Parsed p;
  if (file.text) {
    p = ReadText(*file.text);
    if (!p.error.empty()) file.error = "its text is not a document: " + p.error;
  }
  if (file.error.empty()) {
    r.notes.push_back("read the legacy file " + path + (p.data ? "" : ", which holds no document"));
  } else {
    MyLog::LogWarning(
        Format("the legacy file {0} is unreadable ({1}); using \"{2}\"", path, file.error, GameDataLoader::kBackupKey));
    r.notes.push_back(Format("the legacy file {0} is unreadable ({1})", path, file.error));
    r.recovered = true;
    r.source = GameDataLoader::Source::BackupKey;
    const std::string backup = store.GetString(GameDataLoader::kBackupKey, "");
    p = ReadText(backup);
    if (!p.error.empty()) {
      MyLog::LogWarning(Format("\"{0}\" is unreadable too ({1})", GameDataLoader::kBackupKey, p.error));
      r.notes.push_back(Format("\"{0}\" is unreadable ({1})", GameDataLoader::kBackupKey, p.error));
    } else if (p.data) {
      r.notes.push_back(Format("read \"{0}\"", GameDataLoader::kBackupKey));
    }
  }
  if (!p.warnings.empty()) {
    MyLog::LogWarning("parts of the legacy game do not fit the state: " + OneLine(p.warnings));
    r.notes.push_back("parts of it do not fit the state: " + OneLine(p.warnings));
    r.recovered = true;
  }
  r.data = std::move(p.data);
}

void Port(const KeyValueStore& store, GameDataLoader::Result& r) {
  r.source = GameDataLoader::Source::Port;
  r.data = GameDataPort::Build(store);
  std::string found;
  for (const auto& key : GameDataPort::LegacyKeys()) {
    if (store.HasKey(key)) found += (found.empty() ? "" : ", ") + key;
  }
  r.notes.push_back(found.empty() ? "built the state of a new game" : "ported the legacy keys " + found);
  r.ported = r.ported || !found.empty();
}

}  // namespace

GameDataLoader::Result GameDataLoader::Load(KeyValueStore& store, const std::string& dataDir, Options options) {
  Result r;
  const std::string legacyPath = LegacyGameFile::PathIn(dataDir);
  std::string text;
  if (store.IsUnreadable(kDocumentKey)) {
    // Whatever is built here must never be saved over the row that could not be read.
    r.refusal = "the saved garden is in the store but cannot be read from the file";
    r.notes.push_back(r.refusal);
  } else if (store.HasKey(kDocumentKey)) {
    LoadDocumentKey(store, kDocumentKey, options, r, text);
  } else if (const std::string damaged = FindDamagedDocumentKey(store); !damaged.empty()) {
    LoadDocumentKey(store, damaged, options, r, text);
  } else if (LegacyGameFile::Exists(legacyPath)) {
    LoadLegacy(store, legacyPath, r);
  }
  if (!r.data) Port(store, r);
  GameData& d = *r.data;
  const size_t beforeRepairs = r.notes.size();
  GameDataRepairs::EnsureIslandAndWorld(d, &r.notes);
  d.currentWorld = d.World(d.world);
  d.currentIsland = d.Island(0);
  GameDataRepairs::RepairBoosterLevels(d, &r.notes);
  InitialiseBoosters(d, &r.notes);
  GameDataRepairs::Apply(d, &r.notes);
  GameDataRepairs::Notes damage;
  GameDataRepairs::RepairDamage(d, &damage);
  r.notes.insert(r.notes.end(), damage.begin(), damage.end());
  // No game writes such values: the text they came in is kept as it was.
  if (!damage.empty() && r.source == Source::Document && r.clean) {
    Preserve(store, options, text, "values no game writes: " + damage.front() + (damage.size() > 1 ? ", ..." : ""), r);
  }
  r.repaired = r.notes.size() > beforeRepairs;
  GameDataRepairs::ListUnusableInventoryItems(d, &r.kept);
  return r;
}

std::string GameDataLoader::KeepUnderNewKey(KeyValueStore& store, std::string_view prefix, const std::string& text) {
  for (const auto& key : store.Keys()) {
    if (key.starts_with(prefix) && store.Get(key) == KeyValueStore::Value(text)) return key;
  }
  const std::string base = std::string(prefix) + std::to_string(Device::clock().UtcNow().Ticks());
  std::string key = base;
  for (int n = 2; store.HasKey(key); ++n) key = base + "_" + std::to_string(n);
  store.SetString(key, text);
  return key;
}

std::string GameDataLoader::Unreadable(std::string_view text) {
  Parsed p = ReadText(text);
  if (!p.error.empty()) return p.error;
  if (!p.data) return "it is empty";
  if (!p.warnings.empty()) return "parts of it do not fit the state: " + OneLine(p.warnings);
  return {};
}

const char* GameDataLoader::SourceName(Source source) {
  switch (source) {
    case Source::Document: return "the stored document";
    case Source::LegacyFile: return "the legacy file";
    case Source::BackupKey: return "the legacy backup key";
    case Source::Port: return "the port";
  }
  return "";
}

}  // namespace verdelle

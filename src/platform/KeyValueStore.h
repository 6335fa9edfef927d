// The device's key-value store: typed values under string keys. Writes are
// held in memory; Save() commits everything pending at once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace verdelle {

class KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  virtual ~KeyValueStore() = default;

  // A key holding a value of another type reads as the default, as on the device.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Commits pending writes; false when they could not be written (they stay pending).
  bool Save();

  std::vector<std::string> Keys() const;
  std::optional<Value> Get(const std::string& key) const;
  bool HasPendingChanges() const { return deleteAll_ || !pending_.empty(); }

  // What could not be read when the store was opened, one line each.
  const std::vector<std::string>& ReadProblems() const { return readProblems_; }
  // The key is stored, but its value could not be read at all.
  bool IsUnreadable(const std::string& key) const;

 protected:
  struct Change {
    std::string key;
    std::optional<Value> value;  // nullopt: deleted
  };
  // Writes one batch; the in-memory view already reflects it.
  virtual bool Commit(bool deleteAll, const std::vector<Change>& changes) = 0;
  void LoadValue(const std::string& key, Value v) { values_[key] = std::move(v); }
  // Both are logged as errors.
  void NoteReadProblem(std::string line);
  void NoteUnreadableKey(const std::string& key, std::string line);

 private:
  void Put(const std::string& key, std::optional<Value> v);
  std::map<std::string, Value> values_;
  std::map<std::string, std::optional<Value>> pending_;
  bool deleteAll_ = false;
  std::vector<std::string> readProblems_;
  std::vector<std::string> unreadableKeys_;
};

// A store that lives only in memory (tests, or when the file cannot be used).
class MemoryStore final : public KeyValueStore {
 public:
  int commits = 0;
  bool failCommits = false;
  // As a file store reports a row it found in its key index but could not read.
  void MarkUnreadable(const std::string& key) { NoteUnreadableKey(key, "the row of \"" + key + "\" cannot be read"); }

 protected:
  bool Commit(bool, const std::vector<Change>&) override {
    if (failCommits) return false;
    ++commits;
    return true;
  }
};

}  // namespace verdelle

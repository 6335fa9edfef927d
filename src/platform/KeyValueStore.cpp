// The in-memory view and pending-change bookkeeping shared by every store.
#include "platform/KeyValueStore.h"

#include <algorithm>

#include "core/MyLog.h"

namespace verdelle {

// Keeps two maps in step: values_ is what reads see at once, and pending_ is what the next Save
// hands to the derived store's Commit. Setters and DeleteKey go through Put, which updates both.
// Values loaded at opening enter values_ alone, so they are not written back.
int32_t KeyValueStore::GetInt(const std::string& key, int32_t d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return d;
}

float KeyValueStore::GetFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return d;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return d;
}

void KeyValueStore::SetInt(const std::string& key, int32_t v) { Put(key, Value(v)); }
void KeyValueStore::SetFloat(const std::string& key, float v) { Put(key, Value(v)); }
void KeyValueStore::SetString(const std::string& key, const std::string& v) { Put(key, Value(v)); }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void KeyValueStore::DeleteKey(const std::string& key) {
  // A key known to neither map queues nothing, so deleting it does not cause a commit.
  if (values_.count(key) || pending_.count(key)) Put(key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  // Earlier changes are moot once everything goes. Changes made after this collect in pending_
  // again, and Commit receives them together with the deleteAll flag.
  pending_.clear();
  deleteAll_ = true;
}

void KeyValueStore::Put(const std::string& key, std::optional<Value> v) {
  if (v) {
    values_[key] = *v;
  } else {
    values_.erase(key);
  }
  // One entry per key, so the last change wins: setting 1 and then 2 commits only 2. The move must
  // follow the copy into values_ above.
  pending_[key] = std::move(v);
}

bool KeyValueStore::Save() {
  if (!HasPendingChanges()) return true;
  std::vector<Change> changes;
  changes.reserve(pending_.size());
  for (auto& [k, v] : pending_) changes.push_back({k, v});
  // Returning before the clearing keeps the batch, flag included, for the next Save.
  if (!Commit(deleteAll_, changes)) return false;
  pending_.clear();
  deleteAll_ = false;
  return true;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool KeyValueStore::IsUnreadable(const std::string& key) const {
  return std::find(unreadableKeys_.begin(), unreadableKeys_.end(), key) != unreadableKeys_.end();
}

void KeyValueStore::NoteReadProblem(std::string line) {
  // Logged before the move below empties the line.
  MyLog::LogError(line);
  readProblems_.push_back(std::move(line));
}

void KeyValueStore::NoteUnreadableKey(const std::string& key, std::string line) {
  unreadableKeys_.push_back(key);
  NoteReadProblem(std::move(line));
}

}  // namespace verdelle

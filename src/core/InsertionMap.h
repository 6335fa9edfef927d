// A map that enumerates in insertion order, as the saved document requires.
// Lookups are linear: the game's maps hold at most a few hundred entries.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace verdelle {

template <typename K, typename V>
class InsertionMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(size_t n) { entries_.reserve(n); }
  // Keeps the first n entries.
  void truncate(size_t n) {
    if (n < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(n), entries_.end());
  }

  iterator find(const K& k) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == k; });
  }
  const_iterator find(const K& k) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == k; });
  }
  bool contains(const K& k) const { return find(k) != end(); }
  V* get(const K& k) {
    auto it = find(k);
    return it == end() ? nullptr : &it->second;
  }
  const V* get(const K& k) const {
    auto it = find(k);
    return it == end() ? nullptr : &it->second;
  }
  // Inserts a default value at the end when the key is new.
  V& operator[](const K& k) {
    auto it = find(k);
    if (it != end()) return it->second;
    entries_.emplace_back(k, V{});
    return entries_.back().second;
  }
  // Appends without looking the key up: for callers that know it is new.
  void append_new(K k, V v) { entries_.emplace_back(std::move(k), std::move(v)); }
  // Overwrites in place (keeping the position) or appends.
  void set(const K& k, V v) { (*this)[k] = std::move(v); }
  bool erase(const K& k) {
    auto it = find(k);
    if (it == end()) return false;
    entries_.erase(it);
    return true;
  }

 private:
  std::vector<value_type> entries_;
};

}  // namespace verdelle

#pragma once
// The set and the table that observation records keep. Both remember the order in which
// their items were added and are walked in that order, so a record written twice gives the
// same bytes and a record read and written again gives back the bytes it was read from.
// They hold a handful of items (phases, seats, lobby props), so lookups are linear.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

template <typename T>
class InsertionOrderedSet {
 public:
  InsertionOrderedSet() = default;
  InsertionOrderedSet(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  // False (and no change) when the item is present.
  bool Add(const T& item) {
    if (Contains(item)) return false;
    items_.push_back(item);
    return true;
  }
  bool Remove(const T& item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) return false;
    items_.erase(found);
    return true;
  }
  bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  void Clear() { items_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

  // The items in the order of adding.
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const InsertionOrderedSet&, const InsertionOrderedSet&) = default;

 private:
  std::vector<T> items_;
};

template <typename K, typename V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // False (and no change) when the key is present.
  bool TryAdd(const K& key, V value) {
    if (Find(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Stores the value under the key, replacing the old one in place.
  void Set(const K& key, V value) {
    if (V* held = Find(key)) {
      *held = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }
  V* Find(const K& key) {
    for (auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  bool Remove(const K& key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }
  void Clear() { entries_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  const std::vector<Entry>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const InsertionOrderedMap&, const InsertionOrderedMap&) = default;

 private:
  std::vector<Entry> entries_;
};

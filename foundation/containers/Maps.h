#pragma once
// Two small maps that remember the order in which pairs were added.
//
// OneWay<T1, T2>: a hash map from keys to values plus the keys in the order of adding, so a
// pair can also be reached by position (At).
// TwoWay<T1, T2>: a one-to-one map looked up in both directions (Forward: key to value,
// Reverse: value to key) that keeps its keys and values as two parallel lists in the order
// of adding.
//
// Iterating either map walks its forward hash map, in that map's own order; the order of
// adding is only kept by Keys, Values and At. Keys and Values are the maps' own lists.
//
// Misuse is reported with standard errors: adding a key (or, for TwoWay, a value) that is
// present throws std::invalid_argument and changes nothing; reading an absent key throws
// std::out_of_range, as does a position outside the key list. One thread at a time.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace OrderedMaps::detail {

[[noreturn]] inline void ThrowDuplicate(const char* what) {
  throw std::invalid_argument(std::string("An item with the same ") + what + " has already been added.");
}
[[noreturn]] inline void ThrowKeyNotFound() {
  throw std::out_of_range("The given key was not present in the dictionary.");
}

template <typename T>
void EraseFirst(std::vector<T>& list, const T& item) {
  auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

}  // namespace OrderedMaps::detail

template <typename T1, typename T2>
class OneWay {
 public:
  using Map = std::unordered_map<T1, T2>;
  using const_iterator = typename Map::const_iterator;

  OneWay() = default;

  const std::vector<T1>& Keys() const { return keys; }
  int32_t Count() const { return static_cast<int32_t>(keys.size()); }

  // The value of the key at `index` of the key list.
  const T2& At(int32_t index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Index was out of range.");
    return (*this)[keys[static_cast<size_t>(index)]];
  }

  const T2& operator[](const T1& key) const {
    auto found = forwardDict.find(key);
    if (found == forwardDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    return found->second;
  }

  // Replaces the value of a key that is present. An absent key is refused with
  // std::out_of_range, so the key list always matches the map; Add is the way to add.
  void Set(const T1& key, T2 value) {
    auto found = forwardDict.find(key);
    if (found == forwardDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    found->second = std::move(value);
  }

  void Add(const T1& t1, T2 t2) {
    if (!forwardDict.try_emplace(t1, std::move(t2)).second) OrderedMaps::detail::ThrowDuplicate("key");
    keys.push_back(t1);
  }

  // Removing an absent key does nothing.
  void Remove(const T1& t1) {
    forwardDict.erase(t1);
    OrderedMaps::detail::EraseFirst(keys, t1);
  }

  void Clear() {
    forwardDict.clear();
    keys.clear();
  }

  const_iterator begin() const { return forwardDict.begin(); }
  const_iterator end() const { return forwardDict.end(); }

 private:
  Map forwardDict;
  std::vector<T1> keys;
};

template <typename T1, typename T2>
class TwoWay {
 public:
  using const_iterator = typename std::unordered_map<T1, T2>::const_iterator;

  // A view of one direction of the map. It holds no copy: it reads and writes the two-way
  // map it came from and must not outlive it.
  template <typename T3, typename T4>
  class Indexer {
   public:
    const T4& operator[](const T3& key) const {
      auto found = _dictionary->find(key);
      if (found == _dictionary->end()) OrderedMaps::detail::ThrowKeyNotFound();
      return found->second;
    }

    // Gives a present key a new partner and keeps both directions and both lists in step.
    // An absent key throws std::out_of_range (Add is the way to add); a partner that already
    // belongs to another pair throws std::invalid_argument. Either way nothing changes.
    void Set(const T3& key, const T4& value) const {
      if constexpr (std::is_same_v<T1, T2>) {
        if (forward_) {
          owner_->ReplaceValue(key, value);
        } else {
          owner_->ReplaceKey(key, value);
        }
      } else if constexpr (std::is_same_v<T3, T1>) {
        owner_->ReplaceValue(key, value);
      } else {
        owner_->ReplaceKey(key, value);
      }
    }

    bool Contains(const T3& key) const { return _dictionary->find(key) != _dictionary->end(); }

    // True and the value when the key is present; false and T4's default otherwise.
    bool TryGetValue(const T3& key, T4& value) const {
      auto found = _dictionary->find(key);
      if (found == _dictionary->end()) {
        value = T4{};
        return false;
      }
      value = found->second;
      return true;
    }

   private:
    friend class TwoWay;
    Indexer(TwoWay* owner, const std::unordered_map<T3, T4>* dictionary, bool forward)
        : _dictionary(dictionary), owner_(owner), forward_(forward) {}

    const std::unordered_map<T3, T4>* _dictionary;
    TwoWay* owner_;
    bool forward_;
  };

  TwoWay() = default;

  const std::vector<T1>& Keys() const { return keys; }
  const std::vector<T2>& Values() const { return values; }

  Indexer<T1, T2> Forward() { return Indexer<T1, T2>(this, &forwardDict, true); }
  Indexer<T2, T1> Reverse() { return Indexer<T2, T1>(this, &reverseDict, false); }

  void Add(const T1& t1, const T2& t2) {
    if (forwardDict.count(t1) != 0) OrderedMaps::detail::ThrowDuplicate("key");
    if (reverseDict.count(t2) != 0) OrderedMaps::detail::ThrowDuplicate("value");
    forwardDict.emplace(t1, t2);
    reverseDict.emplace(t2, t1);
    keys.push_back(t1);
    values.push_back(t2);
  }

  // Removes the pair with this key; an absent key throws std::out_of_range and changes
  // nothing.
  void RemoveKey(const T1& t1) {
    auto found = forwardDict.find(t1);
    if (found == forwardDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    T2 v = found->second;
    forwardDict.erase(found);
    reverseDict.erase(v);
    OrderedMaps::detail::EraseFirst(keys, t1);
    OrderedMaps::detail::EraseFirst(values, v);
  }

  // Removes the pair with this value; an absent value throws std::out_of_range and changes
  // nothing.
  void RemoveValue(const T2& t2) {
    auto found = reverseDict.find(t2);
    if (found == reverseDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    T1 k = found->second;
    reverseDict.erase(found);
    forwardDict.erase(k);
    OrderedMaps::detail::EraseFirst(values, t2);
    OrderedMaps::detail::EraseFirst(keys, k);
  }

  // Remove by key or by value, told apart by the argument's type. When both sides have the
  // same type only RemoveKey and RemoveValue can say which is meant.
  void Remove(const T1& t1)
    requires(!std::is_same_v<T1, T2>)
  {
    RemoveKey(t1);
  }
  void Remove(const T2& t2)
    requires(!std::is_same_v<T2, T1>)
  {
    RemoveValue(t2);
  }

  void Clear() {
    forwardDict.clear();
    reverseDict.clear();
    keys.clear();
    values.clear();
  }

  const_iterator begin() const { return forwardDict.begin(); }
  const_iterator end() const { return forwardDict.end(); }

 private:
  // Forward().Set: the key keeps its place in the lists; its old value leaves the reverse map.
  void ReplaceValue(const T1& key, const T2& value) {
    auto found = forwardDict.find(key);
    if (found == forwardDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    if (found->second == value) return;
    if (reverseDict.count(value) != 0) OrderedMaps::detail::ThrowDuplicate("value");
    reverseDict.erase(found->second);
    reverseDict.emplace(value, key);
    std::replace(values.begin(), values.end(), found->second, value);
    found->second = value;
  }

  // Reverse().Set: the value keeps its place in the lists; its old key leaves the forward map.
  void ReplaceKey(const T2& value, const T1& key) {
    auto found = reverseDict.find(value);
    if (found == reverseDict.end()) OrderedMaps::detail::ThrowKeyNotFound();
    if (found->second == key) return;
    if (forwardDict.count(key) != 0) OrderedMaps::detail::ThrowDuplicate("key");
    forwardDict.erase(found->second);
    forwardDict.emplace(key, value);
    std::replace(keys.begin(), keys.end(), found->second, key);
    found->second = key;
  }

  std::unordered_map<T1, T2> forwardDict;
  std::unordered_map<T2, T1> reverseDict;
  std::vector<T1> keys;
  std::vector<T2> values;
};

#pragma once
// Generic helpers over key-to-value dictionaries, mostly for tallies: counts go up and down
// with Increment and Decrement, limits are read with GetValue, lazily made entries come from
// GetOrCreate. They work on any map with the standard interface (find, end, insert, erase,
// begin: std::map, std::unordered_map and the like) and keep no state.
//
// Counts are never removed: a count that falls to 0 stays as 0, and decrementing a missing key
// leaves -1, so callers test the value, not the presence of the key.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace DictionaryExtensions::detail {
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A new value as a parameterless construction makes it: a new empty object for shared
// objects, zero for numbers.
template <typename V>
V NewValue() {
  if constexpr (IsSharedPtr<V>::value) {
    return std::make_shared<typename V::element_type>();
  } else {
    return V{};
  }
}
}  // namespace DictionaryExtensions::detail

namespace DictionaryExtensions {

// The stored value, or the given default; never changes the dictionary.
template <typename Map>
typename Map::mapped_type GetValue(const Map& dictionary, const typename Map::key_type& key,
                                   const typename Map::mapped_type& defaultValue) {
  const auto it = dictionary.find(key);
  return it == dictionary.end() ? defaultValue : it->second;
}

// Stores the value and answers the one it replaced (the default value for a new key).
template <typename Map>
typename Map::mapped_type SetValue(Map& dictionary, const typename Map::key_type& key,
                                   typename Map::mapped_type value) {
  const auto it = dictionary.find(key);
  if (it != dictionary.end()) {
    typename Map::mapped_type previous = std::move(it->second);
    it->second = std::move(value);
    return previous;
  }
  dictionary.insert(typename Map::value_type(key, std::move(value)));
  return typename Map::mapped_type{};
}

// The stored value; a missing key first gets a new value. The reference stays valid as long
// as the map's own references do.
template <typename Map>
typename Map::mapped_type& GetOrCreate(Map& dictionary, const typename Map::key_type& key) {
  auto it = dictionary.find(key);
  if (it == dictionary.end()) {
    it = dictionary.insert(typename Map::value_type(key, detail::NewValue<typename Map::mapped_type>())).first;
  }
  return it->second;
}

template <typename Map>
typename Map::mapped_type& GetOrCreate(Map& dictionary, const typename Map::key_type& key,
                                       const typename Map::mapped_type& defaultValue) {
  auto it = dictionary.find(key);
  if (it == dictionary.end()) it = dictionary.insert(typename Map::value_type(key, defaultValue)).first;
  return it->second;
}

template <typename Map>
bool TryRemove(Map& dictionary, const typename Map::key_type& key) {
  const auto it = dictionary.find(key);
  if (it == dictionary.end()) return false;
  dictionary.erase(it);
  return true;
}

// Adds the amount (a missing key starts from 0) in 32-bit arithmetic that wraps, and answers
// the value now stored.
template <typename Map>
  requires std::is_same_v<typename Map::mapped_type, int32_t>
int32_t Increment(Map& dictionary, const typename Map::key_type& key, int32_t amount) {
  const auto it = dictionary.find(key);
  if (it != dictionary.end()) {
    it->second = static_cast<int32_t>(static_cast<uint32_t>(it->second) + static_cast<uint32_t>(amount));
    return it->second;
  }
  return dictionary.insert(typename Map::value_type(key, amount)).first->second;
}

template <typename Map>
  requires std::is_same_v<typename Map::mapped_type, int32_t>
int32_t Decrement(Map& dictionary, const typename Map::key_type& key) {
  return Increment(dictionary, key, -1);
}

// The first key in the map's own enumeration order; the default key when it is empty.
template <typename Map>
typename Map::key_type GetFirstKey(const Map& dictionary) {
  if (dictionary.begin() == dictionary.end()) return typename Map::key_type{};
  return dictionary.begin()->first;
}

}  // namespace DictionaryExtensions

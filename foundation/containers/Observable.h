#pragma once
// Observable state: StateProperty<T> holds one value, ListProperty<T> one list. Services and
// the game model keep their state in these; screens subscribe when they start and redraw
// from the value handed to the handler. Main thread only.
//
// "Absent" values: a StateProperty of a pointer-like type (raw pointer, shared_ptr, optional)
// holds nothing when it is null/empty; every other T always counts as present. Equality is
// T's own operator== (identity for pointers).

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace Observable::detail {
template <typename T>
struct IsPointerLike : std::false_type {};
template <typename T>
struct IsPointerLike<T*> : std::true_type {};
template <typename T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsPointerLike<std::optional<T>> : std::true_type {};

template <typename T>
bool IsPresent(const T& v) {
  if constexpr (IsPointerLike<T>::value) {
    return static_cast<bool>(v);
  } else {
    return true;
  }
}

template <typename T>
concept Hashable = requires(const T& v) { std::hash<T>{}(v); };
}  // namespace Observable::detail

template <typename T>
class StateProperty {
 public:
  platform::Event<const T&> OnChanged;

  StateProperty() : _object() {}
  explicit StateProperty(T defaultValue) : _object(std::move(defaultValue)) {}

  const T& Data() const { return _object; }
  const T& Get() const { return _object; }

  // Stores and raises OnChanged only when the value differs from the held one (always when
  // the held value is absent).
  void Set(const T& obj) {
    if (Observable::detail::IsPresent(_object) && _object == obj) return;
    _object = obj;
    Broadcast();
  }
  void SetQuietly(const T& obj) { _object = obj; }
  // The held value, for an in-place change that raises nothing (a later Broadcast announces it).
  T& MutableQuietly() { return _object; }
  void ForceSet(const T& obj) {
    _object = obj;
    Broadcast();
  }
  // Handlers get a copy, so a nested Set inside one handler cannot change what the others see.
  void Broadcast() const {
    const T value = _object;
    OnChanged.Raise(value);
  }

  bool Equals(const T& other) const { return _object == other; }
  int32_t GetHashCode() const {
    if constexpr (Observable::detail::Hashable<T>) {
      return static_cast<int32_t>(std::hash<T>{}(_object));
    } else {
      return 0;
    }
  }

  operator const T&() const { return _object; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const StateProperty& lhs, const T& rhs) {
    if (!Observable::detail::IsPresent(lhs._object)) return !Observable::detail::IsPresent(rhs);
    return lhs.Equals(rhs);
  }

 private:
  T _object;
};

// A StateProperty over a list that also grows in place. Add costs the same however long the
// list is: the item is appended to the held list, OnAdded gets the item and OnChanged the held
// list itself (not a copy, which would make a game's chat quadratic). Observers that read the
// whole list see what a copy would have shown; only a handler that changes the list while it
// is being announced is seen by the handlers after it.
template <typename T>
class StateListProperty : public StateProperty<std::vector<T>> {
 public:
  platform::Event<const T&> OnAdded;

  using StateProperty<std::vector<T>>::StateProperty;

  void Add(T item) {
    this->MutableQuietly().push_back(item);
    OnAdded.Raise(item);  // not a reference into the list: a handler may add to it
    this->OnChanged.Raise(this->Data());
  }
};

struct StatePropertyExtensions {
  // Flips the value; OnChanged is always raised with the new value.
  static void Toggle(StateProperty<bool>& property) { property.Set(!property.Data()); }
};

template <typename T>
class ListProperty {
 public:
  platform::Event<> OnClear;
  platform::Event<const std::vector<T>&> OnSet;
  platform::Event<const T&> OnAdded;
  platform::Event<int32_t> OnRemoveAt;

  // The held list itself: changes made through it raise nothing.
  std::vector<T>& Data() { return _list; }
  const std::vector<T>& Data() const { return _list; }
  int32_t Count() const { return static_cast<int32_t>(_list.size()); }

  void Add(T item) {
    _list.push_back(item);
    OnAdded.Raise(item);  // not a reference into the list: a handler may add to it
  }
  void Clear() {
    _list.clear();
    OnClear.Raise();
  }
  // Takes the list over as the held list (no comparison).
  void Set(std::vector<T> newList) {
    _list = std::move(newList);
    OnSet.Raise(_list);
  }
  // Throws std::out_of_range for an index outside the list; nothing changes then.
  void RemoveAt(int32_t index) {
    if (index < 0 || index >= Count()) {
      throw std::out_of_range("ListProperty::RemoveAt index " + std::to_string(index) + " outside 0.." +
                              std::to_string(Count() - 1));
    }
    _list.erase(_list.begin() + index);
    OnRemoveAt.Raise(index);
  }

 private:
  std::vector<T> _list;
};

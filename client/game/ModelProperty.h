#pragma once
// The game model's properties. Anyone reads one and follows its changes; only the model writes
// it. GameSimulation's own methods write them directly; the model's other writers in client/game
// (the message routes, the observation store, the game connection's end) and the tests that set
// a model up reach the setters through GameModelWrites (GameModelWrites.h), which the layer check
// keeps out of every folder above client/game. A screen changes the model by calling one of its
// methods ("Changes the screens make to the model" in GameSimulation.h).

#include <cstdint>
#include <vector>

#include "foundation/containers/Observable.h"

class GameSimulation;
struct GameModelWrites;

template <typename T>
class ModelProperty : private StateProperty<T> {
  using Base = StateProperty<T>;

 public:
  using Base::Base;
  using Base::Data;
  using Base::Equals;
  using Base::Get;
  using Base::GetHashCode;
  using Base::OnChanged;

  operator const T&() const { return Base::Get(); }  // NOLINT(google-explicit-constructor)
  friend bool operator==(const ModelProperty& lhs, const T& rhs) { return static_cast<const Base&>(lhs) == rhs; }

 private:
  friend class GameSimulation;
  friend struct GameModelWrites;
};

// A model list that also grows in place (StateListProperty): OnAdded with each item, OnChanged
// with the list.
template <typename T>
class ModelListProperty : private StateListProperty<T> {
  using Base = StateListProperty<T>;

 public:
  using Base::Base;
  using Base::Data;
  using Base::Get;
  using Base::OnAdded;
  using Base::OnChanged;

  operator const std::vector<T>&() const { return Base::Get(); }  // NOLINT(google-explicit-constructor)

 private:
  friend class GameSimulation;
  friend struct GameModelWrites;
};

#pragma once
// The setters of the game model's properties, for the model's own writers outside GameSimulation
// (the message routes, the observation store, the game connection's end) and for tests that set a
// model up. Screens never include this: they change the model through its methods, and the layer
// check fails a folder above client/game that includes it.
//
//   GameModelWrites::Of(sim.capability).ForceSet(Capability::START);

#include "client/game/ModelProperty.h"

struct GameModelWrites {
  template <typename T>
  static StateProperty<T>& Of(ModelProperty<T>& property) {
    return property;
  }
  template <typename T>
  static StateListProperty<T>& Of(ModelListProperty<T>& property) {
    return property;
  }
};

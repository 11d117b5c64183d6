#pragma once
// Which render layer a character is drawn on: the layer of its zone when the viewer is in the
// same zone (outside, a house, the jail), else the hidden layer.

#include <cstdint>

#include "platform/core/Component.h"

class HxmCharacter;

class CharacterZoning final : public platform::Component {
 public:
  int32_t characterZoneId = -1;
  int32_t simulationZoneId = -1;
  int32_t myCurrentLayer = -1;
  HxmCharacter* character = nullptr;
  int32_t position = -1;

  CharacterZoning* Init(HxmCharacter* owner);
  void InitLayer() { SetMyLayer(); }
  void SetMyLayer();
  void WarpToZone(int32_t zone);
  int32_t GetZoneId() const { return characterZoneId; }
  bool InCurrentZone() const { return characterZoneId == simulationZoneId; }
  static int GetLayerByZoneId(int32_t zoneId);
};

// Gives an object and all its children a layer.
void SetLayerRecursively(platform::GameObject& object, int layer);

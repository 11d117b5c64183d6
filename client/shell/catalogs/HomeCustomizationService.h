#pragma once
// The player's current customization selections and the personalization scene's view state.
// The account service and the personalization scene write them; the map service, the home
// facade and the inventory's scroll consumption read or change them.

#include <cstdint>

#include "foundation/containers/Observable.h"
#include "rules/records/Customization.h"

enum class CustomizationCameraType : int32_t {
  Outside = 0,
  Inside = 1,
  Pathway = 2,
  InsideLeft = 3,
  InsideRight = 4,
  ZeraCenter = 5,
  Map = 6
};

class HomeCustomizationService {
 public:
  StateProperty<PlayerCustomizationSelections> myCustomizationSelections{NewSelections()};
  StateProperty<CustomizationCameraType> cameraType{CustomizationCameraType::Inside};
  StateProperty<bool> previewAnimation{false};
  StateProperty<bool> toggleInteractables{true};

  // The trinket role the game server confirmed is the account's choice from now on. Kept without
  // an announcement: the wardrobe that picked it shows it already.
  void KeepTrinketRoleSelection(int32_t role) { myCustomizationSelections.MutableQuietly().trinketRoleSelection = role; }

 private:
  // Every field 0 or false, the position included.
  static PlayerCustomizationSelections NewSelections() {
    PlayerCustomizationSelections s;
    s.playerPosition = 0;
    return s;
  }
};

#pragma once
// The one component through which scene changes go. For now it offers the calls the shell's
// start-up and return to home make; the scene pairs and load operations live with it later.

#include <cstdint>

#include "platform/core/Component.h"

// The client's scenes; the three map scenes share MAP.
enum class SceneType : int32_t { ADMIN = 0, LOGIN = 1, HOME = 2, GAME = 3, GAME_BASE = 4, SHOP = 5, CUSTOMIZATION = 6, CAULDRON = 7, MAP = 8 };

class NavigationController : public platform::Component {
 public:
  virtual void Initialize() {}
  virtual void ShowHomeScene() {}
  virtual void ReloadLoginScene() {}
  // Shows the scene alone.
  virtual void ShowScene(SceneType) {}
};

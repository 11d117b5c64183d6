#pragma once
// The one component through which scene changes go. For now it offers the calls the shell's
// start-up and return to home make; the scene pairs and load operations live with it later.

#include "platform/core/Component.h"

class NavigationController : public platform::Component {
 public:
  virtual void Initialize() {}
  virtual void ShowHomeScene() {}
  virtual void ReloadLoginScene() {}
};

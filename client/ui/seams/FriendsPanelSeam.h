#pragma once
// The friends panel as the game scene's friends-and-notifications panel opens it. The home
// screens register the panel's template under this key; a HUD built without them opens nothing.

#include "client/ui/UIController.h"

class IFriendsPanelSeam : public UIController {
 public:
  static constexpr const char* TemplateKey = "Home/Friends/Panel";
  virtual void Show() = 0;
};

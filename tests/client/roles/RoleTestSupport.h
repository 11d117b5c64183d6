#pragma once
// The HUD fixture with the role screens' panels on the canvas templates, a running game and a
// popup controller registered with the interface service; role clicks as the producers make
// them.

#include "client/game/GameServices.h"
#include "client/hud/PopupController.h"
#include "client/roles/RolePanels.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace roletest {

inline RoleClickData ClickOn(Role role, PointerButton button = PointerButton::Left) {
  RoleClickData click;
  click.role = role;
  click.button = button;
  return click;
}

class RoleFixture : public hudtest::HudFixture {
 public:
  RoleFixture() {
    InstallRolePanels();
    RegisterHudCanvasTemplates();
    StartGame();
    popups = platform::GameObject::Create("PopupController").AddComponent<PopupController>();
    GameServices::Instance().Interface().popupController = popups;
  }
  ~RoleFixture() override { GameServices::Instance().Interface().popupController = nullptr; }

  // The desktop canvas made now, and its first component of type T.
  template <typename T>
  static T* OnCanvas(HudCanvas canvas) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, false));
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  void RoleClick(Role role) { GameServices::Instance().Interface().BroadcastRoleClicked(ClickOn(role)); }

  PopupController* popups = nullptr;
};

}  // namespace roletest

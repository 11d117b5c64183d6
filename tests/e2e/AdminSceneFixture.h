#pragma once
// The in-process fixture of the admin scene's tests: opening the scene over whatever shows, and
// reading the home server's log once its thread is done.

#include <algorithm>
#include <string>

#include "client/shell/NavigationController.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "tests/e2e/InProcessFixture.h"

namespace e2e {

class AdminSceneFixture : public InProcessFixture {
 protected:
  AdminSceneUIController* OpenAdminScene() {
    auto* navigation = platform::Object::FindObjectOfType<NavigationController>(false);
    if (!navigation) return nullptr;
    navigation->ShowSceneAdditive(SceneType::ADMIN);
    AdminSceneUIController* admin = nullptr;
    Pump([&] {
      admin = platform::Object::FindObjectOfType<AdminSceneUIController>(false);
      return admin && admin->isSetUp();
    });
    return admin && admin->isSetUp() ? admin : nullptr;
  }
  // The scene's component of type T once it is set up, on the tab it belongs to.
  template <typename T>
  T* OpenTab(AdminSceneUIController& admin, int32_t tab) {
    admin.Tabs->ToggleButtons[static_cast<size_t>(tab)]->SetIsOn(true);
    T* controller = nullptr;
    Pump([&] {
      controller = platform::Object::FindObjectOfType<T>(false);
      return controller && controller->isSetUp();
    });
    return controller;
  }
  bool ServerLogged(const std::string& part) const {
    return std::any_of(serverLog.lines.begin(), serverLog.lines.end(),
                       [&](const auto& line) { return line.text.find(part) != std::string::npos; });
  }
};

}  // namespace e2e

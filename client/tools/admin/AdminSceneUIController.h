#pragma once
// The staff tool window's shell: which tabs a login offers, which one shows first (the one used
// last), and the info tab that shows, once, the help text the developer console hands over.

#include <cstdint>

#include "client/ui/TabViewController.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/TextLabel.h"

class AdminSceneUIController : public UIController {
 public:
  static constexpr int32_t kLoginTab = 0;
  static constexpr int32_t kInfoTab = 4;
  // Tabs 2 to 5 need a logged-in account.
  static constexpr int32_t kFirstLoggedInTab = 2;
  static constexpr int32_t kLastLoggedInTab = 5;

  platform::Ref<TabViewController> Tabs;
  platform::Ref<platform::TextLabel> InfoTextBox;

  void Start() override;
  void OnDestroy() override;
  void HandleOnTabActivated(int32_t tabIndex);
  void ShowHelpInfoTab();
  void HandleOnCloseButtonClicked();
  void ToggleMenu() {}
  bool isSetUp() const { return setUp_; }

 private:
  platform::Routine StartScene();
  ToggleCustomClick* ToggleOf(int32_t index) const;
  bool setUp_ = false;
};

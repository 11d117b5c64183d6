#pragma once
// The testers' tab: buttons that show client features on demand (the four message drawers, a
// dialog with a countdown, a ping, a logged refer-a-friend grant test, the message inspector
// over both servers' traffic), and the system-command tab's behaviour, which only waits for
// start-up.

#include <cstdint>
#include <string>

#include "client/game/HudMessageService.h"
#include "client/tools/netlog/MessageInspectorController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AdminTestersController : public UIController {
 public:
  static constexpr const char* kTestMessage = "This is a test message.";
  static constexpr float kDrawerSeconds = 5;

  platform::Ref<FWK_InputField> RAFType;

  void Start() override;
  void TestOpeningCriticalMessageDrawer() { TestDrawer(HudMessageType::Critical); }
  void TestOpeningWarningMessageDrawer() { TestDrawer(HudMessageType::Warning); }
  void TestOpeningSuccessMessageDrawer() { TestDrawer(HudMessageType::Success); }
  void TestOpeningInfoMessageDrawer() { TestDrawer(HudMessageType::Info); }
  void TestDrawer(HudMessageType type);
  void TestDialogWithTimer();
  void TestDialog(int32_t seconds, std::string title, std::string message);
  void HandleClickTestPing();
  void HandleClickTestRAFGrantPopup();
  // Opens the message inspector over this tab, or closes the one open.
  void HandleClickMessageInspector();
  MessageInspectorController* inspector() const { return inspector_.Get(); }

 private:
  platform::Routine StartScene();
  platform::Ref<MessageInspectorController> inspector_;
};

class AdminSystemCommandController : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Routine StartScene();
};

/*
 * Answers each tester button with one direct call into a client service, a dialog or a template,
 * and keeps no state of its own but a reference to the open message inspector. Both controllers
 * start a routine that waits for service initialization and then ends.
 */
#include "client/tools/admin/AdminTestersController.h"

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/tools/netlog/MessageInspectorTemplates.h"
#include "client/ui/DialogController.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "protocol/home/HomeNetworkService.h"

void AdminTestersController::Start() { StartRoutine(StartScene()); }

platform::Routine AdminTestersController::StartScene() { co_await WaitForServiceInitialization{}; }

void AdminTestersController::TestDrawer(HudMessageType type) {
  GameServices::Instance().HudMessage().ShowMessage(kTestMessage, kDrawerSeconds, false, false, type);
}

void AdminTestersController::TestDialogWithTimer() {
  TestDialog(10, l10n("GUI_GAME_TIMEOUT_TITLE"), l10n("GUI_GAME_TIMEOUT_1"));
}

// The strings are taken by value so they can be moved on into the dialog call. That call may give
// back no dialog, in which case there is nothing to set to close by itself.
void AdminTestersController::TestDialog(int32_t seconds, std::string title, std::string message) {
  if (DialogController* dialog = ShowDialogWithTimer(seconds, std::move(title), std::move(message), IconType::WARNING, Preset::OK))
    dialog->AutoClose();
}

void AdminTestersController::HandleClickTestPing() {
  platform::PlatformLog(platform::LogLevel::Info, "Testing Ping");
  PlayClickSound();
  Service::Home().NetworkService().Ping();
}

void AdminTestersController::HandleClickTestRAFGrantPopup() {
  platform::PlatformLog(platform::LogLevel::Info,
                        "Testing Refer a Friend Grant type: " + (RAFType ? RAFType->text() : std::string()));
}

void AdminSystemCommandController::Start() { StartRoutine(StartScene()); }

platform::Routine AdminSystemCommandController::StartScene() { co_await WaitForServiceInitialization{}; }

// inspector_ decides which way the click goes. When it is set, the inspector's game object is
// destroyed and the reference cleared, so the next click builds a new one from the template under
// this tab's transform.
void AdminTestersController::HandleClickMessageInspector() {
  PlayClickSound();
  if (MessageInspectorController* open = inspector_.Get()) {
    platform::Object::Destroy(open->gameObject());
    inspector_ = nullptr;
    return;
  }
  inspector_ = platform::Templates::Instantiate<MessageInspectorController>(kMessageInspectorKey, gameObject()->transform());
}

#include "client/tools/admin/AdminSceneUIController.h"

#include <string>

#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneService.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/settings/Storage.h"

void AdminSceneUIController::Start() { StartRoutine(StartScene()); }

void AdminSceneUIController::OnDestroy() { platform::PlatformLog(platform::LogLevel::Info, "Destroying Admin Scene"); }

ToggleCustomClick* AdminSceneUIController::ToggleOf(int32_t index) const {
  TabViewController* tabs = Tabs.Get();
  if (!tabs || !tabs->TabExists(index)) return nullptr;
  return tabs->ToggleButtons[static_cast<size_t>(index)].Get();
}

platform::Routine AdminSceneUIController::StartScene() {
  co_await WaitForServiceInitialization{};
  // The strip beside this component sets itself up in its own Start; switch its tabs after.
  co_await platform::NextFrame{};
  TabViewController* tabs = Tabs.Get();
  if (!tabs) {
    platform::PlatformLog(platform::LogLevel::Warning, "Admin scene: no tab strip.");
    co_return;
  }
  Listen(tabs->OnTabActivated, [this](int32_t index) { HandleOnTabActivated(index); });
  SetEnabled(true);
  const bool loggedIn = Service::Home().UserService().IsLoggedIn();
  for (int32_t i = kFirstLoggedInTab; i <= kLastLoggedInTab; ++i)
    if (ToggleCustomClick* toggle = ToggleOf(i)) toggle->gameObject()->SetActive(loggedIn);
  if (loggedIn) {
    const int32_t stored = Utils::Storage::GetInt(Utils::Storage::Key::LastAdminTabViewed, 0);
    if (ToggleCustomClick* toggle = ToggleOf(stored)) toggle->SetIsOn(true);
  } else if (ToggleCustomClick* toggle = ToggleOf(kLoginTab)) {
    toggle->SetIsOn(true);
  }
  if (!Service::Home().ChatService().infoText.Get().empty()) ShowHelpInfoTab();
  setUp_ = true;
}

void AdminSceneUIController::HandleOnTabActivated(int32_t tabIndex) {
  // A toggle group reports the tab it leaves as well as the one it opens; only the one whose
  // toggle is on is really shown, and only that one may take the help text.
  ToggleCustomClick* toggle = ToggleOf(tabIndex);
  if (toggle && !toggle->isOn()) return;
  Utils::Storage::SetInt(Utils::Storage::Key::LastAdminTabViewed, tabIndex);
  if (tabIndex != kInfoTab) return;
  StateProperty<std::string>& info = Service::Home().ChatService().infoText;
  if (platform::TextLabel* box = InfoTextBox.Get()) box->SetText(info.Get());
  info.Set(std::string());
}

void AdminSceneUIController::ShowHelpInfoTab() {
  ToggleCustomClick* toggle = ToggleOf(kInfoTab);
  if (!toggle) return;
  // Switching the toggle on shows the tab; one already on needs showing again.
  if (toggle->isOn()) {
    if (TabViewController* tabs = Tabs.Get()) tabs->ShowTab(kInfoTab);
  } else {
    toggle->SetIsOn(true);
  }
}

void AdminSceneUIController::HandleOnCloseButtonClicked() {
  PlayClickSound();
  Service::Home().Scenes().UnloadAdditiveScene(SceneNames::AdminSceneUI);
}

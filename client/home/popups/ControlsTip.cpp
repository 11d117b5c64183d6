/*
 * Waits for the lobby in a routine, then shows the walking keys as a HUD message and records that
 * in the user settings. RegisterControlsTip hooks BuildControlsTip into the game scene, which
 * creates the object whose Start launches the routine. Nothing is recorded when the tip could not
 * be shown, so a later instance can try again.
 */
#include "client/home/popups/ControlsTip.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/HudMessageService.h"
#include "client/home/popups/ControlsTipRules.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/input/InputService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"

namespace {

// The lobby's own panels come up with it; the tip follows them.
constexpr float kSettleSeconds = 2;

void BuildControlsTip(platform::Scene&) { platform::GameObject::Create("ControlsTip").AddComponent<ControlsTip>(); }

}  // namespace

void ControlsTip::Start() { StartRoutine(WaitForLobby()); }

platform::Routine ControlsTip::WaitForLobby() {
  co_await platform::WaitUntil{[] { return Gamewise::IsLobbyPhase(); }};
  co_await platform::WaitSeconds{kSettleSeconds};
  ShowIfDue();
}

// The checks run from the outside in: the service must exist before its home services are asked,
// and the user service before its settings. Each early return leaves ControlsTipShown untouched.
bool ControlsTip::ShowIfDue() {
  if (!Service::Exists() || !Service::Home().HasUserService()) return false;
  UserSettings* settings = Service::Home().UserService().Settings();
  if (!settings) return false;
  if (!ControlsTipRules::ShouldShow(settings->ControlsTipShown, HomeServicesSeams::Application().IsMobilePlatform()))
    return false;
  using Hot = InputService::HotKey::HotKeyType;
  const InputService& input = Service::Home().InputService();
  // The labels must come in the order up, left, down, right that Text expects, since all four
  // parameters are strings and a swap would compile.
  const std::string text = ControlsTipRules::Text(input.GetKeyLabel(Hot::KEYBOARD_UP, false), input.GetKeyLabel(Hot::KEYBOARD_LEFT, false),
                                                  input.GetKeyLabel(Hot::KEYBOARD_DOWN, false),
                                                  input.GetKeyLabel(Hot::KEYBOARD_RIGHT, false));
  GameServices::Instance().HudMessage().ShowMessage(text, ControlsTipRules::kSeconds, false, false, HudMessageType::Info);
  settings->SetControlsTipShown(true);
  settings->SaveSettings();
  return true;
}

void RegisterControlsTip() {
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Screens, "ControlsTip", BuildControlsTip);
}

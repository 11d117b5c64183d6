/*
 * Keeps two corner readouts in step with the running game. Both panels follow the same path: Start
 * subscribes to the simulation's observables, and a handler re-reads the whole current state
 * through HudGame() instead of using the value it was passed. The rules header then decides
 * visibility and wording, and the result goes to the label. Subscriptions live in a set that
 * OnDestroy clears, because the handlers capture `this`.
 */
#include "client/hud/ConnectionInfoController.h"

#include <memory>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/UiStyle.h"
#include "foundation/settings/SharedConstants.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "rules/observations/GameObservations.h"

ConnectionInfo::ConnectionInfo() {
  // Fetched again at every call, so a sign-in after construction is picked up. Assign a
  // replacement before Start, which already reads it.
  userSettings = [] { return HudGame().Settings(); };
}

void ConnectionInfo::Start() {
  // Runs before the early return so that the panel gets its text and visibility even with no game
  // to subscribe to.
  Validate();
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  subscriptions_ += sim->loginInfo.OnChanged.Subscribe([this](const GameLoginInfo&) { Validate(); });
  subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>&) { Validate(); });
  subscriptions_ += sim->observations->gameMode.OnDataChanged.Subscribe([this](const std::shared_ptr<GameMode>&) { Validate(); });
}

void ConnectionInfo::Validate() {
  const GameView game = HudGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  const GameMode* mode = sim && sim->observations ? sim->observations->gameMode.Data.get() : nullptr;
  // With no mode known yet the type is None, which is not Tutorial, so the phase alone decides
  // whether the panel shows.
  const GameType type = mode ? mode->gameType : GameType::None;
  if (ConnectionInfoRules::IsShown(type, game.GetCurrentGamePhase()))
    Show();
  else
    Hide();
  const UserSettings* settings = userSettings();
  // Without settings the code is not hidden.
  const bool hide = settings && settings->HideLobbyCodes;
  const std::string code = sim ? sim->loginInfo.Data().lobbyCode : std::string();
  // The text is written even while the panel is hidden, so it is current when the panel next
  // appears. A code of ABCD and a version of 1.2 give "code: ABCD" above "version: 1.2".
  if (connectionText)
    connectionText->SetText(
        ConnectionInfoRules::Text(code, hide, hide ? l10n("GUI_HIDDEN") : std::string(), SharedConstants::BUILD_VERSION()));
}

void ConnectionInfo::HandleClick() {
  if (UserSettings* settings = userSettings()) settings->SetHideLobbyCodes(!settings->HideLobbyCodes);
  // Nothing here subscribes to the setting, so the label has to be redrawn by hand after the
  // change.
  Validate();
}

void ConnectionInfo::Show() {
  if (ConnectionInfoPanel && !ConnectionInfoPanel->activeSelf()) ConnectionInfoPanel->SetActive(true);
}

void ConnectionInfo::Hide() {
  if (ConnectionInfoPanel && ConnectionInfoPanel->activeSelf()) ConnectionInfoPanel->SetActive(false);
}

void DebugInfoPanel::Start() {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>&) { ValidateDebugHud(false); });
    // Forced, because switching off clears the label but keeps the remembered phases. Switching on
    // again in the same phase would otherwise compare equal and leave the label blank.
    subscriptions_ += sim->showDebugHud.OnChanged.Subscribe([this](const bool&) { ValidateDebugHud(true); });
  }
  ValidateDebugHud(false);
}

void DebugInfoPanel::ValidateDebugHud(bool forceRefresh) {
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const bool on = sim && sim->showDebugHud.Data();
  // Stays at NONE for all three phases when there is no game info.
  DebugInfoRules::Phases now;
  if (const GameInfo* info = sim && sim->observations ? sim->observations->gameInfo.Data.get() : nullptr)
    now = {info->gamePhase, info->playPhase, info->resultsPhase};
  // An empty string and no value differ: the first clears the label, the second leaves it
  // untouched. Validate also updates `shown` when it returns phase text.
  if (const auto text = DebugInfoRules::Validate(on, now, shown, forceRefresh); text && debugInfoText)
    debugInfoText->SetText(*text);
}

void BuildConnectionInfoPanels(platform::GameObject& parent) {
  platform::GameObject& holder = platform::GameObject::Create("ConnectionInfo", *parent.transform());
  auto* holderRect = holder.AddComponent<platform::RectTransform>();
  holderRect->SetSizeDelta({360, 80});
  holderRect->SetAnchoredPosition({600, -540});
  auto* info = holder.AddComponent<ConnectionInfo>();
  // The panel is a child of the object that carries the controller, so hiding it does not
  // deactivate the controller itself.
  platform::GameObject& panel = platform::GameObject::Create("ConnectionInfoPanel", *holder.transform());
  panel.AddComponent<platform::RectTransform>()->SetSizeDelta({360, 80});
  panel.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.01f});
  panel.AddComponent<platform::Button>()->onClick.AddPersistentListener([info] { info->HandleClick(); });
  info->ConnectionInfoPanel = &panel;
  info->connectionText = panel.AddComponent<platform::TextLabel>();
  // A quiet readout in the corner: small and dim, but readable on the scene's dark ground.
  info->connectionText->SetColor(UiPalette::TextDim);
  info->connectionText->SetFontSize(UiStyle::Type::Small);

  platform::GameObject& debug = platform::GameObject::Create("DebugInfoPanel", *parent.transform());
  auto* debugRect = debug.AddComponent<platform::RectTransform>();
  debugRect->SetSizeDelta({420, 120});
  debugRect->SetAnchoredPosition({-580, 500});
  auto* debugPanel = debug.AddComponent<DebugInfoPanel>();
  debugPanel->debugInfoText = debug.AddComponent<platform::TextLabel>();
}

/*
 * Keeps the repick button in step with the current simulation. Start reads the game mode once and
 * then listens for changes of mode, vote count, votes required and permission. The three update
 * handlers check for the lobby phase first and hide the button outside it. Whether the button
 * shows follows the game mode, while whether it can be pressed follows the permission and the
 * number of players.
 */
#include "client/roles/HudRepickButtonController.h"

#include <string>

#include "client/game/GameLoggingService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/TemplateParts.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "rules/records/GamePhases.h"

namespace {

bool InLobby() { return RolesGame().Game().GetGamePhase() == GamePhase::LOBBY; }

// No running simulation counts as zero players, which keeps the button disabled.
int32_t ValidPlayers() {
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  return sim ? sim->validPlayerCount.Data() : 0;
}

}  // namespace

void HudRepickButtonController::Start() {
  const GameView game = RolesGame().Game();
  RemoveNavigationFrom(RepickButton.Get());
  OnGameModeChanged(game.GetCurrentGameMode());
  if (GameSimulation* sim = game.GetCurrentGameSim()) {
    Listen(sim->observations->gameMode.OnDataChanged, [this](const std::shared_ptr<GameMode>& mode) {
      if (mode) OnGameModeChanged(*mode);
    });
    Listen(sim->repickCount.OnChanged, [this](const int32_t& count) { RepickUpdated(count); });
    Listen(sim->repicksRequired.OnChanged, [this](const int32_t& required) { RepickUpdated(required); });
    Listen(sim->repickAllowed.OnChanged, [this](const bool& allowed) { RepickAllowedUpdated(allowed); });
  }
  // Set only after the subscriptions exist, so an OnEnable that comes before Start does nothing
  // and the first refresh is the one below.
  started_ = true;
  RepickUpdated(0);
}

void HudRepickButtonController::OnEnable() {
  if (started_) RepickUpdated(0);
}

void HudRepickButtonController::HideRepickButton() {
  if (RepickButton) RepickButton->gameObject()->SetActive(false);
}

void HudRepickButtonController::OnGameModeChanged(const GameMode& mode) {
  if (!InLobby()) {
    HideRepickButton();
    return;
  }
  if (RepickButton) RepickButton->gameObject()->SetActive(!GameTypeExtensions::IsClassicVariant(mode.gameType));
}

// The argument is ignored because two different numbers arrive here, the count and the
// requirement; both are read again from the simulation. With 2 votes of 5, %count% becomes 2 and
// %required% becomes 5. A lone player disables the button here, but enabling it is left to
// RepickAllowedUpdated.
void HudRepickButtonController::RepickUpdated(int32_t) {
  if (!InLobby()) {
    HideRepickButton();
    return;
  }
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) return;
  std::string text = ReplaceAll(l10n("GUI_LOBBY_REPICK"), "%count%", std::to_string(sim->repickCount.Data()));
  text = ReplaceAll(text, "%required%", std::to_string(sim->repicksRequired.Data()));
  if (RepickLabel) RepickLabel->SetText(text);
  if (ValidPlayers() <= 1 && RepickButton) RepickButton->SetInteractable(false);
}

void HudRepickButtonController::RepickAllowedUpdated(bool allowed) {
  if (!InLobby()) {
    HideRepickButton();
    return;
  }
  if (RepickButton) RepickButton->SetInteractable(ValidPlayers() > 1 && allowed);
}

void HudRepickButtonController::HandleRepickClick() {
  RolesGame().Logging().Log("HandleRepickClick");
  PlaySound(kClickSound);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->SendRepickMessage();
  // Only the server's next word on whether a vote is allowed opens the button again.
  if (RepickButton) RepickButton->SetInteractable(false);
}

void BuildRepickPanels(HudCanvas canvas, platform::GameObject& root) {
  if (canvas != HudCanvas::LobbyTimerElementsCanvas) return;
  using TemplateParts::Child;
  platform::GameObject& object = Child(root, "HudRepickButton", {0, -470}, {300, 70});
  // The controller sits on the parent of the button, so hiding the button leaves the controller's
  // own object active.
  auto* controller = object.AddComponent<HudRepickButtonController>();
  platform::GameObject& button = Child(object, "RepickButton", platform::Vector2::Zero(), {300, 70});
  button.AddComponent<platform::Image>()->SetColor({0.28f, 0.42f, 0.70f, 1});
  controller->RepickButton = button.AddComponent<platform::Button>();
  controller->RepickButton->onClick.AddPersistentListener([controller] { controller->HandleRepickClick(); });
  controller->RepickLabel = TemplateParts::Label(button, "Text", platform::Vector2::Zero(), {290, 60});
}

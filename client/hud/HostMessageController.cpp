/*
 * Watches the lobby state and posts the host line to the local chat when one is due. Every change
 * leads to ValidateHostMessage, which gathers a fresh snapshot and lets LobbyStartRules decide, so
 * the order in which the changes arrive does not matter.
 */
#include "client/hud/HostMessageController.h"

#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/LobbyStartRules.h"
#include "client/hud/HudGame.h"
#include "rules/chatlog/ChatLogEntries.h"

void HostMessageController::Start() {
  // Runs once before subscribing, so a lobby that is already complete does not have to wait for a
  // change.
  ValidateHostMessage();
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim) return;
  GameObservations& store = *sim->observations;
  // The generic parameter pack lets one lambda serve observables that pass different types.
  const auto validate = [this](const auto&...) { ValidateHostMessage(); };
  Listen(sim->capability.OnChanged, validate);
  Listen(store.gameInfo.OnDataChanged, validate);
  Listen(store.lobby.OnDataChanged, validate);
  Listen(store.gameMode.OnDataChanged, validate);
  Listen(sim->validPlayerCount.OnChanged, validate);
  Listen(store.OnDiscussionPlayerUpdated, validate);
  Listen(HudGame().Interface().IsChatInitialized.OnChanged, [this](const bool& initialized) {
    if (initialized) ValidateHostMessage();
  });
}

void HostMessageController::ValidateHostMessage() {
  const GameView game = HudGame().Game();
  LobbyStartRules::HostAnnouncementState state;
  state.customOrPartyLobby = game.IsCustomMode() || game.InPartyLobby();
  state.chatInitialized = HudGame().Interface().IsChatInitialized.Data();
  state.lobbyPhase = game.IsLobbyPhase();
  state.isStarting = game.GetCurrentLobby().isStarting;
  state.hostPosition = game.GetCurrentHostId();
  state.myPosition = game.GetMyPosition();
  // No result means nothing is posted. The last host position goes in beside the snapshot, which
  // lets repeated checks for the same host stay silent.
  if (const auto line = LobbyStartRules::HostAnnouncement(state, _hostId, [this](std::string_view key) { return l10n(key); }))
    SendHostMessageToChat(*line);
}

void HostMessageController::SendHostMessageToChat(const std::string& hostMsg) {
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim) return;
  auto entry = std::make_shared<ChatLogCustomTextEntry>(hostMsg, "system");
  entry->recipients = 0;
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->PostLocalLine(entry, LocalLineWindow::Chat);
}

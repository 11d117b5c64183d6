#include "client/hud/HostMessageController.h"

#include <memory>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LobbyStartRules.h"
#include "rules/chatlog/ChatLogEntries.h"

void HostMessageController::Start() {
  ValidateHostMessage();
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  GameObservations& store = *sim->observations;
  const auto validate = [this](const auto&...) { ValidateHostMessage(); };
  Listen(sim->capability.OnChanged, validate);
  Listen(store.gameInfo.OnDataChanged, validate);
  Listen(store.lobby.OnDataChanged, validate);
  Listen(store.gameMode.OnDataChanged, validate);
  Listen(sim->validPlayerCount.OnChanged, validate);
  Listen(store.OnDiscussionPlayerUpdated, validate);
  Listen(GameServices::Instance().Interface().IsChatInitialized.OnChanged, [this](const bool& initialized) {
    if (initialized) ValidateHostMessage();
  });
}

void HostMessageController::ValidateHostMessage() {
  LobbyStartRules::HostAnnouncementState state;
  state.customOrPartyLobby = Gamewise::IsCustomMode() || Gamewise::InPartyLobby();
  state.chatInitialized = GameServices::Instance().Interface().IsChatInitialized.Data();
  state.lobbyPhase = Gamewise::IsLobbyPhase();
  state.isStarting = Gamewise::GetCurrentLobby().isStarting;
  state.hostPosition = Gamewise::GetCurrentHostId();
  state.myPosition = Gamewise::GetMyPosition();
  if (const auto line = LobbyStartRules::HostAnnouncement(state, _hostId, [this](std::string_view key) { return l10n(key); }))
    SendHostMessageToChat(*line);
}

void HostMessageController::SendHostMessageToChat(const std::string& hostMsg) {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  auto entry = std::make_shared<ChatLogCustomTextEntry>(hostMsg, "system");
  entry->recipients = 0;
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->PostLocalLine(entry, LocalLineWindow::Chat);
}

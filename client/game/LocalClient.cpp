#include "client/game/LocalClient.h"

#include <chrono>
#include <string>

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/TypeTable.h"
#include "protocol/game/Messages.h"

namespace {

using Delivery = platform::net::DeliveryMethod;
using Route = void (*)(LocalClient&, GameSimulation&, GameMessage&, Delivery);

void EngineLog(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }

class Stopwatch {
 public:
  int64_t ElapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void OnLogin(LocalClient& client, GameSimulation& sim, GameMessage& message, Delivery /*delivery*/) {
  auto* login = dynamic_cast<LoginMessage*>(&message);
  if (!login) return;
  sim.userLevel.ForceSet(login->userLevel);
  EngineLog("Game Scene got a Login message:  lobbycode: " + login->lobbyCode + ", id: " + std::to_string(login->playerId) +
            ", level:" + std::to_string(login->userLevel));
  if (client.homeUserService) client.homeUserService->SetIsLoggedIn(true);
}

void OnObservation(LocalClient& /*client*/, GameSimulation& sim, GameMessage& message, Delivery delivery) {
  if (auto* observation = dynamic_cast<ObservationMessage*>(&message)) sim.observations->HandleObservation(*observation, delivery);
}

void OnChatLog(LocalClient& /*client*/, GameSimulation& sim, GameMessage& message, Delivery /*delivery*/) {
  // The chat lists keep the entry beyond this frame's message object.
  if (auto* chatLog = dynamic_cast<ChatLogMessage*>(&message)) sim.HandleChatLog(std::make_shared<ChatLogMessage>(chatLog->entry));
}

void Ignore(LocalClient& /*client*/, GameSimulation& /*sim*/, GameMessage& /*message*/, Delivery /*delivery*/) {}

void OnClearChat(LocalClient& /*client*/, GameSimulation& sim, GameMessage& /*message*/, Delivery /*delivery*/) {
  sim.onClearChat.Raise();
}

void OnChatFromServer(LocalClient& /*client*/, GameSimulation& /*sim*/, GameMessage& /*message*/, Delivery /*delivery*/) {
  platform::PlatformLog(platform::LogLevel::Warning,
                        "Chat messages are only client > server. Please don't send them from server > client!");
}

// The simulation's own handlers (its HandleMessage checks the class of each before the call).
void LogUnhandled(const LocalClient& client, MessageType type) {
  const std::string line = "Local Client got unhandled type : " + MessageTypeToString(type);
  if (ILogger* log = client.logger()) {
    log->LogWarning(line);
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, line);
  }
}

// A routed type the model has no handler for yet is reported like one without a route.
void ToSimulation(LocalClient& client, GameSimulation& sim, GameMessage& message, Delivery delivery) {
  if (!sim.HandleMessage(message, delivery)) LogUnhandled(client, message.MessageId);
}

const platform::TypeTable<MessageType, Route>& Routes() {
  using T = MessageType;
  static const platform::TypeTable<MessageType, Route> table = {
      {T::LOGIN, &OnLogin},
      {T::OBSERVATION, &OnObservation},
      {T::KILL, &Ignore},
      {T::PLAY_CINEMATIC, &ToSimulation},
      {T::DOOM, &ToSimulation},
      {T::LAST_WILL, &ToSimulation},
      {T::CHAT_LOG, &OnChatLog},
      {T::CAPABILITIES, &ToSimulation},
      {T::ZERA_MEETING, &ToSimulation},
      {T::PROPOSAL, &ToSimulation},
      {T::VOTE_JUDGMENT, &ToSimulation},
      {T::TRIAL_STATE, &ToSimulation},
      {T::KILL_RECORD, &ToSimulation},
      {T::GAME_RESULTS, &ToSimulation},
      {T::PLAYER_NAME, &ToSimulation},
      {T::HOST_OPTIONS, &ToSimulation},
      {T::WHO_DIED_AND_HOW_PHASE, &ToSimulation},
      {T::CLEAR_CHAT, &OnClearChat},
      {T::TRIAL_EXECUTIONER, &ToSimulation},
      {T::CHAT, &OnChatFromServer},
      {T::CHAT_STATUS, &ToSimulation},
      {T::SCROLL_EQUIP, &ToSimulation},
      {T::TRINKET_EQUIP, &ToSimulation},
      {T::GENERAL_NOTIFICATION, &ToSimulation},
      {T::UPDATE_ROLE_DECK, &ToSimulation},
      {T::SEND_FULL_ROLE_DECK, &ToSimulation},
      {T::REPICK, &ToSimulation},
      {T::REPICK_ALLOWED, &ToSimulation},
      {T::ALIGNMENT, &ToSimulation},
      {T::INFO_RECORD, &ToSimulation},
      {T::WHISPER, &ToSimulation},
      {T::AFK, &ToSimulation},
      {T::REMOVE_FROM_CELL, &Ignore},
      {T::SCROLL_CONSUMED, &ToSimulation},
  };
  return table;
}

}  // namespace

GameSimulation* LocalClient::simulation() const { return GameServices::Instance().Sim().simulation(); }

ILogger* LocalClient::logger() const { return GameServices::Instance().Logging().GetLogger(); }

void LocalClient::Awake() {
  const Stopwatch stopwatch;
  homeUserService = &Service::Home().UserService();
  gameNetworkService = &GameServices::Instance().Network();
  ValidateUserInfo();
  SetUrlAndPort();
  StartGameServices();
  EngineLog("LocalClient Awake took " + std::to_string(stopwatch.ElapsedMs()) + "ms.");
}

void LocalClient::ValidateUserInfo() {
  Home::Data::UserInformation& info = homeUserService->UserInfo();
  if (info.IsValid()) return;
  // Every later use in the game (the proxy login included) carries non-empty values.
  info.AccountName = "InvalidAccountName";
  info.AccountID = 0;
  info.UUID = "InvalidUUID";
}

void LocalClient::SetUrlAndPort() {
  if (!homeUserService->CellUrl.empty()) gameUrl = homeUserService->CellUrl;
  if (homeUserService->CellPort > 0) gamePort = homeUserService->CellPort;
}

void LocalClient::StartGameServices() {
  GameServices::Instance().Start();
  messageSubscription_ = gameNetworkService->MessageReceived.Subscribe(
      [this](GameMessage& message, Delivery delivery) { HandleMessage(message, delivery); });
  reconnectSubscription_ = gameNetworkService->OnReconnect.Subscribe([this] { HandleOnReconnect(); });
  isMessageReceivedRegistered = true;
}

void LocalClient::Start() {
  const Stopwatch stopwatch;
  StartSimulationAndSendReady(true);
  EngineLog("LocalClient Start took " + std::to_string(stopwatch.ElapsedMs()) + "ms.");
}

void LocalClient::StartSimulationAndSendReady(bool withUserLevel) {
  const std::optional<GameLoginInfo>& login = gameNetworkService->LoginInfo();
  if (GameSimulation* sim = simulation()) {
    sim->StartSimulation(login);
    if (login) {
      sim->loginInfo.Set(*login);
      if (withUserLevel) sim->userLevel.Set(login->userLevel);
    }
  }
  SendReady();
}

void LocalClient::SendReady() {
  ReadyMessage ready;
  gameNetworkService->Send(ready);
}

void LocalClient::OnDestroy() {
  if (!isMessageReceivedRegistered) return;
  messageSubscription_.Reset();
  reconnectSubscription_.Reset();
  proxyMonitorSubscription_.Reset();
  isMessageReceivedRegistered = false;
}

void LocalClient::HandleMessage(GameMessage& message, Delivery delivery) {
  GameSimulation* sim = simulation();
  if (!sim) return;
  Routes().Invoke(
      message.MessageId,
      [this](MessageType type) { LogUnhandled(*this, type); },
      *this, *sim, message, delivery);
}

void LocalClient::HandleOnReconnect() { SendReady(); }

void LocalClient::SendNamePreference() {
  const std::string name = Utils::Storage::GetString(Utils::Storage::Key::GameName, "");
  if (name.empty()) return;
  const int32_t seat = simulation() ? simulation()->myPosition : -1;
  PlayerNameMessage message(static_cast<uint8_t>(seat & 0xFF), name);
  gameNetworkService->Send(message);
}

void LocalClient::ProxyLogin() {
  EngineLog("LocalClient is using Proxylogin");
  proxyMonitorSubscription_ = gameNetworkService->MessageReceived.Subscribe(
      [this](GameMessage& message, Delivery delivery) { ProxyLoginMonitor(message, delivery); });
  GameStartParams params;
  params.address = gameUrl;
  params.port = gamePort;
  params.uuid = homeUserService->UserInfo().UUID;
  params.accountName = homeUserService->UserInfo().AccountName;
  GameServices::Instance().Login(params);
}

void LocalClient::ProxyLoginMonitor(GameMessage& message, Delivery /*delivery*/) {
  auto* login = dynamic_cast<LoginMessage*>(&message);
  if (!login) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "ProxyLoginMonitor got game message type " + MessageTypeToString(message.MessageId));
    return;
  }
  GameLoginInfo info;
  if (gameNetworkService->StartParams()) info.url = gameNetworkService->StartParams()->address;
  info.lobbyCode = login->lobbyCode;
  info.playerId = login->playerId;
  info.userLevel = 0;
  gameNetworkService->SetLoginInfo(info);
  StartSimulationAndSendReady(false);
  // Last: this unsubscribes the handler that is running now.
  proxyMonitorSubscription_.Reset();
}

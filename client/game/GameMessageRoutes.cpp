/*
 * Ties a server message type to the function that applies it. A lookup yields a row with an owner
 * and a handler, and the caller then runs the handler with the target, the message and its
 * delivery method. Handlers that read a body first downcast the base message to the class they
 * need; they then call the simulation or, in some client rows, write account values themselves.
 * The rows hold only an owner and a function pointer, so nothing carries over from one message to
 * the next.
 */
#include "client/game/GameMessageRoutes.h"

#include <memory>
#include <string>

#include "client/game/GameModelWrites.h"
#include "client/game/GameSimulation.h"
#include "client/game/LocalClient.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/TypeTable.h"
#include "protocol/game/Messages.h"

namespace {

using Delivery = platform::net::DeliveryMethod;

// A handler of the model checks that the object is of the class its type names before it
// calls the handler.
template <typename M, void (GameSimulation::*Handler)(const M&)>
void On(const GameMessageTarget& to, GameMessage& message, Delivery /*delivery*/) {
  // The cast tests the object's real class, not its MessageId. Handler is a template argument, so
  // each row gets its own plain function with the signature the table stores: the DOOM row calls
  // HandleDoom only for a DoomMessage, and any other body ends in the warning with the model
  // untouched.
  if (auto* typed = dynamic_cast<M*>(&message)) {
    (to.sim.*Handler)(*typed);
  } else {
    to.sim.logger().LogWarning("Dropped a message of type " + MessageTypeToString(message.MessageId) +
                               " whose body is not its kind");
  }
}

// Written out instead of using On because the store also needs the delivery method, which decides
// whether the observation counts as reliable.
void OnObservation(const GameMessageTarget& to, GameMessage& message, Delivery delivery) {
  if (auto* typed = dynamic_cast<ObservationMessage*>(&message)) {
    to.sim.observations->HandleObservation(*typed, delivery);
  } else {
    to.sim.logger().LogWarning("Dropped a message of type OBSERVATION whose body is not its kind");
  }
}

void OnChatLog(const GameMessageTarget& to, GameMessage& message, Delivery /*delivery*/) {
  // A body of another class is skipped without a warning here, and the same holds for whispers.
  if (auto* typed = dynamic_cast<ChatLogMessage*>(&message)) {
    // The lists keep the message; they share its entry, the object itself goes with the frame.
    to.sim.HandleChatLog(std::make_shared<ChatLogMessage>(typed->entry));
  }
}

void OnWhisper(const GameMessageTarget& to, GameMessage& message, Delivery /*delivery*/) {
  if (auto* typed = dynamic_cast<WhisperMessage*>(&message)) to.sim.HandleWhisper(*typed);
}

// ---- The client's rows

void OnLogin(const GameMessageTarget& to, GameMessage& message, Delivery /*delivery*/) {
  auto* login = dynamic_cast<LoginMessage*>(&message);
  if (!login) return;
  // The setter of userLevel is reached through GameModelWrites, since the simulation shows it to
  // others as a ModelProperty.
  GameModelWrites::Of(to.sim.userLevel).ForceSet(login->userLevel);
  platform::PlatformLog(platform::LogLevel::Info, "Game Scene got a Login message:  lobbycode: " + login->lobbyCode +
                                                      ", id: " + std::to_string(login->playerId) +
                                                      ", level:" + std::to_string(login->userLevel));
  // The target may come without a client. The level is then still stored and logged, and only the
  // account's login mark is left out.
  if (to.client && to.client->homeUserService) to.client->homeUserService->SetIsLoggedIn(true);
}

// The game server's echo of the trinket role the wardrobe picked: from now on it is the
// account's choice, in the account record and in the home selections alike.
void OnTrinketEquip(const GameMessageTarget& /*to*/, GameMessage& message, Delivery /*delivery*/) {
  auto* echo = dynamic_cast<TrinketEquipMessage*>(&message);
  if (!echo) return;
  // Both writes go through the home services, so this handler uses neither member of the target.
  // The two copies must change together, or the account record and the home selections would name
  // different roles.
  Service::Home().UserService().UserInfo().TrinketRoleSelection = echo->TrinketEquipSelection;
  Service::Home().Customizations().KeepTrinketRoleSelection(echo->TrinketEquipSelection);
}

// Gives a type a row without an effect. The lookup then finds the type, so it is not treated as
// one the game does not know.
void Ignore(const GameMessageTarget& /*to*/, GameMessage& /*message*/, Delivery /*delivery*/) {}

// The body carries nothing that is read, so no cast is needed. The row belongs to the client
// although the event it raises lives on the simulation.
void OnClearChat(const GameMessageTarget& to, GameMessage& /*message*/, Delivery /*delivery*/) {
  to.sim.onClearChat.Raise();
}

// Only logs; no text from such a message reaches the model.
void OnChatFromServer(const GameMessageTarget& /*to*/, GameMessage& /*message*/, Delivery /*delivery*/) {
  platform::PlatformLog(platform::LogLevel::Warning,
                        "Chat messages are only client > server. Please don't send them from server > client!");
}

const platform::TypeTable<MessageType, GameMessageRoute>& Routes() {
  using S = GameSimulation;
  using T = MessageType;
  constexpr GameMessageOwner Sim = GameMessageOwner::Simulation;
  constexpr GameMessageOwner Client = GameMessageOwner::Client;
  // Built on the first call and kept until the program ends. For a new row the compiler checks
  // that the class in On fits the handler's parameter, but not that it belongs to the type in the
  // key. A wrong pair shows only at run time, as the warning about a dropped message.
  static const platform::TypeTable<MessageType, GameMessageRoute> table = {
      {T::LOGIN, {Client, &OnLogin}},
      {T::OBSERVATION, {Sim, &OnObservation}},
      {T::KILL, {Client, &Ignore}},
      {T::PLAY_CINEMATIC, {Sim, &On<PlayCinematicMessage, &S::HandlePlayCinematic>}},
      {T::DOOM, {Sim, &On<DoomMessage, &S::HandleDoom>}},
      {T::LAST_WILL, {Sim, &On<LastWillMessage, &S::HandleLastWillMessage>}},
      {T::CHAT_LOG, {Sim, &OnChatLog}},
      {T::CAPABILITIES, {Sim, &On<CapabilitiesMessage, &S::HandleCapabilities>}},
      {T::ZERA_MEETING, {Sim, &On<ZeraMeetingMessage, &S::HandleZeraMeeting>}},
      {T::PROPOSAL, {Sim, &On<ProposalMessage, &S::HandleProposalMessage>}},
      {T::VOTE_JUDGMENT, {Sim, &On<JudgmentVoteMessage, &S::HandleVoteJudgment>}},
      {T::TRIAL_STATE, {Sim, &On<TrialStateMessage, &S::HandleTrialState>}},
      {T::KILL_RECORD, {Sim, &On<KillRecordMessage, &S::HandleKillRecord>}},
      {T::GAME_RESULTS, {Sim, &On<GameResultsMessage, &S::HandleGameResults>}},
      {T::PLAYER_NAME, {Sim, &On<PlayerNameMessage, &S::HandlePlayerName>}},
      {T::HOST_OPTIONS, {Sim, &On<HostOptionsMessage, &S::HandleHostOptions>}},
      {T::WHO_DIED_AND_HOW_PHASE, {Sim, &On<WhoDiedAndHowPhaseMessage, &S::HandleWhoDiedAndHowPhaseMessage>}},
      {T::CLEAR_CHAT, {Client, &OnClearChat}},
      {T::TRIAL_EXECUTIONER, {Sim, &On<TrialExecutionerMessage, &S::HandleTrialExecutioner>}},
      {T::CHAT, {Client, &OnChatFromServer}},
      {T::CHAT_STATUS, {Sim, &On<ChatStatusMessage, &S::HandleChatStatus>}},
      {T::SCROLL_EQUIP, {Sim, &On<ScrollEquipMessage, &S::HandleScrollEquipMessage>}},
      {T::TRINKET_EQUIP, {Client, &OnTrinketEquip}},
      {T::GENERAL_NOTIFICATION, {Sim, &On<GeneralNotificationMessage, &S::HandleGeneralNotification>}},
      {T::UPDATE_ROLE_DECK, {Sim, &On<UpdateRoleDeckMessage, &S::HandleUpdateRoleDeckResult>}},
      {T::SEND_FULL_ROLE_DECK, {Sim, &On<SendFullRoleDeckMessage, &S::HandleSendFullRoleDeckMessage>}},
      {T::REPICK, {Sim, &On<RepickMessage, &S::HandleRepickMessage>}},
      {T::REPICK_ALLOWED, {Sim, &On<RepickAllowedMessage, &S::HandleRepickAllowedMessage>}},
      {T::ALIGNMENT, {Sim, &On<PlayerAlignmentMessage, &S::HandlePlayerAlignment>}},
      {T::INFO_RECORD, {Sim, &On<PreDiscussionInfoRecordMessage, &S::HandleInfoRecord>}},
      {T::WHISPER, {Sim, &OnWhisper}},
      {T::AFK, {Sim, &On<AfkMessage, &S::HandleAfkMessage>}},
      {T::REMOVE_FROM_CELL, {Client, &Ignore}},
      {T::SCROLL_CONSUMED, {Sim, &On<ScrollsConsumedMessage, &S::HandleScrollsConsumedMessage>}},
  };
  return table;
}

}  // namespace

const GameMessageRoute* FindGameMessageRoute(MessageType type) { return Routes().Find(type); }

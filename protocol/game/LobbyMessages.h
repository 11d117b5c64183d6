#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// Messages that open and close a client's place in a game, and those of the lobby before
// play: connection request and login answer, ready signal, capabilities, leaving, party
// matchmaking, the start request, names, host options and host actions, the role deck, the
// lobby's public state, repicks, lobby props, the player's look, scrolls and trinket, the
// away-from-keyboard state, and the developer console's messages.
//
// Received values are stored as they came, also numbers that name no enumerator: what a
// value means is decided where it is used (rules/KnownValues.h), and a log prints it as its
// number.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/game/GameMessage.h"
#include "protocol/game/MessageFields.h"
#include "rules/records/GamePhases.h"
#include "rules/decks/HostOptions.h"
#include "rules/roles/RoleEnums.h"

// What this client may do (a bit set).
#define ZIRE_CAPABILITIES(X) \
  X(NONE, 0)                 \
  X(MOVE, 1)                 \
  X(START, 2)                \
  X(TRIAL, 4)
ZIRE_ENUM(Capability, int32_t, ZIRE_CAPABILITIES)
ZIRE_ENUM_BIT_SET(Capability)

// Why the server removed the player from the game (12 is reserved).
#define ZIRE_REMOVED_FROM_GAME_REASONS(X) \
  X(UNKNOWN, 0)                           \
  X(RECENT_LEAVE, 1)                      \
  X(KICKED_BY_HOST, 2)                    \
  X(BANNED_BY_HOST, 3)                    \
  X(LOGGED_IN_ON_ANOTHER_CLIENT, 4)       \
  X(GAME_FILLED, 5)                       \
  X(GAME_DESTROYED, 6)                    \
  X(DEV_FORCE_DC, 7)                      \
  X(LOGIN_TIMED_OUT, 8)                   \
  X(GAME_STARTED, 9)                      \
  X(AFK, 10)                              \
  X(EXIT_TO_MAIN_MENU, 11)                \
  X(USER_SUSPENDED, 13)                   \
  X(USER_LEFT, 14)                        \
  X(GAME_SHUTTING_DOWN, 15)               \
  X(RANKED_PROXY, 16)
ZIRE_ENUM(RemovedFromGameReason, uint32_t, ZIRE_REMOVED_FROM_GAME_REASONS)

#define ZIRE_HOST_ACTION_TYPES(X) \
  X(None, 0)                      \
  X(Kick, 1)                      \
  X(Promote, 2)                   \
  X(Report, 3)                    \
  X(ChatMute, 4)                  \
  X(ChatUnmute, 5)
ZIRE_ENUM(HostActionType, uint8_t, ZIRE_HOST_ACTION_TYPES)

#define ZIRE_AFK_STATUSES(X) \
  X(Active, 1)               \
  X(AFK, 2)                  \
  X(Timeout, 3)
ZIRE_ENUM(AFKStatus, uint8_t, ZIRE_AFK_STATUSES)

#define ZIRE_UPDATE_DECK_TYPES(X) \
  X(ADD, 0)                       \
  X(REMOVE, 1)                    \
  X(CLEAR, 2)

#define ZIRE_REPICK_STATES(X) \
  X(INVALID, -1)              \
  X(ALLOWED, 0)               \
  X(DISALLOWED, 1)

#define ZIRE_ROLE_REQUEST_TYPES(X) \
  X(Role, 0)                       \
  X(ModifierCard, 1)

constexpr Capability operator|(Capability a, Capability b) {
  return static_cast<Capability>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Whether every bit of `bit` is set in `set`.
constexpr bool HasCapability(Capability set, Capability bit) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit);
}

// CONNECT, client to server, only as the data of the connection request that opens the game
// connection. UUID identifies the account's session: never log it.
class ConnectMessage : public FieldMessage<ConnectMessage, MessageType::CONNECT> {
 public:
  ConnectMessage() = default;
  ConnectMessage(std::string uuid, std::string accountName, bool isReconnect)
      : UUID(std::move(uuid)), AccountName(std::move(accountName)), IsReconnect(isReconnect) {}

  std::string UUID;
  std::string AccountName;
  bool IsReconnect = false;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.String(m.UUID, "UUID");
    v.String(m.AccountName, "AccountName");
    v.Bool(m.IsReconnect, "IsReconnect");
  }
};

// LOGIN, server to client: the server accepted the connection.
class LoginMessage : public FieldMessage<LoginMessage, MessageType::LOGIN> {
 public:
  LoginMessage() = default;
  LoginMessage(int32_t playerId_, int32_t userLevel_, std::string lobbyCode_, GameType gameType_)
      : playerId(playerId_), userLevel(userLevel_), lobbyCode(std::move(lobbyCode_)), gameType(gameType_) {}

  int32_t playerId = -1;
  int32_t userLevel = -1;
  std::string lobbyCode;
  GameType gameType = GameType::None;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.playerId, "playerId");
    v.Int(m.userLevel, "userLevel");
    v.String(m.lobbyCode, "lobbyCode");
    v.Byte(m.gameType, "gameType");
  }
};

// ROLE_REQUEST, client to server: the developer console's set-role command.
class RoleRequestMessage : public FieldMessage<RoleRequestMessage, MessageType::ROLE_REQUEST> {
 public:
  enum class RequestType : uint8_t { ZIRE_ROLE_REQUEST_TYPES(ZIRE_ENUM_MEMBER) };

  RoleRequestMessage() = default;
  RoleRequestMessage(Role role_, RequestType requestType_) : role(role_), requestType(requestType_) {}
  // Asks for a modifier card when the role is one, otherwise for the role.
  explicit RoleRequestMessage(Role role_);

  Role role = Role::NONE;
  RequestType requestType = RequestType::Role;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.role, "role");
    v.Byte(m.requestType, "requestType");
  }
};

ZIRE_ENUM_NAMES(RoleRequestMessage::RequestType, RoleRequestType, ZIRE_ROLE_REQUEST_TYPES)

// SET_GAME_PHASE, client to server: the host's request to start the game (always PLAY).
class GamePhaseMessage : public FieldMessage<GamePhaseMessage, MessageType::SET_GAME_PHASE> {
 public:
  GamePhaseMessage() = default;
  explicit GamePhaseMessage(GamePhase gamePhase_) : gamePhase(gamePhase_) {}

  GamePhase gamePhase = GamePhase::NONE;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.gamePhase, "gamePhase");
  }
};

// CAPABILITIES, server to client: what this client may do.
class CapabilitiesMessage : public FieldMessage<CapabilitiesMessage, MessageType::CAPABILITIES> {
 public:
  CapabilitiesMessage() = default;
  explicit CapabilitiesMessage(Capability capability_) : capability(capability_) {}

  Capability capability = Capability::NONE;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.capability, "capability");
  }
};

// PLAYER_NAME, both ways. A received name is kept to ReceivedNameMaxLength UTF-16 units; a
// name being sent is cut only at the general limit.
class PlayerNameMessage : public FieldMessage<PlayerNameMessage, MessageType::PLAYER_NAME> {
 public:
  static constexpr int32_t ReceivedNameMaxLength = 20;

  PlayerNameMessage() = default;
  PlayerNameMessage(uint8_t playerId_, std::string_view name) : playerId(playerId_), nameString(name) {}

  uint8_t playerId = 0;
  MessageString nameString;

  bool ReadFromInternal() override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.playerId, "playerId");
    v.FreeText(m.nameString, "nameString");
  }
};

// PARTY_REQUEST_GAME, client to server: the party lobby's request to join a game, by custom
// game, by game type or by lobby code. Only the low byte of the custom game's identifier
// travels.
class PartyRequestGameMessage : public FieldMessage<PartyRequestGameMessage, MessageType::PARTY_REQUEST_GAME> {
 public:
  PartyRequestGameMessage() = default;
  PartyRequestGameMessage(std::string gameCode_, GameType gameType_, int32_t gameID_)
      : gameCode(std::move(gameCode_)), gameType(gameType_), gameID(gameID_) {}

  std::string gameCode;
  GameType gameType = GameType::None;
  int32_t gameID = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.String(m.gameCode, "gameCode");
    v.Byte(m.gameType, "gameType");
    v.Byte(m.gameID, "gameID");
  }
};

// HOST_OPTIONS, both ways: the whole set of host options, a count then one selection byte per
// option type. A count above the number of option types this client knows fails the read.
class HostOptionsMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::HOST_OPTIONS;

  HostOptionsMessage() : GameMessage(Type) {}
  explicit HostOptionsMessage(const HostOptions& options) : GameMessage(Type), hostOptions(options) {}

  HostOptions hostOptions;

  uint8_t numOptions() const { return static_cast<uint8_t>(hostOptions.selections.size()); }

  int32_t GetMessageBodyByteCount() const override { return hostOptions.GetByteCount(); }
  void WriteBody(WriteBuffer& writer) const override { hostOptions.WriteBody(writer); }
  bool ReadFromInternal() override;
};

// RESET, client to server: the developer console's reset command. No body.
class ResetMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::RESET;
  ResetMessage() : GameMessage(Type) {}
};

// PLAYER_CUSTOMIZATION, client to server: the look picked in the in-game wardrobe.
class PlayerCustomizationsMessage : public FieldMessage<PlayerCustomizationsMessage, MessageType::PLAYER_CUSTOMIZATION> {
 public:
  PlayerCustomizationsMessage() = default;
  PlayerCustomizationsMessage(int16_t skinId_, int16_t petId_) : skinId(skinId_), petId(petId_) {}

  int16_t skinId = 0;
  int16_t petId = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Short(m.skinId, "skinId");
    v.Short(m.petId, "petId");
  }
};

// DEV_COMMAND, client to server: a developer console command line.
class DevCommandMessage : public FieldMessage<DevCommandMessage, MessageType::DEV_COMMAND> {
 public:
  DevCommandMessage() = default;
  DevCommandMessage(uint8_t playerId_, std::string_view command_) : playerId(playerId_), command(command_) {}

  uint8_t playerId = 0;
  MessageString command;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.playerId, "playerId");
    v.FreeText(m.command, "command");
  }
};

// SCROLL_EQUIP, both ways: the scroll identifiers equipped for the next game, those that
// raise a role's chance and those that lower it. Reading replaces both lists.
class ScrollEquipMessage : public FieldMessage<ScrollEquipMessage, MessageType::SCROLL_EQUIP> {
 public:
  ScrollEquipMessage() = default;
  ScrollEquipMessage(std::vector<int32_t> increase, std::vector<int32_t> decrease)
      : IncreaseScrollsEquipped(std::move(increase)), DecreaseScrollsEquipped(std::move(decrease)) {}

  std::vector<int32_t> IncreaseScrollsEquipped;
  std::vector<int32_t> DecreaseScrollsEquipped;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.IntList(m.IncreaseScrollsEquipped, "IncreaseScrollsEquipped");
    v.IntList(m.DecreaseScrollsEquipped, "DecreaseScrollsEquipped");
  }
};

// TRINKET_EQUIP, both ways: the selected trinket.
class TrinketEquipMessage : public FieldMessage<TrinketEquipMessage, MessageType::TRINKET_EQUIP> {
 public:
  TrinketEquipMessage() = default;
  explicit TrinketEquipMessage(int32_t selection) : TrinketEquipSelection(selection) {}

  int32_t TrinketEquipSelection = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.TrinketEquipSelection, "TrinketEquipSelection");
  }
};

// UPDATE_ROLE_DECK, both ways: one change to the lobby's role deck.
class UpdateRoleDeckMessage : public FieldMessage<UpdateRoleDeckMessage, MessageType::UPDATE_ROLE_DECK> {
 public:
  enum class UpdateDeckType : uint8_t { ZIRE_UPDATE_DECK_TYPES(ZIRE_ENUM_MEMBER) };

  UpdateRoleDeckMessage() = default;
  UpdateRoleDeckMessage(Role roleID_, UpdateDeckType updateType_, bool isBan_)
      : roleID(roleID_), updateType(updateType_), isBan(isBan_) {}

  Role roleID = Role::NONE;
  UpdateDeckType updateType = UpdateDeckType::ADD;
  bool isBan = false;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.roleID, "roleID");
    v.Byte(m.updateType, "updateType");
    v.Bool(m.isBan, "isBan");
  }
};

ZIRE_ENUM_NAMES(UpdateRoleDeckMessage::UpdateDeckType, UpdateDeckType, ZIRE_UPDATE_DECK_TYPES)

// SEND_FULL_ROLE_DECK, both ways: the whole role deck. Each count on the wire is its list's
// length (at most 255 entries travel), so count and entries always agree.
class SendFullRoleDeckMessage : public FieldMessage<SendFullRoleDeckMessage, MessageType::SEND_FULL_ROLE_DECK> {
 public:
  SendFullRoleDeckMessage() = default;
  SendFullRoleDeckMessage(std::vector<Role> roles, std::vector<Role> bannedRoles, std::vector<Role> modifierCards)
      : roleIDs(std::move(roles)), bannedRoleIDs(std::move(bannedRoles)), hostOptionIDs(std::move(modifierCards)) {}

  std::vector<Role> roleIDs;
  std::vector<Role> bannedRoleIDs;
  std::vector<Role> hostOptionIDs;  // the deck's modifier cards

  uint8_t roleDeckLength() const { return wire::WireCount(roleIDs.size()); }
  uint8_t bannedRoleRoleLength() const { return wire::WireCount(bannedRoleIDs.size()); }
  uint8_t hostOptionRoleLength() const { return wire::WireCount(hostOptionIDs.size()); }

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.ByteList(m.roleIDs, "roleIDs");
    v.ByteList(m.bannedRoleIDs, "bannedRoleIDs");
    v.ByteList(m.hostOptionIDs, "hostOptionIDs");
  }
};

// READY, client to server: ready for the game stream. No body.
class ReadyMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::READY;
  ReadyMessage() : GameMessage(Type) {}
};

// SET_LOBBY_IS_PUBLIC, client to server: the host's lobby settings.
class SetLobbyIsPublicMessage : public FieldMessage<SetLobbyIsPublicMessage, MessageType::SET_LOBBY_IS_PUBLIC> {
 public:
  SetLobbyIsPublicMessage() = default;
  SetLobbyIsPublicMessage(bool isPublic_, int32_t icon_, std::string description_)
      : isPublic(isPublic_), icon(icon_), description(std::move(description_)) {}

  bool isPublic = false;
  int32_t icon = 0;
  std::string description;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Bool(m.isPublic, "isPublic");
    v.Int(m.icon, "icon");
    v.FreeText(m.description, "description");
  }
};

// REPICK, both ways: the client's vote to repick (both 0), or the server's tally.
class RepickMessage : public FieldMessage<RepickMessage, MessageType::REPICK> {
 public:
  RepickMessage() = default;
  RepickMessage(int32_t repickCount_, int32_t repicksRequired_) : repickCount(repickCount_), repicksRequired(repicksRequired_) {}

  int32_t repickCount = 0;
  int32_t repicksRequired = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.repickCount, "repickCount");
    v.Int(m.repicksRequired, "repicksRequired");
  }
};

// REPICK_ALLOWED, server to client.
class RepickAllowedMessage : public FieldMessage<RepickAllowedMessage, MessageType::REPICK_ALLOWED> {
 public:
  enum class RepickState : int32_t { ZIRE_REPICK_STATES(ZIRE_ENUM_MEMBER) };

  RepickAllowedMessage() = default;
  explicit RepickAllowedMessage(RepickState state) : repickState(state) {}

  RepickState repickState = RepickState::INVALID;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.repickState, "repickState");
  }
};

ZIRE_ENUM_NAMES(RepickAllowedMessage::RepickState, RepickState, ZIRE_REPICK_STATES)

// HOST_ACTION, client to server: a host's or player's action on another player.
class HostActionMessage : public FieldMessage<HostActionMessage, MessageType::HOST_ACTION> {
 public:
  HostActionMessage() = default;
  HostActionMessage(std::string accountName_, HostActionType actionType_)
      : accountName(std::move(accountName_)), actionType(actionType_) {}

  std::string accountName;
  HostActionType actionType = HostActionType::None;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.String(m.accountName, "accountName");
    v.Byte(m.actionType, "actionType");
  }
};

// LOBBY_INTERACTION, client to server: a tap on an interactive prop of the lobby scene.
class LobbyInteractionMessage : public FieldMessage<LobbyInteractionMessage, MessageType::LOBBY_INTERACTION> {
 public:
  LobbyInteractionMessage() = default;
  LobbyInteractionMessage(uint8_t id_, uint8_t state_) : id(id_), state(state_) {}

  uint8_t id = 0;
  uint8_t state = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.id, "id");
    v.Byte(m.state, "state");
  }
};

// AFK, both ways.
class AfkMessage : public FieldMessage<AfkMessage, MessageType::AFK> {
 public:
  AfkMessage() = default;
  AfkMessage(int32_t playerId_, AFKStatus afkStatus_) : playerId(playerId_), afkStatus(afkStatus_) {}

  int32_t playerId = -1;
  AFKStatus afkStatus = AFKStatus::Active;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.playerId, "playerId");
    v.Byte(m.afkStatus, "afkStatus");
  }
};

// REMOVE_FROM_CELL, both ways: leaving the game. The server sends it as the data of the
// disconnect that removes the player.
class RemovePlayerFromCellMessage : public FieldMessage<RemovePlayerFromCellMessage, MessageType::REMOVE_FROM_CELL> {
 public:
  RemovePlayerFromCellMessage() = default;
  RemovePlayerFromCellMessage(bool canReconnect_, RemovedFromGameReason reason_) : canReconnect(canReconnect_), reason(reason_) {}

  bool canReconnect = false;
  RemovedFromGameReason reason = RemovedFromGameReason::UNKNOWN;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Bool(m.canReconnect, "canReconnect");
    v.Uint(m.reason, "reason");
  }
};

// SCROLL_CONSUMED, server to client: the scrolls used up by this game. Reading replaces the
// list.
class ScrollsConsumedMessage : public FieldMessage<ScrollsConsumedMessage, MessageType::SCROLL_CONSUMED> {
 public:
  ScrollsConsumedMessage() = default;
  explicit ScrollsConsumedMessage(std::vector<int32_t> ids) : scrollIDs(std::move(ids)) {}

  std::vector<int32_t> scrollIDs;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.IntList(m.scrollIDs, "scrollIDs");
  }
};

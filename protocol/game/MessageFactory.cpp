#include "protocol/game/MessageFactory.h"

#include <array>
#include <string>

#include "protocol/game/Messages.h"

namespace {

template <typename T>
std::unique_ptr<GameMessage> Make() {
  return std::make_unique<T>();
}

struct Row {
  MessageType type;
  MessageFactory::Creator create;
};

// One row per message class, in type order: every type but NONE. A type without a row is
// refused as unhandled.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {MessageType::CONNECT, &Make<ConnectMessage>},
      {MessageType::LOGIN, &Make<LoginMessage>},
      {MessageType::OBSERVATION, &Make<ObservationMessage>},
      {MessageType::MOVE, &Make<MoveMessage>},
      {MessageType::KILL, &Make<KillMessage>},
      {MessageType::PLAY_CINEMATIC, &Make<PlayCinematicMessage>},
      {MessageType::DOOM, &Make<DoomMessage>},
      {MessageType::LAST_WILL, &Make<LastWillMessage>},
      {MessageType::DEATH_NOTE, &Make<DeathNoteMessage>},
      {MessageType::MENU_CHOICE, &Make<MenuChoiceMessage>},
      {MessageType::CHAT_LOG, &Make<ChatLogMessage>},
      {MessageType::ROLE_REQUEST, &Make<RoleRequestMessage>},
      {MessageType::SET_GAME_PHASE, &Make<GamePhaseMessage>},
      {MessageType::CAPABILITIES, &Make<CapabilitiesMessage>},
      {MessageType::ZERA_MEETING, &Make<ZeraMeetingMessage>},
      {MessageType::PROPOSAL, &Make<ProposalMessage>},
      {MessageType::VOTE_JUDGMENT, &Make<JudgmentVoteMessage>},
      {MessageType::TRIAL_STATE, &Make<TrialStateMessage>},
      {MessageType::KILL_RECORD, &Make<KillRecordMessage>},
      {MessageType::GAME_RESULTS, &Make<GameResultsMessage>},
      {MessageType::PLAYER_NAME, &Make<PlayerNameMessage>},
      {MessageType::PARTY_REQUEST_GAME, &Make<PartyRequestGameMessage>},
      {MessageType::HOST_OPTIONS, &Make<HostOptionsMessage>},
      {MessageType::WHO_DIED_AND_HOW_PHASE, &Make<WhoDiedAndHowPhaseMessage>},
      {MessageType::RESET, &Make<ResetMessage>},
      {MessageType::CLEAR_CHAT, &Make<ClearChatMessage>},
      {MessageType::PIRATE_DUEL_CHOICE, &Make<PirateDuelChoiceMessage>},
      {MessageType::POTION_MASTER_POTION_CHOICE, &Make<PotionMasterPotionChoiceMessage>},
      {MessageType::TRIAL_EXECUTIONER, &Make<TrialExecutionerMessage>},
      {MessageType::PLAYER_CUSTOMIZATION, &Make<PlayerCustomizationsMessage>},
      {MessageType::DEV_COMMAND, &Make<DevCommandMessage>},
      {MessageType::CHAT, &Make<ChatMessage>},
      {MessageType::CHAT_STATUS, &Make<ChatStatusMessage>},
      {MessageType::SCROLL_EQUIP, &Make<ScrollEquipMessage>},
      {MessageType::PLAYER_INTERACTION, &Make<PlayerInteractionMessage>},
      {MessageType::BET_ACTION, &Make<BetActionMessage>},
      {MessageType::TRINKET_EQUIP, &Make<TrinketEquipMessage>},
      {MessageType::GENERAL_NOTIFICATION, &Make<GeneralNotificationMessage>},
      {MessageType::UPDATE_ROLE_DECK, &Make<UpdateRoleDeckMessage>},
      {MessageType::SEND_FULL_ROLE_DECK, &Make<SendFullRoleDeckMessage>},
      {MessageType::READY, &Make<ReadyMessage>},
      {MessageType::SET_LOBBY_IS_PUBLIC, &Make<SetLobbyIsPublicMessage>},
      {MessageType::REPICK, &Make<RepickMessage>},
      {MessageType::REPICK_ALLOWED, &Make<RepickAllowedMessage>},
      {MessageType::ALIGNMENT, &Make<PlayerAlignmentMessage>},
      {MessageType::INFO_RECORD, &Make<PreDiscussionInfoRecordMessage>},
      {MessageType::WHISPER, &Make<WhisperMessage>},
      {MessageType::HOST_ACTION, &Make<HostActionMessage>},
      {MessageType::REPORT_PLAYER, &Make<ReportPlayerMessage>},
      {MessageType::LOBBY_INTERACTION, &Make<LobbyInteractionMessage>},
      {MessageType::AFK, &Make<AfkMessage>},
      {MessageType::REMOVE_FROM_CELL, &Make<RemovePlayerFromCellMessage>},
      {MessageType::SCROLL_CONSUMED, &Make<ScrollsConsumedMessage>},
      {MessageType::ELDER_TELL, &Make<ElderTellMessage>},
  };
  return rows;
}

// Indexed by type number for a constant-time lookup on the receive path.
const std::array<MessageFactory::Creator, 256>& Table() {
  static const auto table = [] {
    std::array<MessageFactory::Creator, 256> t{};
    for (const Row& r : Rows()) t[static_cast<size_t>(r.type)] = r.create;
    return t;
  }();
  return table;
}

MessageFactory::Creator Lookup(MessageType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 0 && v < 256 ? Table()[static_cast<size_t>(v)] : nullptr;
}

}  // namespace

std::unique_ptr<GameMessage> MessageFactory::Create(MessageType type) {
  const Creator c = Lookup(type);
  return c ? c() : nullptr;
}

bool MessageFactory::HasType(MessageType type) { return Lookup(type) != nullptr; }

std::vector<MessageType> MessageFactory::GetMessageTypes() {
  std::vector<MessageType> types;
  for (const Row& r : Rows()) types.push_back(r.type);
  return types;
}

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(std::span<const uint8_t> bytes, ILogger* logger, bool& success,
                                                         int32_t offset) {
  return ReadMessage(std::make_shared<const ByteArray>(bytes.begin(), bytes.end()), logger, success, offset);
}

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(SharedBytes bytes, ILogger* logger, bool& success,
                                                         int32_t offset) {
  success = false;
  const MessageHeader header = GameMessage::PeekHeader(bytes.get(), logger, offset);
  std::unique_ptr<GameMessage> message = Create(header.type);
  if (!message) {
    if (logger) {
      const auto number = std::to_string(static_cast<int32_t>(header.type));
      logger->LogError("MessageFactory::ReadMessage received an unhandled message type (" + number + ")" +
                       MessageTypeToString(header.type));
    }
    return nullptr;
  }
  success = message->ReadFrom(header, std::move(bytes), logger, offset);
  if (!success && logger) logger->LogWarning("Failed to read game message of type " + MessageTypeToString(header.type));
  return message;
}

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(platform::net::PacketReader& reader, ILogger& logger,
                                                         bool& success, bool ignoreError) {
  success = false;
  if (!reader.HasData()) {
    logger.LogWarning("ReadMessage got a null reader.  User probably timed out");
    return nullptr;
  }
  const std::span<const uint8_t> raw = reader.RawData();
  const MessageHeader header =
      GameMessage::PeekHeader(raw, &logger, static_cast<int32_t>(reader.Position()));
  if (header.length == 0) {
    reader.SkipAll();
    if (ignoreError) return nullptr;
    std::string dump;
    const size_t n = raw.size() < 20 ? raw.size() : 20;
    for (size_t i = 0; i < n; ++i) {
      if (i) dump += ", ";
      dump += std::to_string(raw[i]);
    }
    if (raw.size() > 20) dump += " [...]";
    logger.LogError("Failed to read message header for raw data: " + dump);
    return nullptr;
  }
  ByteArray bytes;
  if (!reader.TryGetBytes(static_cast<size_t>(header.length), bytes)) {
    logger.LogWarning("Failed to read message " + MessageTypeToString(header.type));
    return nullptr;
  }
  return ReadMessage(std::make_shared<const ByteArray>(std::move(bytes)), &logger, success, 0);
}

/*
 * Builds message objects from raw bytes: the header is peeked first, its type picks a make
 * function from one shared table, and the new object then reads its own body. The array path and
 * the packet path differ in how they find the message and what they consume, then meet in one
 * helper. Both set success to false at the start, and only a body read that reports success makes
 * it true, so callers must test it and not just the pointer.
 */
#include "protocol/game/MessageFactory.h"

#include <algorithm>
#include <string>

#include "platform/core/TypeTable.h"
#include "protocol/game/Messages.h"

namespace {

using Table = platform::TypeTable<MessageType, MessageFactory::Creator>;

// The most bytes of a frame whose header cannot be read that go to the log: enough to see the
// type, never enough to copy the body (a connection request carries the session identifier).
constexpr size_t kLoggedHeaderBytes = 3;

// Bytes 7, 0, 1, 9, 9 end the line with "7, 0, 1 [...] (5 bytes)"; an empty span lists no numbers
// and ends with "(0 bytes)".
std::string UnreadableHeader(std::span<const uint8_t> bytes) {
  std::string line = "Failed to read message header for raw data: ";
  const size_t n = bytes.size() < kLoggedHeaderBytes ? bytes.size() : kLoggedHeaderBytes;
  for (size_t i = 0; i < n; ++i) {
    if (i) line += ", ";
    line += std::to_string(bytes[i]);
  }
  if (bytes.size() > n) line += " [...]";
  return line + " (" + std::to_string(bytes.size()) + " bytes)";
}

// The function-local static is built once even when two threads make the first call together, and
// the returned reference stays valid between calls.
const Table& Rows() {
  // One row per message class: every type but NONE. A type without a row is refused as
  // unhandled.
  static const Table table = Table::OfClasses<
      ConnectMessage,
      LoginMessage,
      ObservationMessage,
      MoveMessage,
      KillMessage,
      PlayCinematicMessage,
      DoomMessage,
      LastWillMessage,
      DeathNoteMessage,
      MenuChoiceMessage,
      ChatLogMessage,
      RoleRequestMessage,
      GamePhaseMessage,
      CapabilitiesMessage,
      ZeraMeetingMessage,
      ProposalMessage,
      JudgmentVoteMessage,
      TrialStateMessage,
      KillRecordMessage,
      GameResultsMessage,
      PlayerNameMessage,
      PartyRequestGameMessage,
      HostOptionsMessage,
      WhoDiedAndHowPhaseMessage,
      ResetMessage,
      ClearChatMessage,
      PirateDuelChoiceMessage,
      PotionMasterPotionChoiceMessage,
      TrialExecutionerMessage,
      PlayerCustomizationsMessage,
      DevCommandMessage,
      ChatMessage,
      ChatStatusMessage,
      ScrollEquipMessage,
      PlayerInteractionMessage,
      BetActionMessage,
      TrinketEquipMessage,
      GeneralNotificationMessage,
      UpdateRoleDeckMessage,
      SendFullRoleDeckMessage,
      ReadyMessage,
      SetLobbyIsPublicMessage,
      RepickMessage,
      RepickAllowedMessage,
      PlayerAlignmentMessage,
      PreDiscussionInfoRecordMessage,
      WhisperMessage,
      HostActionMessage,
      ReportPlayerMessage,
      LobbyInteractionMessage,
      AfkMessage,
      RemovePlayerFromCellMessage,
      ScrollsConsumedMessage,
      ElderTellMessage>();
  return table;
}

}  // namespace

// An unknown type gives an empty result without a log line here, while the read path logs an error
// for it.
std::unique_ptr<GameMessage> MessageFactory::Create(MessageType type) { return Rows().Invoke(type, platform::IgnoreUnknown{}); }

bool MessageFactory::HasType(MessageType type) { return Rows().Contains(type); }

std::vector<MessageType> MessageFactory::GetMessageTypes() { return Rows().Types(); }

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(std::span<const uint8_t> bytes, ILogger* logger, bool& success,
                                                         int32_t offset) {
  // The copy gives the message bytes it can share ownership of, so the caller's span need not
  // outlive this call.
  return ReadMessage(std::make_shared<const ByteArray>(bytes.begin(), bytes.end()), logger, success, offset);
}

namespace {

// The message whose header, already peeked and found sound, is at `offset`. Inlined into both
// read paths: a message passes through a dozen calls, and each one saves and restores registers.
[[gnu::always_inline]] inline std::unique_ptr<GameMessage> ReadWithHeader(const MessageHeader& header, SharedBytes bytes, ILogger* logger,
                                            bool& success, int32_t offset, const platform::DateTime* receivedAt,
                                            bool endsAtLength) {
  success = false;
  std::unique_ptr<GameMessage> message;
  {
    // Without a time from the caller the message starts with the header's own: a read that gets
    // past the header keeps that anyway, so reading the clock would only be wasted.
    const GameMessage::MessageTime handed(receivedAt ? *receivedAt : header.sent);
    // The make function takes no arguments, so the start time reaches it through the object above,
    // which must be alive during this call; the block ends it before the body is read.
    message = Rows().Invoke(header.type, [logger](MessageType type) {
      if (!logger) return;
      logger->LogError("MessageFactory::ReadMessage received an unhandled message type (" +
                       std::to_string(static_cast<int32_t>(type)) + ")" + MessageTypeToString(type));
    });
  }
  if (!message) return nullptr;
  success = message->ReadFrom(header, std::move(bytes), logger, offset, endsAtLength);
  if (!success && logger) logger->LogWarning("Failed to read game message of type " + MessageTypeToString(header.type));
  return message;
}

[[gnu::always_inline]] inline std::unique_ptr<GameMessage> ReadAt(SharedBytes bytes, ILogger* logger, bool& success, int32_t offset,
                                    const platform::DateTime* receivedAt, bool endsAtLength) {
  success = false;
  const MessageHeader header = GameMessage::PeekHeader(bytes.get(), logger, offset);
  // A zero length is the sign of an unreadable header.
  if (header.length == 0) {
    if (logger && bytes) {
      const std::span<const uint8_t> all(*bytes);
      // Keeps subspan within the array: offset 10 in a 4-byte array gives 4 and an empty rest, and
      // a negative offset logs from the start.
      const size_t at = offset >= 0 ? std::min(static_cast<size_t>(offset), all.size()) : 0;
      logger->LogError(UnreadableHeader(all.subspan(at)));
    }
    return nullptr;
  }
  return ReadWithHeader(header, std::move(bytes), logger, success, offset, receivedAt, endsAtLength);
}

}  // namespace

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(SharedBytes bytes, ILogger* logger, bool& success,
                                                         int32_t offset, const platform::DateTime* receivedAt) {
  return ReadAt(std::move(bytes), logger, success, offset, receivedAt, false);
}

std::unique_ptr<GameMessage> MessageFactory::ReadMessage(platform::net::PacketReader& reader, ILogger& logger,
                                                         bool& success, bool ignoreError,
                                                         const platform::DateTime* receivedAt) {
  success = false;
  if (!reader.HasData()) {
    logger.LogWarning("ReadMessage got a null reader.  User probably timed out");
    return nullptr;
  }
  const std::span<const uint8_t> raw = reader.RawData();
  const MessageHeader header =
      GameMessage::PeekHeader(raw, &logger, static_cast<int32_t>(reader.Position()));
  if (header.length == 0) {
    const size_t at = std::min(reader.Position(), raw.size());
    // Without a length the start of the next message is unknown, so the rest of the packet is
    // dropped. The position was saved first because this call moves it.
    reader.SkipAll();
    if (!ignoreError) logger.LogError(UnreadableHeader(raw.subspan(at)));
    return nullptr;
  }
  const size_t at = reader.Position();
  // This check comes before any skipping: a length of 40 with 25 bytes left returns nothing and
  // leaves the reader where it was.
  if (static_cast<size_t>(header.length) > reader.AvailableBytes()) {
    logger.LogWarning("Failed to read message " + MessageTypeToString(header.type));
    return nullptr;
  }
  // Skipping before the body is read puts the reader on the next message even if this type is
  // unhandled or its body fails. With a start of 10 and a length of 12 it moves to 22, while the
  // message still reads from the saved 10.
  reader.SkipBytes(static_cast<size_t>(header.length));
  return ReadWithHeader(header, reader.SharedData(), &logger, success, static_cast<int32_t>(at), receivedAt, true);
}

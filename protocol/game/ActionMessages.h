#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// Messages of what a player does during a game: ability and vote choices, chat, whispers and
// elder tells, the typing state, last will and death note, judgment votes, movement, the
// proposal answer, the pirate's duel and the potion master's potion, town props, ghost bets
// and player reports.
//
// Texts a player types travel as the last field and are cut, on a character boundary, so that
// the message stays within the receiver's limit (see MessageFields.h).

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/game/GameMessage.h"
#include "protocol/game/MessageFields.h"
#include "rules/observations/BetInfo.h"
#include "rules/records/Geometry.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/records/TrialRecords.h"

#define ZIRE_CHAT_STATUSES(X) \
  X(NONE, 0)                  \
  X(TYPING, 1)                \
  X(SUBMITTED, 2)
ZIRE_ENUM(ChatStatus, uint8_t, ZIRE_CHAT_STATUSES)

#define ZIRE_PROPOSAL_STATUSES(X) \
  X(None, 0)                      \
  X(Intro, 1)                     \
  X(Waiting, 2)                   \
  X(Accepted, 3)                  \
  X(Declined, 4)
ZIRE_ENUM(ProposalStatus, uint8_t, ZIRE_PROPOSAL_STATUSES)

// The three buttons of the duel and potion popups.
#define ZIRE_THREE_CHOICES(X) \
  X(None, 0)                  \
  X(Choice1, 1)               \
  X(Choice2, 2)               \
  X(Choice3, 3)

#define ZIRE_REPORT_REASONS(X)  \
  X(AbusiveChat, 1)             \
  X(Spam, 2)                    \
  X(ChatingGamethrowing, 3)     \
  X(OffensiveUsername, 4)       \
  X(Count, 5)
ZIRE_ENUM(ReportReason, int32_t, ZIRE_REPORT_REASONS)

// MOVE, client to server, sent sequenced: the local character's position.
class MoveMessage : public FieldMessage<MoveMessage, MessageType::MOVE> {
 public:
  MoveMessage() = default;
  MoveMessage(uint16_t moveToken_, int16_t zoneId_, const Location& location_, bool moving_)
      : moveToken(moveToken_), zoneId(zoneId_), location(location_), moving(moving_) {}
  MoveMessage(uint16_t moveToken_, int16_t zoneId_, float x, float y, float z, bool moving_)
      : MoveMessage(moveToken_, zoneId_, Location(x, y, z), moving_) {}

  uint16_t moveToken = 0;
  int16_t zoneId = -1;
  Location location;
  bool moving = false;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.UShort(m.moveToken, "moveToken");
    v.Short(m.zoneId, "zoneId");
    v.Float(m.location.x, "location.x");
    v.Float(m.location.y, "location.y");
    v.Float(m.location.z, "location.z");
    v.Bool(m.moving, "moving");
  }
};

// A player's seat and a typed note: the body of LAST_WILL and DEATH_NOTE.
template <typename Derived, MessageType kType>
class NoteMessage : public FieldMessage<Derived, kType> {
 public:
  NoteMessage() = default;
  NoteMessage(uint8_t position_, std::string fullText_) : position(position_), fullText(std::move(fullText_)) {}

  uint8_t position = 0;
  std::string fullText;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.position, "position");
    v.FreeText(m.fullText, "fullText");
  }
};

// LAST_WILL, both ways.
class LastWillMessage : public NoteMessage<LastWillMessage, MessageType::LAST_WILL> {
 public:
  using NoteMessage::NoteMessage;
};

// DEATH_NOTE, client to server.
class DeathNoteMessage : public NoteMessage<DeathNoteMessage, MessageType::DEATH_NOTE> {
 public:
  using NoteMessage::NoteMessage;
};

// MENU_CHOICE, client to server: a choice of target for a vote or an ability, with the extra
// data some abilities need (a role guess, a forged will). Only the low byte of the target seat
// travels. An extra-data type without a record reads as no extra data; whatever followed it
// then meets the frame's trailer check.
class MenuChoiceMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::MENU_CHOICE;

  MenuChoiceMessage() : GameMessage(Type) {}

  MenuChoiceType choiceType = MenuChoiceType::None;
  MenuChoiceMode choiceMode = MenuChoiceMode::None;
  int32_t targetIndex = 0;
  std::shared_ptr<MenuChoiceExtraDataBase> extraData;

  bool CheckOutgoingValues(std::string& why) const override;
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;

 private:
  // The extra data as it goes on the wire: a forged will too long for the message limit is
  // sent cut, from a copy, and the sender's record is left as it was.
  std::shared_ptr<const MenuChoiceExtraDataBase> WireExtraData() const;
};

// PROPOSAL, both ways: the admirer's proposal and its answer.
class ProposalMessage : public FieldMessage<ProposalMessage, MessageType::PROPOSAL> {
 public:
  ProposalMessage() = default;
  ProposalMessage(uint8_t admirerPosition_, uint8_t otherPosition_, ProposalStatus status_)
      : admirerPosition(admirerPosition_), otherPosition(otherPosition_), status(status_) {}

  uint8_t admirerPosition = 0;
  uint8_t otherPosition = 0;
  ProposalStatus status = ProposalStatus::None;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.admirerPosition, "admirerPosition");
    v.Byte(m.otherPosition, "otherPosition");
    v.Byte(m.status, "status");
  }
};

// VOTE_JUDGMENT, both ways: a guilty or innocent vote in a trial. An anonymous vote carries
// AnonymousPosition in place of the voter's seat.
class JudgmentVoteMessage : public FieldMessage<JudgmentVoteMessage, MessageType::VOTE_JUDGMENT> {
 public:
  static constexpr int32_t AnonymousPosition = 255;

  JudgmentVoteMessage() = default;
  JudgmentVoteMessage(int32_t position_, bool isChanged_, JudgmentVote::JudgmentVoteEnum judgmentVote_, bool isAnonymous_,
                      int32_t voteWeight_)
      : position(isAnonymous_ ? AnonymousPosition : position_),
        judgmentVote(judgmentVote_),
        voteWeight(voteWeight_),
        isChanged(isChanged_),
        isAnonymous(isAnonymous_) {}

  int32_t position = 0;
  JudgmentVote::JudgmentVoteEnum judgmentVote = JudgmentVote::JudgmentVoteEnum::ABSTAIN;
  int32_t voteWeight = 1;
  bool isChanged = false;
  bool isAnonymous = false;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.position, "position");
    v.Byte(m.judgmentVote, "judgmentVote");
    v.Int(m.voteWeight, "voteWeight");
    v.Bool(m.isChanged, "isChanged");
    v.Bool(m.isAnonymous, "isAnonymous");
  }
};

// PIRATE_DUEL_CHOICE, client to server.
class PirateDuelChoiceMessage : public FieldMessage<PirateDuelChoiceMessage, MessageType::PIRATE_DUEL_CHOICE> {
 public:
  enum class DuelChoiceType : int32_t { ZIRE_THREE_CHOICES(ZIRE_ENUM_MEMBER) };

  PirateDuelChoiceMessage() = default;
  explicit PirateDuelChoiceMessage(DuelChoiceType choice) : duelChoice(choice) {}

  DuelChoiceType duelChoice = DuelChoiceType::None;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.duelChoice, "duelChoice");
  }
};

ZIRE_ENUM_NAMES(PirateDuelChoiceMessage::DuelChoiceType, DuelChoiceType, ZIRE_THREE_CHOICES)

// POTION_MASTER_POTION_CHOICE, client to server.
class PotionMasterPotionChoiceMessage
    : public FieldMessage<PotionMasterPotionChoiceMessage, MessageType::POTION_MASTER_POTION_CHOICE> {
 public:
  enum class PotionChoiceType : int32_t { ZIRE_THREE_CHOICES(ZIRE_ENUM_MEMBER) };

  PotionMasterPotionChoiceMessage() = default;
  explicit PotionMasterPotionChoiceMessage(PotionChoiceType choice) : potionChoice(choice) {}

  PotionChoiceType potionChoice = PotionChoiceType::None;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.potionChoice, "potionChoice");
  }
};

ZIRE_ENUM_NAMES(PotionMasterPotionChoiceMessage::PotionChoiceType, PotionChoiceType, ZIRE_THREE_CHOICES)

// CHAT, client to server: a line of day chat. The server's chat reaches the client as
// chat-log entries.
class ChatMessage : public FieldMessage<ChatMessage, MessageType::CHAT> {
 public:
  ChatMessage() = default;
  explicit ChatMessage(std::string_view text) : chatMessage(text) {}

  MessageString chatMessage;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.FreeText(m.chatMessage, "chatMessage");
  }
};

// CHAT_STATUS, server to client: whether a player is typing.
class ChatStatusMessage : public FieldMessage<ChatStatusMessage, MessageType::CHAT_STATUS> {
 public:
  ChatStatusMessage() = default;
  ChatStatusMessage(uint8_t playerId_, ChatStatus chatStatus_) : playerId(playerId_), chatStatus(chatStatus_) {}

  uint8_t playerId = 0;
  ChatStatus chatStatus = ChatStatus::NONE;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.playerId, "playerId");
    v.Byte(m.chatStatus, "chatStatus");
  }
};

// PLAYER_INTERACTION, client to server: use of an interactive town prop.
class PlayerInteractionMessage : public FieldMessage<PlayerInteractionMessage, MessageType::PLAYER_INTERACTION> {
 public:
  PlayerInteractionMessage() = default;
  PlayerInteractionMessage(int32_t interactableGuid_, int32_t extraData_)
      : interactableGuid(interactableGuid_), extraData(extraData_) {}

  int32_t interactableGuid = 0;
  int32_t extraData = 0;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.interactableGuid, "interactableGuid");
    v.Int(m.extraData, "extraData");
  }
};

// BET_ACTION, client to server: a ghost bet or dice duel action, the bet record with its bet
// type byte first. A bet type without a record fails the read.
class BetActionMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::BET_ACTION;

  BetActionMessage() : GameMessage(Type) {}
  explicit BetActionMessage(std::shared_ptr<BetInfo> betInfo_) : GameMessage(Type), betInfo(std::move(betInfo_)) {}

  // Null only on a message that was neither given one nor read.
  std::shared_ptr<BetInfo> betInfo;

  int32_t GetMessageBodyByteCount() const override { return betInfo ? betInfo->GetTotalByteCount() : 0; }
  void WriteBody(WriteBuffer& writer) const override {
    if (betInfo) betInfo->Write(writer);
  }
  bool ReadFromInternal() override;
};

// WHISPER, both ways: a private message.
class WhisperMessage : public FieldMessage<WhisperMessage, MessageType::WHISPER> {
 public:
  WhisperMessage() = default;
  WhisperMessage(uint8_t whisperToPosition_, std::string_view text) : whisperToPosition(whisperToPosition_), chatMessage(text) {}

  uint8_t whisperToPosition = 0;
  MessageString chatMessage;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.whisperToPosition, "whisperToPosition");
    v.FreeText(m.chatMessage, "chatMessage");
  }
};

// REPORT_PLAYER, client to server: a report of another player.
class ReportPlayerMessage : public FieldMessage<ReportPlayerMessage, MessageType::REPORT_PLAYER> {
 public:
  ReportPlayerMessage() = default;
  ReportPlayerMessage(std::string username_, ReportReason reason_, std::string details_)
      : username(std::move(username_)), reason(reason_), details(std::move(details_)) {}

  std::string username;
  ReportReason reason{};  // 0 until the player picks one
  std::string details;

  bool CheckOutgoingValues(std::string& why) const override;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.String(m.username, "username");
    v.Int(m.reason, "reason");
    v.FreeText(m.details, "details");
  }
};

// ELDER_TELL, client to server: a message of the elder to one player.
class ElderTellMessage : public FieldMessage<ElderTellMessage, MessageType::ELDER_TELL> {
 public:
  ElderTellMessage() = default;
  ElderTellMessage(uint8_t tellToPosition_, std::string_view text) : tellToPosition(tellToPosition_), chatMessage(text) {}

  uint8_t tellToPosition = 0;
  MessageString chatMessage;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.tellToPosition, "tellToPosition");
    v.FreeText(m.chatMessage, "chatMessage");
  }
};

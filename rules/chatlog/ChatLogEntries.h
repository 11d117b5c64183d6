#pragma once
// Chat-log entries: everything the chat and the chat log show arrives from the game server as
// one entry (a chat line, a whisper, a death report, a vote, a verdict, a feedback notice, a
// bet notice, ...). Each kind is one class with its fields behind a common three-byte head:
//
//   type (byte), showInChat (bool), showInChatLog (bool), then the kind's fields
//
// WriteBody writes the whole entry, type byte included, and GetByteCount counts exactly those
// bytes. ReadBody reads everything after the type byte: whoever reads the type chooses the
// class through ChatLogEntryFactory. Seats and player numbers are 32-bit in memory and
// narrower on the wire; a signed wire field brings -1 back, an unsigned byte brings 255.
// Reads past the end throw DecodeError; reads do not judge values (an unknown enumeration
// number is kept as the number, and checked where it picks a text or indexes a table).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/Clock.h"
#include "rules/chatlog/ChatLogEnums.h"
#include "rules/records/DeathRecords.h"         // KillRecord, PlayerDoom, WhoDiedAndHowSubphase
#include "rules/records/MenuChoiceExtraData.h"  // MenuChoiceType
#include "rules/roles/RoleEnums.h"
#include "rules/records/TrialRecords.h"         // TrialVote, JudgmentVote, TrialVerdict

class ChatLogEntryBase {
 public:
  // type, showInChat, showInChatLog.
  static constexpr int32_t kHeadByteCount = 3;

  // Not on the wire; entries made on the client keep 0.
  int32_t recipients = 0;
  bool showInChat = false;
  bool showInChatLog = false;
  // Not on the wire: the receiving side stamps the local time of receipt.
  platform::DateTime timestamp{};

  virtual ~ChatLogEntryBase() = default;

  virtual ChatType type() const = 0;
  // Reads the two flags; the type byte has been read by the caller.
  virtual void ReadBody(ReadBuffer& reader);
  // Writes the head: type byte, then the two flags.
  virtual void WriteBody(WriteBuffer& writer) const;
  virtual int32_t GetByteCount() const { return kHeadByteCount; }

 protected:
  ChatLogEntryBase() = default;
  ChatLogEntryBase(bool inChat, bool inChatLog) : showInChat(inChat), showInChatLog(inChatLog) {}
  ChatLogEntryBase(const ChatLogEntryBase&) = default;
  ChatLogEntryBase& operator=(const ChatLogEntryBase&) = default;
};

// A player's line in the day chat (or the jailor's, without a seat).
class ChatLogChatMessageEntry : public ChatLogEntryBase {
 public:
  // The speaker of a line the jailor says to the jailed player.
  static constexpr int32_t JAILOR_SPEAKING_ID = 50;

  int32_t speakerId = 0;  // uint8 on the wire
  bool speakerWasAlive = false;
  std::string message;

  ChatLogChatMessageEntry() = default;
  ChatLogChatMessageEntry(int32_t speaker, bool wasAlive, std::string text);

  ChatType type() const override { return ChatType::CHAT; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 5 + string size.
  int32_t GetByteCount() const override;
};

// A death report: the step of the who-died phase and the kill record inline.
class ChatLogWhoDiedEntry : public ChatLogEntryBase {
 public:
  WhoDiedAndHowSubphase subphase = WhoDiedAndHowSubphase::None;
  // Empty until read or given; an entry without one writes a default record.
  std::optional<KillRecord> killRecord;

  ChatLogWhoDiedEntry() = default;
  ChatLogWhoDiedEntry(KillRecord record, WhoDiedAndHowSubphase step);

  ChatType type() const override { return ChatType::WHO_DIED; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 13 + number of killed-by reasons.
  int32_t GetByteCount() const override;
};

// What the local player's ability is aimed at (or that it was withdrawn).
class ChatLogTargetSelectionFeedbackEntry : public ChatLogEntryBase {
 public:
  Role currentRole = Role::NONE;
  int32_t playerNumber1 = -1;  // int16 on the wire, like playerNumber2
  int32_t playerNumber2 = -1;
  MenuChoiceType menuChoiceType = MenuChoiceType::None;
  bool bIsCancel = false;
  bool bIsChangingTarget = false;
  Role targetRoleId = Role::NONE;

  ChatLogTargetSelectionFeedbackEntry() : ChatLogEntryBase(true, true) {}

  ChatType type() const override { return ChatType::TARGET_SELECTION; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 12; }
};

// What a teammate's ability is aimed at.
class ChatLogFactionTargetSelectionFeedbackEntry : public ChatLogEntryBase {
 public:
  int32_t teammatePosition = -1;  // int16 on the wire, like the other seats and specialData
  Role teammateRole = Role::NONE;
  int32_t teammateTargetingPosition1 = -1;
  int32_t teammateTargetingPosition2 = -1;
  MenuChoiceType menuChoiceType = MenuChoiceType::None;
  bool bIsCancel = false;
  bool bIsChangingTarget = false;
  Role teammatesTargetRole = Role::NONE;
  int32_t specialData = 0;
  bool bHasNecronomicon = false;

  ChatLogFactionTargetSelectionFeedbackEntry() : ChatLogEntryBase(true, true) {}

  ChatType type() const override { return ChatType::FACTION_TARGET_SELECTION; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 17; }
};

class ChatLogTrialVoteEntry : public ChatLogEntryBase {
 public:
  int32_t position = 0;
  TrialVote::TrialVoteEnum trialVote = TrialVote::TrialVoteEnum::P0;
  int32_t voteWeight = 1;
  bool isChanged = false;
  bool isFinal = false;

  ChatLogTrialVoteEntry() = default;
  ChatLogTrialVoteEntry(int32_t seat, bool changed, bool finalVote, TrialVote::TrialVoteEnum vote, int32_t weight);

  ChatType type() const override { return ChatType::TRIAL_VOTE; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 14; }
};

class ChatLogJudgmentVoteEntry : public ChatLogEntryBase {
 public:
  // The seat of an anonymous voter.
  static constexpr int32_t kAnonymousPosition = 255;

  int32_t position = 0;
  int32_t defendantPosition = -1;
  JudgmentVote::JudgmentVoteEnum judgmentVoteEnum = JudgmentVote::JudgmentVoteEnum::ABSTAIN;
  int32_t voteWeight = 1;
  bool isChanged = false;
  bool isAnonymous = false;

  ChatLogJudgmentVoteEntry() = default;
  // An anonymous vote hides the voter: its position becomes kAnonymousPosition.
  ChatLogJudgmentVoteEntry(int32_t seat, int32_t defendant, bool changed, JudgmentVote::JudgmentVoteEnum vote,
                           bool anonymous, int32_t weight);

  ChatType type() const override { return ChatType::JUDGMENT_VOTE; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 18; }
};

class ChatLogTrialVerdictEntry : public ChatLogEntryBase {
 public:
  int32_t defendantPosition = -1;
  TrialVerdict trialVerdict = TrialVerdict::NONE;

  ChatLogTrialVerdictEntry() = default;
  ChatLogTrialVerdictEntry(int32_t defendant, TrialVerdict verdict);

  ChatType type() const override { return ChatType::TRIAL_VERDICT; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 8; }
};

class ChatLogDayNightEntry : public ChatLogEntryBase {
 public:
  bool isDay = false;
  int32_t number = 0;  // the day or night number, uint8 on the wire

  ChatLogDayNightEntry() = default;
  ChatLogDayNightEntry(bool day, int32_t dayOrNightNumber);

  ChatType type() const override { return ChatType::DAY_NIGHT; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 5; }
};

// A player marked for doom died of it: the doom record inline.
class ChatLogDoomDiedEntry : public ChatLogEntryBase {
 public:
  PlayerDoom playerDoom;

  ChatLogDoomDiedEntry() = default;
  explicit ChatLogDoomDiedEntry(const PlayerDoom& doom);

  ChatType type() const override { return ChatType::DOOM_DIED; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 3 + the doom record's 6.
  int32_t GetByteCount() const override { return kHeadByteCount + PlayerDoom::ByteCount; }
};

// A lobby vote to start (VOTE_TO_START) or to pick names again (VOTE_TO_REPICK): one seat,
// int32 on the wire, shown in the chat only.
template <ChatType kType>
class ChatLogPositionVoteEntry : public ChatLogEntryBase {
 public:
  int32_t position = 0;

  ChatLogPositionVoteEntry() = default;
  explicit ChatLogPositionVoteEntry(int32_t seat) : ChatLogEntryBase(true, false), position(seat) {}

  ChatType type() const override { return kType; }
  void ReadBody(ReadBuffer& reader) override {
    ChatLogEntryBase::ReadBody(reader);
    position = reader.ReadInt();
  }
  void WriteBody(WriteBuffer& writer) const override {
    ChatLogEntryBase::WriteBody(writer);
    writer.WriteInt(position);
  }
  int32_t GetByteCount() const override { return 7; }
};

class ChatLogVoteToStartEntry : public ChatLogPositionVoteEntry<ChatType::VOTE_TO_START> {
 public:
  using ChatLogPositionVoteEntry::ChatLogPositionVoteEntry;
};

class ChatLogVoteToRepickEntry : public ChatLogPositionVoteEntry<ChatType::VOTE_TO_REPICK> {
 public:
  using ChatLogPositionVoteEntry::ChatLogPositionVoteEntry;
};

// A line whose text is the localized lookup key.
class ChatLogCustomLookupEntry : public ChatLogEntryBase {
 public:
  std::string lookupKey;

  ChatLogCustomLookupEntry() = default;
  explicit ChatLogCustomLookupEntry(std::string key);

  ChatType type() const override { return ChatType::CUSTOM_LOOKUP; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 3 + string size.
  int32_t GetByteCount() const override;
};

// A feedback message of the rules engine, by number, with up to three players and a role.
class ChatLogGameMessageEntry : public ChatLogEntryBase {
 public:
  ChatLogGameMessageType gameMessageType = ChatLogGameMessageType::NONE;
  GameFeedbackMessage messageId = GameFeedbackMessage::NONE;
  int32_t playerNumber1 = -1;  // int16 on the wire, like the other two
  int32_t playerNumber2 = -1;
  int32_t playerNumber3 = -1;
  Role role1 = Role::NONE;

  ChatLogGameMessageEntry() = default;
  // A STANDARD message without players or role.
  explicit ChatLogGameMessageEntry(GameFeedbackMessage message);

  ChatType type() const override { return ChatType::GAME_MESSAGE; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 13; }
};

// Free text with a style name ("system" for the client's own announcements).
class ChatLogCustomTextEntry : public ChatLogEntryBase {
 public:
  std::string customText;
  std::string style;

  ChatLogCustomTextEntry() = default;
  ChatLogCustomTextEntry(std::string text, std::string styleName);

  ChatType type() const override { return ChatType::CUSTOM_TEXT; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 3 + both string sizes.
  int32_t GetByteCount() const override;
};

// Whispers and elder tells differ only in their type, their defaults and the width of the
// speaker (a whisper's is an unsigned byte, an elder tell's a signed one, so -1 survives).
class ChatLogWhisperMessageEntry : public ChatLogEntryBase {
 public:
  int32_t speakerId = 0;  // uint8 on the wire
  int32_t targetId = 0;   // uint8 on the wire
  std::string message;

  ChatLogWhisperMessageEntry() = default;
  ChatLogWhisperMessageEntry(int32_t speaker, int32_t target, std::string text);

  ChatType type() const override { return ChatType::WHISPER; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 5 + string size.
  int32_t GetByteCount() const override;
};

class ChatLogElderTellFeedbackEntry : public ChatLogEntryBase {
 public:
  int32_t speakerId = 0;  // int8 on the wire
  int32_t targetId = 0;   // uint8 on the wire
  std::string message;

  ChatLogElderTellFeedbackEntry() : ChatLogEntryBase(true, true) {}
  ChatLogElderTellFeedbackEntry(int32_t speaker, int32_t target, std::string text);

  ChatType type() const override { return ChatType::ELDER_TELL; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  // 5 + string size.
  int32_t GetByteCount() const override;
};

class ChatLogTrialsRemainingEntry : public ChatLogEntryBase {
 public:
  int32_t trialsRemaining = 0;

  ChatLogTrialsRemainingEntry() = default;
  explicit ChatLogTrialsRemainingEntry(int32_t remaining);

  ChatType type() const override { return ChatType::TRIALS_REMAINING; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 7; }
};

// A notice of a ghost bet or dice duel. On the wire the notice comes third, between the two
// seats and the wager.
class ChatLogBetFeedbackEntry : public ChatLogEntryBase {
 public:
  int32_t ownerPosition = -1;     // int16 on the wire, like every field of this kind
  int32_t opponentPosition = -1;
  int32_t wager = -1;
  int32_t extraData = -1;
  BetFeedbackMessage feedbackMessage = BetFeedbackMessage::NONE;

  ChatLogBetFeedbackEntry() : ChatLogEntryBase(true, true) {}

  ChatType type() const override { return ChatType::BET; }
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 13; }
};

// A refusal or notice made on the client and shown as a chat line; only the head goes on the
// wire. The caller sets the show flags.
class ChatLogClientFeedbackEntry : public ChatLogEntryBase {
 public:
  ClientFeedbackType feedbackType = ClientFeedbackType::Normal;
  std::string feedbackMessage;

  ChatLogClientFeedbackEntry() = default;
  ChatLogClientFeedbackEntry(ClientFeedbackType kind, std::string text);

  ChatType type() const override { return ChatType::CLIENT_FEEDBACK; }
};

// Makes the entry class of a chat type. NONE, FRIEND, CLIENT_FEEDBACK and every number
// without a kind have no row.
class ChatLogEntryFactory {
 public:
  // A new default entry of the type's class, or null when the type has no row. Reads nothing.
  static std::unique_ptr<ChatLogEntryBase> CreateEntry(ChatType type);

  // The carrier's reading of one entry: the type byte, then the entry's own body. A type
  // without a row fails the read with DecodeError after consuming only the type byte.
  static std::unique_ptr<ChatLogEntryBase> ReadEntry(ReadBuffer& reader);
};

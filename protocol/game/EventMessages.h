#pragma once
// Server events: what the game server tells the client as the game goes on. The client reads
// these and never sends them; the same classes write them, which is how a server produces
// them. Several only frame a record of the rules model, which reads and writes its own bytes.

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/game/GameMessage.h"
#include "protocol/game/MessageFields.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/cinematics/CinematicEntries.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/KillReasons.h"
#include "rules/roles/RoleEnums.h"
#include "rules/observations/Observation.h"
#include "rules/records/TrialRecords.h"

// OBSERVATION: one observation of game state, behind its status and its byte count. The
// observation is read from a copy of exactly the announced bytes, so one that reads fewer
// still leaves the trailer in place; one that does not read fails the message.
class ObservationMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::OBSERVATION;

  ObservationMessage() : GameMessage(Type) {}
  ObservationMessage(ObservationStatus status_, std::shared_ptr<IObservation> observation_)
      : GameMessage(Type), status(status_), observation(std::move(observation_)) {}

  ObservationStatus status = ObservationStatus::NONE;
  // Null only on a message that was neither given one nor read.
  std::shared_ptr<IObservation> observation;

  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
  // The status and the observation's kind; the observation's own fields are its record's.
  std::vector<MessageFieldLine> ListFields() const override;
};

// KILL: one player killed another. The client reads it and takes no action on it.
class KillMessage : public FieldMessage<KillMessage, MessageType::KILL> {
 public:
  KillMessage() = default;
  KillMessage(int32_t playerId_, int32_t targetId_, KillType killType_) : playerId(playerId_), targetId(targetId_), killType(killType_) {}

  int32_t playerId = -1;
  int32_t targetId = -1;
  KillType killType = KillType::NONE;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Int(m.playerId, "playerId");
    v.Int(m.targetId, "targetId");
    v.Byte(m.killType, "killType");
  }
};

// A message whose body is one record of the rules model, read into a fresh record.
template <typename Derived, MessageType kType, typename R>
class RecordMessage : public FieldMessage<Derived, kType> {
 public:
  RecordMessage() = default;
  explicit RecordMessage(R record_) : record(std::move(record_)) {}

  R record;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Record(m.record, "record");
  }
};

// PLAY_CINEMATIC: a scripted scene to play: the entry's byte count, its cinematic type, then
// the entry's body, read from a copy of exactly that many bytes.
class PlayCinematicMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::PLAY_CINEMATIC;

  PlayCinematicMessage() : GameMessage(Type) {}
  explicit PlayCinematicMessage(std::shared_ptr<ICinematicEntry> entry_) : GameMessage(Type), entry(std::move(entry_)) {}

  // Null only on a message that was neither given one nor read.
  std::shared_ptr<ICinematicEntry> entry;

  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// DOOM: a player marked for death.
class DoomMessage : public RecordMessage<DoomMessage, MessageType::DOOM, PlayerDoom> {
 public:
  using RecordMessage::RecordMessage;
};

// CHAT_LOG: one chat-log entry, its chat type byte first. The client also wraps entries it
// makes itself (notices, feedback) in one for its chat lists, without sending them.
class ChatLogMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::CHAT_LOG;

  ChatLogMessage() : GameMessage(Type) {}
  explicit ChatLogMessage(std::shared_ptr<ChatLogEntryBase> entry_) : GameMessage(Type), entry(std::move(entry_)) {}

  // Null only on a message that was neither given one nor read.
  std::shared_ptr<ChatLogEntryBase> entry;

  int32_t GetMessageBodyByteCount() const override { return entry ? entry->GetByteCount() : 0; }
  void WriteBody(WriteBuffer& writer) const override {
    if (entry) entry->WriteBody(writer);
  }
  bool ReadFromInternal() override;
};

// ZERA_MEETING: a town meeting called by a reported body or the bell.
class ZeraMeetingMessage : public RecordMessage<ZeraMeetingMessage, MessageType::ZERA_MEETING, ZeraMeetingInfo> {
 public:
  using RecordMessage::RecordMessage;
};

// TRIAL_STATE: the state of the current trial. The phase's end travels as the seconds left
// from the moment of writing and is read back as seconds from the moment of reading.
class TrialStateMessage : public RecordMessage<TrialStateMessage, MessageType::TRIAL_STATE, TrialData> {
 public:
  using RecordMessage::RecordMessage;
};

// KILL_RECORD: a player's death.
class KillRecordMessage : public RecordMessage<KillRecordMessage, MessageType::KILL_RECORD, KillRecord> {
 public:
  using RecordMessage::RecordMessage;
};

// GAME_RESULTS: the end of the game.
class GameResultsMessage : public RecordMessage<GameResultsMessage, MessageType::GAME_RESULTS, GameResults> {
 public:
  using RecordMessage::RecordMessage;
};

// WHO_DIED_AND_HOW_PHASE: one step of the day's death report.
class WhoDiedAndHowPhaseMessage : public FieldMessage<WhoDiedAndHowPhaseMessage, MessageType::WHO_DIED_AND_HOW_PHASE> {
 public:
  WhoDiedAndHowPhaseMessage() = default;
  WhoDiedAndHowPhaseMessage(WhoDiedAndHowSubphase subphase_, uint8_t playerNumber_, float phaseTime_,
                            uint8_t otherPlayerPosition_, std::string extraData_)
      : subphase(subphase_),
        playerNumber(playerNumber_),
        phaseTime(phaseTime_),
        otherPlayerPosition(otherPlayerPosition_),
        extraData(std::move(extraData_)) {}

  WhoDiedAndHowSubphase subphase = WhoDiedAndHowSubphase::None;
  uint8_t playerNumber = 0;
  float phaseTime = 0.0f;
  uint8_t otherPlayerPosition = 0;
  std::string extraData;  // a will, say; cut like one to fit the message

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.subphase, "subphase");
    v.Byte(m.playerNumber, "playerNumber");
    v.Float(m.phaseTime, "phaseTime");
    v.Byte(m.otherPlayerPosition, "otherPlayerPosition");
    v.FreeText(m.extraData, "extraData");
  }
};

// CLEAR_CHAT: the client raises its clear-chat event. No body.
class ClearChatMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::CLEAR_CHAT;
  ClearChatMessage() : GameMessage(Type) {}
};

// TRIAL_EXECUTIONER: who executes whom in the current trial.
class TrialExecutionerMessage
    : public RecordMessage<TrialExecutionerMessage, MessageType::TRIAL_EXECUTIONER, TrialExecutionerData> {
 public:
  using RecordMessage::RecordMessage;
};

// GENERAL_NOTIFICATION: a banner for the HUD, its text or a localization key.
class GeneralNotificationMessage : public FieldMessage<GeneralNotificationMessage, MessageType::GENERAL_NOTIFICATION> {
 public:
  GeneralNotificationMessage() = default;
  GeneralNotificationMessage(uint8_t hudMessageType, bool isL10nKey, std::string_view text)
      : HudMessageType(hudMessageType), IsL10nKey(isL10nKey), textString_(text) {}

  uint8_t HudMessageType = 0;  // the HUD's message kind: Normal 0 to Info 4
  bool IsL10nKey = false;
  MessageString textString_;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.HudMessageType, "HudMessageType");
    v.Bool(m.IsL10nKey, "IsL10nKey");
    v.FreeText(m.textString_, "textString_");
  }
};

// ALIGNMENT: a player's alignment revealed to this client.
class PlayerAlignmentMessage : public FieldMessage<PlayerAlignmentMessage, MessageType::ALIGNMENT> {
 public:
  PlayerAlignmentMessage() = default;
  PlayerAlignmentMessage(uint8_t playerId_, RoleAlignment alignment_) : playerId(playerId_), alignment(alignment_) {}

  uint8_t playerId = 0;
  RoleAlignment alignment{};

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.playerId, "playerId");
    v.Byte(m.alignment, "alignment");
  }
};

// INFO_RECORD: information for the player before the discussion.
class PreDiscussionInfoRecordMessage
    : public RecordMessage<PreDiscussionInfoRecordMessage, MessageType::INFO_RECORD, PreDiscussionInfoRecord> {
 public:
  using RecordMessage::RecordMessage;
};

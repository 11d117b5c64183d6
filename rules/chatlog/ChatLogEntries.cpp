/*
 * Converts chat-log entries between objects and the server's byte stream. ReadEntry takes the type
 * byte, looks up the class for it in a static table, creates a default entry and lets its virtual
 * ReadBody fill the rest. WriteBody goes the other way and starts with the type byte, so its
 * output is what ReadEntry takes in, not what ReadBody does. The format has no field tags, so the
 * order and width of the calls in a kind's ReadBody, WriteBody and GetByteCount have to change
 * together.
 */
#include "rules/chatlog/ChatLogEntries.h"

#include <utility>

#include "platform/core/TypeTable.h"
#include "rules/RecordCodec.h"

namespace {

// Seats and player numbers are int32 in memory; the wire keeps only their low byte or two.
uint8_t SeatByte(int32_t seat) { return static_cast<uint8_t>(seat); }
// Values from -32768 to 32767 come back unchanged through ReadShort, so the -1 defaults survive;
// 40000 would come back as -25536.
int16_t SeatShort(int32_t seat) { return static_cast<int16_t>(seat); }

// The GetByteCount methods take this number as a string's whole share of the entry and add nothing
// else for the text.
int32_t StringSize(const std::string& text) { return WriteBuffer::GetStringHeaderLength(text); }

}  // namespace

// ---- head -------------------------------------------------------------------------------

void ChatLogEntryBase::ReadBody(ReadBuffer& reader) {
  // The reader must already stand behind the type byte. If it did not, the type would be taken as
  // showInChat and the fields after it would shift by one byte.
  showInChat = reader.ReadBool();
  showInChatLog = reader.ReadBool();
}

void ChatLogEntryBase::WriteBody(WriteBuffer& writer) const {
  // type() is virtual, so the concrete class supplies this byte although the base writes it. The
  // overrides call this method first, because ReadEntry needs the type before anything else.
  writer.WriteByte(static_cast<uint8_t>(type()));
  writer.WriteBool(showInChat);
  writer.WriteBool(showInChatLog);
}

// ---- CHAT -------------------------------------------------------------------------------

ChatLogChatMessageEntry::ChatLogChatMessageEntry(int32_t speaker, bool wasAlive, std::string text)
    : ChatLogEntryBase(true, true), speakerId(speaker), speakerWasAlive(wasAlive), message(std::move(text)) {}

void ChatLogChatMessageEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // The byte is read unsigned, so JAILOR_SPEAKING_ID (50) and seats up to 255 come back as they
  // were sent.
  speakerId = reader.ReadByte();
  speakerWasAlive = reader.ReadBool();
  message = reader.ReadString();
}

void ChatLogChatMessageEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteByte(SeatByte(speakerId));
  writer.WriteBool(speakerWasAlive);
  writer.Write(message);
}

// The 2 stands for the speaker byte and the alive flag, which with the head gives 5 bytes before
// the string.
int32_t ChatLogChatMessageEntry::GetByteCount() const { return kHeadByteCount + 2 + StringSize(message); }

// ---- WHO_DIED ---------------------------------------------------------------------------

ChatLogWhoDiedEntry::ChatLogWhoDiedEntry(KillRecord record, WhoDiedAndHowSubphase step)
    : ChatLogEntryBase(true, true), subphase(step), killRecord(std::move(record)) {}

void ChatLogWhoDiedEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  subphase = rules_codec::ReadAsSent<WhoDiedAndHowSubphase>(reader.ReadByte(), "subphase");
  // Reading into a fresh local record means that nothing of an earlier killRecord mixes into the
  // new one. If the read throws, killRecord keeps its old value, although the flags and subphase
  // have already been replaced.
  KillRecord record;
  record.ReadBody(reader);
  killRecord = std::move(record);
}

void ChatLogWhoDiedEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteByte(static_cast<uint8_t>(subphase));
  // The wire has no flag for a missing record, and ReadBody expects one in any case, so an empty
  // optional is written as a default record. An entry sent without a record therefore arrives with
  // one.
  killRecord.value_or(KillRecord{}).WriteBody(writer);
}

int32_t ChatLogWhoDiedEntry::GetByteCount() const {
  // Makes the same substitution as WriteBody, so that the count also holds for an empty
  // killRecord. The 1 is the subphase byte; a record with two killed-by reasons makes 15 bytes in
  // total.
  return kHeadByteCount + 1 + (killRecord ? killRecord->GetByteCount() : KillRecord{}.GetByteCount());
}

// ---- TARGET_SELECTION and FACTION_TARGET_SELECTION --------------------------------------

void ChatLogTargetSelectionFeedbackEntry::ReadBody(ReadBuffer& reader) {
  // The fixed count of 12 is the head's 3, two roles and the menu choice at 1 each, two players at
  // 2 each and two flags at 1 each.
  ChatLogEntryBase::ReadBody(reader);
  currentRole = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "currentRole");
  playerNumber1 = reader.ReadShort();
  playerNumber2 = reader.ReadShort();
  menuChoiceType = rules_codec::ReadAsSent<MenuChoiceType>(reader.ReadByte(), "menuChoiceType");
  bIsCancel = reader.ReadBool();
  bIsChangingTarget = reader.ReadBool();
  targetRoleId = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "targetRoleId");
}

void ChatLogTargetSelectionFeedbackEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteByte(static_cast<uint8_t>(currentRole));
  writer.WriteShort(SeatShort(playerNumber1));
  writer.WriteShort(SeatShort(playerNumber2));
  writer.WriteByte(static_cast<uint8_t>(menuChoiceType));
  writer.WriteBool(bIsCancel);
  writer.WriteBool(bIsChangingTarget);
  writer.WriteByte(static_cast<uint8_t>(targetRoleId));
}

// The body after the head is 14 bytes: four shorts, three enumeration bytes and three flags.
// Together with the head that is the fixed GetByteCount of 17, which has to be changed by hand
// when a field is added.
void ChatLogFactionTargetSelectionFeedbackEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  teammatePosition = reader.ReadShort();
  teammateRole = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "teammateRole");
  teammateTargetingPosition1 = reader.ReadShort();
  teammateTargetingPosition2 = reader.ReadShort();
  menuChoiceType = rules_codec::ReadAsSent<MenuChoiceType>(reader.ReadByte(), "menuChoiceType");
  bIsCancel = reader.ReadBool();
  bIsChangingTarget = reader.ReadBool();
  teammatesTargetRole = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "teammatesTargetRole");
  specialData = reader.ReadShort();
  bHasNecronomicon = reader.ReadBool();
}

void ChatLogFactionTargetSelectionFeedbackEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteShort(SeatShort(teammatePosition));
  writer.WriteByte(static_cast<uint8_t>(teammateRole));
  writer.WriteShort(SeatShort(teammateTargetingPosition1));
  writer.WriteShort(SeatShort(teammateTargetingPosition2));
  writer.WriteByte(static_cast<uint8_t>(menuChoiceType));
  writer.WriteBool(bIsCancel);
  writer.WriteBool(bIsChangingTarget);
  writer.WriteByte(static_cast<uint8_t>(teammatesTargetRole));
  // Keeps the low 16 bits and is read back signed, so 70000 would arrive as 4464.
  writer.WriteShort(static_cast<int16_t>(specialData));
  writer.WriteBool(bHasNecronomicon);
}

// ---- TRIAL_VOTE, JUDGMENT_VOTE and TRIAL_VERDICT ----------------------------------------

ChatLogTrialVoteEntry::ChatLogTrialVoteEntry(int32_t seat, bool changed, bool finalVote, TrialVote::TrialVoteEnum vote,
                                             int32_t weight)
    : ChatLogEntryBase(true, true),
      position(seat),
      trialVote(vote),
      voteWeight(weight),
      isChanged(changed),
      isFinal(finalVote) {}

// Vote and weight come before the two flags here, while the constructor takes the flags before the
// vote. The seat and the weight use four bytes each, so the total is 3 + 4 + 1 + 4 + 1 + 1 = 14.
void ChatLogTrialVoteEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  position = reader.ReadInt();
  trialVote = rules_codec::ReadAsSent<TrialVote::TrialVoteEnum>(reader.ReadByte(), "trialVote");
  voteWeight = reader.ReadInt();
  isChanged = reader.ReadBool();
  isFinal = reader.ReadBool();
}

void ChatLogTrialVoteEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteInt(position);
  writer.WriteByte(static_cast<uint8_t>(trialVote));
  writer.WriteInt(voteWeight);
  writer.WriteBool(isChanged);
  writer.WriteBool(isFinal);
}

ChatLogJudgmentVoteEntry::ChatLogJudgmentVoteEntry(int32_t seat, int32_t defendant, bool changed,
                                                   JudgmentVote::JudgmentVoteEnum vote, bool anonymous,
                                                   int32_t weight)
    : ChatLogEntryBase(true, true),
      position(anonymous ? kAnonymousPosition : seat),
      defendantPosition(defendant),
      judgmentVoteEnum(vote),
      voteWeight(weight),
      isChanged(changed),
      isAnonymous(anonymous) {}

// Takes position as sent, whatever isAnonymous says; for an anonymous vote built by the
// constructor that is already 255. The position is a full int32 here, so 255 and -1 stay distinct.
void ChatLogJudgmentVoteEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  position = reader.ReadInt();
  defendantPosition = reader.ReadInt();
  judgmentVoteEnum = rules_codec::ReadAsSent<JudgmentVote::JudgmentVoteEnum>(reader.ReadByte(), "judgmentVoteEnum");
  voteWeight = reader.ReadInt();
  isChanged = reader.ReadBool();
  isAnonymous = reader.ReadBool();
}

void ChatLogJudgmentVoteEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  // The seat is written as it stands. The replacement by kAnonymousPosition happens in the
  // constructor, so code that fills the fields directly has to set position as well as
  // isAnonymous.
  writer.WriteInt(position);
  writer.WriteInt(defendantPosition);
  writer.WriteByte(static_cast<uint8_t>(judgmentVoteEnum));
  writer.WriteInt(voteWeight);
  writer.WriteBool(isChanged);
  writer.WriteBool(isAnonymous);
}

ChatLogTrialVerdictEntry::ChatLogTrialVerdictEntry(int32_t defendant, TrialVerdict verdict)
    : ChatLogEntryBase(true, true), defendantPosition(defendant), trialVerdict(verdict) {}

// The seat takes four bytes and the verdict one, which with the head gives the fixed count of 8.
void ChatLogTrialVerdictEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  defendantPosition = reader.ReadInt();
  trialVerdict = rules_codec::ReadAsSent<TrialVerdict>(reader.ReadByte(), "trialVerdict");
}

void ChatLogTrialVerdictEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteInt(defendantPosition);
  writer.WriteByte(static_cast<uint8_t>(trialVerdict));
}

// ---- DAY_NIGHT --------------------------------------------------------------------------

ChatLogDayNightEntry::ChatLogDayNightEntry(bool day, int32_t dayOrNightNumber)
    : ChatLogEntryBase(true, true), isDay(day), number(dayOrNightNumber) {}

void ChatLogDayNightEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  isDay = reader.ReadBool();
  number = reader.ReadByte();
}

void ChatLogDayNightEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteBool(isDay);
  // The byte holds 0 to 255 and is read back unsigned; 256 would arrive as 0.
  writer.WriteByte(static_cast<uint8_t>(number));
}

// ---- DOOM_DIED --------------------------------------------------------------------------

ChatLogDoomDiedEntry::ChatLogDoomDiedEntry(const PlayerDoom& doom) : ChatLogEntryBase(true, true), playerDoom(doom) {}

void ChatLogDoomDiedEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // The record is read straight into the member and has no length in front of it. GetByteCount
  // relies on PlayerDoom::ByteCount, so that constant must match what the record's own WriteBody
  // puts out.
  playerDoom.ReadBody(reader);
}

void ChatLogDoomDiedEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  playerDoom.WriteBody(writer);
}

// ---- CUSTOM_LOOKUP ----------------------------------------------------------------------

ChatLogCustomLookupEntry::ChatLogCustomLookupEntry(std::string key)
    : ChatLogEntryBase(true, true), lookupKey(std::move(key)) {}

void ChatLogCustomLookupEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // The key travels as plain text and is not looked up here, so an unknown key does not fail the
  // read.
  lookupKey = reader.ReadString();
}

void ChatLogCustomLookupEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.Write(lookupKey);
}

int32_t ChatLogCustomLookupEntry::GetByteCount() const { return kHeadByteCount + StringSize(lookupKey); }

// ---- GAME_MESSAGE -----------------------------------------------------------------------

ChatLogGameMessageEntry::ChatLogGameMessageEntry(GameFeedbackMessage message)
    : ChatLogEntryBase(true, true), gameMessageType(ChatLogGameMessageType::STANDARD), messageId(message) {}

void ChatLogGameMessageEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  gameMessageType = rules_codec::ReadAsSent<ChatLogGameMessageType>(reader.ReadByte(), "gameMessageType");
  // The message number takes two bytes, unlike the other enumerations of this entry, so numbers
  // above 255 fit. With the kind byte, three player shorts and the role byte, the entry comes to 3
  // + 1 + 2 + 6 + 1 = 13.
  messageId = rules_codec::ReadAsSent<GameFeedbackMessage>(reader.ReadShort(), "messageId");
  playerNumber1 = reader.ReadShort();
  playerNumber2 = reader.ReadShort();
  playerNumber3 = reader.ReadShort();
  role1 = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "role1");
}

void ChatLogGameMessageEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteByte(static_cast<uint8_t>(gameMessageType));
  writer.WriteShort(static_cast<int16_t>(messageId));
  // A message made by the constructor leaves the three players at -1; each goes out as the bytes
  // of 0xFFFF and is read back as -1.
  writer.WriteShort(SeatShort(playerNumber1));
  writer.WriteShort(SeatShort(playerNumber2));
  writer.WriteShort(SeatShort(playerNumber3));
  writer.WriteByte(static_cast<uint8_t>(role1));
}

// ---- CUSTOM_TEXT ------------------------------------------------------------------------

ChatLogCustomTextEntry::ChatLogCustomTextEntry(std::string text, std::string styleName)
    : ChatLogEntryBase(true, true), customText(std::move(text)), style(std::move(styleName)) {}

void ChatLogCustomTextEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // Text comes first, then style. Both are strings, so exchanging the two reads would raise no
  // error and would just swap the values.
  customText = reader.ReadString();
  style = reader.ReadString();
}

void ChatLogCustomTextEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.Write(customText);
  writer.Write(style);
}

int32_t ChatLogCustomTextEntry::GetByteCount() const {
  return kHeadByteCount + StringSize(customText) + StringSize(style);
}

// ---- WHISPER and ELDER_TELL -------------------------------------------------------------

ChatLogWhisperMessageEntry::ChatLogWhisperMessageEntry(int32_t speaker, int32_t target, std::string text)
    : ChatLogEntryBase(true, true), speakerId(speaker), targetId(target), message(std::move(text)) {}

void ChatLogWhisperMessageEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // Speaker and target are two unsigned bytes in this order. Exchanging them on one side would go
  // unnoticed by the reader and reverse the direction of the whisper.
  speakerId = reader.ReadByte();
  targetId = reader.ReadByte();
  message = reader.ReadString();
}

void ChatLogWhisperMessageEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteByte(SeatByte(speakerId));
  writer.WriteByte(SeatByte(targetId));
  writer.Write(message);
}

// The 2 covers the speaker and target bytes.
int32_t ChatLogWhisperMessageEntry::GetByteCount() const { return kHeadByteCount + 2 + StringSize(message); }

ChatLogElderTellFeedbackEntry::ChatLogElderTellFeedbackEntry(int32_t speaker, int32_t target, std::string text)
    : ChatLogEntryBase(true, true), speakerId(speaker), targetId(target), message(std::move(text)) {}

void ChatLogElderTellFeedbackEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // The signed read must pair with WriteSbyte below: -1 goes out as 0xFF and returns as -1, where
  // ReadByte would return 255. The price is the upper half of the range, as a speaker of 200 would
  // return as -56. The target stays unsigned, so the two seats follow different rules.
  speakerId = reader.ReadSbyte();
  targetId = reader.ReadByte();
  message = reader.ReadString();
}

void ChatLogElderTellFeedbackEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteSbyte(static_cast<int8_t>(speakerId));
  writer.WriteByte(SeatByte(targetId));
  writer.Write(message);
}

int32_t ChatLogElderTellFeedbackEntry::GetByteCount() const { return kHeadByteCount + 2 + StringSize(message); }

// ---- TRIALS_REMAINING -------------------------------------------------------------------

ChatLogTrialsRemainingEntry::ChatLogTrialsRemainingEntry(int32_t remaining)
    : ChatLogEntryBase(true, true), trialsRemaining(remaining) {}

void ChatLogTrialsRemainingEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  // The number keeps its full 32 bits, so negative values come back unchanged; the entry is 3 + 4
  // = 7 bytes.
  trialsRemaining = reader.ReadInt();
}

void ChatLogTrialsRemainingEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteInt(trialsRemaining);
}

// ---- BET --------------------------------------------------------------------------------

void ChatLogBetFeedbackEntry::ReadBody(ReadBuffer& reader) {
  ChatLogEntryBase::ReadBody(reader);
  ownerPosition = reader.ReadShort();
  opponentPosition = reader.ReadShort();
  // The message sits between the seats and the wager, although the class declares it last. All
  // five fields are two bytes wide, so reading them in declaration order would keep the length
  // right and mix up the values without an error.
  feedbackMessage = rules_codec::ReadAsSent<BetFeedbackMessage>(reader.ReadShort(), "feedbackMessage");
  wager = reader.ReadShort();
  extraData = reader.ReadShort();
}

void ChatLogBetFeedbackEntry::WriteBody(WriteBuffer& writer) const {
  ChatLogEntryBase::WriteBody(writer);
  writer.WriteShort(SeatShort(ownerPosition));
  writer.WriteShort(SeatShort(opponentPosition));
  writer.WriteShort(static_cast<int16_t>(feedbackMessage));
  // A wager above 32767 does not survive the 16 bits: 40000 would be read back as -25536.
  writer.WriteShort(static_cast<int16_t>(wager));
  writer.WriteShort(static_cast<int16_t>(extraData));
}

// ---- CLIENT_FEEDBACK --------------------------------------------------------------------

ChatLogClientFeedbackEntry::ChatLogClientFeedbackEntry(ClientFeedbackType kind, std::string text)
    : feedbackType(kind), feedbackMessage(std::move(text)) {}

// ---- factory ----------------------------------------------------------------------------

namespace {

using EntryTable = platform::TypeTable<ChatType, std::unique_ptr<ChatLogEntryBase> (*)()>;

// The kinds the server sends; NONE, FRIEND and CLIENT_FEEDBACK have none.
const EntryTable& Entries() {
  // Built on the first call and then shared by both factory methods. The list names classes
  // without their ChatType, so the key of a row has to come from the class itself. A new kind sent
  // by the server needs a line here; without it CreateEntry gives null and ReadEntry throws.
  static const EntryTable table = EntryTable::OfClasses<
      ChatLogChatMessageEntry,
      ChatLogWhoDiedEntry,
      ChatLogTargetSelectionFeedbackEntry,
      ChatLogFactionTargetSelectionFeedbackEntry,
      ChatLogTrialVoteEntry,
      ChatLogJudgmentVoteEntry,
      ChatLogDayNightEntry,
      ChatLogDoomDiedEntry,
      ChatLogVoteToStartEntry,
      ChatLogVoteToRepickEntry,
      ChatLogCustomLookupEntry,
      ChatLogGameMessageEntry,
      ChatLogCustomTextEntry,
      ChatLogWhisperMessageEntry,
      ChatLogTrialVerdictEntry,
      ChatLogTrialsRemainingEntry,
      ChatLogBetFeedbackEntry,
      ChatLogElderTellFeedbackEntry>();
  return table;
}

}  // namespace

std::unique_ptr<ChatLogEntryBase> ChatLogEntryFactory::CreateEntry(ChatType type) {
  // An unknown type is an ordinary outcome here, so callers have to test the result for null
  // before using it.
  return Entries().Invoke(type, platform::IgnoreUnknown{});
}

// For a DAY_NIGHT entry whose bytes after the type are 1, 0, 1, 3, the result has showInChat true,
// showInChatLog false, isDay true and number 3. The timestamp and recipients keep their defaults,
// as neither is on the wire.
std::unique_ptr<ChatLogEntryBase> ChatLogEntryFactory::ReadEntry(ReadBuffer& reader) {
  const auto type = rules_codec::ReadAsSent<ChatType>(reader.ReadByte(), "type");
  // The handler throws instead of returning, so the code below can use entry without a null check.
  // The wire carries no entry length, so the body of an unknown type cannot be skipped.
  std::unique_ptr<ChatLogEntryBase> entry = Entries().Invoke(type, [](ChatType unknown) {
    throw DecodeError("chat-log entry of type " + ToString(unknown) + " has no kind");
  });
  // The virtual call picks the body that fits the type. If it throws, the half-filled entry is
  // freed and the caller gets none, while the reader stays wherever the failed read left it.
  entry->ReadBody(reader);
  return entry;
}

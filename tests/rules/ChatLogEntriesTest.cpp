// Chat-log entries: the golden bytes and byte count of every kind, how seats and player
// numbers come back from their narrower wire fields, the factory's rows and defaults, and
// what bytes without a kind or cut short do.

#include "rules/chatlog/ChatLogEntries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/chatlog/ClientFeedbackMessage.h"
#include "tests/support/Bytes.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

// WriteBody puts out the whole entry, not just the fields of its kind: the type byte, showInChat,
// showInChatLog, then the rest. The result can therefore be compared directly with bytes that
// ReadEntry accepts.
ByteArray Written(const ChatLogEntryBase& entry) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  entry.WriteBody(writer);
  return bytes;
}

// A wrong kind makes the reference cast throw std::bad_cast, which gtest reports as a failure of
// the running test. The result refers into the given entry, so that entry must outlive it.
template <typename T>
const T& As(const ChatLogEntryBase& entry) {
  return dynamic_cast<const T&>(entry);
}

// Returns the base pointer that EntryCase::make promises, whatever kind is built.
template <typename T, typename... Args>
std::unique_ptr<ChatLogEntryBase> Make(Args&&... args) {
  return std::make_unique<T>(std::forward<Args>(args)...);
}

// One row of the round-trip table. make builds a fresh entry on each call, hex is both the
// expected output and the input for reading, and check must be set because the round trip calls it
// without testing for empty.
struct EntryCase {
  const char* name;
  std::function<std::unique_ptr<ChatLogEntryBase>()> make;
  const char* hex;  // the whole entry, type byte first
  // Checks the entry read back from the bytes (the sign rules live here).
  std::function<void(const ChatLogEntryBase&)> check;
};

// Day 258 is 0x0102, so its two bytes 02 01 differ and would reveal a swapped order or a day cut
// to one byte. The three reasons differ as well, so their order on the wire is checked.
KillRecord SampleKillRecord() {
  KillRecord record;
  record.playerId = 3;
  record.playerRole = Role::SHERIFF;
  record.playerFaction = FactionType::ZERA;
  record.dayNumber = 258;
  record.isDay = false;
  record.killedByReasons = {KilledByReason::LYNCHED, KilledByReason::PROSECUTION, KilledByReason::HANGMAN};
  return record;
}

std::vector<EntryCase> Cases() {
  return {
      {"chat line: speaker -1 comes back as 255, three-byte character counted as 3",
       [] { return Make<ChatLogChatMessageEntry>(-1, true, "h\xE2\x82\xAC"); }, "01 01 01 FF 01 04 00 68 E2 82 AC",
       [](const ChatLogEntryBase& e) {
         // The speaker is written as one byte and read unsigned: -1 becomes FF, then 255. The text
         // length before the message counts UTF-8 bytes, so one letter plus a three-byte character
         // gives 04 00.
         EXPECT_EQ(As<ChatLogChatMessageEntry>(e).speakerId, 255);
         EXPECT_TRUE(As<ChatLogChatMessageEntry>(e).speakerWasAlive);
         EXPECT_EQ(As<ChatLogChatMessageEntry>(e).message, "h\xE2\x82\xAC");
       }},
      {"who died with three reasons", [] { return Make<ChatLogWhoDiedEntry>(SampleKillRecord(), WhoDiedAndHowSubphase::Role); },
       "02 01 01 04 03 11 00 01 00 02 01 00 03 1D 21 0B",
       [](const ChatLogEntryBase& e) {
         // The reasons close the entry as a count and one byte each: 03, then 1D 21 0B in the
         // order of the vector.
         const auto& entry = As<ChatLogWhoDiedEntry>(e);
         EXPECT_EQ(entry.subphase, WhoDiedAndHowSubphase::Role);
         ASSERT_TRUE(entry.killRecord.has_value());
         EXPECT_EQ(*entry.killRecord, SampleKillRecord());
       }},
      {"who died without a record writes a default one and no reasons", [] { return Make<ChatLogWhoDiedEntry>(); },
       "02 00 00 00 FF 00 00 00 00 00 00 01 00",
       [](const ChatLogEntryBase& e) {
         // The wire has no mark for a missing record. An entry written without one therefore reads
         // back holding a default record, and the optional is no longer empty.
         ASSERT_TRUE(As<ChatLogWhoDiedEntry>(e).killRecord.has_value());
         EXPECT_EQ(*As<ChatLogWhoDiedEntry>(e).killRecord, KillRecord{});
       }},
      {"target selection: player number -1 survives the int16",
       [] {
         // playerNumber1 is left unset to show its default of -1 on the wire as FF FF. The lambda
         // returns a pointer to the derived kind, which std::function converts to the base
         // pointer.
         auto entry = std::make_unique<ChatLogTargetSelectionFeedbackEntry>();
         entry->currentRole = Role::JAILOR;
         entry->playerNumber2 = 4;
         entry->menuChoiceType = MenuChoiceType::NightAbility;
         entry->bIsCancel = true;
         entry->targetRoleId = Role::PIRATE;
         return entry;
       },
       "03 01 01 09 FF FF 04 00 02 01 00 2E",
       [](const ChatLogEntryBase& e) {
         // Player numbers are read as signed 16-bit values, so FF FF is -1 again, unlike the
         // one-byte speaker of a chat line.
         const auto& entry = As<ChatLogTargetSelectionFeedbackEntry>(e);
         EXPECT_EQ(entry.playerNumber1, -1);
         EXPECT_EQ(entry.playerNumber2, 4);
         EXPECT_EQ(entry.menuChoiceType, MenuChoiceType::NightAbility);
         EXPECT_TRUE(entry.bIsCancel);
         EXPECT_FALSE(entry.bIsChangingTarget);
         EXPECT_EQ(entry.targetRoleId, Role::PIRATE);
       }},
      {"faction target selection: seats and special data are signed 16-bit",
       [] {
         // teammateTargetingPosition1 keeps its default -1 and specialData is -2, so two
         // neighbouring kinds of field both carry a negative number: FF FF and FE FF.
         auto entry = std::make_unique<ChatLogFactionTargetSelectionFeedbackEntry>();
         entry->teammatePosition = 2;
         entry->teammateRole = Role::WITCH;
         entry->teammateTargetingPosition2 = 7;
         entry->menuChoiceType = MenuChoiceType::NightAbility2;
         entry->bIsChangingTarget = true;
         entry->specialData = -2;
         entry->bHasNecronomicon = true;
         return entry;
       },
       "0D 01 01 02 00 27 FF FF 07 00 03 00 01 00 FE FF 01",
       [](const ChatLogEntryBase& e) {
         const auto& entry = As<ChatLogFactionTargetSelectionFeedbackEntry>(e);
         // Seats and special data take two bytes each, but the role in between takes one (27);
         // reading it as two would shift everything after it.
         EXPECT_EQ(entry.teammatePosition, 2);
         EXPECT_EQ(entry.teammateRole, Role::WITCH);
         EXPECT_EQ(entry.teammateTargetingPosition1, -1);
         EXPECT_EQ(entry.teammateTargetingPosition2, 7);
         EXPECT_EQ(entry.specialData, -2);
         EXPECT_TRUE(entry.bHasNecronomicon);
         EXPECT_TRUE(entry.bIsChangingTarget);
       }},
      {"trial vote: the final result, too late to vote (position -1)",
       [] { return Make<ChatLogTrialVoteEntry>(-1, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1); },
       "04 01 01 FF FF FF FF 66 01 00 00 00 00 01",
       [](const ChatLogEntryBase& e) {
         // The position is a full int32 here, so -1 takes four FF bytes and survives. The two
         // flags come before the vote in the constructor but last on the wire, after the four-byte
         // weight.
         const auto& entry = As<ChatLogTrialVoteEntry>(e);
         EXPECT_EQ(entry.position, -1);
         EXPECT_EQ(entry.trialVote, TrialVote::TrialVoteEnum::FINALRESULT);
         EXPECT_EQ(entry.voteWeight, 1);
         EXPECT_TRUE(entry.isFinal);
       }},
      {"judgment vote made anonymous hides the voter as 255",
       [] { return Make<ChatLogJudgmentVoteEntry>(6, 2, true, JudgmentVote::JudgmentVoteEnum::GUILTY, true, 2); },
       "05 01 01 FF 00 00 00 02 00 00 00 02 02 00 00 00 01 01",
       [](const ChatLogEntryBase& e) {
         // The voter was seat 6. The field is an int32 holding FF 00 00 00, so 255 is a value put
         // in place of the seat and not a narrowed -1, which would be FF FF FF FF.
         const auto& entry = As<ChatLogJudgmentVoteEntry>(e);
         EXPECT_EQ(entry.position, 255);
         EXPECT_EQ(entry.defendantPosition, 2);
         EXPECT_EQ(entry.judgmentVoteEnum, JudgmentVote::JudgmentVoteEnum::GUILTY);
         EXPECT_EQ(entry.voteWeight, 2);
         EXPECT_TRUE(entry.isChanged);
         EXPECT_TRUE(entry.isAnonymous);
       }},
      {"night three", [] { return Make<ChatLogDayNightEntry>(false, 3); }, "06 01 01 00 03",
       [](const ChatLogEntryBase& e) {
         // Both fields take one byte: 00 for night, then the number 03.
         EXPECT_FALSE(As<ChatLogDayNightEntry>(e).isDay);
         EXPECT_EQ(As<ChatLogDayNightEntry>(e).number, 3);
       }},
      {"doom died",
       [] {
         // All three fields get values other than zero, so a swap of the stage (02) and the type
         // (05) would show in the bytes.
         PlayerDoom doom;
         doom.playerPosition = 4;
         doom.doomStage = DoomStage::FINAL;
         doom.doomType = DoomType::DEPUTY_GUILT;
         return Make<ChatLogDoomDiedEntry>(doom);
       },
       "08 01 01 04 00 00 00 02 05",
       [](const ChatLogEntryBase& e) {
         // The position takes four bytes, the stage and the type one byte each, which makes 3 + 4
         // + 1 + 1 = 9 bytes with the head.
         const PlayerDoom& doom = As<ChatLogDoomDiedEntry>(e).playerDoom;
         EXPECT_EQ(doom.playerPosition, 4);
         EXPECT_EQ(doom.doomStage, DoomStage::FINAL);
         EXPECT_EQ(doom.doomType, DoomType::DEPUTY_GUILT);
       }},
      {"vote to start goes to the chat only", [] { return Make<ChatLogVoteToStartEntry>(7); }, "09 01 00 07 00 00 00",
       [](const ChatLogEntryBase& e) { EXPECT_EQ(As<ChatLogVoteToStartEntry>(e).position, 7); }},
      {"vote to repick: a full int32 seat", [] { return Make<ChatLogVoteToRepickEntry>(-1); }, "0A 01 00 FF FF FF FF",
       [](const ChatLogEntryBase& e) { EXPECT_EQ(As<ChatLogVoteToRepickEntry>(e).position, -1); }},
      {"empty lookup key is 00 00", [] { return Make<ChatLogCustomLookupEntry>(""); }, "0B 01 01 00 00",
       [](const ChatLogEntryBase& e) { EXPECT_EQ(As<ChatLogCustomLookupEntry>(e).lookupKey, ""); }},
      {"game message: type before id, player numbers -1 survive",
       [] {
         // The chosen message has number 395, which is 0x018B, so it needs both bytes (8B 01) and
         // would come back wrong if cut to one.
         auto entry = std::make_unique<ChatLogGameMessageEntry>(
             GameFeedbackMessage::INVESTIGATOR_PERCEPTION_SAW_VISITOR_WITH_ROLE);
         entry->gameMessageType = ChatLogGameMessageType::SPY;
         entry->playerNumber1 = 1;
         entry->role1 = Role::SPY;
         return entry;
       },
       "0C 01 01 02 8B 01 01 00 FF FF FF FF 12",
       [](const ChatLogEntryBase& e) {
         // The message type (02) stands before the message number. The three player numbers take
         // two bytes each, with the unset second and third as FF FF, and the role closes the entry
         // in one byte.
         const auto& entry = As<ChatLogGameMessageEntry>(e);
         EXPECT_EQ(entry.gameMessageType, ChatLogGameMessageType::SPY);
         EXPECT_EQ(entry.messageId, GameFeedbackMessage::INVESTIGATOR_PERCEPTION_SAW_VISITOR_WITH_ROLE);
         EXPECT_EQ(entry.playerNumber1, 1);
         EXPECT_EQ(entry.playerNumber2, -1);
         EXPECT_EQ(entry.playerNumber3, -1);
         EXPECT_EQ(entry.role1, Role::SPY);
       }},
      {"custom text with a style", [] { return Make<ChatLogCustomTextEntry>("Hi", "system"); },
       "0F 01 01 02 00 48 69 06 00 73 79 73 74 65 6D",
       [](const ChatLogEntryBase& e) {
         // Each string has its own two-byte length: 02 00 before the text and 06 00 before the
         // style.
         EXPECT_EQ(As<ChatLogCustomTextEntry>(e).customText, "Hi");
         EXPECT_EQ(As<ChatLogCustomTextEntry>(e).style, "system");
       }},
      {"whisper: target -1 comes back as 255", [] { return Make<ChatLogWhisperMessageEntry>(2, -1, ""); },
       "10 01 01 02 FF 00 00",
       [](const ChatLogEntryBase& e) {
         // Speaker and target are one unsigned byte each, so a target of -1 cannot be told from
         // 255 after reading.
         EXPECT_EQ(As<ChatLogWhisperMessageEntry>(e).speakerId, 2);
         EXPECT_EQ(As<ChatLogWhisperMessageEntry>(e).targetId, 255);
       }},
      {"guilty verdict", [] { return Make<ChatLogTrialVerdictEntry>(3, TrialVerdict::GUILTY); }, "11 01 01 03 00 00 00 01",
       [](const ChatLogEntryBase& e) {
         // The defendant's seat is an int32 (03 00 00 00), followed by the verdict in one byte.
         EXPECT_EQ(As<ChatLogTrialVerdictEntry>(e).defendantPosition, 3);
         EXPECT_EQ(As<ChatLogTrialVerdictEntry>(e).trialVerdict, TrialVerdict::GUILTY);
       }},
      {"trials remaining", [] { return Make<ChatLogTrialsRemainingEntry>(2); }, "12 01 01 02 00 00 00",
       [](const ChatLogEntryBase& e) { EXPECT_EQ(As<ChatLogTrialsRemainingEntry>(e).trialsRemaining, 2); }},
      {"bet: the notice goes third, -1 survives as FF FF",
       [] {
         // opponentPosition and extraData are left at their default -1 to check that the sign
         // survives in 16 bits.
         auto entry = std::make_unique<ChatLogBetFeedbackEntry>();
         entry->ownerPosition = 1;
         entry->feedbackMessage = BetFeedbackMessage::DEATH_ROLL_OWNER_ROLLED;
         entry->wager = 50;
         return entry;
       },
       "13 01 01 01 00 FF FF 0E 00 32 00 FF FF",
       [](const ChatLogEntryBase& e) {
         // Five 16-bit fields follow the head: owner 1, opponent -1, notice 14 (0E 00), wager 50
         // (32 00) and extra data -1, which makes 3 + 10 = 13 bytes.
         const auto& entry = As<ChatLogBetFeedbackEntry>(e);
         EXPECT_EQ(entry.ownerPosition, 1);
         EXPECT_EQ(entry.opponentPosition, -1);
         EXPECT_EQ(entry.feedbackMessage, BetFeedbackMessage::DEATH_ROLL_OWNER_ROLLED);
         EXPECT_EQ(entry.wager, 50);
         EXPECT_EQ(entry.extraData, -1);
       }},
      {"elder tell: speaker -1 survives the signed byte", [] { return Make<ChatLogElderTellFeedbackEntry>(-1, 3, "x"); },
       "15 01 01 FF 03 01 00 78",
       [](const ChatLogEntryBase& e) {
         // The same byte FF that a chat line reads as 255 is -1 here, because this kind reads its
         // speaker as a signed byte.
         EXPECT_EQ(As<ChatLogElderTellFeedbackEntry>(e).speakerId, -1);
         EXPECT_EQ(As<ChatLogElderTellFeedbackEntry>(e).targetId, 3);
         EXPECT_EQ(As<ChatLogElderTellFeedbackEntry>(e).message, "x");
       }},
  };
}

// Each row is checked in both directions: the built entry must write the golden bytes, and those
// bytes must give an entry that passes the row's check.
TEST(ChatLogEntriesTest, EveryKindWritesItsBytesCountsThemAndReadsThemBack) {
  for (const EntryCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ChatLogEntryBase> original = c.make();
    const ByteArray expected = Hex(c.hex);

    const ByteArray bytes = Written(*original);
    EXPECT_EQ(ToHex(bytes), c.hex);
    // The count is computed apart from writing, so it is held against the golden length; a field
    // added to one and not the other fails here.
    EXPECT_EQ(original->GetByteCount(), static_cast<int32_t>(expected.size()));

    // Reading starts from the golden bytes and not from the ones just written, so a mistake made
    // the same way in writing and reading cannot hide itself.
    ReadBuffer reader(expected, 0);
    const std::unique_ptr<ChatLogEntryBase> read = ChatLogEntryFactory::ReadEntry(reader);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reader.Remaining(), 0) << "the entry must consume exactly its bytes";
    EXPECT_EQ(read->type(), original->type());
    EXPECT_EQ(read->showInChat, original->showInChat);
    EXPECT_EQ(read->showInChatLog, original->showInChatLog);
    c.check(*read);
    // This holds even where a value changed on the way: speaker -1 went out as FF and came back as
    // 255, and 255 narrows to FF again.
    EXPECT_EQ(ToHex(Written(*read)), c.hex) << "what was read writes the same bytes again";
    EXPECT_EQ(read->GetByteCount(), static_cast<int32_t>(expected.size()));
  }
}

TEST(ChatLogEntriesTest, EveryKindCutShortFailsWithDecodeError) {
  for (const EntryCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const ByteArray full = Hex(c.hex);
    // Runs from no bytes at all, where even the type is missing, to one byte short of the full
    // entry. For kinds with text, some cuts fall after a length that promises more bytes than are
    // left.
    for (size_t length = 0; length < full.size(); ++length) {
      const ByteArray cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
      ReadBuffer reader(cut, 0);
      EXPECT_THROW(ChatLogEntryFactory::ReadEntry(reader), DecodeError) << "length " << length;
    }
  }
}

TEST(ChatLogEntriesTest, FactoryHasARowForEveryServerKindAndNoOther) {
  // The type numbers the factory knows. Up to 21 the gaps are 0, 7, 14 and 20; 20 (0x14) is the
  // kind of ChatLogClientFeedbackEntry, which the client makes itself. A new server kind needs its
  // number added here.
  const std::set<int> rows = {1, 2, 3, 13, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 21};
  // Covers each value the one-byte type on the wire can take.
  for (int type = 0; type <= 255; ++type) {
    const std::unique_ptr<ChatLogEntryBase> entry = ChatLogEntryFactory::CreateEntry(static_cast<ChatType>(type));
    if (rows.contains(type)) {
      ASSERT_NE(entry, nullptr) << type;
      EXPECT_EQ(static_cast<int>(entry->type()), type);
    } else {
      EXPECT_EQ(entry, nullptr) << type;
    }
  }
  EXPECT_EQ(ChatLogEntryFactory::CreateEntry(static_cast<ChatType>(-1)), nullptr);
  // 0x101 has the low byte 01, the number of CHAT, so a lookup that cut the value to a byte would
  // wrongly find a row.
  EXPECT_EQ(ChatLogEntryFactory::CreateEntry(static_cast<ChatType>(0x101)), nullptr) << "no wrap to CHAT";
}

// These are the values an entry holds before anything is read into it. For seats and player
// numbers, -1 stands for nobody, since 0 could be taken for a real one.
TEST(ChatLogEntriesTest, FactoryMadeEntriesHoldTheirDefaults) {
  auto make = [](ChatType type) { return ChatLogEntryFactory::CreateEntry(type); };

  const auto target = make(ChatType::TARGET_SELECTION);
  EXPECT_EQ(As<ChatLogTargetSelectionFeedbackEntry>(*target).playerNumber1, -1);
  EXPECT_EQ(As<ChatLogTargetSelectionFeedbackEntry>(*target).playerNumber2, -1);
  EXPECT_TRUE(target->showInChat && target->showInChatLog);

  const auto faction = make(ChatType::FACTION_TARGET_SELECTION);
  const auto& f = As<ChatLogFactionTargetSelectionFeedbackEntry>(*faction);
  EXPECT_EQ(f.teammatePosition, -1);
  EXPECT_EQ(f.teammateTargetingPosition1, -1);
  EXPECT_EQ(f.teammateTargetingPosition2, -1);
  EXPECT_TRUE(faction->showInChat && faction->showInChatLog);

  // The temporary entry lives until the end of the full expression, so the reference from As is
  // still valid when the weight is compared.
  EXPECT_EQ(As<ChatLogTrialVoteEntry>(*make(ChatType::TRIAL_VOTE)).voteWeight, 1);

  const auto judgment = make(ChatType::JUDGMENT_VOTE);
  EXPECT_EQ(As<ChatLogJudgmentVoteEntry>(*judgment).defendantPosition, -1);
  EXPECT_EQ(As<ChatLogJudgmentVoteEntry>(*judgment).judgmentVoteEnum, JudgmentVote::JudgmentVoteEnum::ABSTAIN);
  EXPECT_EQ(As<ChatLogJudgmentVoteEntry>(*judgment).voteWeight, 1);

  const auto message = make(ChatType::GAME_MESSAGE);
  EXPECT_EQ(As<ChatLogGameMessageEntry>(*message).playerNumber1, -1);
  EXPECT_EQ(As<ChatLogGameMessageEntry>(*message).playerNumber3, -1);
  // An entry from the factory starts hidden, while one built from a message id starts with both
  // flags set, as the test of client-made entries shows.
  EXPECT_FALSE(message->showInChat);

  EXPECT_EQ(As<ChatLogTrialVerdictEntry>(*make(ChatType::TRIAL_VERDICT)).defendantPosition, -1);

  const auto bet = make(ChatType::BET);
  const auto& b = As<ChatLogBetFeedbackEntry>(*bet);
  EXPECT_EQ(b.ownerPosition, -1);
  EXPECT_EQ(b.opponentPosition, -1);
  EXPECT_EQ(b.wager, -1);
  EXPECT_EQ(b.extraData, -1);
  EXPECT_TRUE(bet->showInChat && bet->showInChatLog);

  EXPECT_TRUE(make(ChatType::ELDER_TELL)->showInChat);
  EXPECT_EQ(As<ChatLogDoomDiedEntry>(*make(ChatType::DOOM_DIED)).playerDoom, PlayerDoom{});
  // Empty until a record is set or read; reading fills it even when the sender had none.
  EXPECT_FALSE(As<ChatLogWhoDiedEntry>(*make(ChatType::WHO_DIED)).killRecord.has_value());

  const auto chat = make(ChatType::CHAT);
  EXPECT_FALSE(chat->showInChat || chat->showInChatLog);
  EXPECT_EQ(chat->recipients, 0);
}

TEST(ChatLogEntriesTest, ReadingTheDocumentedChatLineConsumesAllSevenBytes) {
  // Three bytes of head (01 01 00), speaker 03, alive 01 and the empty text's length 00 00 make
  // the seven bytes.
  const ByteArray bytes = Hex("01 01 00 03 01 00 00");
  ReadBuffer reader(bytes, 0);
  const auto entry = ChatLogEntryFactory::ReadEntry(reader);
  const auto& chat = As<ChatLogChatMessageEntry>(*entry);
  EXPECT_TRUE(chat.showInChat);
  EXPECT_FALSE(chat.showInChatLog);
  EXPECT_EQ(chat.speakerId, 3);
  EXPECT_TRUE(chat.speakerWasAlive);
  EXPECT_EQ(chat.message, "");
  EXPECT_EQ(reader.byteOffset(), 7);
}

TEST(ChatLogEntriesTest, ATypeWithoutAKindFailsTheReadAfterItsTypeByte) {
  // These are the gaps in the factory's rows, the first number past its end, and FF with nothing
  // behind it.
  for (const char* hex : {"00 01 01", "07 01 01", "0E 01 01", "14 01 01", "16 01 01", "FF"}) {
    SCOPED_TRACE(hex);
    const ByteArray bytes = Hex(hex);
    ReadBuffer reader(bytes, 0);
    EXPECT_THROW(ChatLogEntryFactory::ReadEntry(reader), DecodeError);
    // The offset of 1 shows that the type is refused before the flags are read. The lone FF
    // therefore fails for its type and not for missing bytes.
    EXPECT_EQ(reader.byteOffset(), 1);
  }
}

// A newer server may send a notice, role or message kind this client does not know yet: the
// entry reads, each number kept as it came and printed as a number.
TEST(ChatLogEntriesTest, ReadingKeepsUnknownEnumerationNumbers) {
  const ByteArray bytes = Hex("0C 00 00 09 30 75 FF FF FF FF FF FF FA");
  ReadBuffer reader(bytes, 0);
  const auto entry = ChatLogEntryFactory::ReadEntry(reader);
  ASSERT_NE(entry, nullptr);
  const auto& message = As<ChatLogGameMessageEntry>(*entry);
  // Message type 09 is kept as it came. The next two bytes, 30 75, are 0x7530, which is 30000, and
  // the last byte FA is the role, read unsigned as 250.
  EXPECT_EQ(static_cast<int>(message.gameMessageType), 9);
  EXPECT_EQ(static_cast<int>(message.messageId), 30000);
  EXPECT_EQ(ToString(message.messageId), "30000");
  EXPECT_EQ(static_cast<int>(message.role1), 0xFA);
}

TEST(ChatLogEntriesTest, ClientMadeEntriesSetTheirFlagsAsTheirCallersExpect) {
  const ChatLogClientFeedbackEntry feedback(ClientFeedbackType::Warning, "Too long");
  EXPECT_EQ(feedback.feedbackType, ClientFeedbackType::Warning);
  EXPECT_EQ(feedback.feedbackMessage, "Too long");
  EXPECT_FALSE(feedback.showInChat || feedback.showInChatLog);
  // The type 14 and two cleared flags make three bytes; the feedback type and the text stay on the
  // client.
  EXPECT_EQ(ToHex(Written(feedback)), "14 00 00") << "only the head goes on the wire";
  EXPECT_EQ(feedback.GetByteCount(), 3);

  // The constructor turns on the chat and leaves the log off, so callers need not set the flags
  // themselves.
  const ChatLogVoteToStartEntry vote(4);
  EXPECT_TRUE(vote.showInChat);
  EXPECT_FALSE(vote.showInChatLog);

  // Giving just a message id must leave no player number at 0, set the standard type and make the
  // entry visible in both places.
  const ChatLogGameMessageEntry message(GameFeedbackMessage::DO_NOT_SPAM);
  EXPECT_EQ(message.gameMessageType, ChatLogGameMessageType::STANDARD);
  EXPECT_EQ(message.playerNumber2, -1);
  EXPECT_EQ(message.role1, Role::NONE);
  EXPECT_TRUE(message.showInChat && message.showInChatLog);

  const ChatLogJudgmentVoteEntry open(6, 2, false, JudgmentVote::JudgmentVoteEnum::INNOCENT, false, 1);
  EXPECT_EQ(open.position, 6) << "only an anonymous vote hides the voter";

  EXPECT_EQ(ChatLogChatMessageEntry::JAILOR_SPEAKING_ID, 50);
}

TEST(ChatLogEntriesTest, ClientFeedbackRecordDefaultsToNormalWithoutText) {
  const ClientFeedbackMessage none;
  EXPECT_EQ(none.feedbackType, ClientFeedbackType::Normal);
  EXPECT_EQ(none.feedbackMessage, "");
  EXPECT_EQ(ClientFeedbackMessage(ClientFeedbackType::Warning, "No").feedbackType, ClientFeedbackType::Warning);
}

TEST(ChatLogEnumsTest, FeedbackMessagesRunWithoutGapsAndPrintTheirNames) {
  // The run length is held from both sides: each number below it must have a name, and the number
  // equal to it must have none. A message added at the end without raising the constant fails the
  // second check.
  for (int value = 0; value < kGameFeedbackMessageRunLength; ++value) {
    EXPECT_FALSE(GameFeedbackMessageName(static_cast<GameFeedbackMessage>(value)).empty()) << value;
  }
  EXPECT_TRUE(GameFeedbackMessageName(static_cast<GameFeedbackMessage>(kGameFeedbackMessageRunLength)).empty());
  // Fixed numbers guard the wire values: an entry inserted or removed in the middle of the
  // enumeration would shift the ones after it.
  EXPECT_EQ(static_cast<int>(GameFeedbackMessage::INVESTIGATOR_PERCEPTION_SAW_VISITOR_WITH_ROLE), 395);
  // The largest signed 16-bit value, far outside the run checked above.
  EXPECT_EQ(static_cast<int>(GameFeedbackMessage::UNKNOWN), 32767);
  EXPECT_EQ(static_cast<int>(GameFeedbackMessage::DO_NOT_SPAM), 195);
  EXPECT_EQ(static_cast<int>(GameFeedbackMessage::POTIONMASTER_CANT_HEAL_SELF_IN_1v1), 321);
  EXPECT_EQ(ToString(GameFeedbackMessage::SHERIFF_SUSPICIOUS), "SHERIFF_SUSPICIOUS");

  EXPECT_EQ(static_cast<int>(BetFeedbackMessage::DEATH_ROLL_OPPONENT_FAILED_TO_ROLL), 19);
  EXPECT_EQ(ToString(BetFeedbackMessage::UNKNOWN), "UNKNOWN");
  // One past the last bet notice, 19, so there is no name and the number itself is printed.
  EXPECT_EQ(ToString(static_cast<BetFeedbackMessage>(20)), "20");

  EXPECT_EQ(ToString(ChatType::ELDER_TELL), "ELDER_TELL");
  // 7 is a gap in the chat types, so it also prints as a number.
  EXPECT_EQ(ToString(static_cast<ChatType>(7)), "7");
  EXPECT_EQ(ToString(ClientFeedbackType::Info), "Info");
  EXPECT_EQ(ToString(ChatLogGameMessageType::SPY), "SPY");
}

}  // namespace

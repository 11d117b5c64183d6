// Every registered message type: round trip with non-default fields, reads of cut bodies,
// golden bodies of the messages whose bytes peers rely on, and the texts cut to fit the
// receiver's length limit.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>

#include "protocol/game/MessageFactory.h"
#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

using testsupport::CapturingLogger;
using testsupport::Hex;
using testsupport::Level;
using testsupport::ToHex;

namespace {

const platform::DateTime kSent = platform::DateTime::FromDate(2026, 3, 14);

// Builds a message that is filled through its fields instead of a constructor. T has to be named
// at the call, as it cannot be deduced from a lambda passed for a std::function.
template <typename T>
std::unique_ptr<T> Fill(const std::function<void(T&)>& fill) {
  auto m = std::make_unique<T>();
  fill(*m);
  return m;
}

// The shown and hidden roles differ, as do the two factions, so a reader that swaps a pair writes
// back different bytes. The day number 300 does not fit in one byte.
KillRecord SampleKillRecord() {
  KillRecord r;
  r.playerId = 6;
  r.playerRole = Role::SHERIFF;
  r.hiddenPlayerRole = Role::HIDDEN;
  r.playerFaction = FactionType::ZERA;
  r.hiddenPlayerFaction = FactionType::COVEN;
  r.killedByReasons = {KilledByReason::COVEN_ATTACKED, KilledByReason::VIGILANTE_SHOT};
  r.dayNumber = 300;
  r.isDay = false;
  return r;
}

// Gives a new object on each call, so a test can hold a record that was read against a second one
// that never went through a message. 17.5 is exact as a float, which keeps the comparison and the
// golden bytes (00 00 8C 41) exact.
std::shared_ptr<GameInfoObservation> SampleGameInfo() {
  auto o = std::make_shared<GameInfoObservation>();
  o->Data->gamePhase = GamePhase::PLAY;
  o->Data->playPhase = PlayPhase::VOTING;
  o->Data->hostPosition = 3;
  o->Data->playPhaseTimeRemaining = 17.5f;
  return o;
}

std::shared_ptr<ChatLogChatMessageEntry> SampleChatLine(std::string text) {
  auto e = std::make_shared<ChatLogChatMessageEntry>(4, true, std::move(text));
  // The two flags are set to opposite values, so that a mix-up of their order shows in the bytes.
  e->showInChat = true;
  e->showInChatLog = false;
  return e;
}

std::shared_ptr<AttackedCinematicEntry> SampleAttacked() {
  auto e = std::make_shared<AttackedCinematicEntry>();
  e->Data.attackedPosition = 5;
  e->Data.attackerRole = Role::SHERIFF;
  return e;
}

std::shared_ptr<DeathBetInfo> SampleDeathBet() {
  auto b = std::make_shared<DeathBetInfo>();
  b->status = BetStatus::Challenge;
  b->guid = 77;
  b->duration = Timer(30.0f);
  b->wagerAmount = 25;
  b->ownerPosition = 2;
  b->opponentPosition = BetInfo::MAUDRY;
  b->ownerChoicePosition = 9;
  b->opponentChoicePosition = 11;
  return b;
}

// Varies the fields by different rules, so that neighbouring entries differ. For three players: 0
// is a CONJURER of COVEN and a KILLER, 1 is a SHERIFF of ZERA and the one VICTIM, 2 is like 0
// except for its last flag, which is true only where the index divides by 3.
GameResults SampleResults(int players) {
  GameResults g;
  g.winningFaction = FactionType::COVEN;
  g.winType = WinType::COVEN_KILL;
  for (int i = 0; i < players; ++i) {
    g.entries.push_back({i, i % 2 ? Role::SHERIFF : Role::CONJURER, i % 2 ? FactionType::ZERA : FactionType::COVEN,
                         i % 2 == 0, i == 1 ? GameResults::PlayerType::VICTIM : GameResults::PlayerType::KILLER, i % 3 == 0});
  }
  return g;
}

// One filled message per registered type; every field holds a value other than its default,
// so a reader that skips or misplaces a field changes the bytes written back.
std::vector<std::unique_ptr<GameMessage>> FilledSamples() {
  // A newly registered type needs a sample here, and only one: SamplesCoverEveryRegisteredType
  // fails on a missing type as well as on a repeated one. The round-trip and cut-body tests take
  // their messages from this list.
  std::vector<std::unique_ptr<GameMessage>> s;
  s.push_back(std::make_unique<ConnectMessage>("0d6c9a1e-77aa-4c2f-8e11-5b0f3e2d9c41", "Wanderer", true));
  s.push_back(std::make_unique<LoginMessage>(3, 12, "AB", GameType::Custom));
  s.push_back(std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, SampleGameInfo()));
  // 513 is 0201 in hex, two different bytes, so a reader that swaps them is noticed.
  s.push_back(std::make_unique<MoveMessage>(uint16_t{513}, int16_t{4}, Location(1.5f, -2.25f, 30.0f), true));
  s.push_back(std::make_unique<KillMessage>(2, 9, KillType::POISONING));
  s.push_back(std::make_unique<PlayCinematicMessage>(SampleAttacked()));
  s.push_back(std::make_unique<DoomMessage>(PlayerDoom{4, DoomStage::FINAL, DoomType::EXE_CURSE}));
  s.push_back(std::make_unique<LastWillMessage>(uint8_t{4}, "I was the sheriff. 2 is sus.\nTrust [[@3]]."));
  s.push_back(std::make_unique<DeathNoteMessage>(uint8_t{9}, "Sleep well, [[#17]]"));
  s.push_back(Fill<MenuChoiceMessage>([](MenuChoiceMessage& m) {
    m.choiceType = MenuChoiceType::SpecialAbility;
    m.choiceMode = MenuChoiceMode::TargetPosition;
    m.targetIndex = 6;
    m.extraData = std::make_shared<MenuChoiceForgedRoleAndWillData>(Role::DREAMWEAVER, "I was the cleric");
  }));
  s.push_back(std::make_unique<ChatLogMessage>(SampleChatLine("vote 3, they lied")));
  s.push_back(std::make_unique<RoleRequestMessage>(Role::VIP, RoleRequestMessage::RequestType::ModifierCard));
  s.push_back(std::make_unique<GamePhaseMessage>(GamePhase::PLAY));
  s.push_back(std::make_unique<CapabilitiesMessage>(Capability::MOVE | Capability::START));
  s.push_back(Fill<ZeraMeetingMessage>([](ZeraMeetingMessage& m) { m.record.Start(3, 7, KillType::DEFAULT); }));
  s.push_back(std::make_unique<ProposalMessage>(uint8_t{2}, uint8_t{11}, ProposalStatus::Declined));
  s.push_back(std::make_unique<JudgmentVoteMessage>(7, true, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 3));
  // The 12.5 seconds turn into an end time counted from the current clock. A caller that compares
  // bytes has to set its ManualClockScope before it calls FilledSamples.
  s.push_back(std::make_unique<TrialStateMessage>(
      TrialData(5, TrialData::HangmanProsecutor, TrialPhase::DEFENSE, 12.5f, TrialVerdict::GUILTY, false)));
  s.push_back(std::make_unique<KillRecordMessage>(SampleKillRecord()));
  s.push_back(std::make_unique<GameResultsMessage>(SampleResults(3)));
  s.push_back(std::make_unique<PlayerNameMessage>(uint8_t{6}, "Ophelia"));
  s.push_back(std::make_unique<PartyRequestGameMessage>("QX7", GameType::Custom, 12));
  s.push_back(Fill<HostOptionsMessage>([](HostOptionsMessage& m) { m.hostOptions.SetOption(HostOptions::Type::SHOW_NAMES, 1); }));
  s.push_back(std::make_unique<WhoDiedAndHowPhaseMessage>(WhoDiedAndHowSubphase::LastWill, uint8_t{3}, 4.5f, uint8_t{8},
                                                          "Day 2: 5 visited 9"));
  s.push_back(std::make_unique<ResetMessage>());
  s.push_back(std::make_unique<ClearChatMessage>());
  s.push_back(std::make_unique<PirateDuelChoiceMessage>(PirateDuelChoiceMessage::DuelChoiceType::Choice3));
  s.push_back(std::make_unique<PotionMasterPotionChoiceMessage>(PotionMasterPotionChoiceMessage::PotionChoiceType::Choice2));
  s.push_back(Fill<TrialExecutionerMessage>(
      [](TrialExecutionerMessage& m) { m.record.executionEntries = {{1, 4}, {-1, 2}}; }));
  s.push_back(std::make_unique<PlayerCustomizationsMessage>(int16_t{-7}, int16_t{301}));
  s.push_back(std::make_unique<DevCommandMessage>(uint8_t{1}, "/dev skin 42"));
  s.push_back(std::make_unique<ChatMessage>("Héllo, 町の人 \xF0\x9F\x98\x80"));
  s.push_back(std::make_unique<ChatStatusMessage>(uint8_t{13}, ChatStatus::TYPING));
  // 70000 needs more than two bytes and the list below holds a -1, so both the full width and the
  // sign of the ints are covered.
  s.push_back(std::make_unique<ScrollEquipMessage>(std::vector<int32_t>{1, 2, 3, 4, 70000},
                                                   std::vector<int32_t>{-1, 6, 0, 8, 9}));
  s.push_back(std::make_unique<PlayerInteractionMessage>(123456, -9));
  s.push_back(std::make_unique<BetActionMessage>(SampleDeathBet()));
  s.push_back(std::make_unique<TrinketEquipMessage>(17));
  s.push_back(std::make_unique<GeneralNotificationMessage>(uint8_t{3}, true, "GUI_NOTICE_SERVER_RESTART"));
  s.push_back(std::make_unique<UpdateRoleDeckMessage>(Role::SHERIFF, UpdateRoleDeckMessage::UpdateDeckType::REMOVE, true));
  s.push_back(std::make_unique<SendFullRoleDeckMessage>(std::vector<Role>{Role::SHERIFF, Role::CLERIC, Role::JAILOR},
                                                        std::vector<Role>{Role::MAYOR}, std::vector<Role>{Role::VIP}));
  s.push_back(std::make_unique<ReadyMessage>());
  s.push_back(std::make_unique<SetLobbyIsPublicMessage>(true, 5, "Chill lobby, no trolls"));
  s.push_back(std::make_unique<RepickMessage>(3, 8));
  s.push_back(std::make_unique<RepickAllowedMessage>(RepickAllowedMessage::RepickState::DISALLOWED));
  s.push_back(std::make_unique<PlayerAlignmentMessage>(uint8_t{7}, RoleAlignment::COVEN));
  s.push_back(Fill<PreDiscussionInfoRecordMessage>([](PreDiscussionInfoRecordMessage& m) {
    m.record.infoRecordType = PreDiscussionInfoRecord::InfoRecordType::PLAYER_KNIGHTED;
    m.record.targetApparentId = 6;
  }));
  s.push_back(std::make_unique<WhisperMessage>(uint8_t{14}, "meet me at the well"));
  s.push_back(std::make_unique<HostActionMessage>("Griefer99", HostActionType::ChatMute));
  s.push_back(std::make_unique<ReportPlayerMessage>("Griefer99", ReportReason::Spam, "spammed the chat all day"));
  s.push_back(std::make_unique<LobbyInteractionMessage>(uint8_t{4}, uint8_t{2}));
  s.push_back(std::make_unique<AfkMessage>(5, AFKStatus::Timeout));
  s.push_back(std::make_unique<RemovePlayerFromCellMessage>(true, RemovedFromGameReason::KICKED_BY_HOST));
  s.push_back(std::make_unique<ScrollsConsumedMessage>(std::vector<int32_t>{11, 12}));
  s.push_back(std::make_unique<ElderTellMessage>(uint8_t{8}, "you are not alone"));
  // Overwrites the time taken at construction, so that the header's ticks are the same in all
  // samples.
  for (auto& m : s) m->Timestamp = kSent;
  return s;
}

std::string Name(const GameMessage& m) { return MessageTypeToString(m.MessageId); }

// The body of a written message, without header and trailer.
ByteArray Body(GameMessage& m) {
  // Cuts by the fixed counts of 14 and 1, so a 15-byte message gives an empty body. The result is
  // a copy and stays valid when the message is written again.
  const ByteArray& all = m.Write();
  return ByteArray(all.begin() + GameMessage::HeaderByteCount, all.end() - GameMessage::FooterByteCount);
}

// Adds the trailer itself, so body must not contain it. The length is the caller's to work out,
// body size + 15 for a frame that agrees with itself, and is left free so that a test may announce
// something else.
ByteArray Frame(MessageType type, const ByteArray& body, int32_t length) {
  ByteArray b;
  WriteBuffer w(b);
  w.WriteUShort(static_cast<uint16_t>(type));
  w.WriteInt(length);
  w.WriteLong(kSent.Ticks);
  w.WriteBytes(body);
  w.WriteByte(0);
  return b;
}

std::unique_ptr<GameMessage> ReadBack(const ByteArray& bytes, CapturingLogger& log, bool& ok) {
  return MessageFactory::ReadMessage(std::span<const uint8_t>(bytes), &log, ok);
}

// Reads a frame that is expected to be good and hands it over as its own class. The checks are
// EXPECT because gtest's ASSERT cannot be used in a function that returns a value; callers
// therefore have to test the result for null before they use it.
template <typename T>
std::unique_ptr<T> ReadAs(const ByteArray& bytes) {
  CapturingLogger log;
  bool ok = false;
  auto m = ReadBack(bytes, log, ok);
  EXPECT_TRUE(ok) << log.Dump();
  auto* typed = dynamic_cast<T*>(m.get());
  EXPECT_NE(typed, nullptr);
  if (!ok || typed == nullptr) return nullptr;
  // Ownership moves to the typed pointer only after both checks passed. On the early return above,
  // m still frees the object.
  m.release();
  return std::unique_ptr<T>(typed);
}

TEST(GameMessages, SamplesCoverEveryRegisteredType) {
  testsupport::ManualClockScope clock(kSent);
  std::set<MessageType> sampled;
  // insert reports false for a type already in the set, so a type sampled twice fails here under
  // its name.
  for (const auto& m : FilledSamples()) EXPECT_TRUE(sampled.insert(m->MessageId).second) << Name(*m);
  const auto registered = MessageFactory::GetMessageTypes();
  EXPECT_EQ(sampled, std::set<MessageType>(registered.begin(), registered.end()));
  // Every type of the message table but NONE has its class, each once.
  std::set<MessageType> tabled;
  // Takes the types from the enum's own table, independent of the factory, so a type that was
  // added to the enum but not registered shows up as a difference.
  for (const auto& entry : platform::EnumEntries<MessageType>())
    if (entry.value != MessageType::NONE) tabled.insert(entry.value);
  EXPECT_EQ(std::set<MessageType>(registered.begin(), registered.end()), tabled);
  // The set above would hide a type that is registered twice; comparing the sizes brings it out.
  EXPECT_EQ(registered.size(), tabled.size());
  // The table's count includes NONE, which has no message class.
  EXPECT_EQ(static_cast<int>(registered.size()), kMessageTypeCount - 1);
}

TEST(GameMessages, EveryTypeRoundTripsWithNonDefaultFields) {
  // The trial's end time travels as seconds from now; a fixed clock makes it exact.
  testsupport::ManualClockScope clock(kSent);
  for (const auto& m : FilledSamples()) {
    SCOPED_TRACE(Name(*m));
    const ByteArray written = m->Write();
    EXPECT_EQ(static_cast<int32_t>(written.size()), m->GetTotalByteCount());
    EXPECT_TRUE(m->IsWithinLengthLimit());

    CapturingLogger log;
    bool ok = false;
    auto read = ReadBack(written, log, ok);
    ASSERT_TRUE(ok) << log.Dump();
    ASSERT_NE(read, nullptr);
    // typeid compares the exact class, where a dynamic_cast would also accept one derived from it.
    EXPECT_EQ(typeid(*read), typeid(*m));
    EXPECT_EQ(read->MessageId, m->MessageId);
    EXPECT_EQ(read->Timestamp, kSent);
    // Writing the read message again and comparing bytes covers the transmitted fields of each
    // type without a comparison written per type. It cannot see a field that both reader and
    // writer leave out; the golden bodies pin the layout itself.
    EXPECT_EQ(ToHex(read->Write()), ToHex(written));
    // A good read has to stay silent, so a stray warning fails the test even when the bytes match.
    EXPECT_TRUE(log.lines.empty()) << log.Dump();

    // A filled body differs from the default one (only the bodiless types are equal).
    auto blank = MessageFactory::Create(m->MessageId);
    // With equal type and timestamp, a difference between the two frames can only come from the
    // body or from the length that follows from it.
    blank->Timestamp = kSent;
    if (m->GetMessageBodyByteCount() > 0) {
      EXPECT_NE(ToHex(blank->Write()), ToHex(written));
    }
  }
}

TEST(GameMessages, EveryCutBodyFailsToRead) {
  testsupport::ManualClockScope clock(kSent);
  for (const auto& m : FilledSamples()) {
    SCOPED_TRACE(Name(*m));
    const ByteArray body = Body(*m);
    // Tries each length from 0 up to one byte short of the full body; types without a body go
    // through no round at all. When just the last byte is missing, the trailer's 0 can be read in
    // its place, and the read must then fail because nothing is left for the trailer.
    for (size_t cut = 0; cut < body.size(); ++cut) {
      // The header matches the cut bytes, so only the body reader can notice.
      const ByteArray part(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut));
      CapturingLogger log;
      bool ok = true;
      auto read = ReadBack(Frame(m->MessageId, part, static_cast<int32_t>(cut) + 15), log, ok);
      EXPECT_FALSE(ok) << "cut at " << cut;
      // The object is still returned for a known type; ok alone reports the failure.
      EXPECT_NE(read, nullptr);
      EXPECT_TRUE(log.Has(Level::Warning, "Failed to read game message of type " + Name(*m))) << log.Dump();
    }
  }
}

// Holds the layout against bytes written out by hand. A round trip would still pass if reader and
// writer changed in the same way, while peers would no longer understand the message, so a changed
// body here means a changed protocol.
TEST(GameMessages, GoldenBodies) {
  struct Case {
    std::unique_ptr<GameMessage> message;
    const char* body;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<ConnectMessage>(), "00 00 00 00 00"});
  cases.push_back({std::make_unique<ConnectMessage>("id", "me", true), "02 00 69 64 02 00 6D 65 01"});
  cases.push_back({std::make_unique<LoginMessage>(3, 12, "AB", GameType::Custom), "03 00 00 00 0C 00 00 00 02 00 41 42 02"});
  // The two ints start at -1, which goes out as FF FF FF FF, and are followed by an empty text and
  // the game type 0.
  cases.push_back({std::make_unique<LoginMessage>(), "FF FF FF FF FF FF FF FF 00 00 00"});
  cases.push_back({std::make_unique<ReadyMessage>(), ""});
  cases.push_back({std::make_unique<RemovePlayerFromCellMessage>(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU),
                   "00 0B 00 00 00"});
  cases.push_back({std::make_unique<SendFullRoleDeckMessage>(), "00 00 00"});
  // Three lists in a row, each with a one-byte count and one byte per role: 02 with 11 17, then 01
  // with 09, then 00 for the empty list.
  cases.push_back({std::make_unique<SendFullRoleDeckMessage>(std::vector<Role>{Role::SHERIFF, Role::VETERAN},
                                                             std::vector<Role>{Role::JAILOR}, std::vector<Role>{}),
                   "02 11 17 01 09 00"});
  cases.push_back({std::make_unique<WhisperMessage>(uint8_t{5}, ""), "05 00 00"});
  cases.push_back({std::make_unique<ScrollEquipMessage>(std::vector<int32_t>{7}, std::vector<int32_t>{-2}),
                   "01 07 00 00 00 01 FE FF FF FF"});
  cases.push_back({std::make_unique<AfkMessage>(), "FF FF FF FF 01"});
  cases.push_back({std::make_unique<RepickAllowedMessage>(), "FF FF FF FF"});
  // 16-bit values, low byte first: -1 is FF FF and 258, 0102 in hex, is 02 01.
  cases.push_back({std::make_unique<PlayerCustomizationsMessage>(int16_t{-1}, int16_t{258}), "FF FF 02 01"});
  cases.push_back({std::make_unique<UpdateRoleDeckMessage>(Role::NONE, UpdateRoleDeckMessage::UpdateDeckType::CLEAR, false),
                   "00 02 00"});
  cases.push_back({std::make_unique<GeneralNotificationMessage>(uint8_t{2}, false, "Hi"), "02 00 02 00 48 69"});
  // This message and the next are built from the role alone, yet their second bytes differ: 01 for
  // ZERA_TRAITOR and 00 for SHERIFF.
  cases.push_back({std::make_unique<RoleRequestMessage>(Role::ZERA_TRAITOR), "CA 01"});
  cases.push_back({std::make_unique<RoleRequestMessage>(Role::SHERIFF), "11 00"});
  // 300 is 012C in hex, and the body ends in the single byte 2C: just the low byte travels.
  cases.push_back({std::make_unique<PartyRequestGameMessage>("", GameType::Custom, 300), "00 00 02 2C"});
  // 0102 hex goes out as 02 01 and -1 as FF FF. The three floats follow as IEEE singles, low byte
  // first: 1.0 is 3F800000, 0.5 is 3F000000 and -2.0 is C0000000, then the flag.
  cases.push_back({std::make_unique<MoveMessage>(uint16_t{0x0102}, int16_t{-1}, 1.0f, 0.5f, -2.0f, true),
                   "02 01 FF FF 00 00 80 3F 00 00 00 3F 00 00 00 C0 01"});
  cases.push_back({std::make_unique<MoveMessage>(), "00 00 FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00"});
  // Built with false as second argument, the message does not send the 4: FF 00 00 00 stands in
  // its place. The next case passes true and sends 04 00 00 00.
  cases.push_back({std::make_unique<JudgmentVoteMessage>(4, false, JudgmentVote::JudgmentVoteEnum::INNOCENT, true, 2),
                   "FF 00 00 00 03 02 00 00 00 00 01"});
  cases.push_back({std::make_unique<JudgmentVoteMessage>(4, true, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1),
                   "04 00 00 00 02 01 00 00 00 01 00"});
  cases.push_back({std::make_unique<JudgmentVoteMessage>(), "00 00 00 00 01 01 00 00 00 00 00"});
  // The closing 00 is the type of the extra data and says that there is none.
  cases.push_back({Fill<MenuChoiceMessage>([](MenuChoiceMessage& m) {
                     m.choiceType = MenuChoiceType::Vote;
                     m.choiceMode = MenuChoiceMode::TargetPosition;
                     m.targetIndex = 260;  // only the low byte travels
                   }),
                   "01 02 04 00"});
  // With extra data the fourth byte is its type, here 03; then come the role, 28 or 1C hex, and
  // the text, empty and so only its length 00 00.
  cases.push_back({Fill<MenuChoiceMessage>([](MenuChoiceMessage& m) {
                     m.choiceType = MenuChoiceType::NightAbility;
                     m.choiceMode = MenuChoiceMode::TargetPosition;
                     m.targetIndex = 9;
                     m.extraData = std::make_shared<MenuChoiceForgedRoleAndWillData>(static_cast<Role>(28), "");
                   }),
                   "02 02 09 03 1C 00 00"});
  // Extra data type 01 carries a seat and a role, one byte each: 05 and 11.
  cases.push_back({Fill<MenuChoiceMessage>([](MenuChoiceMessage& m) {
                     m.choiceType = MenuChoiceType::SpecialAbility;
                     m.choiceMode = MenuChoiceMode::Cancel;
                     m.targetIndex = 3;
                     m.extraData = std::make_shared<MenuChoicePlayerRoleGuessData>(5, Role::SHERIFF);
                   }),
                   "04 01 03 01 05 11"});
  cases.push_back({std::make_unique<KillRecordMessage>(), "FF 00 00 00 00 00 00 01 00"});
  cases.push_back({std::make_unique<WhoDiedAndHowPhaseMessage>(), "00 00 00 00 00 00 00 00 00"});
  cases.push_back({std::make_unique<ClearChatMessage>(), ""});
  // One selection, at 0: the leading byte is the number of selections that follow.
  cases.push_back({std::make_unique<HostOptionsMessage>(), "01 00"});
  cases.push_back({std::make_unique<DoomMessage>(PlayerDoom{3, DoomStage::NEW, DoomType::DEPUTY_GUILT}),
                   "03 00 00 00 01 05"});
  cases.push_back({std::make_unique<KillMessage>(1, 2, KillType::LYNCHED), "01 00 00 00 02 00 00 00 02"});
  // 02 is the status and 0E 00 00 00 the length of the embedded observation, 14 bytes. Those are
  // its own type (02 00), three single bytes, the host seat as an int, 17.5 as a float and a
  // closing 00 that is the observation's own footer, separate from the message's trailer.
  cases.push_back({std::make_unique<ObservationMessage>(ObservationStatus::UPDATED, SampleGameInfo()),
                   "02 0E 00 00 00 02 00 04 04 00 03 00 00 00 00 00 8C 41 00"});
  cases.push_back({std::make_unique<ChatLogMessage>(SampleChatLine("hi")), "01 01 00 04 01 02 00 68 69"});
  // The length 2 counts just the entry's fields, 05 and 11. The type byte 1B between length and
  // fields is not part of it.
  cases.push_back({std::make_unique<PlayCinematicMessage>(SampleAttacked()), "02 00 00 00 1B 05 11"});
  for (auto& c : cases) {
    SCOPED_TRACE(Name(*c.message));
    EXPECT_EQ(ToHex(Body(*c.message)), c.body);
    // Checks the computed count against the bytes spelled out above, so that it cannot be wrong in
    // step with Write.
    EXPECT_EQ(c.message->GetMessageBodyByteCount(), static_cast<int32_t>(Hex(c.body).size()));
  }
}

TEST(GameMessages, CarriedRecordsReadBack) {
  testsupport::ManualClockScope clock(kSent);
  // The temporary message and its bytes live until the end of this statement, after which the
  // observation is inspected. Whatever was read has to be held by the record itself by then.
  auto obs = ReadAs<ObservationMessage>(ObservationMessage(ObservationStatus::STOPPED, SampleGameInfo()).Write());
  ASSERT_NE(obs, nullptr);
  auto* info = dynamic_cast<GameInfoObservation*>(obs->observation.get());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(*info->Data, *SampleGameInfo()->Data);
  // The sample observation is built without a status. The message's STOPPED has to turn up both on
  // the message and on the observation it carries.
  EXPECT_EQ(info->observationStatus, ObservationStatus::STOPPED);
  EXPECT_EQ(obs->status, ObservationStatus::STOPPED);

  auto chat = ReadAs<ChatLogMessage>(ChatLogMessage(SampleChatLine("hello")).Write());
  ASSERT_NE(chat, nullptr);
  auto* line = dynamic_cast<ChatLogChatMessageEntry*>(chat->entry.get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->message, "hello");
  EXPECT_EQ(line->speakerId, 4);
  EXPECT_TRUE(line->showInChat);

  auto cine = ReadAs<PlayCinematicMessage>(PlayCinematicMessage(SampleAttacked()).Write());
  ASSERT_NE(cine, nullptr);
  auto* attacked = dynamic_cast<AttackedCinematicEntry*>(cine->entry.get());
  ASSERT_NE(attacked, nullptr);
  EXPECT_EQ(attacked->Data.attackedPosition, 5);
  EXPECT_EQ(attacked->Data.attackerRole, Role::SHERIFF);

  auto bet = ReadAs<BetActionMessage>(BetActionMessage(SampleDeathBet()).Write());
  ASSERT_NE(bet, nullptr);
  auto* death = dynamic_cast<DeathBetInfo*>(bet->betInfo.get());
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->opponentPosition, BetInfo::MAUDRY);
  EXPECT_EQ(death->opponentChoicePosition, 11);
  EXPECT_FLOAT_EQ(death->duration.GetSecondsRemaining(), 30.0f);
}

// Each carrier refuses a record it cannot read; the message is then ignored.
TEST(GameMessages, CarriedRecordFailures) {
  struct Case {
    const char* name;
    MessageType type;
    const char* body;
    const char* line;
  };
  // The attacked entry needs two bytes after its type. The three bad cinematic lengths announce 9,
  // more than there is, then -2, and then 1, which is inside the data but too short for the entry.
  // The observation cases do the same with 64 and 4. The lengths in the message headers are
  // correct, so the fault has to be found by the reader of the record.
  const std::vector<Case> cases = {
      {"chat type without an entry", MessageType::CHAT_LOG, "07 01 01",
       "Error during Internal Read of GameMessage CHAT_LOG"},
      {"chat entry cut short", MessageType::CHAT_LOG, "01 01 00 04", "Error during Internal Read of GameMessage CHAT_LOG"},
      {"cinematic type without an entry", MessageType::PLAY_CINEMATIC, "00 00 00 00 00",
       "Error during Internal Read of GameMessage PLAY_CINEMATIC"},
      {"cinematic length past the data", MessageType::PLAY_CINEMATIC, "09 00 00 00 1B 05 11",
       "Error during Internal Read of GameMessage PLAY_CINEMATIC"},
      {"negative cinematic length", MessageType::PLAY_CINEMATIC, "FE FF FF FF 1B 05 11",
       "Error during Internal Read of GameMessage PLAY_CINEMATIC"},
      {"cinematic body past its copy", MessageType::PLAY_CINEMATIC, "01 00 00 00 1B 05 11",
       "Error during Internal Read of GameMessage PLAY_CINEMATIC"},
      {"observation footer not 0", MessageType::OBSERVATION, "02 0E 00 00 00 02 00 04 04 00 03 00 00 00 00 00 8C 41 01",
       "Read of GameMessage OBSERVATION was failed... failed internal read"},
      {"observation type without a class", MessageType::OBSERVATION, "01 03 00 00 00 03 00 00",
       "Read of GameMessage OBSERVATION was failed... failed internal read"},
      {"observation length past the data", MessageType::OBSERVATION, "01 40 00 00 00 02 00",
       "Error during Internal Read of GameMessage OBSERVATION"},
      {"observation body past its copy", MessageType::OBSERVATION, "01 04 00 00 00 02 00 04 04",
       "Error during Internal Read of GameMessage OBSERVATION"},
      {"bet type without a record", MessageType::BET_ACTION, "03 00 00 00 00",
       "Read of GameMessage BET_ACTION was failed... failed internal read"},
      {"bet cut short", MessageType::BET_ACTION, "02 4D 00 00 00", "Error during Internal Read of GameMessage BET_ACTION"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ByteArray body = Hex(c.body);
    CapturingLogger log;
    bool ok = true;
    auto m = ReadBack(Frame(c.type, body, static_cast<int32_t>(body.size()) + 15), log, ok);
    EXPECT_FALSE(ok);
    // As with other failed reads of a known type, the object comes back; its carried record is not
    // to be relied on.
    EXPECT_NE(m, nullptr);
    EXPECT_TRUE(log.Has(Level::Warning, c.line)) << log.Dump();
  }
}

// Reads a framed body that must fail to read and gives back what was logged.
CapturingLogger FailedRead(MessageType type, const char* bodyHex) {
  // bodyHex leaves out the trailer, which Frame adds. The log is returned by value, so a caller
  // can look at its lines after the read is over.
  const ByteArray body = Hex(bodyHex);
  CapturingLogger log;
  bool ok = true;
  ReadBack(Frame(type, body, static_cast<int32_t>(body.size()) + 15), log, ok);
  EXPECT_FALSE(ok);
  return log;
}

// A read that runs out of bytes says on a second line what it was reading: the message (or
// the observation inside it), the 1-based field and the codec's counts and offsets.
TEST(GameMessages, ACutReadNamesTheFieldThatFailed) {
  struct Case {
    MessageType type;
    const char* body;
    const char* line;
  };
  // Offsets count from the start of the message, header included, and the trailer counts as data.
  // The observation's copy would start at 14 + 1 + 4 = 19 of 22 bytes. For the chat line, the
  // type, two flags and the speaker fill 14 to 17, the next flag takes the trailer at 18, and the
  // text's length is then wanted at 19, the very end. Inside GAME_INFO, offsets count from the
  // observation's own start: 2 + 3 = 5.
  const std::vector<Case> cases = {
      // A field list: the second int is cut, only the trailer byte is left where it starts.
      {MessageType::REPICK, "01 00 00 00", "REPICK field 2: read of 4 bytes at offset 18 past the end of 19 bytes"},
      // GAME_INFO's three bytes are there, its host seat (an int) has three of its four.
      {MessageType::OBSERVATION, "01 08 00 00 00 02 00 01 01 01 00 00 00",
       "observation GAME_INFO field 4: read of 4 bytes at offset 5 past the end of 8 bytes"},
      // The observation's length runs past the data.
      {MessageType::OBSERVATION, "01 40 00 00 00 02 00", "OBSERVATION field 3: read of 64 bytes at offset 19 past the end of 22 bytes"},
      // A record read through its own reader is one field of the message.
      {MessageType::CHAT_LOG, "01 01 00 04", "CHAT_LOG field 1: read of 2 bytes at offset 19 past the end of 19 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const CapturingLogger log = FailedRead(c.type, c.body);
    // ASSERT, because the lines are indexed below and a shorter log would be read out of range.
    ASSERT_GE(log.lines.size(), 2u) << log.Dump();
    EXPECT_EQ(log.lines[0].level, Level::Warning);
    // The order matters: the general line naming the message comes first, the detail second.
    EXPECT_EQ(log.lines[0].text, "Error during Internal Read of GameMessage " + MessageTypeToString(c.type));
    EXPECT_EQ(log.lines[1].level, Level::Warning);
    EXPECT_EQ(log.lines[1].text, c.line) << log.Dump();
  }
}

// The observation inside an OBSERVATION message reports through the message's logger.
TEST(GameMessages, TheObservationReaderLogsToTheMessagesLogger) {
  // The inner observation has type 3 in its first two bytes, for which the observation factory has
  // no class.
  const CapturingLogger unknown = FailedRead(MessageType::OBSERVATION, "01 03 00 00 00 03 00 00");
  EXPECT_TRUE(unknown.Has(Level::Error, "ObservationFactory::ReadObservation received an unhandled message type"))
      << unknown.Dump();
  // The same body as the golden OBSERVATION, except that the observation's own footer is 01.
  const CapturingLogger footer =
      FailedRead(MessageType::OBSERVATION, "02 0E 00 00 00 02 00 04 04 00 03 00 00 00 00 00 8C 41 01");
  EXPECT_TRUE(footer.Has(Level::Warning, "Failed to read observation!")) << footer.Dump();
}

// The length 10 hex is 16: the 14 bytes GAME_INFO needs plus the spare AA BB, which makes a body
// of 1 + 4 + 16 = 21. The message has to move on by the announced 16. If it moved by the 14 that
// were used, it would meet AA where it expects the trailer.
TEST(GameMessages, ObservationReadingFewerBytesThanAnnouncedKeepsTheTrailer) {
  // A frame followed by spare bytes inside the announced length: the observation reads from
  // its copy and the message's trailer still follows the copy.
  auto read = ReadAs<ObservationMessage>(Frame(
      MessageType::OBSERVATION, Hex("02 10 00 00 00 02 00 04 04 00 03 00 00 00 00 00 8C 41 00 AA BB"), 15 + 21));
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->observation, nullptr);
}

TEST(GameMessages, ClearChatIsFifteenBytes) {
  ClearChatMessage m;
  // No fixed clock is needed, as the size does not depend on the timestamp.
  EXPECT_EQ(m.Write().size(), 15u);
}

TEST(GameMessages, GameResultsOfFifteenPlayers) {
  GameResultsMessage m(SampleResults(15));
  EXPECT_EQ(Body(m).size(), 93u);
  auto read = ReadAs<GameResultsMessage>(m.Write());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->record, m.record);
}

TEST(GameMessages, TrialStateCarriesSecondsLeft) {
  testsupport::ManualClockScope clock(kSent);
  // Already past: 0 seconds, and the reader's end time is its own now.
  TrialStateMessage past(TrialData(1, -1, TrialPhase::VOTING, kSent.AddSeconds(-30), TrialVerdict::NONE, true));
  EXPECT_EQ(ToHex(Body(past)), "01 00 00 00 FF FF FF FF 05 00 00 00 00 00");
  const ByteArray bytes = past.Write();
  // Lets 100 seconds pass between writing and reading. The end time then comes from the reader's
  // clock, kSent + 100 + 0, which shows that no absolute time was sent.
  clock.clock.Advance(100.0);
  auto read = ReadAs<TrialStateMessage>(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->record.phaseEndTime, kSent.AddSeconds(100));
  EXPECT_FALSE(read->record.isTribunal);  // not on the wire

  // This constructor takes seconds from now, not a point in time. The clock stands still between
  // writing and reading, so the 20 seconds arrive exactly.
  TrialStateMessage running(TrialData(2, 3, TrialPhase::DEFENSE, 20.0f, TrialVerdict::NONE, false));
  auto again = ReadAs<TrialStateMessage>(running.Write());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->record.phaseEndTime, clock.clock.UtcNow().AddSeconds(20));
}

TEST(GameMessages, HostOptionsRefuseMoreSelectionsThanOptionTypes) {
  CapturingLogger log;
  bool ok = true;
  // All announced bytes are present, a count of 2 and two selections in 15 + 3 = 18 bytes. The
  // read is refused for the count alone, since there is just one option type.
  ReadBack(Frame(MessageType::HOST_OPTIONS, Hex("02 01 00"), 18), log, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Has(Level::Warning, "Error during Internal Read of GameMessage HOST_OPTIONS")) << log.Dump();

  auto read = ReadAs<HostOptionsMessage>(Frame(MessageType::HOST_OPTIONS, Hex("01 01"), 17));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->hostOptions.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
  EXPECT_EQ(read->numOptions(), 1);
  // Fewer selections than option types leave the rest at their defaults.
  auto none = ReadAs<HostOptionsMessage>(Frame(MessageType::HOST_OPTIONS, Hex("00"), 16));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->hostOptions.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 0);
}

TEST(GameMessages, MenuChoiceExtraData) {
  // Every kind of extra data reads back as the same record.
  auto three = std::make_shared<MenuChoiceThreePlayersRoleGuessData>();
  three->choices = {{{5, static_cast<Role>(12)}, {7, static_cast<Role>(40)}, {2, static_cast<Role>(41)}}};
  MenuChoiceMessage m;
  m.choiceType = MenuChoiceType::NightAbility2;
  m.choiceMode = MenuChoiceMode::TargetPosition;
  m.targetIndex = 1;
  m.extraData = three;
  // Choice type 3, mode 2, target 1 and extra data type 02, then the three pairs of seat and role:
  // 5 with 12 (0C), 7 with 40 (28) and 2 with 41 (29). There is no count, as the number of pairs
  // is fixed.
  EXPECT_EQ(ToHex(Body(m)), "03 02 01 02 05 0C 07 28 02 29");
  auto read = ReadAs<MenuChoiceMessage>(m.Write());
  ASSERT_NE(read, nullptr);
  auto* got = dynamic_cast<MenuChoiceThreePlayersRoleGuessData*>(read->extraData.get());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->choices, three->choices);

  // A type without a record reads as no extra data: with nothing after it the message reads,
  // and bytes after it meet the trailer check.
  auto unknown = ReadAs<MenuChoiceMessage>(Frame(MessageType::MENU_CHOICE, Hex("01 02 03 07"), 19));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->extraData, nullptr);
  CapturingLogger log;
  bool ok = true;
  // The unknown type 07 uses up none of the bytes behind it, so the 05 stands where the trailer is
  // expected and is reported as a bad last byte.
  ReadBack(Frame(MessageType::MENU_CHOICE, Hex("01 02 03 07 05"), 20), log, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "Read of GameMessage MENU_CHOICE failed... last byte wasn't 0.")) << log.Dump();

  // A forged will too long for the message is sent cut; the sender's record keeps it whole.
  MenuChoiceMessage forged;
  auto record = std::make_shared<MenuChoiceForgedRoleAndWillData>(Role::SHERIFF, std::string(5000, 'f'));
  // The message and this test share one record, so shortening the record itself would also change
  // the sender's copy. The cut has to be made on what is written.
  forged.extraData = record;
  EXPECT_EQ(forged.GetTotalByteCount(), 4000);
  auto back = ReadAs<MenuChoiceMessage>(forged.Write());
  ASSERT_NE(back, nullptr);
  auto* will = dynamic_cast<MenuChoiceForgedRoleAndWillData*>(back->extraData.get());
  ASSERT_NE(will, nullptr);
  // 4000 less the 15 of header and trailer, 3 for type, mode and target, 1 for the extra data
  // type, 1 for the role and 2 for the text's length leaves 3978.
  EXPECT_EQ(will->forgedLastWill, std::string(3978, 'f'));
  EXPECT_EQ(will->role, Role::SHERIFF);
  EXPECT_EQ(record->forgedLastWill.size(), 5000u);
}

TEST(GameMessages, ReceivedPlayerNameKeepsTwentyUnits) {
  // The limit of 20 belongs to reading. The constructor keeps all 25 and they are all sent, and
  // the receiver drops the last 5 while still reading past them to the trailer.
  PlayerNameMessage sent(uint8_t{2}, std::string(25, 'n'));
  EXPECT_EQ(sent.nameString.Get().size(), 25u);
  auto read = ReadAs<PlayerNameMessage>(sent.Write());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->nameString.Get(), std::string(20, 'n'));
  EXPECT_EQ(read->playerId, 2);

  // A name being sent is cut only at the general limit.
  PlayerNameMessage longName(uint8_t{0}, std::string(3000, 'x'));
  EXPECT_EQ(longName.nameString.Get().size(), 2048u);
  // and, in a multi-byte script, where the message would outgrow the receiver's limit.
  std::string cjk;
  for (int i = 0; i < 2048; ++i) cjk += "\xE7\x94\xBA";
  // 2048 characters of 3 bytes pass the limit in UTF-16 units but come to 6144 bytes. The message
  // has room for 4000 - 15 - 1 - 2 = 3982 bytes, which is 1327 whole characters or 3981 bytes, so
  // the total is 3999.
  PlayerNameMessage wide(uint8_t{0}, cjk);
  EXPECT_TRUE(wide.IsWithinLengthLimit());
  EXPECT_EQ(wide.GetTotalByteCount(), 15 + 1 + 2 + 3981);
}

TEST(GameMessages, ChatTextIsCutAtTheGeneralLimit) {
  ChatMessage chat(std::string(3000, 'c'));
  // The first five characters of the hex text are the two length bytes; 0800 hex, low byte first,
  // is 2048.
  EXPECT_EQ(ToHex(Body(chat)).substr(0, 5), "00 08");  // 2048 bytes
  EXPECT_EQ(chat.GetMessageBodyByteCount(), 2048 + 2);
}

TEST(GameMessages, ListCountPastTheDataFailsTheRead) {
  CapturingLogger log;
  bool ok = true;
  // The list announces 5 ints and holds one. The header is correct, 15 + 5 = 20, so it is the list
  // reader that runs out of data.
  auto m = ReadBack(Frame(MessageType::SCROLL_CONSUMED, Hex("05 01 00 00 00"), 20), log, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Has(Level::Warning, "Error during Internal Read of GameMessage SCROLL_CONSUMED")) << log.Dump();

  // Reading replaces a list, it never appends to one.
  ScrollEquipMessage equip(std::vector<int32_t>{1}, std::vector<int32_t>{});
  auto read = ReadAs<ScrollEquipMessage>(equip.Write());
  ASSERT_NE(read, nullptr);
  // Sets up a second read into an object that is already filled: ReadFromInternal works on Bytes
  // from byteOffset on, so both have to point at the body again. A reader that appended would end
  // with {1, 1}.
  read->Bytes = equip.Bytes;
  read->byteOffset = GameMessage::HeaderByteCount;
  ASSERT_TRUE(read->ReadFromInternal());
  EXPECT_EQ(read->IncreaseScrollsEquipped, std::vector<int32_t>{1});
}

TEST(GameMessages, ListsLongerThanACountByteSendTheirFirst255) {
  // The count is one byte, so 45 of the 300 roles are left out. The count and the entries sent
  // have to agree, or the lists behind would be read from the wrong place; the VIP in the last
  // list checks that they still line up.
  SendFullRoleDeckMessage deck(std::vector<Role>(300, Role::SHERIFF), {}, {Role::VIP});
  EXPECT_EQ(deck.roleDeckLength(), 255);
  EXPECT_EQ(deck.GetMessageBodyByteCount(), 3 + 255 + 1);
  auto read = ReadAs<SendFullRoleDeckMessage>(deck.Write());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->roleIDs.size(), 255u);
  EXPECT_EQ(read->hostOptionIDs, std::vector<Role>{Role::VIP});

  ScrollsConsumedMessage scrolls(std::vector<int32_t>(256, 7));
  // One count byte and 255 ints of four bytes each.
  EXPECT_EQ(scrolls.GetMessageBodyByteCount(), 1 + 4 * 255);
  auto back = ReadAs<ScrollsConsumedMessage>(scrolls.Write());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->scrollIDs.size(), 255u);
}

// A newer server may send values this client does not know yet: an enumerated field keeps the
// number that came and the message reads; what a value means is decided where it is used.
TEST(GameMessages, UnknownEnumValuesAreKeptAsTheyCame) {
  // 0C is 12, one above EXIT_TO_MAIN_MENU, which the golden body above shows as 0B.
  auto read = ReadAs<RemovePlayerFromCellMessage>(Frame(MessageType::REMOVE_FROM_CELL, Hex("01 0C 00 00 00"), 20));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(static_cast<uint32_t>(read->reason), 12u);
  // 00 00 is an empty name, so the 63 is read as the action.
  auto host = ReadAs<HostActionMessage>(Frame(MessageType::HOST_ACTION, Hex("00 00 63"), 18));
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(static_cast<int>(host->actionType), 0x63);
  auto choice = ReadAs<MenuChoiceMessage>(Frame(MessageType::MENU_CHOICE, Hex("63 02 03 00"), 19));
  ASSERT_NE(choice, nullptr);
  // The unknown choice type does not disturb the fields after it: the target still reads as 3.
  EXPECT_EQ(static_cast<int>(choice->choiceType), 0x63);
  EXPECT_EQ(choice->targetIndex, 3);
  auto caps = ReadAs<CapabilitiesMessage>(Frame(MessageType::CAPABILITIES, Hex("0F 00 00 00"), 19));
  ASSERT_NE(caps, nullptr);
  EXPECT_TRUE(HasCapability(caps->capability, Capability::TRIAL));
  EXPECT_EQ(static_cast<int>(caps->capability), 0x0F) << "a bit this client does not know is kept";
}

// Texts that would push a message past the receiver's 4000-byte limit are cut, on a UTF-8
// character boundary, so the message still arrives.
TEST(GameMessages, LongTextsAreCutToFitTheMessageLimit) {
  // Exactly 2048 UTF-16 units, so the general text limit leaves it whole. At 6144 bytes it is too
  // long only for the message, which makes the byte limit the one under test.
  const std::string cjk = [] {
    std::string s;
    for (int i = 0; i < 2048; ++i) s += "\xE7\x94\xBA";  // 3 bytes, one UTF-16 unit
    return s;
  }();
  const std::string emoji = [] {
    std::string s;
    for (int i = 0; i < 1200; ++i) s += "\xF0\x9F\x98\x80";  // 4 bytes
    return s;
  }();
  std::vector<std::unique_ptr<GameMessage>> longOnes;
  longOnes.push_back(std::make_unique<LastWillMessage>(uint8_t{1}, std::string(5000, 'w')));
  longOnes.push_back(std::make_unique<LastWillMessage>(uint8_t{1}, emoji));
  // Double the length, 4096 units.
  longOnes.push_back(std::make_unique<DeathNoteMessage>(uint8_t{1}, cjk + cjk));
  longOnes.push_back(std::make_unique<ChatMessage>(cjk));
  longOnes.push_back(std::make_unique<WhisperMessage>(uint8_t{3}, cjk));
  longOnes.push_back(std::make_unique<ElderTellMessage>(uint8_t{3}, cjk));
  longOnes.push_back(std::make_unique<DevCommandMessage>(uint8_t{0}, cjk));
  longOnes.push_back(std::make_unique<GeneralNotificationMessage>(uint8_t{0}, false, cjk));
  longOnes.push_back(std::make_unique<SetLobbyIsPublicMessage>(true, 1, cjk + cjk));
  longOnes.push_back(std::make_unique<ReportPlayerMessage>("someone", ReportReason::Spam, std::string(4100, 'd')));
  longOnes.push_back(std::make_unique<WhoDiedAndHowPhaseMessage>(WhoDiedAndHowSubphase::LastWill, uint8_t{1}, 5.0f,
                                                                 uint8_t{2}, emoji));
  for (auto& m : longOnes) {
    SCOPED_TRACE(Name(*m));
    const ByteArray written = m->Write();
    EXPECT_EQ(static_cast<int32_t>(written.size()), m->GetTotalByteCount());
    EXPECT_TRUE(m->IsWithinLengthLimit());
    // A cut on a character boundary loses at most 3 bytes with characters of up to 4 bytes, so the
    // frame stays above 3996. A text cut far too early would fail here.
    EXPECT_GE(written.size(), 3996u);  // cut to what fits, not far below
    CapturingLogger log;
    bool ok = false;
    auto read = ReadBack(written, log, ok);
    ASSERT_TRUE(ok) << log.Dump();
    // Whole characters only: nothing was replaced on the way.
    EXPECT_TRUE(read->Write() == written);
  }
  // The cut keeps the text's start and ends on a character.
  LastWillMessage will(uint8_t{1}, emoji);
  auto read = ReadAs<LastWillMessage>(will.Write());
  ASSERT_NE(read, nullptr);
  // Each character is 4 bytes long, so a size that divides by 4 means that no character was split.
  // The room of 4000 - 18 = 3982 bytes gives 995 characters, or 3980 bytes.
  EXPECT_EQ(read->fullText.size() % 4, 0u);
  EXPECT_EQ(read->fullText, emoji.substr(0, read->fullText.size()));
  EXPECT_EQ(will.fullText, emoji);  // the sender's own text is left as it was
}

TEST(GameMessages, TextsThatFitAreNotCut) {
  LastWillMessage will(uint8_t{1}, std::string(3982, 'w'));  // 15 + 1 + 2 + 3982 = 4000
  EXPECT_EQ(will.GetTotalByteCount(), 4000);
  auto read = ReadAs<LastWillMessage>(will.Write());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->fullText.size(), 3982u);
  // One byte more than fits: the total stays at 4000, so just that one character is dropped.
  LastWillMessage over(uint8_t{1}, std::string(3983, 'w'));
  EXPECT_EQ(over.GetTotalByteCount(), 4000);
}

}  // namespace

// The player's actions as the local game server receives them: one message each, byte for
// byte, on the delivery the action asks for, and the local guards of the will, the note and
// the lobby settings.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/game/GameSimulation.h"
#include "client/game/NetworkService.h"
#include "protocol/game/Messages.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"

using platform::net::DeliveryMethod;
using testserver::GameTestServer;
using testsupport::CapturingLogger;
using testsupport::Hex;
using testsupport::Level;
using testsupport::ToHex;

namespace {

// The frame without its send time: type, total length, body, trailer.
std::string WithoutTicks(const ByteArray& frame) {
  // The smallest frame is 2 bytes of type, 4 of length, 8 of send time and 1 of trailer, 15 in
  // all. A shorter one returns a text that cannot equal any expected hex, so the comparison fails
  // readably instead of reading past the end.
  if (frame.size() < 15) return "short frame " + ToHex(frame);
  // Keeps bytes 0 to 5 and everything from byte 14 on. The length field is left as sent, so it
  // still counts the 8 bytes removed: the chat "hey" shows 12 bytes but carries length 0x14, which
  // is 20.
  ByteArray kept(frame.begin(), frame.begin() + 6);
  kept.insert(kept.end(), frame.begin() + 14, frame.end());
  return ToHex(kept);
}

// Logs a real client in to a local server within one thread, then hangs a simulation on that
// connection. Tests act on the simulation and read what the server received, so both ends must be
// polled by Pump for anything to arrive.
class GameActionsTest : public ::testing::Test {
 protected:
  CapturingLogger serverLog;
  CapturingLogger clientLog;
  GameTestServer server{serverLog};
  NetworkService network;
  // Declared last so that it is destroyed first: it was given pointers to the network service and
  // the client log above.
  std::unique_ptr<GameSimulation> sim;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    network.Init(clientLog);
    GameStartParams params;
    params.address = "127.0.0.1";
    params.port = server.Port();
    params.uuid = "0b6a5c1e-2d3f-4a5b-8c7d-9e0f1a2b3c4d";
    params.accountName = "Alice";
    bool loggedIn = false;
    // Subscribed before logging in so that the reply cannot be missed. The flag stays set once a
    // LOGIN message was seen, whatever follows it.
    auto login = network.MessageReceived.Subscribe([&](GameMessage& message, DeliveryMethod) {
      loggedIn = loggedIn || message.MessageId == MessageType::LOGIN;
    });
    network.Login(params);
    ASSERT_TRUE(Pump([&] { return loggedIn; }));
    GameSimulationContext context;
    context.logger = &clientLog;
    context.network = &network;
    sim = std::make_unique<GameSimulation>(context);
    // The own seat is set by hand; it turns up as 03 in the will, death note and judgment vote
    // frames.
    sim->myPosition = 3;
  }

  // Polls both sides until `done` holds; the limit only bounds a failing test.
  bool Pump(const std::function<bool()>& done) {
    // Uses the real steady clock, so the limit still works in a test that holds the manual clock
    // still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      server.Poll();
      network.Update();
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Runs the action and waits until the server has read `expected` more messages (none: a
  // READY sent after it proves that nothing came before).
  std::vector<testserver::ReceivedGameMessage> Received(const std::function<void()>& action, size_t expected = 1) {
    // Messages pile up over the whole test, so only those after this index belong to the action.
    const size_t before = server.ReceivedMessages().size();
    action();
    ReadyMessage marker;
    network.Send(marker);
    // The extra 1 is the READY marker. With zero expected messages the wait ends at the first
    // arrival: either the marker, which is removed below and leaves an empty list, or a stray
    // message, which stays and fails the caller's count. This is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(Pump([&] { return server.ReceivedMessages().size() >= before + expected + 1; }));
    std::vector<testserver::ReceivedGameMessage> got(server.ReceivedMessages().begin() + static_cast<long>(before),
                                                     server.ReceivedMessages().end());
    // Only a READY in last place is taken off, so surplus messages from the action remain visible
    // to the caller.
    if (!got.empty() && got.back().type == MessageType::READY) got.pop_back();
    return got;
  }

  void GiveStartCapability() {
    // The capability is handed straight to the simulation's handler, so no round trip to the
    // server is needed before the next action.
    CapabilitiesMessage capabilities;
    capabilities.capability = Capability::START;
    sim->HandleCapabilities(capabilities);
  }
};

// One row of the table. A null frame means that the expected bytes are put together in the loop,
// and the delivery method needs naming only where it differs from reliable ordered.
struct ActionCase {
  const char* name;
  std::function<void(GameSimulation&)> act;
  const char* frame;  // type, total length, body and trailer in hex
  DeliveryMethod method = DeliveryMethod::ReliableOrdered;
};

TEST_F(GameActionsTest, EachActionSendsItsMessageByteForByte) {
  // Numbers are little-endian and strings carry a two-byte length. The party request reads 17 00
  // for the type, 15 00 00 00 for a total of 21, then 02 00 41 42 for "AB", the bytes 01 and 07,
  // and the trailer 00. The 13 bytes shown plus the 8 of send time make the 21.
  const std::vector<ActionCase> cases = {
      {"party request", [](GameSimulation& s) { s.SendPartyRequestGame(GameType::Classic, 7, "AB"); },
       "17 00 15 00 00 00 02 00 41 42 01 07 00"},
      {"report", [](GameSimulation& s) { s.SendReportPlayer("bob", static_cast<ReportReason>(2), "x"); },
       "44 00 1b 00 00 00 03 00 62 6f 62 02 00 00 00 01 00 78 00"},
      {"judgment vote", [](GameSimulation& s) { s.SendJudgmentVote(JudgmentVote::JudgmentVoteEnum::GUILTY); },
       nullptr},
      {"host action", [](GameSimulation& s) { s.SendHostAction("amy", HostActionType::Kick); },
       "3d 00 15 00 00 00 03 00 61 6d 79 01 00"},
      {"whisper", [](GameSimulation& s) { s.SendWhisper(4, "hi"); }, "3c 00 14 00 00 00 04 02 00 68 69 00"},
      {"elder tell", [](GameSimulation& s) { s.SendElderTell(5, "yo"); }, "4a 00 14 00 00 00 05 02 00 79 6f 00"},
      {"chat", [](GameSimulation& s) { s.SendChat("hey"); }, "21 00 14 00 00 00 03 00 68 65 79 00"},
      {"repick", [](GameSimulation& s) { s.SendRepickMessage(); },
       "34 00 17 00 00 00 00 00 00 00 00 00 00 00 00"},
      {"host start", [](GameSimulation& s) { s.HostStart(); }, "0e 00 10 00 00 00 04 00"},
      {"last will", [](GameSimulation& s) { s.SetLastWill("w"); }, "09 00 13 00 00 00 03 01 00 77 00"},
      {"death note", [](GameSimulation& s) { s.SetDeathNote("n"); }, "0a 00 13 00 00 00 03 01 00 6e 00"},
      {"lobby info with flag", [](GameSimulation& s) { s.SetLobbyInfo(true, 5, "d"); },
       "33 00 17 00 00 00 01 05 00 00 00 01 00 64 00"},
      {"add role", [](GameSimulation& s) { s.AddRoleToRoleDeck(static_cast<Role>(3)); }, "30 00 12 00 00 00 03 00 00 00"},
      {"remove role", [](GameSimulation& s) { s.RemoveRoleFromRoleDeck(static_cast<Role>(3)); },
       "30 00 12 00 00 00 03 01 00 00"},
      {"clear deck", [](GameSimulation& s) { s.ClearRoleDeck(); }, "30 00 12 00 00 00 00 02 00 00"},
      {"add ban", [](GameSimulation& s) { s.AddBannedRoleToRoleDeck(static_cast<Role>(3)); },
       "30 00 12 00 00 00 03 00 01 00"},
      {"remove ban", [](GameSimulation& s) { s.RemoveBannedRoleFromRoleDeck(static_cast<Role>(3)); },
       "30 00 12 00 00 00 03 01 01 00"},
      {"full deck",
       [](GameSimulation& s) {
         // Each of the three lists is written as a count byte followed by one byte per role: 02 01
         // 02, then 01 03, then 01 c9, where c9 is 201.
         s.SendFullRoleDeck({static_cast<Role>(1), static_cast<Role>(2)}, {static_cast<Role>(3)}, {static_cast<Role>(201)});
       },
       "31 00 16 00 00 00 02 01 02 01 03 01 c9 00"},
      {"move", [](GameSimulation& s) { s.SendMove(1.0f, 2.0f, -0.5f, true); },
       "05 00 20 00 00 00 34 12 03 00 00 00 80 3f 00 00 00 40 00 00 00 bf 01 00", DeliveryMethod::Sequenced},
  };
  // The move takes the token of the latest MOVE_TOKEN observation and the current zone.
  auto token = std::make_shared<MoveTokenObservation>();
  token->observationStatus = ObservationStatus::STARTED;
  token->Data->token = 0x1234;
  sim->observations->HandleObservation(token);
  // Token and zone lead the move's body as 34 12 and 03 00, followed by the three floats (1.0 is
  // 00 00 80 3f) and the flag 01.
  sim->zoning.zoneId = 3;
  // The lobby info row needs this; without the START capability the action returns early and the
  // wait for its message would run into the time limit.
  GiveStartCapability();

  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Received([&] { c.act(*sim); });
    // Must be an ASSERT, since the lines below index the first element.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, c.method);
    if (c.frame) {
      EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), ToHex(Hex(c.frame)));
    } else {
      // The judgment vote: the own seat, the vote, weight 1, neither changed nor anonymous.
      auto* vote = dynamic_cast<JudgmentVoteMessage*>(got[0].message.get());
      ASSERT_NE(vote, nullptr);
      // The seat and the weight take four bytes each and the vote one: 6 bytes of header, 4 + 1 +
      // 4 + 1 + 1 of body and the trailer make 18, and the 8 of send time bring the total to 26,
      // or 1a.
      const std::string frame = "12 00 1a 00 00 00 03 00 00 00 " +
                                ToHex(std::vector<uint8_t>{static_cast<uint8_t>(JudgmentVote::JudgmentVoteEnum::GUILTY)}) +
                                " 01 00 00 00 00 00 00";
      EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), ToHex(Hex(frame)));
    }
  }
  EXPECT_TRUE(clientLog.Has(Level::Info, "Sending chat : hey"));
  EXPECT_TRUE(clientLog.Has(Level::Info, "Sending repick message"));
  EXPECT_TRUE(clientLog.Has(Level::Info, "Requesting start game."));
  EXPECT_TRUE(clientLog.Has(Level::Info, "Sending Judgment Vote GUILTY"));
}

TEST_F(GameActionsTest, BetsTravelAsTheGivenRecord) {
  // The record's timer travels as the seconds left, so time stands still here.
  testsupport::ManualClockScope still;
  auto bet = std::make_shared<DeathBetInfo>();
  bet->ownerChoicePosition = 6;
  // The expected frame is written from the same record by the same message class. The test
  // therefore shows that the action passes the record on unaltered, not that the byte layout is
  // right.
  BetActionMessage expected(bet);
  const std::string expectedFrame = WithoutTicks(expected.Write());
  auto got = Received([&] { sim->PlaceBet(bet); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].type, MessageType::BET_ACTION);
  EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), expectedFrame);

  auto roll = std::make_shared<DeathRollInfo>();
  // A death roll travels in the same message type as a bet; only the record inside differs.
  BetActionMessage expectedRoll(roll);
  const std::string rollFrame = WithoutTicks(expectedRoll.Write());
  got = Received([&] { sim->SendDeathRollInfo(roll); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), rollFrame);
}

TEST_F(GameActionsTest, HostOptionsChangeLocallyFirstAndTravelWhole) {
  int raised = 0;
  // Counts change events, to show that each call below raises exactly one, whether it sets one
  // option or replaces them all.
  auto subscription = sim->hostOptions.OnChanged.Subscribe([&](const auto&) { ++raised; });
  auto got = Received([&] { sim->SetHostOption(HostOptions::Type::SHOW_NAMES, 1); });
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(sim->GetHostOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
  ASSERT_EQ(got.size(), 1u);
  // The count of selections, then every selection as one byte.
  std::vector<uint8_t> body{static_cast<uint8_t>(HostOptions::TypeCount)};
  for (int32_t selection : sim->hostOptions.Data()->selections) body.push_back(static_cast<uint8_t>(selection));
  // The 15 is the fixed part of a frame: 2 type, 4 length, 8 send time and 1 trailer. Only the
  // lowest length byte is filled in, which holds as long as the body stays below 241 bytes.
  const std::string frame = "18 00 " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>(body.size() + 15), 0, 0, 0}) +
                            " " + ToHex(body) + " 00";
  EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), ToHex(Hex(frame)));

  HostOptions all;
  // The option was set to 1 above, so reading 0 afterwards proves that the whole set was taken
  // over.
  all.SetOption(HostOptions::Type::SHOW_NAMES, 0);
  got = Received([&] { sim->SetAllHostOptions(all); });
  EXPECT_EQ(raised, 2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(sim->GetHostOptionSelection(HostOptions::Type::SHOW_NAMES), 0);
}

TEST_F(GameActionsTest, AWillOrNoteAlreadySentIsNotSentAgainUntilTheLobbyReset) {
  EXPECT_EQ(Received([&] { sim->SetLastWill("my will"); }).size(), 1u);
  // The text equals the one sent last, so nothing may leave; the zero makes the helper wait for
  // its marker alone.
  EXPECT_EQ(Received([&] { sim->SetLastWill("my will"); }, 0).size(), 0u);
  EXPECT_EQ(Received([&] { sim->SetDeathNote("note"); }).size(), 1u);
  EXPECT_EQ(Received([&] { sim->SetDeathNote("note"); }, 0).size(), 0u);
  // The reset forgets the texts already sent, so the very same will and note go out again below.
  sim->ResetForLobby(true);
  EXPECT_EQ(Received([&] { sim->SetLastWill("my will"); }).size(), 1u);
  EXPECT_EQ(Received([&] { sim->SetDeathNote("note"); }).size(), 1u);
}

TEST_F(GameActionsTest, LobbyInfoNeedsStartPowersAndAChange) {
  // Without the START capability nothing leaves and the stored lobby stays as it was.
  EXPECT_EQ(Received([&] { sim->SetLobbyInfo(7, "mine"); }, 0).size(), 0u);
  // The refused call asked for icon 7; a stored 0 shows that the capability is checked before the
  // local lobby is touched.
  EXPECT_EQ(sim->observations->lobby.Data->icon, 0);
  EXPECT_TRUE(clientLog.Has(Level::Info, "We dont' have start powers... bail!"));

  GiveStartCapability();
  // The form without a flag sends the stored one, so it is set to a known value first.
  sim->observations->lobby.Data->isPublic = true;
  auto got = Received([&] { sim->SetLobbyInfo(7, "mine"); });
  ASSERT_EQ(got.size(), 1u);
  auto* sent = dynamic_cast<SetLobbyIsPublicMessage*>(got[0].message.get());
  ASSERT_NE(sent, nullptr);
  EXPECT_TRUE(sent->isPublic);  // the lobby's own flag, unchanged
  EXPECT_EQ(sent->icon, 7);
  // The stored lobby takes over the new values as well, and the next calls are compared with it.
  EXPECT_EQ(sim->observations->lobby.Data->description, "mine");
  EXPECT_EQ(Received([&] { sim->SetLobbyInfo(7, "mine"); }, 0).size(), 0u);
  EXPECT_EQ(Received([&] { sim->SetLobbyInfo(true, 7, "mine"); }, 0).size(), 0u);
  // Icon and text still match, but the flag goes from true to false, and one differing field is
  // enough to send. The call before it passed true and matched in all three.
  EXPECT_EQ(Received([&] { sim->SetLobbyInfo(false, 7, "mine"); }).size(), 1u);
  EXPECT_TRUE(clientLog.Has(Level::Info, "TogglePublicPrivateLobby public ? False"));
}

TEST_F(GameActionsTest, ALongChatTextIsCutToTheProtocolLimit) {
  auto got = Received([&] { sim->SendChat(std::string(2100, 'a')); });
  ASSERT_EQ(got.size(), 1u);
  auto* chat = dynamic_cast<ChatMessage*>(got[0].message.get());
  ASSERT_NE(chat, nullptr);
  // Of 2100 characters the first 2048 arrive and the last 52 are dropped; the message is
  // shortened, not refused or split.
  EXPECT_EQ(chat->chatMessage.Get(), std::string(2048, 'a'));
}

TEST_F(GameActionsTest, AnOwnSeatOutsideTheListStillSendsItsLowByteAndIndexesNothing) {
  sim->myPosition = -1;
  auto got = Received([&] { sim->SetLastWill("w"); });
  ASSERT_EQ(got.size(), 1u);
  // The seat is written as a single byte, so -1 becomes ff. The rest equals the will frame of the
  // table above, where seat 3 gave 03.
  EXPECT_EQ(WithoutTicks(*got[0].message->Bytes), ToHex(Hex("09 00 13 00 00 00 ff 01 00 77 00")));
}

}  // namespace

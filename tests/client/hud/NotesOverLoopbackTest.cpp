// The note editors and the report dialog against the local servers over loopback: the game
// server receives LAST_WILL, DEATH_NOTE and REPORT_PLAYER from the panels byte for byte, and
// the home server refuses a ban the dialog sends for an account that is not staff.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/NetworkService.h"
#include "platform/net/TcpSocket.h"
#include "protocol/game/Messages.h"
#include "protocol/home/HomeFrameSplitter.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "tests/client/hud/NotesTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"
#include "tests/support/LoopbackPeer.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "protocol/home/StaffLevel.h"

namespace {

using testsupport::Hex;
using testsupport::ToHex;

using testsupport::FrameWithoutTicks;

// Connects the fixture's running game to a game server on a real socket, so that what the panels
// send can be read back as frames on the server's side. The constructor logs in and then hands the
// connection to the simulation; after that a test works a panel and calls Arrived(), which pumps
// both ends until enough frames have come. The home server tests take another route: the ban is
// built or captured on the client side and written through a bare socket, so the server's decision
// rests on its own user level and sign-in state and not on what the client's dialog allows.
struct NotesOverLoopbackTest : hudtest::NotesFixture {
  NotesOverLoopbackTest() {
    // EXPECT is used because gtest's ASSERT macros cannot return from a constructor. A failed
    // login is recorded and the test body still runs.
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "5d1c0e7a-9b2f-4c3d-8e4f-a1b2c3d4e5f6"));
    // context() hands out a const reference, hence the cast. The pointer refers to a member of
    // this fixture, so it stays valid for the whole test body.
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
  }
  bool Pump(const std::function<bool()>& done) { return testsupport::PumpGame(server, network, done); }
  // The frames of `type` the server has read, once `count` have come.
  std::vector<std::string> Arrived(MessageType type, size_t count) {
    // Each pass rescans everything the server has received, so the list is emptied first or
    // earlier frames would be added again. `count` is a minimum: further frames of the type are
    // returned too. If the wait fails, the failure is recorded and whatever had come is returned.
    std::vector<std::string> frames;
    EXPECT_TRUE(Pump([&] {
      frames.clear();
      for (const auto& m : server.ReceivedMessages())
        if (m.type == type) frames.push_back(FrameWithoutTicks(*m.message->Bytes));
      return frames.size() >= count;
    }));
    return frames;
  }

  // Members are destroyed in reverse order, so the loggers exist before the server and the
  // connection and outlive them both.
  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
};

TEST_F(NotesOverLoopbackTest, TheGameServerReceivesTheWillTheNoteAndTheReport) {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  LastWillPanel* will = Make<LastWillPanel>(HudCanvas::LastWillElementsCanvas);
  DeathNotePanel* note = Make<DeathNotePanel>(HudCanvas::DeathNoteElementsCanvas);
  auto* host = Make<ReportPlayerPopupElementsPanel>(HudCanvas::ReportPlayerPopupElementsCanvas);
  ASSERT_TRUE(will && note && host);

  hub.IsLastWillOpen.Set(true);
  // The outer spaces are trimmed before sending: the frame carries the single character w.
  will->inputField->SetText(" w ");
  will->lastWillCommonElementsPanel->OnClickClose();
  EXPECT_EQ(Arrived(MessageType::LAST_WILL, 1),
            std::vector<std::string>{ToHex(Hex("09 00 13 00 00 00 03 01 00 77 00"))});

  hub.IsDeathNoteOpen.Set(true);
  note->inputField->SetText("n");
  // The death note is saved by the flag going false, with no close button involved, unlike the
  // will above.
  hub.IsDeathNoteOpen.Set(false);
  EXPECT_EQ(Arrived(MessageType::DEATH_NOTE, 1),
            std::vector<std::string>{ToHex(Hex("0a 00 13 00 00 00 03 01 00 6e 00"))});

  localization->Set({{"GUI_REPORT_REASON1", "Abuse"}, {"GUI_REPORT_REASON2", "Spam"}});
  // The first name is the account and the second the one shown; only "bob" appears in the frame.
  sim()->onReportPlayer.Raise("bob", "Bobby");
  ReportPlayerPanel* dialog = host->OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->ReasonDropdown->SetValue(1);
  dialog->ReasonInputText->SetText("xyz");
  dialog->HandleSubmit();
  EXPECT_EQ(Arrived(MessageType::REPORT_PLAYER, 1),
            std::vector<std::string>{ToHex(Hex("44 00 1d 00 00 00 03 00 62 6f 62 02 00 00 00 03 00 78 79 7a 00"))});
  // One of each: the close button saved once.
  EXPECT_EQ(Arrived(MessageType::LAST_WILL, 1).size(), 1u);
}

// A bare home connection that signs in and writes frames as the client sends them.
struct RawHomeClient {
  platform::net::TcpSocket socket;
  explicit RawHomeClient(uint16_t port) {
    socket = platform::net::TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
    socket.Connect({"127.0.0.1", port});
  }
  void Write(std::span<const uint8_t> bytes) {
    // Send may take fewer bytes than it is offered, so the rest is offered again. If 4 of 10 bytes
    // go out, the next call gets the last 6.
    for (size_t done = 0; done < bytes.size();) done += socket.Send(bytes.subspan(done));
  }
  // Does not wait for a reply. Whatever is written next follows the login on the same TCP stream,
  // so the server reads them in that order.
  void SignIn() {
    Home::Messages::Outgoing::LoginMessage login(0, "", Home::Shared::Enums::LoginType::Android,
                                                 Home::Shared::Enums::Platform::ANDROID, 59, 1, "sign-in-code",
                                                 "player-1");
    Write(login.Serialize());
  }
};

TEST_F(NotesOverLoopbackTest, TheHomeServerCarriesOutTheDialogsBanOnlyForStaff) {
  // The ban the dialog sends, as it leaves the client.
  GameModelWrites::Of(sim()->userLevel).Set(3);
  auto* host = Make<ReportPlayerPopupElementsPanel>(HudCanvas::ReportPlayerPopupElementsCanvas);
  ASSERT_NE(host, nullptr);
  localization->Set({{"GUI_REPORT_REASON1", "Abuse"}});
  sim()->onReportPlayer.Raise("mallory", "Mal");
  ReportPlayerPanel* dialog = host->OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->ActionDropdown->SetValue(ReportPlayerPanel::kActionBan);
  dialog->ReasonInputText->SetText("griefing");
  dialog->HandleSubmit();
  ASSERT_FALSE(homeMessages->sent.empty());
  // A copy, so the same bytes can be replayed to every server below. The next check makes sure
  // that the last message sent is the command itself.
  const ByteArray ban = homeMessages->sent.back();
  ASSERT_EQ(static_cast<Home::OutgoingMessageType>(ban[0]), Home::OutgoingMessageType::SystemCommand);

  const int32_t staffLevel = Home::Data::kStaffUserLevel;
  // Level 3 is the one the client had when its dialog sent the ban. The last two values sit on
  // either side of the staff threshold, so an off-by-one comparison would show.
  for (const int32_t level : {1, 3, staffLevel - 1, staffLevel}) {
    SCOPED_TRACE(level);
    testsupport::CapturingLogger log;
    testserver::HomeTestServerOptions options;
    options.userLevel = level;
    // A fresh server for each level, so the accepted count starts at zero.
    testserver::HomeTestServer home(log, options);
    ASSERT_TRUE(home.Start());
    RawHomeClient client(home.Port());
    client.SignIn();
    client.Write(ban);
    ASSERT_TRUE(home.WaitForReceived(Home::OutgoingMessageType::SystemCommand).has_value());
    const bool staff = level >= staffLevel;
    EXPECT_EQ(home.AcceptedSystemCommands().size(), staff ? 1u : 0u);
    if (!staff) {
      EXPECT_TRUE(home.WaitForSent(Home::IncomingMessageType::SystemMessage));
    }
    home.Stop();
  }
}

TEST_F(NotesOverLoopbackTest, TheHomeServerRefusesASystemCommandBeforeSignIn) {
  testsupport::CapturingLogger log;
  testserver::HomeTestServerOptions options;
  options.userLevel = 5;
  testserver::HomeTestServer home(log, options);
  ASSERT_TRUE(home.Start());
  RawHomeClient client(home.Port());
  Home::Messages::Outgoing::SystemCommandMessage ban(Home::Shared::Enums::SystemCommand::Ban, "mallory", 1, "x");
  client.Write(ban.Serialize());
  // Waiting for the answer comes first: an empty accepted list proves nothing until the server has
  // dealt with the command.
  EXPECT_TRUE(home.WaitForSent(Home::IncomingMessageType::SystemMessage));
  EXPECT_TRUE(home.AcceptedSystemCommands().empty());
  home.Stop();
}

}  // namespace

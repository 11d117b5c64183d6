// The lobby host kicks, promotes and ignores players from the player popup, and the local game
// server reads each host action over loopback byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/game/NetworkService.h"
#include "client/hud/PlayerPopupController.h"
#include "tests/client/hud/NotesTestSupport.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"

namespace {

using testsupport::Hex;
using testsupport::ToHex;

// Joins a real NetworkService to a local game server and enters a lobby as host, with one other
// player, amy, in seat 2. The login has to succeed before anything is sent.
struct PlayerPopupOverLoopbackTest : hudtest::NotesFixture {
  PlayerPopupOverLoopbackTest() {
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "0b6f3c2d-8e1a-4d5f-9c7b-2a3e4f5d6c7b"));
    // The context is reached only as const, so the cast is needed to point the game at this
    // fixture's network; without it the host actions would not arrive at the server.
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
    EnterLobby(GameType::Custom, 0, 0, true);
    DiscussionPlayerState& amy = *store().discussionPlayers[2].Data;
    amy.position = 2;
    amy.valid = amy.connected = amy.alive = true;
    amy.accountName = "amy";
    store().OnDiscussionPlayerUpdated.Raise(2, amy);
    host = Make<PlayerPopupElementsPanel>(HudCanvas::PlayerPopupElementsCanvas);
  }
  // Opens a new popup for amy, closing the old one first so that the click does not toggle it
  // shut. Gives null if no popup opened, which the caller checks.
  PlayerPopupController* OpenAmy() {
    host->ClosePlayerPopupIfOpen();
    Frame();
    PlayerClickData click;
    click.discussionPlayerState = *store().discussionPlayers[2].Data;
    GameServices::Instance().Interface().BroadcastPlayerClicked(click);
    return host->OpenPopup();
  }
  // The HOST_ACTION frame the server reads next, without its tick bytes.
  std::string NextHostAction() {
    // Only messages from this index on are searched: with four already read, the search starts at
    // the fifth. The call therefore has to come after the action but before anything else pumps
    // the server.
    const size_t before = server.ReceivedMessages().size();
    std::string frame;
    EXPECT_TRUE(testsupport::PumpGame(server, network, [&] {
      const auto& got = server.ReceivedMessages();
      for (size_t i = before; i < got.size(); ++i)
        if (got[i].type == MessageType::HOST_ACTION) frame = testsupport::FrameWithoutTicks(*got[i].message->Bytes);
      return !frame.empty();
    }));
    // Empty if no host action came in, so the comparison in the test fails too.
    return frame;
  }

  // The loggers are declared before the server, which is built from one of them; members are
  // initialised in this order and destroyed in reverse.
  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
  PlayerPopupElementsPanel* host = nullptr;
};

TEST_F(PlayerPopupOverLoopbackTest, TheGameServerReceivesTheHostActionsOfThePopup) {
  ASSERT_NE(host, nullptr);
  struct Case {
    const char* name;
    std::function<void(PlayerPopupController&)> act;
    const char* frame;
  };
  const std::vector<Case> cases = {
      {"kick", [](PlayerPopupController& p) { p.OnClickKickFromLobbyButton(); }, "3d 00 15 00 00 00 03 00 61 6d 79 01 00"},
      {"promote", [](PlayerPopupController& p) { p.OnClickPromoteToHostButton(); }, "3d 00 15 00 00 00 03 00 61 6d 79 02 00"},
      {"ignore", [](PlayerPopupController& p) { p.OnClickIgnorePlayer(); }, "3d 00 15 00 00 00 03 00 61 6d 79 04 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each action closes the popup, so every case needs a new one.
    PlayerPopupController* popup = OpenAmy();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->KickFromLobbyPanelGO->activeSelf());
    c.act(*popup);
    EXPECT_EQ(host->OpenPopup(), nullptr);
    // The expected text goes through Hex and back through ToHex, so both sides are written in the
    // same format.
    EXPECT_EQ(NextHostAction(), ToHex(Hex(c.frame)));
  }
}

}  // namespace

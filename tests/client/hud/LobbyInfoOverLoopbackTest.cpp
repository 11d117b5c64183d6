// The host edits the lobby description on the hosted-lobby panel and the local game server
// reads the lobby change over loopback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/game/GameModelWrites.h"
#include "client/game/NetworkService.h"
#include "client/hud/LobbyInfoPanels.h"
#include "protocol/game/LobbyMessages.h"
#include "tests/client/hud/NotesTestSupport.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"

namespace {

// Logs a client in to a game server over loopback and checks that a description submitted on the
// lobby panel arrives there exactly as typed. The fixture's constructor does the login and
// connects the simulation to the client's network. The test sets up a hosted custom lobby, raises
// the input's submit event, pumps both ends until the message is in and decodes its bytes.
struct LobbyInfoOverLoopbackTest : hudtest::NotesFixture {
  LobbyInfoOverLoopbackTest() {
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "5d1c0e7a-9b2f-4c3d-8e4f-a1b2c3d4e5f6"));
    // The context is reached through a const reference, so the cast is what lets the panel's
    // messages go out through this network.
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
  }
  bool Pump(const std::function<bool()>& done) { return testsupport::PumpGame(server, network, done); }

  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
};

TEST_F(LobbyInfoOverLoopbackTest, TheGameServerReceivesTheHostsDescription) {
  sim()->myPosition = 0;
  store().gameMode.Data->gameType = GameType::Custom;
  store().gameInfo.Data->hostPosition = 0;
  store().lobby.Data->icon = 2;
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  SetGamePhase(GamePhase::LOBBY);
  auto* panel = Make<LobbyInfoPanel>(HudCanvas::LobbyInfoElementsCanvas);
  ASSERT_NE(panel, nullptr);
  panel->lobbyDescriptionInput->onSubmit.Raise(" Friday night ");

  std::shared_ptr<const ByteArray> bytes;
  ASSERT_TRUE(Pump([&] {
    // A later match overwrites an earlier one, and the shared pointer keeps the chosen buffer
    // alive for decoding after the pump ends.
    for (const auto& m : server.ReceivedMessages())
      if (m.type == MessageType::SET_LOBBY_IS_PUBLIC) bytes = m.message->Bytes;
    return bytes != nullptr;
  }));
  SetLobbyIsPublicMessage received;
  ASSERT_TRUE(received.ReadFrom(GameMessage::PeekHeader(bytes.get(), nullptr, 0), bytes, nullptr, 0));
  EXPECT_EQ(received.description, " Friday night ");
  EXPECT_EQ(received.icon, 2);
  EXPECT_FALSE(received.isPublic);
}

}  // namespace

// The popup's host and ignore actions against the local game server over loopback: the server
// reads each HOST_ACTION byte for byte, and a stale host button sends nothing.

#include "client/hud/PlayerPopupActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/GameServerLoopback.h"

namespace {

using testsupport::FrameWithoutTicks;
using testsupport::Hex;
using testsupport::ToHex;

// Connects a real client network service to a test server and builds a simulation on top, so the
// actions are judged by the bytes that arrive.
class PlayerPopupActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed login ends SetUp here, and gtest then skips the test body, so no test runs with a
    // null sim.
    ASSERT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "7c2e4a10-3b5d-4f6e-9a8b-1c2d3e4f5a6b"));
    GameSimulationContext context;
    context.logger = &clientLog;
    context.network = &network;
    sim = std::make_unique<GameSimulation>(context);
  }

  bool Pump(const std::function<bool()>& done) { return testsupport::PumpGame(server, network, done); }

  // The HOST_ACTION frames the action made the server read; a READY sent after it proves
  // that nothing else came first.
  std::vector<std::string> HostActions(const std::function<void()>& action) {
    // Remembers where the new messages begin, which keeps the login and earlier cases out of the
    // result.
    const size_t before = server.ReceivedMessages().size();
    action();
    ReadyMessage marker;
    network.Send(marker);
    std::vector<std::string> frames;
    // The size check matters from the second call on: the last message is then still the READY of
    // the previous call, and looking at the type alone would end the wait at once.
    EXPECT_TRUE(Pump([&] {
      const auto& got = server.ReceivedMessages();
      return got.size() > before && got.back().type == MessageType::READY;
    }));
    const auto& got = server.ReceivedMessages();
    for (size_t i = before; i < got.size(); ++i) {
      // Frames are compared without their ticks, so the expected bytes can be written out as
      // constants.
      if (got[i].type == MessageType::HOST_ACTION) frames.push_back(FrameWithoutTicks(*got[i].message->Bytes));
    }
    return frames;
  }

  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
  // Declared last and so destroyed first, while the network and the logger it was given pointers
  // to still exist.
  std::unique_ptr<GameSimulation> sim;
};

TEST_F(PlayerPopupActionsTest, HostActionsAndIgnoreReachTheServer) {
  DiscussionPlayerState amy;
  amy.position = 2;
  amy.accountName = "amy";
  DiscussionPlayerState nobody;
  const std::string placeholder = ToHex(std::vector<uint8_t>(std::begin("@@@InvalidAccountName@@@"),
                                                             std::end("@@@InvalidAccountName@@@") - 1));
  struct Case {
    const char* name;
    std::function<void(GameSimulation&)> act;
    std::vector<std::string> frames;
  };
  // The frames carry the name's length with the low byte first, then the name, then the action.
  // For amy that is 03 00, 61 6d 79 and, for Promote, 02 00. The 24 characters of the placeholder
  // give 18 00, and the size before it grows by the same 21 bytes, from 0x15 to 0x2a.
  const std::vector<Case> cases = {
      {"promote as host",
       [&](GameSimulation& s) { EXPECT_TRUE(PlayerPopupActions::RequestHostAction(s, true, amy, HostActionType::Promote)); },
       {ToHex(Hex("3d 00 15 00 00 00 03 00 61 6d 79 02 00"))}},
      {"kick as host",
       [&](GameSimulation& s) { EXPECT_TRUE(PlayerPopupActions::RequestHostAction(s, true, amy, HostActionType::Kick)); },
       {ToHex(Hex("3d 00 15 00 00 00 03 00 61 6d 79 01 00"))}},
      {"stale promote button of a non-host sends nothing",
       [&](GameSimulation& s) {
         // The host flag is false, so the request reports false and the list of frames stays
         // empty.
         EXPECT_FALSE(PlayerPopupActions::RequestHostAction(s, false, amy, HostActionType::Promote));
       },
       {}},
      {"kick of a seat without account names the placeholder",
       [&](GameSimulation& s) { PlayerPopupActions::RequestHostAction(s, true, nobody, HostActionType::Kick); },
       {ToHex(Hex("3d 00 2a 00 00 00 18 00")) + " " + placeholder + " 01 00"}},
      {"ignore mutes",
       [&](GameSimulation& s) {
         // The last argument tells whether the seat is muted already; the returned action is the
         // opposite step, here ChatMute, and ChatUnmute in the next case.
         EXPECT_EQ(PlayerPopupActions::RequestIgnore(s, amy, false), HostActionType::ChatMute);
       },
       {ToHex(Hex("3d 00 15 00 00 00 03 00 61 6d 79 04 00"))}},
      {"ignore on a muted seat unmutes",
       [&](GameSimulation& s) {
         EXPECT_EQ(PlayerPopupActions::RequestIgnore(s, amy, true), HostActionType::ChatUnmute);
       },
       {ToHex(Hex("3d 00 15 00 00 00 03 00 61 6d 79 05 00"))}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostActions([&] { c.act(*sim); }), c.frames) << c.name;
  }
}

TEST_F(PlayerPopupActionsTest, NoticeIsShownLocallyWithTheEscapedName) {
  std::vector<std::shared_ptr<ChatLogMessage>> shown;
  // The handler fills shown by reference; the subscription is declared after it and so goes first.
  auto subscription = sim->incomingChatMessage.OnChanged.Subscribe([&](const auto& m) { shown.push_back(m); });
  DiscussionPlayerState eve;
  eve.position = 1;
  eve.gameName = "<i>Eve";
  const size_t before = server.ReceivedMessages().size();
  // With false the notice spells out the name, escaped first and then wrapped in bold, so the
  // player's <i> shows as text while the notice's own <b> works. With true it uses a seat mention
  // that counts from one, so position 1 becomes [[@2]].
  PlayerPopupActions::PostNotice(*sim, eve, "%name% has been ignored", "system", false);
  PlayerPopupActions::PostNotice(*sim, eve, "%name% is back", "system", true);
  ASSERT_EQ(shown.size(), 2u);
  // The cast gives null for any other kind of entry, so it is asserted before the text is read.
  auto* first = dynamic_cast<ChatLogCustomTextEntry*>(shown[0]->entry.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->customText, "<b>&lt;i&gt;Eve</b> has been ignored");
  EXPECT_EQ(first->style, "system");
  EXPECT_TRUE(first->showInChat);
  EXPECT_FALSE(first->showInChatLog);
  auto* second = dynamic_cast<ChatLogCustomTextEntry*>(shown[1]->entry.get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->customText, "[[@2]] is back");
  // Local only: the marker proves nothing travelled before it.
  ReadyMessage marker;
  network.Send(marker);
  ASSERT_TRUE(Pump([&] { return server.ReceivedMessages().size() > before; }));
  // The first message after the remembered count is the marker itself, so neither notice was sent
  // to the server.
  EXPECT_EQ(server.ReceivedMessages()[before].type, MessageType::READY);
}

}  // namespace

// The host's deck edits from the lobby's role tiles and the role menu, and a host option
// stepped back, reach the local game server over loopback byte for byte; refused edits never
// leave the client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/NetworkService.h"
#include "client/roles/RoleMenuPopup.h"
#include "client/roles/RoleOptionsPanel.h"
#include "client/ui/TemplateParts.h"
#include "tests/client/roles/RoleGridTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"

namespace {

using testsupport::Hex;
using testsupport::ToHex;

// Clicks on role tiles, menu entries and an option row go through a real network client to a game
// server in the same process, and the frames that arrive are compared as hex. The fixture logs in
// first, then points the simulation at that client, then builds the tile picker and the menu
// panel. Nothing moves between the two ends by itself: Arrived pumps both until enough frames of
// one type are in.
struct RoleGridOverLoopbackTest : rolegridtest::LobbyFixture {
  RoleGridOverLoopbackTest() {
    // A fatal ASSERT returns from its function and cannot be used in a constructor, so a failed
    // login is recorded with EXPECT.
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, "3c2b1a09-8f7e-4d6c-9b5a-0f1e2d3c4b5a"));
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
    picker = OnCanvas<RoleSelectionPanel>(HudCanvas::LobbyRoleDeckBuilderElementsCanvas);
    menus = OnCanvas<RoleMenuPopupElementsPanel>(HudCanvas::RoleMenuPopupElementsCanvas);
    Frames(10);
  }
  // Each round serves both ends, since a frame needs the client to send it and the server to take
  // it in.
  bool Pump(const std::function<bool()>& done) {
    return testsupport::PumpUntil(
        [&] {
          server.Poll();
          network.Update();
        },
        done);
  }
  std::vector<std::string> Arrived(MessageType type, size_t count) {
    return testsupport::ArrivedFrames(server, type, count, [this](const std::function<bool()>& done) { return Pump(done); });
  }
  static std::string Byte(int32_t value) { return ToHex(ByteArray{static_cast<uint8_t>(value)}); }
  // UPDATE_ROLE_DECK: the role, the update type (0 add, 1 remove) and the ban flag.
  static std::string DeckEdit(Role role, int type, bool ban) {
    // Banning the sheriff, role 17, gives 30 00 12 00 00 00 11 00 01 00. Going through Hex and
    // back gives the text the same form as the received frames.
    return ToHex(Hex("30 00 12 00 00 00 " + Byte(static_cast<int32_t>(role)) + " " + Byte(type) + " " + Byte(ban) + " 00"));
  }
  RoleCardListItem* Tile(Role role) const {
    for (const auto& tile : picker->roleCardListItems)
      if (tile && tile->role == role) return tile.Get();
    return nullptr;
  }
  RoleMenuPopupController* MenuFromTile(Role role) {
    // One frame runs before the click so that earlier changes settle, and one after it so that the
    // menu is there to be returned.
    Frame();
    Tile(role)->HandleClick(PointerButton::Right);
    Frame();
    return menus->OpenPopup();
  }

  // The loggers are declared before the server because members are built in this order and the
  // server is given serverLog.
  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  NetworkService network;
  RoleSelectionPanel* picker = nullptr;
  RoleMenuPopupElementsPanel* menus = nullptr;
};

TEST_F(RoleGridOverLoopbackTest, TilesAndTheMenuSendTheHostsDeckEdits) {
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(menus, nullptr);
  ASSERT_NE(Tile(Role::SHERIFF), nullptr);
  SetDeck({Role::JAILOR}, {});
  Tile(Role::SHERIFF)->HandleClick(PointerButton::Left);
  Tile(Role::JAILOR)->HandleClick(PointerButton::Left);  // a second unique role: refused
  RoleMenuPopupController* menu = MenuFromTile(Role::SHERIFF);
  ASSERT_NE(menu, nullptr) << "the host's right click opens the menu";
  EXPECT_TRUE(menu->AddBanToHostRoleListPanelGO->activeSelf());
  menu->OnClickAddBanToRoleList();
  menu = MenuFromTile(Role::JAILOR);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->RemoveFromHostRoleListPanelGO->activeSelf());
  menu->OnClickRemoveRoleFromRoleList();
  // The removal above was only sent. The client's own deck still holds the jailor, so adding one
  // more is refused.
  MenuFromTile(Role::JAILOR)->OnClickAddRoleToRoleList();  // refused again through the menu
  MenuFromTile(Role::SHERIFF)->OnClickAddRoleToRoleList();
  // Six edits were tried and two refused, so four frames arrive, in the order of the clicks.
  EXPECT_EQ(Arrived(MessageType::UPDATE_ROLE_DECK, 4),
            (std::vector<std::string>{DeckEdit(Role::SHERIFF, 0, false), DeckEdit(Role::SHERIFF, 0, true),
                                      DeckEdit(Role::JAILOR, 1, false), DeckEdit(Role::SHERIFF, 0, false)}));
}

TEST_F(RoleGridOverLoopbackTest, TheHostStepsAnOptionBack) {
  platform::GameObject& object = platform::GameObject::Create("Row");
  auto* row = object.AddComponent<RoleOptionsListItem>();
  row->left = TemplateParts::Panel(object, "Left", {0, 0}, {20, 20}, {1, 1, 1, 1}).AddComponent<platform::Button>();
  row->optionType = HostOptions::Type::SHOW_NAMES;
  Frame();
  // This is read before the click, because the step back may change the selection that Prev starts
  // from.
  const uint8_t previous = sim()->hostOptions.Data()->Prev(HostOptions::Type::SHOW_NAMES);
  row->left->onClick.Invoke();
  EXPECT_EQ(Arrived(MessageType::HOST_OPTIONS, 1),
            std::vector<std::string>{ToHex(Hex("18 00 11 00 00 00 01 " + Byte(previous) + " 00"))});
}

}  // namespace

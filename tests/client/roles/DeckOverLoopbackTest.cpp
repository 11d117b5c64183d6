// The lobby's deck view, the host options and the repick button in a custom lobby on the local
// game server over loopback: the host adds and removes through the deck rows, bans and unbans
// through the deck gate and a row, a refused edit never leaves the client, the host steps a
// host option and starts the game, and the vote to repick is counted and answered. The server
// receives each message byte for byte and answers with the deck, which the view redraws.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/hud/HostOptionsController.h"
#include "client/roles/HudRepickButtonController.h"
#include "client/roles/RoleDeckHelper.h"
#include "client/roles/RoleDeckPanelController.h"
#include "platform/core/Clock.h"
#include "protocol/game/Messages.h"
#include "tests/client/roles/RolesLoopbackSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"
#include "tests/support/LoopbackPeer.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

testserver::ScriptedGameOptions Options() {
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.seed = 7;
  options.chatLinesPerDiscussion = 0;
  options.customLobby.enabled = true;
  options.customLobby.roles = {Role::SHERIFF};
  options.customLobby.repicksRequired = 3;
  options.customLobby.botRepickVotes = 1;
  return options;
}

struct DeckOverLoopbackTest : rolestest::RolesLoopbackFixture {
  DeckOverLoopbackTest() : RolesLoopbackFixture(Options(), "5b2d1f8a-0c3e-4d5f-9a6b-b1c2d3e4f5a6") {
    auto options = std::make_shared<HostOptions>(*sim()->hostOptions.Data());
    options->SetOption(HostOptions::Type::SHOW_NAMES, 0);
    GameModelWrites::Of(sim()->hostOptions).Set(options);
    localization->Set("GUI_LOBBY_REPICK", "Repick %count%/%required%");
  }

  static std::string Hex(const std::string& text) { return testsupport::ToHex(testsupport::Hex(text)); }
  static std::string Byte(int32_t value) { return testsupport::ToHex(ByteArray{static_cast<uint8_t>(value)}); }
  // UPDATE_ROLE_DECK: role, ADD 0 or REMOVE 1, ban.
  static std::string DeckEdit(Role role, int type, bool ban) {
    return Hex("30 00 12 00 00 00 " + Byte(static_cast<int32_t>(role)) + " " + Byte(type) + " " + Byte(ban) + " 00");
  }
  const RoleDeckBuilder& ClientDeck() const { return *sim()->roleDeckBuilder.Data(); }
  RoleDeckListItem* RowOf(RoleDeckPanelController& panel, Role role, bool ban = false) {
    for (const auto& ref : panel.roleDeckListItems)
      if (ref && ref->gameObject()->activeSelf() && ref->role == role && ref->isBan == ban && !ref->IsSeparator())
        return ref.Get();
    return nullptr;
  }

};

TEST_F(DeckOverLoopbackTest, TheHostEditsTheDeckStepsAnOptionVotesToRepickAndStarts) {
  // The custom lobby: the client hosts, the server's deck and repick counts have come.
  ASSERT_TRUE(Pump([&] {
    return Gamewise::IsLobbyPhase() && Gamewise::AmIHost() && Gamewise::GetCurrentGameType() == GameType::Custom &&
           ClientDeck().roles == std::vector<Role>{Role::SHERIFF} && sim()->repickCount.Data() == 1 &&
           sim()->validPlayerCount.Data() == 4;
  }));
  RoleDeckController* deckController = Make<RoleDeckController>(HudCanvas::LobbyRoleDeckElementsCanvas);
  ASSERT_NE(deckController, nullptr);
  Frame();
  auto* panel = deckController->RoleDeckPanel->GetComponent<RoleDeckPanelController>();
  ASSERT_NE(panel, nullptr);
  RoleDeckListItem* sheriff = RowOf(*panel, Role::SHERIFF);
  ASSERT_NE(sheriff, nullptr);
  EXPECT_EQ(panel->rolesCountText->text(), "1");
  EXPECT_EQ(panel->playersCountText->text(), "4");

  // Another copy through the row's plus; the server's answer adds it to the view.
  sheriff->addRole->Click();
  EXPECT_EQ(Arrived(MessageType::UPDATE_ROLE_DECK, 1), std::vector<std::string>{DeckEdit(Role::SHERIFF, 0, false)});
  ASSERT_TRUE(Pump([&] { return ClientDeck().roles.size() == 2; }));
  EXPECT_EQ(panel->rolesCountText->text(), "2");
  EXPECT_EQ(panel->zeraCountText->text(), "2");

  // A ban through the gate, as the role menu sends it; the ban row shows under its separator.
  ASSERT_TRUE(RoleDeckHelper::CanAddBanToRoleDeck(Role::SPY, true));
  sim()->AddBannedRoleToRoleDeck(Role::SPY);
  ASSERT_TRUE(Pump([&] { return ClientDeck().bannedRoles == std::vector<Role>{Role::SPY}; }));
  RoleDeckListItem* spy = RowOf(*panel, Role::SPY, true);
  ASSERT_NE(spy, nullptr);
  EXPECT_EQ(game.Deck().bannedRoles, std::vector<Role>{Role::SPY});

  // A refused edit never leaves the client: a ban of a deck role.
  EXPECT_FALSE(RoleDeckHelper::CanAddBanToRoleDeck(Role::SHERIFF, true));

  // One copy fewer and the unban through the rows' minus buttons.
  sheriff = RowOf(*panel, Role::SHERIFF);
  ASSERT_NE(sheriff, nullptr);
  sheriff->removeRole->Click();
  spy->removeRole->Click();
  EXPECT_EQ(Arrived(MessageType::UPDATE_ROLE_DECK, 4),
            (std::vector<std::string>{DeckEdit(Role::SHERIFF, 0, false), DeckEdit(Role::SPY, 0, true),
                                      DeckEdit(Role::SHERIFF, 1, false), DeckEdit(Role::SPY, 1, true)}));
  ASSERT_TRUE(Pump([&] { return ClientDeck().roles.size() == 1 && ClientDeck().bannedRoles.empty(); }));
  EXPECT_EQ(RowOf(*panel, Role::SPY, true), nullptr);
  EXPECT_EQ(game.Deck(), ClientDeck());
  EXPECT_EQ(game.DeckEditsTaken(), 4);
  EXPECT_EQ(game.DeckEditsRefused(), 0);

  // The server has the last word: an edit past the gate (a second Jailor) is answered with the
  // whole deck, and the view shows what holds.
  sim()->AddRoleToRoleDeck(Role::JAILOR);
  ASSERT_TRUE(Pump([&] { return ClientDeck().roles.size() == 2; }));
  int answers = 0;
  auto answered = sim()->roleDeckBuilder.OnChanged.Subscribe([&](const auto&) { ++answers; });
  sim()->AddRoleToRoleDeck(Role::JAILOR);
  ASSERT_TRUE(Pump([&] { return game.DeckEditsRefused() == 1 && answers == 1; }));
  EXPECT_EQ(ClientDeck().roles, (std::vector<Role>{Role::SHERIFF, Role::JAILOR}));
  EXPECT_NE(RowOf(*panel, Role::JAILOR), nullptr);
  EXPECT_EQ(panel->rolesCountText->text(), "2");

  // A host option stepped on the host options panel and sent back by the server.
  HostOptionsPanel* hostOptions = Make<HostOptionsPanel>(HudCanvas::LobbyInfoElementsCanvas);
  ASSERT_NE(hostOptions, nullptr);
  ASSERT_EQ(hostOptions->listItems.size(), 1u);
  hostOptions->listItems[0]->right->Click();
  EXPECT_EQ(Arrived(MessageType::HOST_OPTIONS, 1), std::vector<std::string>{Hex("18 00 11 00 00 00 01 01 00")});
  ASSERT_TRUE(Pump([&] { return game.HostOptionMessages() == 1; }));
  EXPECT_EQ(game.ReceivedHostOptions().GetOptionSelection(HostOptions::Type::SHOW_NAMES), 1);

  // The vote to repick: counted with the bot's, and the button closes until the server allows.
  HudRepickButtonController* repick = Make<HudRepickButtonController>(HudCanvas::LobbyTimerElementsCanvas);
  ASSERT_NE(repick, nullptr);
  EXPECT_TRUE(repick->RepickButton->gameObject()->activeSelf());
  EXPECT_EQ(repick->RepickLabel->text(), "Repick 1/3");
  EXPECT_TRUE(repick->RepickButton->interactable());
  repick->RepickButton->Click();
  EXPECT_EQ(Arrived(MessageType::REPICK, 1), std::vector<std::string>{Hex("34 00 17 00 00 00 00 00 00 00 00 00 00 00 00")});
  ASSERT_TRUE(Pump([&] { return sim()->repickCount.Data() == 2; }));
  EXPECT_EQ(game.RepickVotes(), 2);
  EXPECT_EQ(repick->RepickLabel->text(), "Repick 2/3");
  EXPECT_FALSE(repick->RepickButton->interactable());

  // The start, from the deck view's button.
  ASSERT_TRUE(panel->startButton->interactable());
  panel->startButton->Click();
  EXPECT_EQ(Arrived(MessageType::SET_GAME_PHASE, 1), std::vector<std::string>{Hex("0E 00 10 00 00 00 04 00")});
  ASSERT_TRUE(Pump([&] { return game.Phase() == GamePhase::PICK_NAMES && Gamewise::GetGamePhase() == GamePhase::PICK_NAMES; }));
  EXPECT_FALSE(deckController->isShown);
}

}  // namespace

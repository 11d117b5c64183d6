// The client in this process against the home and game test servers: the console's developer
// commands, role requests and resets reach the game server, which acts on them for an account
// with the developer level and refuses each kind from a player's account; the developer menu's
// bet arrives as a bet.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/game/Gamewise.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudDebugPanel.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/tools/console/DebugCommands.h"
#include "client/tools/devmenu/FlexMenuPanel.h"
#include "client/ui/GameCanvas.h"
#include "client/world/achievements/AchievementPanel.h"
#include "platform/ui/TextLabel.h"
#include "platform/core/Object.h"
#include "protocol/game/ActionMessages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/support/CapturingLogger.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

class GameDevCommandsGameTest : public e2e::InProcessFixture {
 protected:
  template <typename T>
  static T* Find() {
    return platform::Object::FindObjectOfType<T>(true);
  }
  // Both servers, the client signed in as `home.accountName` with `level` on the game server
  // (every other account keeps the default level), in the game's first day.
  void JoinGame(int32_t level) {
    game.accountUserLevels[home.accountName] = level;
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.SetAllPhaseSeconds(30);  // long enough to act in; the test moves on by condition
    options.lobbySeconds = 0.5;
    options.pickNamesSeconds = 0.5;
    options.roleRevealSeconds = 0.5;
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
    ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
    ASSERT_TRUE(WaitForLine("game: joined lobby LOCAL as player")) << Dump();
    ASSERT_TRUE(Pump([&] { return (console = Find<HudDebugPanel>()) != nullptr; })) << Dump();
  }
  const testserver::ScriptedSeat* Seat(int32_t position) const {
    for (const auto& seat : scripted->Seats())
      if (seat.position == position) return &seat;
    return nullptr;
  }
  int32_t ABot() const {
    for (const auto& seat : scripted->Seats())
      if (seat.isBot) return seat.position;
    return -1;
  }
  bool InFirstDay() const {
    return scripted->Phase() == GamePhase::PLAY && scripted->CurrentPlayPhase() == PlayPhase::FIRST_DAY;
  }

  HudDebugPanel* console = nullptr;
};

TEST_F(GameDevCommandsGameTest, ADevelopersCommandsReachTheServerAndAct) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(testserver::ScriptedGame::kDeveloperUserLevel));
  EXPECT_EQ(Gamewise::GetCurrentGameSim()->userLevel.Data(), testserver::ScriptedGame::kDeveloperUserLevel)
      << "LOGIN tells the account's own level";
  console->RunCommandLine("/role cleric");
  ASSERT_TRUE(Pump([&] { return InFirstDay(); })) << Dump();
  const int32_t me = scripted->HumanSeat();
  ASSERT_TRUE(Pump([&] { return Seat(me)->role == Role::CLERIC && Gamewise::GetMyRole() == Role::CLERIC; })) << Dump();

  const int32_t bot = ABot();
  ASSERT_GE(bot, 0);
  console->RunCommandLine("/dev kill " + std::to_string(bot + 1));
  ASSERT_TRUE(Pump([&] { return !Seat(bot)->alive; })) << Dump();

  console->RunCommandLine("/reset");
  console->RunCommandLine("/dev skip");
  ASSERT_TRUE(Pump([&] { return !InFirstDay(); })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsTaken(), 4);
  EXPECT_EQ(scripted->DeveloperRequestsRefused(), 0);

  // The developer menu's bet, from its row on the developer canvas.
  GameCanvasManager* manager = Find<GameCanvasManager>();
  ASSERT_NE(manager, nullptr);
  manager->ToggleDevMenu();
  FlexMenu::FlexMenuPanel* menu = nullptr;
  ASSERT_TRUE(Pump([&] { return (menu = Find<FlexMenu::FlexMenuPanel>()) != nullptr && !menu->listItems.empty(); }))
      << Dump();
  for (const platform::Ref<FlexMenu::FlexMenuItem>& row : menu->listItems)
    if (row.Get() && row->flexMenuEntry->Label == "Place Bet") row->OnClick();
  const DeathBetInfo* bet = nullptr;
  ASSERT_TRUE(Pump([&] {
    for (const auto& received : gameServer->ReceivedMessages())
      if (received.type == MessageType::BET_ACTION)
        bet = dynamic_cast<const DeathBetInfo*>(static_cast<const BetActionMessage&>(*received.message).betInfo.get());
    return bet != nullptr;
  })) << Dump();
  EXPECT_EQ(bet->wagerAmount, 7);
  EXPECT_EQ(bet->ownerChoicePosition, 2);
  EXPECT_EQ(bet->opponentPosition, BetInfo::MAUDRY);
  EXPECT_TRUE(Pump([&] { return Find<FlexMenu::FlexMenuPanel>() == nullptr; })) << "the menu closes";
}

// The console's "/ach" shows the achievement's card on the game scene's achievement canvas.
TEST_F(GameDevCommandsGameTest, TheAchievementCommandShowsItsCardInTheGame) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(testserver::ScriptedGame::kDeveloperUserLevel));
  AchievementPanel* cards = nullptr;
  ASSERT_TRUE(Pump([&] { return (cards = Find<AchievementPanel>()) != nullptr; })) << Dump();
  console->RunCommandLine("/ach 1");
  ASSERT_TRUE(Pump([&] { return !cards->items.empty(); })) << Dump();
  const AchievementItem* card = cards->items[0].Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->gameObject()->activeInHierarchy());
  EXPECT_FALSE(card->title->text().empty());
  EXPECT_NE(card->title->text(), "GUI_ACHIEVEMENT_TITLE_1") << "the shipped table names it";
}

TEST_F(GameDevCommandsGameTest, APlayersDeveloperRequestsAreRefusedEachKind) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(1));
  ASSERT_TRUE(Pump([&] { return InFirstDay(); })) << Dump();
  const int32_t bot = ABot();
  const int32_t me = scripted->HumanSeat();
  const Role dealt = Seat(me)->role;
  const Role asked = dealt == Role::CLERIC ? Role::SEER : Role::CLERIC;
  for (const std::string& line : {"/dev kill " + std::to_string(bot + 1), "/role " + std::string(RoleName(asked)), std::string("/reset")})
    console->RunCommandLine(line);
  ASSERT_TRUE(Pump([&] { return scripted->DeveloperRequestsRefused() == 3; })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsTaken(), 0);
  for (const char* kind : {"DEV_COMMAND", "ROLE_REQUEST", "RESET"})
    EXPECT_TRUE(serverLog.Has(testsupport::Level::Warning, "ScriptedGame: refused " + std::string(kind) + " from " +
                                                               home.accountName + ": the account has no developer level"))
        << kind;
  EXPECT_TRUE(Seat(bot)->alive);
  EXPECT_EQ(Seat(me)->role, dealt);
}

// "/help" opens the admin scene with the help in its info tab only for a staff account, whose
// back-quote key opens that scene too; a developer without staff rights reads it in the log.
TEST_F(GameDevCommandsGameTest, HelpOpensTheAdminSceneOnlyForStaff) {
  home.userLevel = 5;
  ASSERT_NO_FATAL_FAILURE(JoinGame(testserver::ScriptedGame::kDeveloperUserLevel));
  ASSERT_FALSE(GameCanvas::IsAdminSceneLoaded());
  console->RunCommandLine("/help");
  ASSERT_TRUE(Pump([] { return GameCanvas::IsAdminSceneLoaded(); })) << Dump();
  EXPECT_EQ(Service::Home().ChatService().infoText.Data(), DebugCommandsDetail::HelpText(console->commandList));
}

}  // namespace

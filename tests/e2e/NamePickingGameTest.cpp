// The client in this process against the home and game test servers: the scripted game
// reaches name picking, the name panel sends the picked name and the game server takes it;
// developer requests from the client are taken only from an account with the developer level.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/hud/PickNamesPanel.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

class NamePickingGameTest : public e2e::InProcessFixture {
 protected:
  // Both servers, the client signed in and seated in the scripted game's lobby.
  void JoinGame(int32_t userLevel) {
    game.userLevel = userLevel;
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.SetAllPhaseSeconds(30);  // long enough to act in; the test moves on by condition
    options.lobbySeconds = 0.5;
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
    ASSERT_TRUE(WaitForLine("login: completed")) << Dump();

    HomeUserService& user = Service::Home().UserService();
    handOver = HandOverToGameServer(user);
    user.RequestGame("", GameType::Classic, false);
    ASSERT_TRUE(WaitForLine("game: joined lobby LOCAL as player")) << Dump();
    ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
    ASSERT_TRUE(Pump([] { return Gamewise::IsLobbyPhase(); })) << Dump();
  }

  const testserver::ScriptedSeat* HumanSeat() const {
    for (const auto& seat : scripted->Seats())
      if (seat.position == scripted->HumanSeat()) return &seat;
    return nullptr;
  }

  platform::Subscription handOver;
};

TEST_F(NamePickingGameTest, TheNamePanelSendsThePickedNameAndTheGameServerTakesIt) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(1));
  ASSERT_TRUE(Pump([&] { return Gamewise::IsPickNamesPhase(); })) << Dump();

  // The canvas manager makes the name-picking canvas; its panel takes the name.
  ASSERT_TRUE(WaitForLine("hud: + MobilePickNamesCanvas")) << Dump();
  PickNamesPanel* panel = nullptr;
  ASSERT_TRUE(Pump([&] {
    panel = platform::Object::FindObjectOfType<PickNamesPanel>(false);
    return panel != nullptr && panel->nameInput && panel->nameInput->isFocused();
  })) << Dump();
  panel->nameInput->SetText("  Wanderer ");
  panel->OnClickSubmitButton();

  ASSERT_TRUE(Pump([&] { return HumanSeat() && HumanSeat()->gameName == "Wanderer"; })) << Dump();
  EXPECT_TRUE(serverLog.Has(testsupport::Level::Info, "ScriptedGame: the player picked the name Wanderer"));
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName), "Wanderer");
  EXPECT_EQ(panel->nameInput->text(), "");
}

// The console may offer a command to any account the client lets in; the server decides.
TEST_F(NamePickingGameTest, DeveloperRequestsFromAnAccountWithoutTheDeveloperLevelAreRefused) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(1));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  sim->SendDevCommand("give gold");
  sim->SendRoleRequest(Role::CLERIC);
  ASSERT_TRUE(Pump([&] { return scripted->DeveloperRequestsRefused() == 2; })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsTaken(), 0);
  EXPECT_TRUE(serverLog.Has(testsupport::Level::Warning,
                            "ScriptedGame: refused DEV_COMMAND from " + std::string(HumanSeat()->accountName) +
                                ": the account has no developer level"));
}

TEST_F(NamePickingGameTest, DeveloperRequestsFromADeveloperAccountAreTaken) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(testserver::ScriptedGame::kDeveloperUserLevel));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(sim->userLevel.Data(), testserver::ScriptedGame::kDeveloperUserLevel);
  sim->SendDevCommand("give gold");
  sim->SendRoleRequest(Role::CLERIC);
  ASSERT_TRUE(Pump([&] { return scripted->DeveloperRequestsTaken() == 2; })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsRefused(), 0);
}

}  // namespace

// The home scene against the home test server's cues, in this process: a refused game request
// becomes the reason's critical HUD line and no game login; a name change the server demands
// at login becomes the warning, then the popup, which stays through a taken name and closes on
// a done change, after which the account carries the new name.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/home/home/HomeSceneController.h"
#include "client/home/popups/NameChangePopupController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/settings/Storage.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class HomeSceneServerCuesTest : public e2e::InProcessFixture {
 protected:
  HomeSceneController* StartedHomeScene() {
    HomeSceneController* home = nullptr;
    const bool up = Pump([&] {
      home = platform::Object::FindObjectOfType<HomeSceneController>(false);
      return home && home->started();
    });
    return up ? home : nullptr;
  }
  // The dialog opened last, among those open.
  static DialogController* NewestDialog() {
    const auto dialogs = platform::Object::FindObjectsOfType<DialogController>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
  }
  // Ends the client and the servers of one case, so the next starts afresh.
  void TearDownClient() {
    handOver.Reset();
    if (app) app->Shutdown();
    app.reset();
    scripted.reset();
    gameServer.reset();
    if (homeServer) homeServer->Stop();
    homeServer.reset();
    lines.clear();
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
  }
  // Real-clock waits of the scene's routines (the cut-out's second) pass while pumping.
  void PumpFor(int ms) {
    const auto until = e2e::Clock::now() + std::chrono::milliseconds(ms);
    Pump([&] { return e2e::Clock::now() >= until; });
  }
};

TEST_F(HomeSceneServerCuesTest, ARefusedGameRequestShowsItsReasonAndLogsInToNoGame) {
  home.refuseGameRequests = Home::Shared::Enums::ConnectMessageReason::GameIsFull;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  HomeSceneController* homeScene = StartedHomeScene();
  ASSERT_NE(homeScene, nullptr) << Dump();

  homeScene->HandleClickPlay();
  EXPECT_EQ(homeScene->gameModeSelection, GameType::NewPlayerClassic) << "a new account starts on New Player Classic";
  homeScene->SetSelectedGameMode(GameType::Classic);
  homeScene->HandleClickJoinSelectedGameMode();
  ASSERT_TRUE(WaitForLine("banner: That game is full.")) << Dump();
  const auto request = homeServer->WaitForReceived(Home::OutgoingMessageType::RequestGame);
  ASSERT_TRUE(request);
  EXPECT_NE(request->body.find("\"GameType\":1"), std::string::npos) << request->body;
  PumpFor(300);
  EXPECT_FALSE(HasLine("phase: ")) << Dump();
  EXPECT_TRUE(gameServer->Sessions().empty());
}

TEST_F(HomeSceneServerCuesTest, ALobbyCodeIsTrimmedBeforeItIsSentAndABlankOneSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  HomeSceneController* homeScene = StartedHomeScene();
  ASSERT_NE(homeScene, nullptr) << Dump();

  homeScene->JoinGameWithCode("   ");
  ASSERT_TRUE(WaitForLine("banner: Please type a lobby code.")) << Dump();
  PumpFor(1200);
  for (const auto& received : homeServer->Received())
    EXPECT_NE(received.type, Home::OutgoingMessageType::RequestGame) << "a blank code is never sent";

  homeScene->JoinGameWithCode("  ABCD \t");
  // The request goes after the cut-out's second, on the client's frames.
  std::optional<testserver::ReceivedHomeMessage> request;
  ASSERT_TRUE(Pump([&] {
    for (const auto& received : homeServer->Received())
      if (received.type == Home::OutgoingMessageType::RequestGame) request = received;
    return request.has_value();
  })) << Dump();
  EXPECT_NE(request->body.find("\"Code\":\"ABCD\""), std::string::npos) << request->body;
  EXPECT_NE(request->body.find("\"GameType\":0"), std::string::npos) << request->body;
  // The home server's answer hands the client to the game server from the home scene.
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
}

// What the scene's start takes up: a cached game code before a pending ConnectToCell, which
// stays for a later start; a demanded name change before both, which leaves both waiting.
TEST_F(HomeSceneServerCuesTest, TheStartTakesUpTheCachedCodeFirstAndANameChangeBeforeEverything) {
  for (const bool nameChange : {false, true}) {
    SCOPED_TRACE(nameChange ? "name change demanded" : "no name change");
    TearDownClient();
    home.demandNameChange = nameChange;
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
    ApplicationController* context = ApplicationController::ApplicationContext.Get();
    ASSERT_NE(context, nullptr);
    context->CachedGameCode = "WXYZ";
    Home::Messages::Incoming::ConnectToCellPayload pending;
    pending.Status = "Success";
    pending.IP = "127.0.0.1";
    pending.Port = gameServer->Port();
    context->pendingConnectToCellInfo = pending;
    ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
    ASSERT_NE(StartedHomeScene(), nullptr) << Dump();
    PumpFor(1500);
    size_t requests = 0;
    for (const auto& received : homeServer->Received()) {
      if (received.type != Home::OutgoingMessageType::RequestGame) continue;
      ++requests;
      EXPECT_NE(received.body.find("\"Code\":\"WXYZ\""), std::string::npos) << received.body;
    }
    EXPECT_EQ(requests, nameChange ? 0u : 1u);
    EXPECT_EQ(context->CachedGameCode, nameChange ? "WXYZ" : "");
    EXPECT_TRUE(context->pendingConnectToCellInfo.has_value()) << "the pending ConnectToCell waits for a later start";
  }
}

TEST_F(HomeSceneServerCuesTest, ADemandedNameChangeKeepsThePopupThroughATakenNameAndClosesOnceDone) {
  home.demandNameChange = true;
  home.takenNames = {"Taken"};
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  HomeSceneController* homeScene = StartedHomeScene();
  ASSERT_NE(homeScene, nullptr) << Dump();

  // The warning first; any of its buttons opens the popup, demanded: without its close row.
  ASSERT_TRUE(Pump([] { return NewestDialog() != nullptr; })) << Dump();
  NewestDialog()->OnButtonActivated.Raise(DialogDetails::Button::OK);
  NameChangePopupController* popup = homeScene->nameChangePopupInstance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isNameChangeRequired());
  ASSERT_TRUE(popup->CloseButtonClusterGo);
  EXPECT_FALSE(popup->CloseButtonClusterGo->activeSelf());
  PumpFor(50);

  popup->nameInputField->SetText("  Taken ");
  EXPECT_EQ(popup->newName(), "Taken") << "trimmed on every keystroke";
  popup->OnActionButtonClick();
  ASSERT_NE(homeServer->WaitForReceived(Home::OutgoingMessageType::RequestNameChange), std::nullopt);
  PumpFor(300);
  ASSERT_EQ(homeScene->nameChangePopupInstance(), popup) << "a taken name keeps the popup open";

  popup->nameInputField->SetText("Wanderer");
  popup->OnActionButtonClick();
  ASSERT_TRUE(WaitForLine("account: Wanderer")) << Dump();
  ASSERT_TRUE(Pump([&] { return homeScene->nameChangePopupInstance() == nullptr; })) << "done: the popup is gone";
  EXPECT_EQ(Service::Home().UserService().UserInfo().AccountName, "Wanderer");
  EXPECT_FALSE(Service::Home().UserService().IsNameChangeRequired());
}

}  // namespace

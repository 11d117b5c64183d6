// The HUD reads the game it is handed: with a model of the test's own installed beside the
// registry's running game, the canvas manager, the canvas state, the lobby rules and the lobby
// panel answer from that model and follow its changes, what the panel sends goes through that
// model's connection, and the registry's game moves nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudGame.h"
#include "client/hud/LobbyInfoPanels.h"
#include "client/hud/LobbyInfoRules.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using C = HudCanvas;

// Hands the HUD a view of `sim` for its lifetime; every service still answers as before.
class OwnHudGame final : public IHudGame {
 public:
  // before_ is read before SetHudGame(this) runs. Read afterwards, HudGame() would return this
  // object, and each forwarded call below would call itself without end.
  explicit OwnHudGame(GameSimulation& sim) : sim_(sim), before_(HudGame()) { SetHudGame(this); }
  // Null puts the HUD back on the registry's game, which the canvas state test checks once its
  // inner scope has closed.
  ~OwnHudGame() override { SetHudGame(nullptr); }
  // The HUD holds this object's address, and a copy's destructor would uninstall the game while
  // the first object is still in use.
  OwnHudGame(const OwnHudGame&) = delete;
  OwnHudGame& operator=(const OwnHudGame&) = delete;

  // The one answer that differs from the registry's. The view points at sim_, so the simulation
  // must outlive this object.
  GameView Game() const override { return GameView(&sim_, true); }

  // From here on every call is passed to the game interface that was in place before, so the
  // services are shared and only the model is swapped.
  GameInterfaceService& Interface() const override { return before_.Interface(); }
  HudMessageService& HudMessage() const override { return before_.HudMessage(); }
  HudTimerService& HudTimer() const override { return before_.HudTimer(); }
  GameLoggingService& Logging() const override { return before_.Logging(); }
  ProfanityFilterService& ProfanityFilter() const override { return before_.ProfanityFilter(); }
  CameraService& Camera() const override { return before_.Camera(); }
  MapService& Map() const override { return before_.Map(); }
  bool HasHome() const override { return before_.HasHome(); }
  HomeUserService& User() const override { return before_.User(); }
  FriendsService& Friends() const override { return before_.Friends(); }
  InputService& Input() const override { return before_.Input(); }
  HomeApplicationService& Application() const override { return before_.Application(); }
  HomeLocalizationService& Localization() const override { return before_.Localization(); }
  GameModeService& GameModes() const override { return before_.GameModes(); }
  FTUEService& Tutorials() const override { return before_.Tutorials(); }
  HomeInterfaceService& HomeInterface() const override { return before_.HomeInterface(); }
  bool IsHomeScene() const override { return before_.IsHomeScene(); }
  bool IsNewPlayer() const override { return before_.IsNewPlayer(); }
  bool IsZeraElder() const override { return before_.IsZeraElder(); }
  const Home::Data::UserInformation& MyUserInfo() const override { return before_.MyUserInfo(); }
  void LeaveGame() const override { before_.LeaveGame(); }

 private:
  GameSimulation& sim_;
  IHudGame& before_;
};

// The context holds plain addresses, so the logger and the recorder must live as long as the
// simulation built from it.
GameSimulationContext ContextOf(testsupport::CapturingLogger& log, testsupport::GameMessageRecorder& sent) {
  GameSimulationContext context;
  context.logger = &log;
  context.network = &sent;
  return context;
}

// The registry's game waits in a classic lobby; the test's own model plays a day, with the
// local player alive at seat 3 and "Oswin" at seat 5.
struct HudGameTest : hudtest::HudFixture {
  HudGameTest() {
    // StartGame and SetGamePhase work on the registry's game; everything written through `own`
    // below belongs to the second model.
    StartGame();
    SetGamePhase(GamePhase::LOBBY);
    own.myPosition = 3;
    own.observations->myDiscussionPlayer.Data->alive = true;
    auto oswin = std::make_shared<DiscussionPlayerState>();
    oswin->gameName = "Oswin";
    oswin->accountName = "oswin";
    // Replaces the whole record at seat 5 without a broadcast, as no HUD object has been made yet
    // that would need to hear of it.
    own.observations->discussionPlayers[5].Data = oswin;
    SetOwnPhase(GamePhase::PLAY, PlayPhase::DAY);
  }
  // Both fields are written before the single Broadcast, so listeners never see a new phase with
  // an old play phase. The default clears the play phase: going from TRIAL to RESULTS leaves NONE.
  void SetOwnPhase(GamePhase phase, PlayPhase play = PlayPhase::NONE) {
    GameInfoObservation& info = own.observations->gameInfo;
    info.Data->gamePhase = phase;
    info.Data->playPhase = play;
    info.Broadcast();
  }
  bool Made(C canvas) const { return manager->Instance(canvas, phone) != nullptr; }
  // Compares the canvases that exist with those the rules ask for in the current state. That state
  // is read from the installed game, so the result depends on which guard is alive.
  void Sync() const { EXPECT_EQ(manager->ExistingCanvases(), HudCanvasesFor(HudCanvasState::Current(), phone)); }

  testsupport::CapturingLogger ownLog;
  testsupport::GameMessageRecorder ownMessages;
  // Declared after ownLog and ownMessages, so it is built after them and destroyed before them.
  // The addresses given to ContextOf stay valid for its whole life.
  GameSimulation own{ContextOf(ownLog, ownMessages)};
};

TEST_F(HudGameTest, TheCanvasManagerMakesAndFollowsTheCanvasesOfTheInstalledGame) {
  // Has to come before StartManager, so that the manager starts out from this model and not from
  // the registry's lobby.
  OwnHudGame installed(own);
  GameModelWrites::Of(own.capability).Set(Capability::TRIAL);
  StartManager();
  Sync();
  EXPECT_TRUE(Made(C::TimerElementsCanvas)) << "the installed game plays a day";
  EXPECT_FALSE(Made(C::LobbyTimerElementsCanvas)) << "the registry's lobby is not the HUD's";

  // Empties both counts, so the zeros below cover only what follows the registry's phase change.
  TakeMade(), TakeDestroyed();
  SetGamePhase(GamePhase::PICK_NAMES);  // the registry's game is not followed
  Frame();
  EXPECT_EQ(TakeMade(), 0u);
  EXPECT_EQ(TakeDestroyed(), 0u);

  // The installed game's phase, trial and results each run the rules.
  SetOwnPhase(GamePhase::PLAY, PlayPhase::TRIAL);
  EXPECT_TRUE(Made(C::TrialElementsCanvas));
  // The trial phase alone brings the trial canvas. The judgment canvas waits for the trial record,
  // which is set next with voting open and seat 5 as defendant, while the local player sits at 3.
  EXPECT_FALSE(Made(C::JudgmentElementsCanvas));
  auto trial = std::make_shared<TrialData>();
  trial->trialPhase = TrialPhase::VOTING;
  trial->defendantPosition = 5;
  GameModelWrites::Of(own.trialData).Set(trial);
  EXPECT_TRUE(Made(C::JudgmentElementsCanvas));
  SetOwnPhase(GamePhase::RESULTS);
  // Lets the canvases that have to go be destroyed before the existing set is compared with the
  // rules.
  Frame();
  Sync();
  EXPECT_TRUE(Made(C::EndGameBannerElementsCanvas));
  EXPECT_FALSE(Made(C::TimerElementsCanvas));
}

TEST_F(HudGameTest, TheCanvasStateAndTheLobbyRulesReadTheInstalledGame) {
  const HudCanvasState registry = HudCanvasState::Current();
  EXPECT_EQ(registry.gamePhase, GamePhase::LOBBY);
  // Seat 5 has no name in the registry's game, so the empty name here and "Oswin" in the inner
  // scope tell the two models apart.
  EXPECT_EQ(LobbyInfoRules::HostName(5), "");
  {
    // The inner scope ends the guard's life early, so its effect and the return to the registry's
    // game can be checked in one test.
    OwnHudGame installed(own);
    const HudCanvasState state = HudCanvasState::Current();
    EXPECT_TRUE(state.hasGame);
    EXPECT_EQ(state.gamePhase, GamePhase::PLAY);
    EXPECT_EQ(state.playPhase, PlayPhase::DAY);
    EXPECT_TRUE(state.alive);
    EXPECT_EQ(LobbyInfoRules::HostName(5), "Oswin");
    EXPECT_EQ(HudGame().Game().GetMyPosition(), 3);
  }
  // The guard put the registry's game back.
  EXPECT_EQ(HudGame().Game().GetCurrentGameSim(), sim());
  EXPECT_EQ(HudCanvasState::Current().gamePhase, GamePhase::LOBBY);
}

TEST_F(HudGameTest, TheLobbyPanelShowsAndChangesTheInstalledGamesLobby) {
  localization->Set({{"GUI_HOST", "Host: %name%"}, {"GUI_LOBBY_CODE", "Code: %x%"}});
  // Each lobby gets its own code and description, so a panel reading the wrong model fails on its
  // text.
  store().lobby.Data->code = "REGS";
  store().lobby.Data->description = "Theirs";
  own.observations->gameMode.Data->gameType = GameType::Custom;
  // Points at the seat that holds Oswin. The panel looks up that seat's name and puts it in place
  // of %name%, giving "Host: Oswin".
  own.observations->gameInfo.Data->hostPosition = 5;
  own.observations->lobby.Data->code = "OWNS";
  own.observations->lobby.Data->description = "Ours";
  GameModelWrites::Of(own.capability).Set(Capability::START);
  // Comes after the in-place edits above because it broadcasts the game info, so the host position
  // goes out together with the phase.
  SetOwnPhase(GamePhase::LOBBY);
  OwnHudGame installed(own);

  platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(C::LobbyInfoElementsCanvas, phone));
  LobbyInfoPanel* panel = root ? root->GetComponentInChildren<LobbyInfoPanel>(true) : nullptr;
  ASSERT_NE(panel, nullptr);
  Frame();
  EXPECT_EQ(panel->hostName->text(), "Host: Oswin");
  EXPECT_EQ(panel->codeText->text(), "Code: OWNS");
  EXPECT_EQ(panel->lobbyDescriptionInput->text(), "Ours");
  EXPECT_TRUE(panel->publicPrivateButton->interactable()) << "the installed game's start capability makes me its host";

  // The click's message is caught by ownMessages, which ContextOf made the network of `own`.
  // gameMessages records the registry's game and must stay empty.
  panel->publicPrivateButton->ForceButtonClick();
  EXPECT_EQ(ownMessages.Types(), std::vector<MessageType>{MessageType::SET_LOBBY_IS_PUBLIC});
  EXPECT_TRUE(gameMessages.sent.empty()) << "nothing goes to the registry's game";
  // The panel is destroyed while the guard is still alive, so it is taken down with the same game
  // installed that it was built on.
  platform::Object::Destroy(root);
  Frame();
}

}  // namespace

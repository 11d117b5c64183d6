// The client in this process against the home and game test servers, on the real clock with
// short phases: it signs in, is handed over to the game server as the home scene hands it
// (the ConnectToCell answer goes to GameServices.Login), plays the scripted game to the
// results, sending a name, a vote, a judgment and a chat line on the way, and leaves with
// REMOVE_FROM_CELL. Prints the time to the home scene and the peak resident memory. A second
// run has the host of a custom lobby set an option and start the game.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HostOptionsController.h"
#include "client/hud/LobbyTimerController.h"
#include "client/game/NetworkService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

class InProcessGameTest : public e2e::InProcessFixture {
 protected:
  InProcessGameTest() { game.disconnectTimeoutMs = 15000; }

  // The player's name in the name phase and a chat line in the first discussion, which the
  // chat window prints as it comes back.
  void NameAndSayHello(int32_t me) {
    NetworkService& network = GameServices::Instance().Network();
    ASSERT_TRUE(Pump([&] { return scripted->Phase() == GamePhase::PICK_NAMES; })) << Dump();
    PlayerNameMessage name(static_cast<uint8_t>(me), "Wanderer");
    ASSERT_TRUE(network.Send(name));
    ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; })) << Dump();
    ChatMessage chat("hello from the client");
    ASSERT_TRUE(network.Send(chat));
    EXPECT_TRUE(WaitForLine("chat: Wanderer: hello from the client")) << Dump();
  }
};

TEST_F(InProcessGameTest, SignsInPlaysTheScriptedGameToTheResultsAndLeaves) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 11;
  options.votingDays = 1;
  options.chatLinesPerDiscussion = 2;
  options.SetAllPhaseSeconds(0.7);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  const auto started = Clock::now();

  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  const double toLogin = std::chrono::duration<double>(Clock::now() - started).count();
#if ZIRE_NAVIGATION_SHOWS_SCENES
  ASSERT_TRUE(Pump([&] { return app->HomeReached(); })) << Dump();
#endif
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "[ measure  ] start to " << (app->HomeReached() ? "home scene" : "login completed") << ": "
            << (app->SecondsToHome() ? *app->SecondsToHome() : toLogin) << " s; peak resident memory " << usage.ru_maxrss / 1024
            << " MiB" << std::endl;

  // The home scene's part: ask for a game and hand the ConnectToCell answer to the game login.
  HomeUserService& user = Service::Home().UserService();
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Classic, false);
  ASSERT_TRUE(WaitForLine("game: joined lobby LOCAL as player")) << Dump();

  // The game scene's client sends READY once the scene has started.
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  const int32_t me = scripted->HumanSeat();
  ASSERT_GE(me, 0);

  // The player's inputs, each in its phase, as the simulation's send operations will send them.
  NetworkService& network = GameServices::Instance().Network();
  ASSERT_NO_FATAL_FAILURE(NameAndSayHello(me));

  ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::VOTING; })) << Dump();
  int32_t target = -1;
  for (const auto& seat : scripted->Seats())
    if (seat.isBot && seat.alive) target = seat.position;
  ASSERT_GE(target, 0);
  MenuChoiceMessage vote;
  vote.choiceType = MenuChoiceType::Vote;
  vote.choiceMode = MenuChoiceMode::TargetPosition;
  vote.targetIndex = target;
  ASSERT_TRUE(network.Send(vote));
  EXPECT_TRUE(Pump([&] { return scripted->Votes().count(me) == 1; })) << Dump();

  ASSERT_TRUE(Pump([&] { return scripted->CurrentTrialPhase() == TrialPhase::VOTING; })) << Dump();
  JudgmentVoteMessage judgment(me, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
  ASSERT_TRUE(network.Send(judgment));
  EXPECT_TRUE(Pump([&] { return scripted->Judgments().count(me) == 1; })) << Dump();

  ASSERT_TRUE(WaitForLine("results: ")) << Dump();
  ASSERT_TRUE(Pump([&] { return scripted->GamesFinished() == 1; })) << Dump();
  EXPECT_TRUE(HasLine("phase: PICK_NAMES"));
  EXPECT_TRUE(HasLine("phase: PLAY FIRST_DAY"));
  EXPECT_TRUE(HasLine("phase: PLAY TRIAL"));
  EXPECT_TRUE(HasLine("phase: RESULTS"));
  EXPECT_TRUE(HasLine("log: "));  // the day, night, judgment and verdict entries

  // Leaving from the settings.
  RemovePlayerFromCellMessage leave(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
  ASSERT_TRUE(network.Send(leave));
  EXPECT_TRUE(WaitForLine("game: left (")) << Dump();
  EXPECT_TRUE(HasLine("game: left (RemoteConnectionClose, EXIT_TO_MAIN_MENU)")) << Dump();
#if ZIRE_NAVIGATION_SHOWS_SCENES
  // Back home: the game scene's popup returns to the home scene on the server's farewell.
  // (Asserted once the game-scene entry and its popup have landed.)
#endif
  for (const auto& line : lines) EXPECT_EQ(line.find(e2e::kAuthCode), std::string::npos) << line;
}

// The HUD's chat window prints what it shows: the server's lines of every kind in the order
// they came, the player's own chat among them, and nothing of a muted player. The player sits
// with the coven, hears its teammate's night pick, dies that night and, a ghost, sees the bets
// of the bot executed after it.
TEST_F(InProcessGameTest, TheChatWindowPrintsItsLinesInOrder) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 11;
  options.votingDays = 1;
  options.chatLinesPerDiscussion = 0;
  options.chatLogVariety = true;
  options.teamAndBetLines = true;
  options.special.role = Role::HEXMASTER;
  options.killHumanAtFirstNight = true;
  options.botsJudgeGuilty = true;
  options.SetAllPhaseSeconds(0.7);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  ASSERT_NO_FATAL_FAILURE(NameAndSayHello(scripted->HumanSeat()));
  ASSERT_TRUE(WaitForLine("results: ")) << Dump();

  auto indexOf = [&](const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].starts_with("chat: ") && lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  const int custom = indexOf("The town gathers.");
  const int mine = indexOf("Wanderer: hello from the client");
  const int night = indexOf("Night 1");
  ASSERT_GE(custom, 0) << Dump();
  EXPECT_GT(mine, custom) << Dump();
  EXPECT_GT(night, mine) << Dump();
  EXPECT_EQ(indexOf("a muted line"), -1) << Dump();
  const int teammate = indexOf("has decided to use their ability on");
  const int challenge = indexOf("has challenged the house to a bet of 10.");
  const int houseWon = indexOf("The house won its bet against");
  EXPECT_GT(teammate, night) << Dump();
  EXPECT_GT(challenge, teammate) << Dump();
  EXPECT_GT(houseWon, challenge) << Dump();
  // Each line once: a window that is made again shows its old lines without printing them.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[static_cast<size_t>(mine)]), 1) << Dump();
}

// The requests the game server read from the client, of one type.
std::vector<const GameMessage*> ReceivedFromClient(const testserver::GameTestServer& server, MessageType type) {
  std::vector<const GameMessage*> found;
  for (const auto& r : server.ReceivedMessages())
    if (r.type == type && r.message) found.push_back(r.message.get());
  return found;
}

// A lobby canvas of the phone layout with its panels, as the canvas manager makes it (the client
// installs the canvas templates when it starts).
template <typename T>
T* MakeLobbyCanvas(clientapp::ClientApp& app, HudCanvas canvas) {
  platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, true));
  app.RunFrame();
  return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

// The host's road to a started game: in a custom lobby that waits for its host, the client's
// own lobby panels show the start blocked until enough players have joined; the host changes a
// host option and starts the game; the server receives both requests and counts down to the
// name picking, and the client's countdown line follows it.
TEST_F(InProcessGameTest, TheHostOfACustomLobbySetsAnOptionAndStartsOnceEnoughPlayersHaveJoined) {
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.seed = 5;
  options.SetAllPhaseSeconds(0.7);
  options.hostStart.enabled = true;
  options.hostStart.minPlayers = 4;
  options.hostStart.botsAtStart = 1;
  options.hostStart.botJoinSeconds = 1.5;
  options.hostStart.countdownSeconds = 2;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(Pump([&] { return HasLine("login: completed"); })) << Dump();

  HomeUserService& user = Service::Home().UserService();
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Custom, false);
  ASSERT_TRUE(Pump([&] { return HasLine("game: joined lobby LOCAL as player"); })) << Dump();
  ASSERT_TRUE(Pump([&] { return HasLine("scene: GameSceneBase"); })) << Dump();
  ASSERT_TRUE(Pump([&] { return HasLine("phase: LOBBY") && Gamewise::AmIHost(); })) << Dump();
  ASSERT_TRUE(Pump([&] { return !Gamewise::GetCurrentGameMode().blockedReasons.empty(); })) << Dump();

  GameOptions* column = MakeLobbyCanvas<GameOptions>(*app, HudCanvas::LobbyRoleDeckElementsCanvas);
  HostOptionsPanel* hostOptions = MakeLobbyCanvas<HostOptionsPanel>(*app, HudCanvas::LobbyInfoElementsCanvas);
  LobbyTimer* timer = MakeLobbyCanvas<LobbyTimer>(*app, HudCanvas::LobbyTimerElementsCanvas);
  ASSERT_TRUE(column && hostOptions && timer);
  ASSERT_EQ(hostOptions->listItems.size(), 1u);
  platform::Button& start = *column->startButton;

  // Too few players: the host sees the start blocked and why; a request anyway is refused.
  EXPECT_TRUE(start.gameObject()->activeSelf());
  EXPECT_FALSE(start.interactable());
  EXPECT_TRUE(column->splatImage->gameObject()->activeSelf());
  EXPECT_NE(column->splatTooltipTrigger->NonLocalizedString.find("At least"), std::string::npos)
      << column->splatTooltipTrigger->NonLocalizedString;
  start.onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->StartsRefused() == 1; })) << Dump();
  EXPECT_EQ(scripted->Phase(), GamePhase::LOBBY);

  // The others join; the start opens up.
  ASSERT_TRUE(Pump([&] { return start.interactable(); })) << Dump();
  EXPECT_EQ(scripted->SeatedPlayers(), 4);
  EXPECT_FALSE(column->splatImage->gameObject()->activeSelf());

  // The host shows the characters' names instead of the picked ones.
  hostOptions->listItems[0]->right->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->HostOptionMessages() == 1; })) << Dump();
  const std::vector<const GameMessage*> optionRequests = ReceivedFromClient(*gameServer, MessageType::HOST_OPTIONS);
  ASSERT_EQ(optionRequests.size(), 1u);
  const auto& sentOptions = static_cast<const HostOptionsMessage&>(*optionRequests[0]);
  EXPECT_EQ(sentOptions.numOptions(), HostOptions::TypeCount);
  EXPECT_EQ(sentOptions.hostOptions.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
  // The choice's key through the string tables.
  EXPECT_NE(hostOptions->listItems[0]->bodyText->text().find("Hide"), std::string::npos);

  start.onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->IsStarting(); })) << Dump();
  const std::vector<const GameMessage*> startRequests = ReceivedFromClient(*gameServer, MessageType::SET_GAME_PHASE);
  ASSERT_EQ(startRequests.size(), 2u) << "the refused request and this one";
  EXPECT_EQ(static_cast<const GamePhaseMessage&>(*startRequests[1]).gamePhase, GamePhase::PLAY);

  // Everybody hears the countdown; then the names are picked.
  ASSERT_TRUE(Pump([&] { return Gamewise::GetCurrentLobby().isStarting; })) << Dump();
  EXPECT_TRUE(timer->canvas->gameObject()->activeSelf());
  EXPECT_FALSE(start.interactable()) << "no second start during the countdown";
  ASSERT_TRUE(Pump([&] { return scripted->Phase() == GamePhase::PICK_NAMES; })) << Dump();
  EXPECT_TRUE(Pump([&] { return HasLine("phase: PICK_NAMES"); })) << Dump();
  EXPECT_EQ(scripted->Seats().size(), 4u) << "the game is played by those seated";
}

}  // namespace

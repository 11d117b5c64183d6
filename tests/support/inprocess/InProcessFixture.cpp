// The in-process fixture's bodies, compiled once for every test program that uses it: the
// client app, the client's services and the scripted game stay out of the tests' own headers.

#include "tests/e2e/InProcessFixture.h"

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "testserver/ScriptedGame.h"

namespace e2e {

// The checks run from the outside in: no game info gives an empty name, then the phases outside
// play are tested, and the switch is reached only during play. A phase with no name here also
// gives an empty string, so callers cannot tell it from a missing game.
std::string PhaseName() {
  if (!Gamewise::IsGameInfoAvailable()) return {};
  if (Gamewise::IsLobbyPhase()) return "lobby";
  if (Gamewise::IsPickNamesPhase()) return "names";
  if (Gamewise::IsRoleRevealPhase()) return "role-reveal";
  if (Gamewise::IsResultsPhase()) return "results";
  if (!Gamewise::IsGamePhasePlay()) return {};
  // Tested before the switch, so it wins over whatever play phase is current.
  if (Gamewise::IsWhoDiedAndHowPhase()) return "who-died";
  switch (Gamewise::GetCurrentPlayPhase()) {
    case PlayPhase::FIRST_DAY:
    case PlayPhase::FIRST_DISCUSSION:
    case PlayPhase::DISCUSSION:
      return "day";
    case PlayPhase::VOTING:
      return "voting";
    case PlayPhase::TRIAL:
      return "trial";
    case PlayPhase::NIGHT:
      return "night";
    default:
      return {};
  }
}

// The service singletons outlive a test within one process, so they are reset before the test as
// well as after it.
InProcessFixture::InProcessFixture() {
  Service::ResetForTests();
  GameServices::ResetForTests();
}

// The order matters. The hand-over goes first because its callback holds a reference to the user
// service, and the scripted game goes before the game server it was built on. The null checks let
// a fixture that never started, or stopped halfway through starting, be torn down too.
InProcessFixture::~InProcessFixture() {
  handOver.Reset();
  if (app) app->Shutdown();
  app.reset();
  if (scripted) scripted.reset();
  gameServer.reset();
  if (homeServer) homeServer->Stop();
  GameServices::ResetForTests();
  Service::ResetForTests();
  Utils::Storage::Close();
  unsetenv("ZIRE_CLIENT_CONFIG");
}

// The game server starts first because its port must be in the home options before the home server
// is built, and the home server's port in turn goes into the client's config. A failed ASSERT only
// returns from this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
void InProcessFixture::StartServersAndClient(const testserver::ScriptedGameOptions& options,
                                             const std::function<void(e2e::ClientConfig&)>& adjust,
                                             const std::function<void(clientapp::ClientSettings&)>& adjustSettings) {
  gameServer = std::make_unique<testserver::GameTestServer>(serverLog, game);
  ASSERT_TRUE(gameServer->Start());
  home.gameServerPort = gameServer->Port();
  homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
  ASSERT_TRUE(homeServer->Start());
  scripted = std::make_unique<testserver::ScriptedGame>(*gameServer, serverLog, *scriptClock, options);

  e2e::ClientConfig clientConfig = e2e::ClientConfig::ForPort(homeServer->Port());
  // Runs after the port is filled in and before the file is written, so a test can override any
  // default.
  if (adjust) adjust(clientConfig);
  const auto config = e2e::WriteClientConfig(dir.Path(), clientConfig);
  setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
  clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
  settings.headless = true;
  // Runs last, so it can even turn headless off again.
  if (adjustSettings) adjustSettings(settings);
  app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
  ASSERT_TRUE(app->Start());
}

testserver::ScriptedGameOptions InProcessFixture::QuickGameOptions() {
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.SetAllPhaseSeconds(30);
  options.pickNamesSeconds = 0.3;
  options.roleRevealSeconds = 0.3;
  options.firstDaySeconds = 0.3;
  return options;
}

// resultsSeconds is assigned after SetAllPhaseSeconds, so the caller's value stands.
testserver::ScriptedGameOptions InProcessFixture::EndScenesGameOptions(double resultsSeconds) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.SetAllPhaseSeconds(0.5);
  options.resultsSeconds = resultsSeconds;
  options.endScenes.enabled = true;
  return options;
}

testserver::ScriptedGameOptions InProcessFixture::PacedGameOptions(int bots, int seed, double phaseSeconds,
                                                                   double openingSeconds) {
  testserver::ScriptedGameOptions options = QuickGameOptions();
  options.bots = bots;
  options.seed = seed;
  options.SetAllPhaseSeconds(phaseSeconds);
  options.pickNamesSeconds = options.roleRevealSeconds = options.firstDaySeconds = openingSeconds;
  return options;
}

// Starts from the default options, not from QuickGameOptions, so the 0.3 second openings do not
// apply here.
testserver::ScriptedGameOptions InProcessFixture::FullGameOptions(double phaseSeconds) {
  testserver::ScriptedGameOptions options;
  options.bots = 14;
  options.seed = 5;
  options.votingDays = 1;
  options.botsJudgeGuilty = true;
  options.targetLists = true;
  options.SetAllPhaseSeconds(phaseSeconds);
  return options;
}

void InProcessFixture::JoinScriptedGame(const testserver::ScriptedGameOptions& options) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
  ASSERT_TRUE(Pump([] { return Gamewise::IsGameInfoAvailable() && !Gamewise::IsNonePhase(); })) << Dump();
}

// Each round runs one client frame, then the game server, then the script, all on the calling
// thread, so nothing in these three advances outside this loop. The condition is tested before the
// deadline: one that already holds returns true without a frame, even with a limit of 0.
// StartServersAndClient must have succeeded first, as the pointers are used unchecked.
bool InProcessFixture::Pump(const std::function<bool()>& done, int limitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    app->RunFrame();
    gameServer->Poll();
    scripted->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The callback keeps a reference to the user service, so the returned subscription must be reset
// before that service goes. Answers other than Success are ignored.
platform::Subscription InProcessFixture::HandOverToGameServer(HomeUserService& user) {
  return user.OnConnectToCell.Subscribe([&user](const Home::Messages::Incoming::ConnectToCellPayload& answer) {
    if (answer.Status != Home::Messages::Incoming::ConnectToCellPayload::Success) return;
    const auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    // With a started home scene this handler does nothing; otherwise it logs in to the game server
    // with the address from the answer.
    if (home && home->started()) return;
    GameServices::StartParams params;
    params.address = answer.IP;
    params.port = answer.Port;
    params.uuid = user.UserInfo().UUID;
    params.accountName = user.UserInfo().AccountName;
    GameServices::Instance().Login(params);
  });
}

void InProcessFixture::SignInAndRequestClassicGame(GameType type) {
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeUserService& user = Service::Home().UserService();
  // Subscribed before the request is made, so the answer cannot come unheard.
  handOver = HandOverToGameServer(user);
  user.RequestGame("", type, false);
}

void InProcessFixture::JoinLobby(GameType type) {
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame(type));
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
}

// Searching backwards from position 0 can match only at the start of a line.
bool InProcessFixture::HasLine(const std::string& prefix) const {
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) return true;
  return false;
}

// Counts lines, not occurrences: a line holding the part twice adds one, and the part may stand
// anywhere in it.
size_t InProcessFixture::CountLines(const std::string& part) const {
  size_t n = 0;
  for (const auto& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

// Lines are never cleared here, so one logged before the call satisfies the wait at once.
bool InProcessFixture::WaitForLine(const std::string& prefix) {
  return Pump([&] { return HasLine(prefix); });
}

std::string InProcessFixture::Dump() const {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

}  // namespace e2e

// The connection watch against the local home server: a dropped connection is resumed with the
// reconnect request, a refused connection counts as another break, and a server that is gone
// uses up the attempts and sends the user to the login scene.

#include <fstream>
#include <sstream>

#include "foundation/codec/Crypto.h"
#include "testserver/HomeTestServer.h"
#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/client/shell_watch/WatchTestSupport.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using watchtest::ShellFixture;

std::string DevKeyPem() {
  // The development key pair's private half lives with the protocol's own test data.
  std::string folder = ZIRE_TEST_DATA_DIR;
  folder = folder.substr(0, folder.rfind('/'));
  std::ifstream in(folder + "/../../protocol_home/data/dev-home-server-key.pem");
  std::stringstream pem;
  pem << in.rdbuf();
  return pem.str();
}

// Polls the home connection every frame, as the application controller does.
class HomePump : public platform::Component {
 public:
  void Update() override { Service::Home().NetworkService().Poll(); }
};

class WatchOverLoopbackTest : public ShellFixture {
 protected:
  WatchOverLoopbackTest() : server(serverLog, Options()) {
    Home::Utils::Crypto::ResetPublicKey();
    started = !Options().privateKeyPem.empty() && server.Start();
    platformSeam.port = server.Port();
    platformSeam.playerId = "g-player";
    auto& network = Service::Home().NetworkService();
    network.Init(&homeLog, &shell);
    Service::Home().UserService().Init(0, network, &homeLog, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
    Service::Home().ApplicationService().Init(profile, network, &homeLog);
    Service::Home().ApplicationService().SetServiceInitializationComplete(true);
    platform::GameObject::Create("HomePump").AddComponent<HomePump>();
    AddWatch();
  }
  ~WatchOverLoopbackTest() override { server.Stop(); }

  static testserver::HomeTestServerOptions Options() {
    testserver::HomeTestServerOptions options;
    options.privateKeyPem = DevKeyPem();
    return options;
  }

  // Steps frames of the manual clock until `done`, with a real-time limit for the sockets.
  bool StepUntil(const std::function<bool()>& done) {
    return testsupport::PumpUntil([this] { env.engine.StepFrames(1); }, done);
  }

  bool LogIn() {
    Service::Home().UserService().LoginViaAndroidAuthCode("code-1", "g-player", Home::Shared::Enums::LoginType::Android, 59, 0, false);
    return StepUntil([] { return Service::Home().UserService().IsLoggedIn(); });
  }

  bool HasHud(const std::string& text) const {
    for (const HudMessage& m : hud)
      if (m.Text == text) return true;
    return false;
  }

  testsupport::CapturingLogger serverLog;
  testserver::HomeTestServer server;
  bool started = false;
  accounttest::RecordingShell shell;
  StandInAccountPlatform platformSeam;
};

TEST_F(WatchOverLoopbackTest, ADroppedConnectionIsResumedAndTheCountStartsAgain) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(LogIn()) << homeLog.Dump();
  server.DropConnection();
  ASSERT_TRUE(StepUntil([this] { return watch->connectionAttempts > 0; }));
  EXPECT_TRUE(HasHud("Connection lost, attempt 1."));
  ASSERT_TRUE(StepUntil([this] { return watch->resultReceived; })) << homeLog.Dump();
  EXPECT_EQ(watch->connectionAttempts, 0);
  EXPECT_EQ(hud.back().Text, "Reconnected.");
  EXPECT_EQ(sounds.back(), "Audio/UI/Ding.wav");
  EXPECT_TRUE(Service::Home().UserService().IsLoggedIn());
  EXPECT_TRUE(navigation->shown.empty());
}

TEST_F(WatchOverLoopbackTest, ARefusedConnectionCountsAsAnotherBreakBeforeTheResume) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(LogIn()) << homeLog.Dump();
  const int before = server.Connections();
  server.RefuseNextConnection();
  server.DropConnection();
  ASSERT_TRUE(StepUntil([this] { return watch->resultReceived; })) << homeLog.Dump();
  EXPECT_GE(server.Connections(), before + 2);
  EXPECT_EQ(watch->connectionAttempts, 0);
  EXPECT_EQ(hud.back().Text, "Reconnected.");
  EXPECT_TRUE(navigation->shown.empty());
}

TEST_F(WatchOverLoopbackTest, AServerThatIsGoneUsesUpTheAttemptsThenTheLoginScene) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(LogIn()) << homeLog.Dump();
  server.Stop();
  ASSERT_TRUE(StepUntil([this] { return !navigation->shown.empty(); })) << homeLog.Dump();
  // One notice per attempt, in order, and the limit's once.
  ASSERT_EQ(hud.size(), 6u) << homeLog.Dump();
  for (int attempt = 1; attempt <= 5; ++attempt)
    EXPECT_TRUE(hud[attempt - 1].Text.ends_with("Connection lost, attempt " + std::to_string(attempt) + ".")) << hud[attempt - 1].Text;
  EXPECT_EQ(hud.back().MessageType, HudMessageType::Critical);
  EXPECT_EQ(navigation->shown, std::vector<SceneType>{SceneType::LOGIN});
  EXPECT_FALSE(watch->resultReceived);
}

}  // namespace

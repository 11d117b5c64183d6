// The connection watch on a home connection whose socket only records: breaks are raised as the
// connection would raise them, so the counting, the retries, the limits and the results are
// checked frame by frame on the manual clock.

#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/client/shell_watch/WatchTestSupport.h"

namespace {

using Home::Shared::Enums::DisconnectErrorReason;
using Home::Shared::Enums::ReconnectStatus;
using testsupport::Level;
using watchtest::ShellFixture;

// Drives the connection watch through real network, user and application services over a socket
// that records what it is asked and answers nothing. Tests raise a break or a reconnect result,
// step the manual clock with Run, then read the attempt count, the HUD messages, the heartbeat
// switches and the scenes shown. The services must be initialised and start-up marked complete
// before the watch is added, because it follows no notices until then.
class ConnectionWatchTest : public ShellFixture {
 protected:
  ConnectionWatchTest() {
    auto s = std::make_unique<accounttest::FakeSocket>();
    // The raw pointer is taken before the move, since the network service owns the socket from the
    // next line on.
    socket = s.get();
    Network().Init(&homeLog, &shell, std::move(s));
    Service::Home().UserService().Init(0, Network(), &homeLog, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
    Service::Home().ApplicationService().Init(profile, Network(), &homeLog);
    Service::Home().ApplicationService().SetServiceInitializationComplete(true);
    AddWatch();
    // A few frames let the watch see that start-up is complete and attach its listeners; a break
    // raised before that would go uncounted.
    Run(0.1);
  }

  Home::Services::HomeNetworkService& Network() { return Service::Home().NetworkService(); }
  // A socket closed with a network error, as the connection reports it.
  void Break(const std::string& description = "closed") {
    // One call reaches the watch twice, through the application service's notice and through the
    // connection's own event, so a test using Break also covers the merging of the two.
    Network().HandleOnDisconnected(DisconnectErrorReason::NetworkError, description, "");
  }
  void Result(ReconnectStatus status) { Service::Home().UserService().OnReconnectStatusReceived.Raise(status); }
  // Reconnect requests made of the account service.
  int Reconnects() const {
    int n = 0;
    // rfind from position 0 is a prefix test, and its bool adds 0 or 1. The count covers the log
    // since it was last cleared, so a test that loops over cases has to clear homeLog between
    // them.
    for (const auto& line : homeLog.lines) n += line.text.rfind("Requesting reconnect ", 0) == 0;
    return n;
  }

  accounttest::RecordingShell shell;
  accounttest::FakeSocket* socket = nullptr;
  StandInAccountPlatform platformSeam;
};

TEST_F(ConnectionWatchTest, ABreakIsOneAttemptWhateverItsNoticesAndItsRetryComesThreeSecondsLater) {
  ASSERT_TRUE(watch->AreListenersInitialized());
  // A socket closed with a network error: the application service's notice, the connection's
  // own, and the failed send that found it closed.
  Break();
  Service::Home().UserService().OnConnectionFailed("send failed");
  EXPECT_EQ(watch->connectionAttempts, 1);
  ASSERT_EQ(HudTexts(), std::vector<std::string>{"Connection lost, attempt 1."});
  EXPECT_FLOAT_EQ(hud[0].Duration, 1.0f);
  EXPECT_TRUE(hud[0].Interrupt);
  EXPECT_TRUE(hud[0].RetainUntilNextMessage);
  EXPECT_EQ(hud[0].MessageType, HudMessageType::Warning);
  // Three notices arrive and each switches the heartbeat off, yet the attempt is counted and told
  // once.
  EXPECT_EQ(heartbeat, (std::vector<std::string>{"off", "off", "off"}));
  EXPECT_TRUE(homeLog.Has(Level::Info, "OnDisconnect: closed."));
  EXPECT_TRUE(homeLog.Has(Level::Warning, "Connection lost, attempt 1."));

  // The retry is due at 3 seconds: nothing at 2.9, one request at 3.1.
  Run(2.9);
  EXPECT_EQ(Reconnects(), 0);
  Run(0.2);
  EXPECT_EQ(Reconnects(), 1);
  EXPECT_TRUE(homeLog.Has(Level::Info, "Requesting reconnect 1."));
}

// A socket whose every connect is refused, with the notices a refused connect raises.
class RefusingSocket : public accounttest::FakeSocket {
 public:
  std::function<void()> refuse;
  void Connect(const std::string& host, int32_t port, bool a, bool b) override {
    // The base records the connect first, so refused connects are included in socket->connects.
    FakeSocket::Connect(host, port, a, b);
    if (refuse) refuse();
  }
};

// The watch on a home connection whose every connect is refused.
class RefusedReconnectTest : public ShellFixture {
 protected:
  RefusedReconnectTest() {
    auto s = std::make_unique<RefusingSocket>();
    socket = s.get();
    network.Init(&homeLog, &shell, std::move(s));
    socket->refuse = [this] {
      // The failure comes before the disconnect, so its text leads the notice: "refused Connection
      // lost, attempt 2." Both are raised inside a single Connect and count as one attempt.
      network.HandleOnConnectionFailed("refused");
      network.HandleOnDisconnected(DisconnectErrorReason::NetworkError, "refused", "");
    };
    Service::Home().UserService().Init(0, network, &homeLog, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
    Service::Home().ApplicationService().Init(profile, network, &homeLog);
    Service::Home().ApplicationService().SetServiceInitializationComplete(true);
    AddWatch();
    Run(0.1);
  }
  Home::Services::HomeNetworkService& network = Service::Home().NetworkService();
  accounttest::RecordingShell shell;
  StandInAccountPlatform platformSeam;
  RefusingSocket* socket = nullptr;
};

TEST_F(RefusedReconnectTest, AServerThatStaysAwayGetsOneAttemptPerStepThenOneNoticeAndTheLoginScene) {
  network.HandleOnDisconnected(DisconnectErrorReason::NetworkError, "closed", "");
  ASSERT_EQ(HudTexts(), std::vector<std::string>{"Connection lost, attempt 1."});
  // Attempts 2 to 5, each when the retry 3 seconds after the last one is refused. The clock
  // stops 0.2 seconds short of each step and then 0.2 seconds past it.
  Run(0.2);
  // The break is at 0 and the first Run ends at 0.2. Attempt 2 is then checked at 2.8 and 3.2,
  // attempt 3 at 5.8 and 6.2, up to attempt 5 at 11.8 and 12.2. Attempt n has seen n - 1 connects,
  // because the first attempt was the break itself.
  for (int attempt = 2; attempt <= 5; ++attempt) {
    SCOPED_TRACE(attempt);
    Run(2.6);
    EXPECT_EQ(hud.size(), static_cast<size_t>(attempt - 1));
    Run(0.4);
    ASSERT_EQ(hud.size(), static_cast<size_t>(attempt));
    EXPECT_EQ(hud.back().Text, "refused Connection lost, attempt " + std::to_string(attempt) + ".");
    EXPECT_EQ(socket->connects.size(), static_cast<size_t>(attempt - 1));
  }
  // The fifth retry is refused 15 seconds after the break: the limit's notice, once.
  Run(2.6);
  EXPECT_EQ(hud.size(), 5u);
  Run(0.4);
  ASSERT_EQ(hud.size(), 6u);
  EXPECT_EQ(hud.back().Text, "refused Giving up.");
  EXPECT_EQ(hud.back().MessageType, HudMessageType::Critical);
  // The limit is reached at 15 seconds and the login scene follows 2 seconds later, so the checks
  // fall at 16.8 and 17.2.
  Run(1.6);
  EXPECT_TRUE(navigation->shown.empty());
  Run(0.4);
  EXPECT_EQ(navigation->shown, std::vector<SceneType>{SceneType::LOGIN});
  // Ten more seconds would show a retry left waiting. The connects stay at five, those at 3, 6, 9,
  // 12 and 15 seconds, so the refusal that hit the limit scheduled none.
  Run(10);
  EXPECT_EQ(hud.size(), 6u);
  EXPECT_EQ(navigation->shown.size(), 1u);
  EXPECT_EQ(socket->connects.size(), 5u);
  EXPECT_EQ(watch->connectionAttempts, 0) << "the login scene signs in afresh";
}

// The limit is 40 when a game scene is up and the game's own connection is connected or
// reconnecting, and 5 in the other cases listed. A reconnecting game without its scene does not
// raise it.
TEST_F(ConnectionWatchTest, LimitsOfAttemptsThenTheLoginSceneTwoSecondsLater) {
  struct Case {
    const char* name;
    bool gameScene;
    bool gameConnected;
    bool gameReconnecting;
    int attempts;
    size_t lossNotices;
  };
  for (const Case& c : {Case{"home", false, false, false, 5, 5}, Case{"game, own connection up", true, true, false, 40, 1},
                        Case{"game, own connection lost", true, false, false, 5, 5},
                        Case{"reconnecting without a game scene", false, false, true, 5, 5},
                        Case{"game reconnecting", true, false, true, 40, 1}}) {
    SCOPED_TRACE(c.name);
    hud.clear();
    navigation->shown.clear();
    gameScene = c.gameScene;
    gameConnected = c.gameConnected;
    gameReconnecting = c.gameReconnecting;
    for (int i = 0; i < c.attempts; ++i) {
      Service::Home().ApplicationService().RaiseOnClientConnectionLost();
      // Passing the 3 seconds lets the retry go out before the next break, which keeps attempts
      // and reconnect requests equal. Notices raised at the same moment would merge into one
      // attempt.
      Run(3.1);
    }
    EXPECT_EQ(watch->connectionAttempts, c.attempts);
    EXPECT_EQ(Reconnects(), c.attempts);
    ASSERT_EQ(hud.size(), c.lossNotices) << "during a game the player is told once";
    EXPECT_EQ(hud.back().MessageType, HudMessageType::Warning);
    EXPECT_TRUE(navigation->shown.empty());

    // This is break 6 or 41, one past the limit. The count stays at the limit, and the second call
    // shows that a repeated loss neither adds a notice nor restarts the two seconds.
    Service::Home().ApplicationService().RaiseOnClientConnectionLost();
    Service::Home().ApplicationService().RaiseOnClientConnectionLost();
    EXPECT_EQ(watch->connectionAttempts, c.attempts);
    ASSERT_EQ(hud.size(), c.lossNotices + 1) << "the limit's notice once";
    EXPECT_EQ(hud.back().Text, "Giving up.");
    EXPECT_FLOAT_EQ(hud.back().Duration, 0.01f);
    EXPECT_EQ(hud.back().MessageType, HudMessageType::Critical);
    Run(1.9);
    EXPECT_TRUE(navigation->shown.empty());
    Run(0.2);
    EXPECT_EQ(navigation->shown, std::vector<SceneType>{SceneType::LOGIN});
    // Giving up puts the count back to 0, which the next case relies on to start from its first
    // attempt.
    EXPECT_EQ(watch->connectionAttempts, 0);
    // Reconnects() reads this log, so lines left over would be added to the next case's requests.
    homeLog.lines.clear();
  }
}

// The same limit reached through the network service, where a break raises two notices. Counting
// both would reach 5 during the third break instead of the fifth.
TEST_F(ConnectionWatchTest, FiveUnansweredBreaksExhaustTheDefaultLimit) {
  for (int i = 0; i < 4; ++i) {
    Break();
    Run(3.1);
  }
  EXPECT_EQ(watch->connectionAttempts, 4);
  Break();
  EXPECT_EQ(watch->connectionAttempts, 5);
  // The fifth attempt still gets its retry; it is the sixth break that gives up.
  Run(3.1);
  Break();
  EXPECT_EQ(hud.back().Text, "Giving up.");
  Run(2.1);
  EXPECT_EQ(navigation->shown, std::vector<SceneType>{SceneType::LOGIN});
}

// With reason None the connection's own handler neither counts nor logs the break, so the single
// attempt comes from the application service's notice.
TEST_F(ConnectionWatchTest, ANoticeWithoutAReasonCountsOnlyThroughTheApplicationService) {
  Network().HandleOnDisconnected(DisconnectErrorReason::None, "quiet", "");
  EXPECT_EQ(watch->connectionAttempts, 1);
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"Connection lost, attempt 1."});
  EXPECT_FALSE(homeLog.Has(Level::Info, "OnDisconnect: quiet."));
}

// No break comes first here, so the failure opens attempt 1 itself and its text is put before the
// notice. After a break, as in the first test, the failure's text is not shown.
TEST_F(ConnectionWatchTest, AFailedConnectAttemptCountsAsTheNextAttempt) {
  Service::Home().UserService().OnConnectionFailed("refused");
  EXPECT_EQ(watch->connectionAttempts, 1);
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"refused Connection lost, attempt 1."});
}

TEST_F(ConnectionWatchTest, ANewConnectionStopsTheWaitingRetryAndKeepsTheCount) {
  Break();
  // The connection returns before the 3 seconds are up, so the retry is dropped. The count stays
  // at 1, because a connected socket is not yet a successful reconnect result.
  Network().HandleOnConnected(false);
  Run(3.1);
  EXPECT_EQ(Reconnects(), 0);
  EXPECT_EQ(watch->connectionAttempts, 1);
  // An unanswered run goes on counting.
  Break();
  EXPECT_EQ(watch->connectionAttempts, 2);
}

// Both kinds of notice are ignored while the login scene is up, and running past 3 seconds shows
// that no retry was left waiting either.
TEST_F(ConnectionWatchTest, OnTheLoginSceneASignInThatCannotConnectIsTheScenesToTell) {
  loginScene = true;
  Service::Home().UserService().OnConnectionFailed("refused");
  Break();
  Run(3.1);
  EXPECT_EQ(watch->connectionAttempts, 0);
  EXPECT_TRUE(hud.empty());
  EXPECT_EQ(Reconnects(), 0);
}

TEST_F(ConnectionWatchTest, ReconnectResults) {
  Break();
  // Removes the break's own notice, so that hud[0] is the result's message.
  hud.clear();
  Result(ReconnectStatus::Success);
  EXPECT_EQ(watch->connectionAttempts, 0);
  EXPECT_TRUE(watch->resultReceived);
  EXPECT_EQ(sounds, std::vector<std::string>{"Audio/UI/Ding.wav"});
  EXPECT_EQ(heartbeat.back(), "on");
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_EQ(hud[0].Text, "Reconnected.");
  EXPECT_FLOAT_EQ(hud[0].Duration, 2.0f);
  EXPECT_TRUE(hud[0].Interrupt);
  EXPECT_FALSE(hud[0].RetainUntilNextMessage);
  EXPECT_EQ(hud[0].MessageType, HudMessageType::Success);
  EXPECT_TRUE(homeLog.Has(Level::Verbose, "HandleOnReconnectStatusReceived : Success"));
  // Longer than the 2 seconds after which a refused result opens the login scene.
  Run(2.5);
  EXPECT_TRUE(navigation->shown.empty());

  // Refused: the error sound, 15 seconds of the status's text, then the login scene.
  sounds.clear();
  hud.clear();
  Result(ReconnectStatus::AlreadyLoggedIn);
  EXPECT_EQ(sounds, std::vector<std::string>{"Audio/UI/Error.wav"});
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_EQ(hud[0].Text, "Logged in elsewhere.");
  EXPECT_FLOAT_EQ(hud[0].Duration, 15.0f);
  EXPECT_FALSE(hud[0].RetainUntilNextMessage);
  EXPECT_EQ(hud[0].MessageType, HudMessageType::Critical);
  // The scene changes after about 2 seconds, well within the message's 15, so the text is still
  // due to be shown when the login scene opens.
  Run(2.1);
  EXPECT_EQ(navigation->shown, std::vector<SceneType>{SceneType::LOGIN});

  // A status whose text is empty does nothing more.
  sounds.clear();
  hud.clear();
  navigation->shown.clear();
  Result(ReconnectStatus::UuidExpiredOrInvalid);
  Run(2.1);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(hud.empty());
  EXPECT_TRUE(navigation->shown.empty());
}

TEST_F(ConnectionWatchTest, TheServersDisconnectMessageSetsTheLoginMessageAndCountsOnce) {
  struct Case {
    const char* body;
    const char* key;
  };
  HomeApplicationService& app = Service::Home().ApplicationService();
  // A status above zero is appended to the key, so 7 gives GUI_DISCONNECTED_7, while 0 and -3 give
  // the plain key.
  for (const Case& c : {Case{R"({"Status":7})", "GUI_DISCONNECTED_7"}, Case{R"({"Status":0})", "GUI_DISCONNECTED"},
                        Case{R"({"Status":-3})", "GUI_DISCONNECTED"}}) {
    SCOPED_TRACE(c.body);
    // Lets the previous case's retry go by before the count is reset, so that this message counts
    // as a new break.
    Run(3.1);
    watch->connectionAttempts = 0;
    // A stale description must be cleared along with setting the key, or the login scene would be
    // left with the old text.
    app.LoginMessageDescription = "old";
    Network().ProcessMessages(accounttest::Frame(4, c.body));
    EXPECT_EQ(app.LoginMessagel10nKey, c.key);
    EXPECT_EQ(app.LoginMessageDescription, "");
    EXPECT_EQ(watch->connectionAttempts, 1);
  }
}

TEST_F(ConnectionWatchTest, NothingIsFollowedUntilStartUpHasFinished) {
  platform::GameObject::Destroy(*watch->gameObject());
  // The frames let the destroyed watch go before start-up is marked incomplete and a second watch
  // is added.
  Run(0.1);
  Service::Home().ApplicationService().SetIsServiceInitializationComplete(false);
  AddWatch();
  Run(0.5);
  Break();
  EXPECT_EQ(watch->connectionAttempts, 0);
  Service::Home().ApplicationService().SetServiceInitializationComplete(true);
  // The new watch notices the flag while frames run. The earlier break is not made up for, so the
  // next one is attempt 1.
  Run(0.1);
  Break();
  EXPECT_EQ(watch->connectionAttempts, 1);
}

}  // namespace

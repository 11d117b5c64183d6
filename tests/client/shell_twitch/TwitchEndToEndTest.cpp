// The streamer link against local stand-ins of the whole service: the real listener, web API
// client, chat client and secure WebSocket, a browser that visits the authorize page, and a
// chat server with a certificate made for the test (trusted by handing its file to the chat
// client, never by switching verification off).

#include <gtest/gtest.h>

#include <thread>

#include "client/roles/PlayerListRules.h"
#include "client/roles/JudgmentRules.h"
#include "client/shell/TwitchService.h"
#include "foundation/settings/UserSettings.h"
#include "platform/net/SecureWebSocketClient.h"
#include "tests/client/shell_twitch/TwitchTestSupport.h"
#include "tests/support/EngineScope.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/stream/FakeStreamChatServer.h"
#include "tests/support/stream/FakeStreamWeb.h"
#include "tests/support/stream/TestCertificate.h"

namespace {

using Vote = TwitchJudgementVoteStats::Vote;
using testsupport::FakeStreamAuthorizePage;
using testsupport::FakeStreamWebApi;

constexpr const char* clientId = "fakeclientid0123456789abcdef";
// The authorize page, the web API and, unless a case changes it, the chat server are all set up
// with this one token, so a sign-in succeeds when the service carries it unaltered from step to
// step.
constexpr const char* token = "e2eAccessToken456";

class TwitchEndToEnd : public ::testing::Test, public twitchtest::OutcomeWatch {
 public:
  // The authorize page and the web API must be running before Start, which puts their addresses
  // into the service's endpoints. The certificate comes first because Start hands its files to the
  // chat server.
  void SetUp() override {
    auto made = testsupport::MakeSelfSignedCertificate(temp.Path());
    ASSERT_TRUE(made);
    certificate = *made;
    ASSERT_TRUE(authorize.Start());
    ASSERT_TRUE(api.Start());
    platform::device::SetCurrentBrowser(&browser);
  }
  void TearDown() override {
    // Finish runs while the servers the browser visits still exist, since the fixture's members
    // are destroyed only after TearDown.
    browser.Finish();
    platform::device::SetCurrentBrowser(nullptr);
  }

  // Starts the chat server and the service, after a case has set what it changes.
  void Start() {
    chatServer = std::make_unique<testsupport::FakeStreamChatServer>(testsupport::FakeStreamChatServer::Options{
        certificate.certificateFile, certificate.keyFile, chatAcceptsToken});
    ASSERT_TRUE(chatServer->Start());
    TwitchEndpoints endpoints;
    endpoints.clientId = clientId;
    endpoints.authorizeHost = authorize.Address();
    endpoints.apiHost = api.Address();
    endpoints.chatEndpoint = chatServer->Address();
    TwitchService::Backends backends = TwitchService::Backends::Real();
    // The flag is read once, here, so a case has to change it before Start. The factory below
    // captures the string by value because it is stored in the backends and can be called after
    // this local is gone.
    const std::string trusted = trustTestCertificate ? certificate.certificateFile.string() : std::string();
    // Only the chat factory is replaced, because the WebSocket client has to be given the test's
    // certificate file; the other backends stay the real ones.
    backends.makeChat = [trusted](platform::net::MainThreadDispatcher& dispatcher) {
      return std::make_unique<platform::net::StreamChatClient>(
          std::make_unique<platform::net::SecureWebSocketClient>(trusted), dispatcher);
    };
    service.UseEndpoints(endpoints);
    service.UseBackends(backends);
    // What a user who never changed them has: the shipped trigger words.
    settings.TwitchGuiltyTriggerWordsSetting = settings.TwitchGuiltyTriggerWordsDefault;
    settings.TwitchInnocentTriggerWordsSetting = settings.TwitchInnocentTriggerWordsDefault;
    settings.TwitchAbstainTriggerWordsSetting = settings.TwitchAbstainTriggerWordsDefault;
    service.UseSettings(&settings);
    SeatStreamer(service, alive);
    service.Init();
    Watch(service);
  }

  // Frames that take no game time: waiting on real sockets must not run the sign-in's clock.
  bool FramesUntil(const std::function<bool()>& done) {
    return testsupport::PumpUntil([this] { scope.engine.Step(0); }, done);
  }
  // Lines travel over a real socket, so the tallies can't be checked right after sending. This
  // steps frames until as many messages were raised as lines were injected; the counter restarts
  // at zero because one test calls this twice.
  void InjectAndWait(const std::vector<std::pair<std::string, std::string>>& lines) {
    received = 0;
    auto counting = service.OnTwitchMessageReceived.Subscribe([this](const platform::net::ChatMessage&) { ++received; });
    for (const auto& [viewer, text] : lines) chatServer->InjectViewerLine(viewer, text);
    ASSERT_TRUE(FramesUntil([&] { return received == lines.size(); }));
  }

  // Members are destroyed in reverse order of declaration, so the service goes before the
  // settings, the browser, the servers and the engine scope it works with.
  testsupport::TempDir temp;
  testsupport::TestCertificate certificate;
  testsupport::EngineScope scope;
  FakeStreamAuthorizePage authorize{clientId, token};
  FakeStreamWebApi api{clientId, token, "StreamerOne"};
  std::unique_ptr<testsupport::FakeStreamChatServer> chatServer;
  std::string chatAcceptsToken = token;
  bool trustTestCertificate = true;
  testsupport::LoopbackBrowser browser;
  UserSettings settings;
  TwitchService service;
  bool alive = true;
  size_t received = 0;
};

TEST_F(TwitchEndToEnd, SignsInJoinsTheChannelAndViewerLinesMoveTheBarsAndJudgementCounts) {
  Start();
  service.DoAuth();
  // Either outcome ends the wait, so a failed sign-in is told at once by the next assert, along
  // with the browser's journal.
  ASSERT_TRUE(FramesUntil([this] { return !service.ConnectedChannel().empty() || failureCount > 0; }))
      << browser.Journal();
  ASSERT_EQ(failureCount, 0) << browser.Journal();
  EXPECT_TRUE(service.IsConnected());
  EXPECT_EQ(service.GetUserName(), "StreamerOne");
  EXPECT_EQ(service.ConnectedChannel(), "streamerone");
  EXPECT_EQ(connectedCount, 1);
  EXPECT_FALSE(service.ListenerRunning());
  EXPECT_EQ(api.Lookups(), 1);

  ASSERT_EQ(authorize.Requests().size(), 1u);
  const std::string asked = authorize.Requests()[0];
  EXPECT_NE(asked.find("client_id=" + std::string(clientId)), std::string::npos) << asked;
  EXPECT_NE(asked.find("scope=chat:read+chat:edit"), std::string::npos) << asked;
  // A state is made of decimal digits, and 2^128 is about 3.4 x 10^38, a number of 39 digits.
  EXPECT_GE(testsupport::QueryValue(asked, "state").size(), 39u) << asked;

  const auto login = chatServer->Received();
  // Must be an ASSERT: the three lines below index into the list. The names arrive in lower case
  // although the web API answers "StreamerOne".
  ASSERT_GE(login.size(), 3u);
  EXPECT_EQ(login[0], "PASS oauth:" + std::string(token));
  EXPECT_EQ(login[1], "NICK streamerone");
  EXPECT_EQ(login[2], "JOIN #streamerone");

  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::DISCUSSION);
  // The text is the localization key itself, since this test installs no localization.
  EXPECT_TRUE(chatServer->WaitForLine("PRIVMSG #streamerone :TWITCH_SHOUT_HANG_VOTE"));
  service.SetPlayPhase(PlayPhase::VOTING);
  // Seats are typed from 1 and tallied from 0. Three of four valid lines name seat 5, giving {4,
  // 0.75}, and one names seat 7, giving {6, 0.25}; " 5 " is trimmed and counts, "hello 5" does
  // not.
  InjectAndWait({{"a", "5"}, {"b", "5"}, {"c", " 5 "}, {"d", "7"}, {"e", "hello 5"}});
  EXPECT_EQ(PlayerListRules::HangVoteShares(service.HangVoteStats.Get(), service.IsConnected(), PlayPhase::VOTING),
            (std::vector<std::pair<int32_t, float>>{{4, 0.75f}, {6, 0.25f}}));

  service.SetPlayPhase(PlayPhase::TRIAL);
  service.SetTrialSubPhase(TrialPhase::DEFENSE);
  EXPECT_TRUE(chatServer->WaitForLine("PRIVMSG #streamerone :TWITCH_SHOUT_JUDGEMENT_VOTE"));
  service.SetTrialSubPhase(TrialPhase::VOTING);
  // Case does not matter, but the line as a whole has to be a trigger word: "maybe guilty" adds
  // nothing, which leaves two guilty and one innocent.
  InjectAndWait({{"a", "guilty"}, {"b", "Inno"}, {"c", "GUILTY"}, {"d", "maybe guilty"}});
  const auto texts = JudgmentRules::ViewerCountTexts(service.JudgementVoteStats.Get());
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts, (std::array<std::string, 3>{"Guilty x2", "Innocent x1", "Abstain x0"}));
}

// A failure at each step is reported once, on the main thread; the token reaches the chat
// server only when the chat step was reached over a verified connection.
struct EndToEndFailure {
  const char* name;
  std::function<void(TwitchEndToEnd&)> arrange;
  // Whether the PASS line, and with it the token, is expected to arrive at the chat server before
  // the failure.
  bool chatHearsLogin;
};
class EndToEndFailures : public TwitchEndToEnd, public ::testing::WithParamInterface<EndToEndFailure> {};

TEST_P(EndToEndFailures, AreReportedOnceOnTheMainThread) {
  // Has to run before Start, which reads the chat token and the trust flag when it builds the chat
  // server and the backends.
  GetParam().arrange(*this);
  Start();
  service.DoAuth();
  ASSERT_TRUE(FramesUntil([this] { return failureCount > 0 || connectedCount > 0; })) << browser.Journal();
  browser.Finish();
  // A second report would need further frames to reach the main thread, so ten are run before the
  // count is checked.
  for (int i = 0; i < 10; ++i) scope.engine.Step(0);
  EXPECT_EQ(failureCount, 1) << browser.Journal();
  EXPECT_TRUE(failedOnMainThread);
  EXPECT_EQ(connectedCount, 0);
  EXPECT_FALSE(service.IsConnected());
  EXPECT_FALSE(service.ListenerRunning());
  EXPECT_FALSE(service.SignInUnderWay());
  const auto lines = chatServer->Received();
  if (GetParam().chatHearsLogin) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "PASS oauth:" + std::string(token));
  } else {
    EXPECT_TRUE(lines.empty());
  }
}

// The first five cases fail before chat is reached. With an untrusted certificate the secure
// connection is not set up, so no line gets through; in the last case the connection stands and
// the server has read PASS before it refuses.
const EndToEndFailure endToEndFailures[] = {
    {"authorize page denies", [](TwitchEndToEnd& f) { f.authorize.outcome = FakeStreamAuthorizePage::Outcome::Deny; }, false},
    {"foreign state", [](TwitchEndToEnd& f) { f.authorize.outcome = FakeStreamAuthorizePage::Outcome::ForeignState; }, false},
    {"web API refuses the token", [](TwitchEndToEnd& f) { f.api.outcome = FakeStreamWebApi::Outcome::Unauthorized; }, false},
    {"web API answer garbled", [](TwitchEndToEnd& f) { f.api.outcome = FakeStreamWebApi::Outcome::Garbled; }, false},
    {"web API knows no user", [](TwitchEndToEnd& f) { f.api.outcome = FakeStreamWebApi::Outcome::NoUsers; }, false},
    {"chat certificate not trusted", [](TwitchEndToEnd& f) { f.trustTestCertificate = false; }, false},
    {"chat refuses the login", [](TwitchEndToEnd& f) { f.chatAcceptsToken = "another"; }, true},
};
INSTANTIATE_TEST_SUITE_P(EachStep, EndToEndFailures, ::testing::ValuesIn(endToEndFailures), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores here, so "foreign state" becomes
  // "foreign_state". The cast matters because isalnum is undefined for negative char values.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST_F(TwitchEndToEnd, AChatServerThatIsGoneIsReportedOnce) {
  Start();
  // Start has already put the server's address into the endpoints, so the service goes on to try a
  // port where nobody listens.
  chatServer.reset();  // its port refuses connections from now on
  service.DoAuth();
  ASSERT_TRUE(FramesUntil([this] { return failureCount > 0 || connectedCount > 0; })) << browser.Journal();
  browser.Finish();
  for (int i = 0; i < 10; ++i) scope.engine.Step(0);
  EXPECT_EQ(failureCount, 1);
  EXPECT_TRUE(failedOnMainThread);
  EXPECT_FALSE(service.IsConnected());
}

}  // namespace

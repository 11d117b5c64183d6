/*
 * Drives TwitchService through its sign-in, its chat prompts and its vote tallies against fakes.
 * The fixture supplies the web API and chat through backend factories, records the address meant
 * for the browser, and plays the browser's part by posting an answer to the service's real
 * loopback listener. Answers come in on other threads and take effect on the main thread, so tests
 * step engine frames until an outcome shows. SignIn walks that whole path, and the prompt and
 * tally tests begin with it, then set phases before they feed in viewer lines. The static text
 * helpers are tested without the fixture.
 */
#include "client/shell/TwitchService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <thread>

#include "client/roles/AbilityMenuElementsPanel.h"
#include "client/roles/PlayerListRules.h"
#include "client/roles/JudgmentRules.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/device/Browser.h"
#include "tests/support/EngineScope.h"
#include "tests/client/shell_twitch/TwitchTestSupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/LoopbackPeer.h"

using platform::net::ChatCredentials;
using platform::net::LoopbackHttpListener;
using Vote = TwitchJudgementVoteStats::Vote;

namespace {

class FakeWebApi final : public platform::net::IStreamWebApi {
 public:
  void SetClientId(const std::string& id) override { clientId = id; }
  void SetAccessToken(const std::string& t) override { token = t; }
  // Answers on a thread of its own, as the real client does.
  void GetUsers(UsersHandler done) override {
    ++lookups;
    // The answer is copied into the thread, so a test has to set it before the lookup starts. One
    // fake serves one lookup: assigning to a std::thread that is still joinable terminates the
    // program.
    worker = std::thread([done = std::move(done), answer = answer] { done(answer); });
  }
  ~FakeWebApi() override {
    // Destroying a joinable std::thread terminates the program; the join also lets the handler
    // finish before the fake goes.
    if (worker.joinable()) worker.join();
  }
  std::string clientId, token;
  int lookups = 0;
  // nullopt plays a lookup that failed, an empty vector one that worked but found no user; the
  // failure cases use both.
  std::optional<std::vector<std::string>> answer = std::vector<std::string>{"StreamerOne"};
  std::thread worker;
};

class FakeChat final : public platform::net::IStreamChat {
 public:
  explicit FakeChat(platform::net::MainThreadDispatcher& d) : dispatcher(d) {}
  void Initialize(const ChatCredentials& c, const std::string& ch) override {
    credentials = c;
    channel = ch;
  }
  // True means only that the attempt began: IsConnected stays false until ServerAccepts has run. A
  // refusal is returned at once and raises no event.
  bool Connect(std::string& error) override {
    ++connects;
    if (!connectSucceeds) {
      error = "refused";
      return false;
    }
    return true;
  }
  void SendMessage(const std::string& ch, const std::string& text) override { sent.emplace_back(ch, text); }
  bool IsConnected() const override { return connected; }
  std::string ConnectedUserName() const override { return connected ? credentials.userName : ""; }
  // What the chat server's answers would make the real client raise, on the main thread.
  void ServerAccepts() {
    // Posted, not raised in place, so the events arrive during a later engine frame. The flag is
    // set before either event, so a handler that asks IsConnected or ConnectedUserName gets the
    // connected answer.
    dispatcher.Post([this] {
      connected = true;
      OnConnected.Raise(credentials.userName, channel);
      // The joined event carries the normalized channel name: "StreamerOne" went in, and the tests
      // see "streamerone" as the connected channel.
      OnJoinedChannel.Raise(platform::net::ChatChannelName(channel));
    });
  }
  platform::net::MainThreadDispatcher& dispatcher;
  ChatCredentials credentials;
  std::string channel;
  bool connectSucceeds = true, connected = false;
  int connects = 0;
  std::vector<std::pair<std::string, std::string>> sent;
};

std::string QueryValue(const std::string& url, const std::string& key) {
  const size_t at = url.find(key + "=");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 1;
  // With no '&' after the value, find returns npos, and npos minus start is still larger than what
  // remains, so substr runs to the end of the address.
  return url.substr(start, url.find('&', start) - start);
}

class TwitchFixture : public ::testing::Test, public twitchtest::OutcomeWatch {
 public:
  void SetUp() override {
    // Settings changes write to the preferences store: a file of the test's own.
    Utils::Storage::OpenAt(storeDir.Path() / "store.db");
    platform::device::SetCurrentBrowser(&browser);
    TwitchService::Backends backends;
    // The service owns the fakes; the fixture keeps plain pointers to steer and inspect them. They
    // are set once the service calls the factories, which the failure cases rely on when they
    // change a fake before DoAuth.
    backends.makeWebApi = [this](const TwitchEndpoints&) {
      auto api = std::make_unique<FakeWebApi>();
      webApi = api.get();
      return api;
    };
    backends.makeChat = [this](platform::net::MainThreadDispatcher& d) {
      auto chat = std::make_unique<FakeChat>(d);
      this->chat = chat.get();
      return chat;
    };
    TwitchEndpoints endpoints;
    endpoints.clientId = "abcdefghijklmnopqrstuvwxyz0123";
    endpoints.authorizeHost = "https://auth.example";
    endpoints.chatEndpoint = "wss://chat.example:443";
    service.UseEndpoints(endpoints);
    service.UseBackends(backends);
    service.UseSettings(&settings);
    settings.TwitchGuiltyTriggerWordsSetting = "guilty";
    settings.TwitchInnocentTriggerWordsSetting = "innocent,inno";
    settings.TwitchAbstainTriggerWordsSetting = "abstain";
    SeatStreamer(service, alive);
    service.Init();
    Watch(service);
  }
  // The current browser is a global pointer to a member of this fixture, so it is cleared before
  // that member is destroyed. The store is closed while its directory still exists.
  void TearDown() override {
    platform::device::SetCurrentBrowser(nullptr);
    Utils::Storage::Close();
  }

  // Runs frames until `done` holds (the listener and the fakes answer on their own threads).
  bool FramesUntil(const std::function<bool()>& done) {
    return testsupport::PumpUntil([this] { scope.engine.Step(0); }, done);
  }
  // Reads the latest address opened, so DoAuth must have opened the browser at least once; after a
  // second DoAuth this is the newer state.
  std::string State() const { return QueryValue(browser.opened.back(), "state"); }
  uint16_t RedirectPort() const { return static_cast<uint16_t>(std::stoi(service.RedirectURL().substr(17))); }
  // Blocks the calling thread until the reply is in, which works because the listener serves from
  // a thread of its own.
  httplib::Result PostAnswer(const std::string& body) {
    httplib::Client client("127.0.0.1", RedirectPort());
    return client.Post("/", body, "text/plain");
  }
  std::string GoodAnswer() {
    // Built from the current redirect address and state, so it is valid only after DoAuth and
    // before another one.
    return service.RedirectURL() + "#access_token=tok123&scope=chat%3Aread+chat%3Aedit&state=" + State() +
           "&token_type=bearer";
  }
  // A full sign-in on the fakes, up to the joined channel.
  void SignIn() {
    // A failed ASSERT in here returns from this helper alone; the calling test runs on.
    service.DoAuth();
    ASSERT_EQ(browser.opened.size(), 1u);
    ASSERT_TRUE(PostAnswer(GoodAnswer()));
    // The post returns before the user lookup has led to a connection. ServerAccepts raises the
    // credentials and channel stored by Initialize, so it has to wait for the connect.
    ASSERT_TRUE(FramesUntil([this] { return chat->connects == 1; }));
    chat->ServerAccepts();
    ASSERT_TRUE(FramesUntil([this] { return !service.ConnectedChannel().empty(); }));
    ASSERT_TRUE(service.IsConnected());
  }

  // Declared first and so destroyed last, after the service and the settings that write to the
  // store inside it.
  testsupport::TempDir storeDir;
  testsupport::EngineScope scope;
  platform::device::RecordingBrowser browser;
  UserSettings settings;
  TwitchService service;
  FakeWebApi* webApi = nullptr;
  FakeChat* chat = nullptr;
  bool alive = true;
};

// Occupies loopback ports for a test; a port something else already holds counts as taken too.
struct PortBlocker {
  explicit PortBlocker(std::initializer_list<uint16_t> ports) {
    for (uint16_t p : ports) {
      auto l = std::make_unique<LoopbackHttpListener>();
      // A port that can't be bound is left out of `held`, so its size tells how many of the ports
      // this object took itself.
      if (l->Start(p, [](const auto&) { return platform::net::LoopbackHttpResponse{}; })) held.push_back(std::move(l));
    }
  }
  std::vector<std::unique_ptr<LoopbackHttpListener>> held;
};

TEST(TwitchTexts, AuthorizeAddressCarriesTheEscapedRedirectStateAndBothScopes) {
  // The redirect address is escaped with lower-case hex, ':' as %3a and '/' as %2f, while the
  // colons and the plus of the scopes stay as they are.
  EXPECT_EQ(TwitchService::getImplicitAuthURL("https://id.example", "client0", "http://localhost:49215/", "12345",
                                              TwitchService::scopes),
            "https://id.example/oauth2/authorize?client_id=client0&redirect_uri=http%3a%2f%2flocalhost%3a49215%2f"
            "&response_type=token&state=12345&scope=chat:read+chat:edit");
  EXPECT_NE(TwitchService::getAuthorizationCodeUrl("h", "c", "r", "s", TwitchService::scopes).find("&response_type=code&"),
            std::string::npos);
}

TEST(TwitchTexts, RedirectPagePostsItsOwnAddressBack) {
  // Only the address inside the script is escaped; the body text goes through byte for byte,
  // including its two-byte UTF-8 letter.
  EXPECT_EQ(TwitchService::RedirectPage("Signed in \xc3\xa9", "http://localhost:49217/"),
            "<html><body><b id=\"auth\">Signed in \xc3\xa9</b><br><script type=\"text/javascript\">var xhr = new "
            "XMLHttpRequest(); xhr.open(\"POST\", \"http%3a%2f%2flocalhost%3a49217%2f\");xhr.send(window.location);"
            "</script></body></html>");
}

TEST(TwitchTexts, SignInAnswerParsing) {
  struct Case {
    std::string body;
    std::optional<std::pair<std::string, std::string>> expected;
  };
  // A token runs up to a "&scope" marker, so it may contain '&', as in "a&b"; a state needs at
  // least one digit. The last possible marker wins: with "state=3&state=x" the final one has no
  // digit, so 3 is taken. In the last case the second token marker would leave an empty token, so
  // the first is used and the second becomes the token's text.
  const Case cases[] = {
      {"http://localhost:49215/#access_token=abc&scope=chat%3Aread&state=42&token_type=bearer", {{"abc", "42"}}},
      {"http://x/#access_token=a&b&scope=s&state=7", {{"a&b", "7"}}},
      {"#access_token=abc&scope=s&state=42", std::nullopt},        // nothing before the fragment
      {"http://x/#access_token=&scope=s&state=42", std::nullopt},  // empty token
      {"http://x/#access_token=abc&scope=s&state=", std::nullopt},
      {"http://x/#access_token=abc&scope=s&state=x1", std::nullopt},
      {"http://x/#error=access_denied&state=42", std::nullopt},
      {"", std::nullopt},
      // Several markers: the greedy match, the last of each that still leaves room for the rest.
      {"u#access_token=a&scope=1#access_token=b&scope=2&state=3&state=x", {{"b", "3"}}},
      {"u#access_token=a&scope=1&state=9#access_token=b&scope=2&state=x", {{"a", "9"}}},
      {"u#access_token=a&scopestate=12", {{"a", "12"}}},
      {"bad line\nhttp://x/#access_token=t&scope=s&state=5", {{"t", "5"}}},
      {"u#access_token=#access_token=&scope&state=1", {{"#access_token=", "1"}}},
  };
  for (const auto& c : cases) {
    auto got = TwitchService::ParseSignInAnswer(c.body);
    // Both sides must agree on whether there is a result before either optional is dereferenced.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.body;
    if (got) {
      EXPECT_EQ(got->token, c.expected->first) << c.body;
      EXPECT_EQ(got->state, c.expected->second) << c.body;
    }
  }
}

TEST(TwitchTexts, TriggerWordSplittingAndSquashing) {
  EXPECT_EQ(TwitchService::SplitTriggerWords(" innocent , inno"), (std::vector<std::string>{"innocent", "inno"}));
  // Empty entries are kept, also after a trailing comma, so "a,,b," gives four. An empty entry is
  // not harmless: it makes its list claim every line.
  EXPECT_EQ(TwitchService::SplitTriggerWords("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(TwitchService::SplitTriggerWords(""), (std::vector<std::string>{""}));
  // Squashing also removes spaces inside the text and characters outside ASCII, so what is left of
  // " GuI lty " and the emoji is "guilty".
  EXPECT_EQ(TwitchService::GetTrimmedLoweredASCII(" GuI lty \xf0\x9f\x98\x80"), "guilty");
}

TEST_F(TwitchFixture, SignInOpensTheBrowserWithAFreshSecureStateAndServesTheRedirectPage) {
  service.DoAuth();
  ASSERT_EQ(browser.opened.size(), 1u);
  const std::string first = State();
  EXPECT_GE(first.size(), 39u);  // at least 128 bits
  EXPECT_NE(browser.opened[0].find("redirect_uri=" + TwitchService::UrlEncode(service.RedirectURL())), std::string::npos);

  httplib::Client client("127.0.0.1", RedirectPort());
  auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body, TwitchService::RedirectPage("TWITCH_REDIRECT_BODY", service.RedirectURL()));
  // The length counts bytes, which is what std::string::size returns, not characters.
  EXPECT_EQ(page->get_header_value("Content-Length"), std::to_string(page->body.size()));
  EXPECT_NE(page->get_header_value("Content-Type").find("utf-8"), std::string::npos);
  // The browser's icon request does not use up the one capture.
  EXPECT_EQ(client.Get("/favicon.ico")->status, 404);
  EXPECT_TRUE(service.SignInUnderWay());

  service.DoAuth();  // pressing connect again starts anew, with a new state
  EXPECT_NE(State(), first);
}

TEST_F(TwitchFixture, ListenerSkipsTakenPortsAndTheAddressFollows) {
  PortBlocker blocker({49215, 49216});
  // Without both ports in its own hands the test can't tell which port should come next, so it
  // skips instead of failing.
  if (blocker.held.size() != 2) GTEST_SKIP() << "redirect ports held elsewhere on this machine";
  service.DoAuth();
  // The next free port of the list: 49217 unless another program on the machine holds it too.
  const std::string url = service.RedirectURL();
  ASSERT_EQ(url.rfind("http://localhost:", 0), 0u) << url;
  const std::string port = url.substr(17, url.size() - 18);
  EXPECT_GE(std::stoi(port), 49217) << url;
  EXPECT_NE(browser.opened.back().find("redirect_uri=http%3a%2f%2flocalhost%3a" + port + "%2f"), std::string::npos);
}

TEST_F(TwitchFixture, RightStateSignsInLooksUpTheUserAndJoinsTheirChannel) {
  SignIn();
  EXPECT_EQ(webApi->clientId, "abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_EQ(webApi->token, "tok123");
  EXPECT_EQ(chat->credentials.userName, "StreamerOne");
  EXPECT_EQ(chat->credentials.token, "tok123");
  EXPECT_EQ(chat->credentials.endpoint, "wss://chat.example:443");
  // Chat is initialized with the name as the web API spelled it; the lower-case form below comes
  // from the joined event.
  EXPECT_EQ(chat->channel, "StreamerOne");
  EXPECT_EQ(service.ConnectedChannel(), "streamerone");
  EXPECT_EQ(service.GetUserName(), "StreamerOne");
  EXPECT_EQ(connectedCount, 1);
  EXPECT_EQ(failureCount, 0);
  EXPECT_FALSE(service.ListenerRunning());
}

// Every way the sign-in can fail is reported once, on the main thread, and leaves no listener.
struct FailureCase {
  const char* name;
  // Runs after SetUp, so the service is initialized and both fakes exist. It only has to bring the
  // failure about; the shared test waits for the report and checks it.
  std::function<void(TwitchFixture&)> run;
};
class SignInFailure : public TwitchFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SignInFailure, IsReportedOnceOnTheMainThreadAndStopsTheListener) {
  GetParam().run(*this);
  // An EXPECT, so that the listener and connection checks still run when no failure is reported in
  // time.
  EXPECT_TRUE(FramesUntil([this] { return failureCount > 0; }));
  // Extra frames give a second report the chance to arrive before the count is compared with one.
  for (int i = 0; i < 5; ++i) scope.engine.Step();
  EXPECT_EQ(failureCount, 1);
  EXPECT_TRUE(failedOnMainThread);
  EXPECT_FALSE(service.ListenerRunning());
  EXPECT_FALSE(service.IsConnected());
  EXPECT_EQ(connectedCount, 0);
}

const FailureCase failureCases[] = {
    {"wrong state",
     [](TwitchFixture& f) {
       f.service.DoAuth();
       // The added '1' keeps the state all digits, so the answer still parses and is refused for
       // the mismatch alone.
       f.PostAnswer(f.service.RedirectURL() + "#access_token=tok&scope=s&state=1" + f.State());
     }},
    {"no token",
     [](TwitchFixture& f) {
       f.service.DoAuth();
       // The state is the right one here, so the missing token is the only thing wrong with the
       // answer.
       f.PostAnswer("http://localhost/#error=access_denied&state=" + f.State());
     }},
    {"lookup fails",
     [](TwitchFixture& f) {
       // Set before DoAuth because GetUsers copies the answer when the lookup begins.
       f.webApi->answer = std::nullopt;
       f.service.DoAuth();
       f.PostAnswer(f.GoodAnswer());
     }},
    {"no users",
     [](TwitchFixture& f) {
       f.webApi->answer = std::vector<std::string>{};
       f.service.DoAuth();
       f.PostAnswer(f.GoodAnswer());
     }},
    {"connect fails",
     [](TwitchFixture& f) {
       f.chat->connectSucceeds = false;
       f.service.DoAuth();
       f.PostAnswer(f.GoodAnswer());
     }},
    {"chat refuses the login",
     [](TwitchFixture& f) {
       f.service.DoAuth();
       f.PostAnswer(f.GoodAnswer());
       // The refusal must follow the connect, as from a real server: Connect has returned true and
       // the error comes afterwards as an event on the main thread.
       ASSERT_TRUE(f.FramesUntil([&f] { return f.chat->connects == 1; }));
       f.chat->dispatcher.Post([&f] { f.chat->OnConnectionError.Raise("Login authentication failed"); });
     }},
    {"timeout",
     [](TwitchFixture& f) {
       f.service.DoAuth();
       // Half the limit must not fail yet; the second step brings the total to the limit or
       // beyond.
       f.scope.engine.Step(TwitchService::SignInTimeoutSeconds / 2);
       EXPECT_EQ(f.failureCount, 0);
       f.scope.engine.Step(TwitchService::SignInTimeoutSeconds / 2 + 1);
     }},
};
INSTANTIATE_TEST_SUITE_P(EachStep, SignInFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(TwitchFixture, NoFreePortIsAFailureAndOpensNoBrowser) {
  PortBlocker blocker({49215, 49216, 49217, 49218, 49219, 49220, 49221, 49222, 49223});
  service.DoAuth();
  // Checked without stepping a frame: with no port to listen on, the failure is reported before
  // DoAuth returns.
  EXPECT_EQ(failureCount, 1);
  EXPECT_TRUE(failedOnMainThread);
  EXPECT_TRUE(browser.opened.empty());
}

TEST_F(TwitchFixture, ViewerLinesCountIntoTheTallies) {
  SignIn();
  service.SetGamePhase(GamePhase::PLAY);
  struct Case {
    std::string text;
    std::optional<int32_t> hangSeat;
    std::optional<Vote> judgement;
  };
  // Seats are typed as 1 to 15 and tallied from 0, so " 12 " gives 11 while "0" and "16" give
  // nothing. Numbers are trimmed but not squashed, so "1 2" is no vote; trigger words are
  // squashed, so an emoji after "guilty" does no harm but a '!' does.
  const Case cases[] = {
      {" 12 ", 11, {}},
      {"1 2", {}, {}},
      {"#12", {}, {}},
      {"12!", {}, {}},
      {"0", {}, {}},
      {"16", {}, {}},
      {"3", 2, {}},
      {"GUILTY", {}, Vote::GUILTY},
      {"guilty!", {}, {}},
      {"guilty \xf0\x9f\x98\x80", {}, Vote::GUILTY},
      {"inno", {}, Vote::INNOCENT},
      {"innocent", {}, Vote::INNOCENT},
      {"really inno", {}, {}},
      {"abstain", {}, Vote::ABSTAIN},
      {"guilty innocent", {}, {}},  // claimed by the innocent list, equal to none of its words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    service.SetPlayPhase(PlayPhase::DAY);  // resets both tallies
    service.SetPlayPhase(c.judgement ? PlayPhase::TRIAL : PlayPhase::VOTING);
    // Setting NONE explicitly matters, as a judgement case before this one left the sub-phase at
    // VOTING.
    service.SetTrialSubPhase(c.judgement ? TrialPhase::VOTING : TrialPhase::NONE);
    service.SpoofMessageReceived("viewer", {"viewer", "streamerone", c.text});
    const auto& hang = service.HangVoteStats.Get();
    // Both tallies are checked for every line, so a seat number that also counted as a judgement,
    // or the reverse, would show.
    if (c.hangSeat) {
      ASSERT_EQ(hang.TotalHangVotes, 1);
      EXPECT_EQ(hang.RecentlyVotedPosition, *c.hangSeat);
    } else {
      EXPECT_EQ(hang.TotalHangVotes, 0);
    }
    const auto& judgement = service.JudgementVoteStats.Get();
    EXPECT_EQ(judgement.TwitchUniqueJudgementVotes.size(), c.judgement ? 1u : 0u);
    if (c.judgement) {
      EXPECT_EQ(judgement.RecentJudgementVote, *c.judgement);
    }
  }
}

TEST_F(TwitchFixture, EmptyTriggerEntryClaimsEveryLineForItsList) {
  SignIn();
  // Splits into "innocent", "" and "inno". A list claims a line that contains one of its words,
  // and every line contains the empty one; the innocent list is asked before the guilty list, so
  // "guilty" is claimed there, equals none of the three and is lost.
  settings.SetInnocentTriggerWordsSetting("innocent,,inno");
  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::TRIAL);
  service.SetTrialSubPhase(TrialPhase::VOTING);
  service.SpoofMessageReceived("a", {"a", "streamerone", "guilty"});
  EXPECT_TRUE(service.JudgementVoteStats.Get().TwitchUniqueJudgementVotes.empty());
  // Squashes to nothing, which equals the empty entry and so counts as an innocent vote.
  service.SpoofMessageReceived("b", {"b", "streamerone", " \xf0\x9f\x98\x80 "});
  EXPECT_EQ(service.JudgementVoteStats.Get().Count(Vote::INNOCENT), 1);
}

TEST_F(TwitchFixture, PromptsFollowThePhaseTheStreamersLifeAndTheSetting) {
  SignIn();
  struct Case {
    const char* name;
    bool alive, sendChat;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"alive", true, true,
       {"TWITCH_SHOUT_HANG_VOTE", "TWITCH_SHOUT_JUDGEMENT_VOTE", "TWITCH_SHOUT_JUDGEMENT_CHOICES"}},
      {"dead", false, true, {}},
      {"sending off", true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SeatStreamer was handed this member in SetUp, and changing it here is all that makes the
    // streamer dead for the case.
    alive = c.alive;
    settings.TwitchSendChat = c.sendChat;
    chat->sent.clear();
    // Starts every case from the same phase, so that the first DISCUSSION is a change and can
    // prompt.
    service.SetPlayPhase(PlayPhase::NIGHT);
    service.SetPlayPhase(PlayPhase::DISCUSSION);
    service.SetPlayPhase(PlayPhase::DISCUSSION);  // unchanged: no second prompt
    service.SetPlayPhase(PlayPhase::TRIAL);
    // One report sends two lines, the vote prompt and the choices, which with the discussion
    // prompt makes the three expected texts.
    service.SetTrialSubPhase(TrialPhase::DEFENSE);
    std::vector<std::string> texts;
    for (const auto& [channel, text] : chat->sent) {
      EXPECT_EQ(channel, "streamerone");
      texts.push_back(text);
    }
    EXPECT_EQ(texts, c.expected);
  }
}

TEST_F(TwitchFixture, JudgementChoicesNameTheCurrentTriggerWords) {
  class Texts final : public HomeServicesSeams::ILocalizationSeam {
   public:
    int SelectedUILanguageId() const override { return 0; }
    std::string GetLocalizedString(std::string_view key) override {
      // Keys other than this one come back unchanged, so the remaining prompts can still be
      // recognized by their keys.
      return key == "TWITCH_SHOUT_JUDGEMENT_CHOICES" ? "G:%guiltywords% I:%innocentwords% A:%abstainwords%" : std::string(key);
    }
    bool IsCharactersInNameValid(std::string_view, bool, bool, bool) override { return true; }
  } texts;
  HomeServicesSeams::SetLocalization(&texts);
  SignIn();
  settings.SetGuiltyTriggerWordsSetting("guilty, hang");
  service.SetTrialSubPhase(TrialPhase::DEFENSE);
  service.SetTrialSubPhase(TrialPhase::DEFENSE);  // every DEFENSE report prompts again
  // Taken out before the asserts: a failed ASSERT would leave the test at once, with the global
  // still pointing at the local `texts`.
  HomeServicesSeams::SetLocalization(nullptr);
  // Two reports of two lines each, so the choices stand at indexes 1 and 3. The words are joined
  // again with ", ", which turns the setting "innocent,inno" into "innocent, inno".
  ASSERT_EQ(chat->sent.size(), 4u);
  EXPECT_EQ(chat->sent[1].second, "G:guilty, hang I:innocent, inno A:abstain");
  EXPECT_EQ(chat->sent[3].second, chat->sent[1].second);
}

TEST_F(TwitchFixture, TalliesResetOnDayDiscussionAndNightOnly) {
  SignIn();
  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::VOTING);
  service.SpoofMessageReceived("v", {"v", "streamerone", "4"});
  for (PlayPhase keep : {PlayPhase::TRIAL, PlayPhase::VOTING}) {
    service.SetPlayPhase(keep);
    EXPECT_EQ(service.HangVoteStats.Get().TotalHangVotes, 1);
  }
  int broadcasts = 0;
  // Subscribed after the vote, so the count covers the reset alone, which has to be told once and
  // not once per field or seat.
  auto sub = service.HangVoteStats.OnChanged.Subscribe([&](const TwitchHangVoteStats&) { ++broadcasts; });
  service.SetPlayPhase(PlayPhase::NIGHT);
  EXPECT_EQ(service.HangVoteStats.Get().TotalHangVotes, 0);
  EXPECT_EQ(broadcasts, 1);
}

// The numbers the player list's bars and the judgment panel show follow the viewers' lines.
TEST_F(TwitchFixture, ViewerLinesMoveTheHangBarsAndTheJudgementCounts) {
  SignIn();
  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::VOTING);
  // Three of the four votes go to seat 5 and one to seat 7, so the shares are 3/4 for index 4 and
  // 1/4 for index 6.
  for (const char* viewer : {"a", "b", "c"}) service.SpoofMessageReceived(viewer, {viewer, "streamerone", "5"});
  service.SpoofMessageReceived("d", {"d", "streamerone", "7"});
  const auto shares = PlayerListRules::HangVoteShares(service.HangVoteStats.Get(), service.IsConnected(), PlayPhase::VOTING);
  EXPECT_EQ(shares, (std::vector<std::pair<int32_t, float>>{{4, 0.75f}, {6, 0.25f}}));

  service.SetPlayPhase(PlayPhase::TRIAL);
  service.SetTrialSubPhase(TrialPhase::VOTING);
  // The same viewers may vote again here: hang votes and judgements are tallied apart. Abstain
  // gets no vote but still has its text, "Abstain x0".
  service.SpoofMessageReceived("a", {"a", "streamerone", "guilty"});
  service.SpoofMessageReceived("b", {"b", "streamerone", "Inno"});
  service.SpoofMessageReceived("c", {"c", "streamerone", "guilty"});
  const auto texts = JudgmentRules::ViewerCountTexts(service.JudgementVoteStats.Get());
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts, (std::array<std::string, 3>{"Guilty x2", "Innocent x1", "Abstain x0"}));
}

// The player list's frame shows the viewers' feed while the link is connected and a tally
// window is open: the leading seat (or judgment) in the portrait, a burst for every new vote,
// and the portrait faded out once the tallies start again.
TEST_F(TwitchFixture, TheAbilityMenusFeedFollowsTheViewersVotesWhileConnected) {
  // The panel is put together by hand, field by field, as the test loads no scene that would fill
  // them in.
  platform::GameObject& object = platform::GameObject::Create("AbilityMenuElementsPanel");
  auto* frame = object.AddComponent<AbilityMenuElementsPanel>();
  frame->twitch = &service;
  platform::GameObject& feed = platform::GameObject::Create("TwitchFeed", *object.transform());
  frame->_twitchFeed = &feed;
  frame->_hangVotePortrait = platform::GameObject::Create("Portrait", *feed.transform()).AddComponent<platform::Image>();
  frame->_hangVotePlayerName = platform::GameObject::Create("Name", *feed.transform()).AddComponent<platform::TextLabel>();
  // One burst per seat, 15 in all, indexed from 0: a vote for seat 5 shows up in the pool at index
  // 4.
  for (int seat = 0; seat < 15; ++seat)
    frame->_particlesPool.emplace_back(platform::GameObject::Create("Seat", *feed.transform()).AddComponent<VoteParticleBurst>());
  const auto burst = [&feed] { return platform::GameObject::Create("Judgement", *feed.transform()).AddComponent<VoteParticleBurst>(); };
  frame->_guiltyHeadshotParticleSystem = burst();
  frame->_innocentHeadshotParticleSystem = burst();
  frame->_abstainHeadshotParticleSystem = burst();
  frame->_guiltyHeadshotSprite = platform::Sprite::Create("Guilty", {96, 96});
  frame->_innocentHeadshotSprite = platform::Sprite::Create("Innocent", {96, 96});
  frame->_abstainHeadshotSprite = platform::Sprite::Create("Abstain", {96, 96});
  // A frame without game time lets the panel react to the missing connection before the feed is
  // checked.
  scope.engine.Step(0);
  EXPECT_FALSE(feed.activeSelf()) << "not connected yet";

  SignIn();
  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::VOTING);
  service.SpoofMessageReceived("a", {"a", "streamerone", "5"});
  EXPECT_TRUE(feed.activeSelf());
  EXPECT_EQ(frame->_hangVotePortrait->color(), platform::Color::White());
  EXPECT_EQ(frame->_hangVotePlayerName->text(), "????") << "the leading seat's name, none in this game";
  EXPECT_EQ(frame->_particlesPool[4]->EmittedCount(), 1) << "seat 5 sends up a face";
  service.SpoofMessageReceived("b", {"b", "streamerone", "5"});
  service.SpoofMessageReceived("c", {"c", "streamerone", "3"});
  EXPECT_EQ(frame->_particlesPool[4]->EmittedCount(), 2);
  EXPECT_EQ(frame->_particlesPool[2]->EmittedCount(), 1);
  // LiveCount covers the faces still on screen and falls as they fade, while EmittedCount only
  // adds up.
  EXPECT_EQ(frame->_particlesPool[4]->LiveCount(), 2);
  // 120 frames of 1/60 second make two seconds of game time.
  for (int i = 0; i < 120; ++i) scope.engine.Step(1.0 / 60);
  EXPECT_EQ(frame->_particlesPool[4]->LiveCount(), 0) << "the bursts fade and go";

  service.SetPlayPhase(PlayPhase::TRIAL);
  service.SetTrialSubPhase(TrialPhase::VOTING);
  // The first element names std::pair, and the bare braces after it take their type from that one.
  for (auto [viewer, word] : {std::pair{"a", "guilty"}, {"b", "inno"}, {"c", "guilty"}})
    service.SpoofMessageReceived(viewer, {viewer, "streamerone", word});
  EXPECT_TRUE(feed.activeSelf());
  EXPECT_EQ(frame->_guiltyHeadshotParticleSystem->EmittedCount(), 2);
  EXPECT_EQ(frame->_innocentHeadshotParticleSystem->EmittedCount(), 1);
  // Guilty leads by two votes to one, so the name and the portrait that showed the leading seat
  // now show that judgment.
  EXPECT_EQ(frame->_hangVotePlayerName->text(), "Guilty");
  EXPECT_EQ(frame->_hangVotePortrait->sprite(), frame->_guiltyHeadshotSprite);

  // Night does two things that are checked apart: it closes the tally window, which hides the
  // feed, and it resets the tallies, which fades the portrait.
  service.SetPlayPhase(PlayPhase::NIGHT);
  EXPECT_FALSE(feed.activeSelf()) << "no tally window at night";
  EXPECT_EQ(frame->_hangVotePortrait->color().a, 0) << "the emptied tallies fade the portrait";
}

// Settings handed over after Init take over the trigger words and the send switch; the ones
// they replace no longer reach the service.
TEST_F(TwitchFixture, SettingsHandedOverLaterReplaceTheTriggerWordsAndTheSendSwitch) {
  SignIn();
  UserSettings other;
  // The fields are assigned directly, before the handover, so UseSettings itself has to read them;
  // no setter announces these values.
  other.TwitchGuiltyTriggerWordsSetting = "hang, rope";
  other.TwitchInnocentTriggerWordsSetting = "spare";
  other.TwitchAbstainTriggerWordsSetting = "pass";
  service.UseSettings(&other);
  EXPECT_EQ(service.GuiltyWords(), (std::vector<std::string>{"hang", "rope"}));
  EXPECT_EQ(service.InnocentWords(), (std::vector<std::string>{"spare"}));
  EXPECT_EQ(service.AbstainWords(), (std::vector<std::string>{"pass"}));
  // A change to the replaced settings must leave the guilty words alone, while the setter on the
  // new ones two lines down must get through.
  settings.SetGuiltyTriggerWordsSetting("old");
  EXPECT_EQ(service.GuiltyWords(), (std::vector<std::string>{"hang", "rope"}));
  other.SetAbstainTriggerWordsSetting("skip");
  EXPECT_EQ(service.AbstainWords(), (std::vector<std::string>{"skip"}));

  service.SetGamePhase(GamePhase::PLAY);
  service.SetPlayPhase(PlayPhase::TRIAL);
  service.SetTrialSubPhase(TrialPhase::VOTING);
  // Shows that the new words are used for tallying too, not just returned by GuiltyWords.
  service.SpoofMessageReceived("v", {"v", "streamerone", "rope"});
  EXPECT_EQ(service.JudgementVoteStats.Get().Count(Vote::GUILTY), 1);

  // Assigned without a setter, so the prompt that follows has to look at the current value when it
  // is about to send.
  other.TwitchSendChat = false;
  chat->sent.clear();
  service.SetTrialSubPhase(TrialPhase::DEFENSE);
  EXPECT_TRUE(chat->sent.empty());
}

// Without settings of its own the service reads the signed-in user's settings of the home
// registry, and follows their changes.
TEST(TwitchHomeSettings, InitTakesTheHomeUsersSettings) {
  testsupport::TempDir dir;
  Utils::Storage::OpenAt(dir.Path() / "store.db");
  // The home registry is shared by the whole process, so anything an earlier test left in it goes
  // first. The store is already open, ready for the settings the user service brings in.
  Service::ResetForTests();
  testsupport::CapturingLogger homeLog;
  Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
  UserSettings* user = Service::Home().UserService().Settings();
  ASSERT_NE(user, nullptr);
  // Changed before this test first asks for Twitch(), so the word must be picked up at
  // initialization; the change to the innocent words below comes later and has to arrive as a
  // notice.
  user->SetGuiltyTriggerWordsSetting("hang");
  TwitchService& twitch = Service::Home().Twitch();
  EXPECT_EQ(twitch.Settings(), user);
  EXPECT_EQ(twitch.GuiltyWords(), (std::vector<std::string>{"hang"}));
  user->SetInnocentTriggerWordsSetting("spare,free");
  EXPECT_EQ(twitch.InnocentWords(), (std::vector<std::string>{"spare", "free"}));
  // Resets the services before the store is closed and before `homeLog`, which they were given by
  // pointer, goes out of scope.
  Service::ResetForTests();
  Utils::Storage::Close();
}

}  // namespace

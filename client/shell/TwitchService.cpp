/*
 * Signs the player in to Twitch through the browser, connects to the player's chat and turns chat
 * lines into hang and judgement votes. DoAuth starts a loopback listener and opens the authorize
 * page; the answer then passes through CaptureToken, OnUsers and PostAuth to the chat connection.
 * Listener and web callbacks post to dispatcher_ and carry the attempt number, so answers to a
 * replaced sign-in are ignored. Init must run before DoAuth, since it builds both clients. The
 * phase setters reset the tallies and send prompts to the joined channel.
 */
#include "client/shell/TwitchService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Browser.h"
#include "platform/net/SecureWebSocketClient.h"

using platform::net::ChatMessage;
using platform::net::LoopbackHttpListener;
using platform::net::LoopbackHttpRequest;
using platform::net::LoopbackHttpResponse;

// Reading feeds the vote tallies, editing allows the prompts to be sent.
const std::vector<std::string> TwitchService::scopes = {"chat:read", "chat:edit"};

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes of
// non-ASCII text can be where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    out += items[i];
  }
  return out;
}

// Only the redirect address is encoded here; client id, state and scopes go in as they are and
// must already fit a query. The scopes are joined with a plus, the query form of a space, giving
// "chat:read+chat:edit".
std::string AuthorizeUrl(const std::string& host, const std::string& clientId, const std::string& redirectUri,
                         const std::string& state, const std::vector<std::string>& scopes, std::string_view type) {
  return host + "/oauth2/authorize?client_id=" + clientId + "&redirect_uri=" + TwitchService::UrlEncode(redirectUri) +
         "&response_type=" + std::string(type) + "&state=" + state + "&scope=" + Join(scopes, "+");
}

}  // namespace

// The hosts and the chat endpoint fall back to the values the struct starts with; the client id
// has no such fallback.
TwitchEndpoints TwitchEndpoints::FromConfig(const LocalConfig& config) {
  TwitchEndpoints e;
  e.clientId = config.Get("TwitchClientId");
  e.authorizeHost = config.Get("TwitchAuthorizeHost", e.authorizeHost);
  e.apiHost = config.Get("TwitchApiHost", e.apiHost);
  e.chatEndpoint = config.Get("TwitchChatEndpoint", e.chatEndpoint);
  return e;
}

// These are factories, not instances: Init calls them, so backends set before Init decide which
// clients are built.
TwitchService::Backends TwitchService::Backends::Real() {
  Backends b;
  b.makeWebApi = [](const TwitchEndpoints& e) { return std::make_unique<platform::net::StreamWebApiClient>(e.apiHost); };
  b.makeChat = [](platform::net::MainThreadDispatcher& dispatcher) {
    return std::make_unique<platform::net::StreamChatClient>(std::make_unique<platform::net::SecureWebSocketClient>(),
                                                             dispatcher);
  };
  return b;
}

// Both clients stay null until Init; DoAuth, GetUserName, IsConnected and SendMessage check for
// that.
TwitchService::TwitchService()
    : _redirectURL("http://localhost:" + std::to_string(FirstRedirectPort) + "/"),
      endpoints_(TwitchEndpoints::FromConfig(LocalConfig::LoadDefault())),
      backends_(Backends::Real()) {
  logger_.Init("[Twitch]");
}

// Event sources are cut off before the objects they lead to: first the frame and chat
// subscriptions, then the listener whose handler captures this, and last the clients.
TwitchService::~TwitchService() {
  frameSubscription_ = {};
  chatSubscriptions_.clear();
  StopListener();
  _client.reset();
  _api.reset();
}

void TwitchService::Init() {
  _client = backends_.makeChat(dispatcher_);
  _api = backends_.makeWebApi(endpoints_);
  _api->SetClientId(endpoints_.clientId);
  _currentGamePhase = GamePhase::NONE;
  _currentPlayPhase = PlayPhase::NONE;
  // Settings given earlier through UseSettings win; the user service is asked only when there are
  // none.
  if (!settings_ && Service::Exists() && Service::Home().HasUserService()) settings_ = Service::Home().UserService().Settings();
  initialized_ = true;
  BindSettings();
}

// Before Init the pointer is just stored, and Init does the binding. Null is allowed and selects
// the default words.
void TwitchService::UseSettings(UserSettings* settings) {
  settings_ = settings;
  if (initialized_) BindSettings();
}

void TwitchService::BindSettings() {
  // Captures nothing but this, so the handlers below can hold copies of it after BindSettings has
  // returned.
  auto rebuild = [this](std::vector<std::string>& list, const char* what, std::string_view value) {
    list = SplitTriggerWords(value);
    logger_.Log(std::string(what) + " words changed: " + std::string(value));
  };
  // Dropping the old subscriptions first keeps a previous settings object from overwriting the
  // lists, and keeps a second bind to the same object from handling each change twice.
  settingsSubscriptions_.clear();
  if (settings_) {
    rebuild(_twitchGuiltyTriggerWords, "guilty", settings_->TwitchGuiltyTriggerWordsSetting);
    rebuild(_twitchInnocentTriggerWords, "innocent", settings_->TwitchInnocentTriggerWordsSetting);
    rebuild(_twitchAbstainTriggerWords, "abstain", settings_->TwitchAbstainTriggerWordsSetting);
    settingsSubscriptions_.push_back(settings_->OnGuiltyTriggerWordsSettingChanged.Subscribe(
        [this, rebuild](const std::string& v) { rebuild(_twitchGuiltyTriggerWords, "guilty", v); }));
    settingsSubscriptions_.push_back(settings_->OnAbstainTriggerWordsSettingChanged.Subscribe(
        [this, rebuild](const std::string& v) { rebuild(_twitchAbstainTriggerWords, "abstain", v); }));
    settingsSubscriptions_.push_back(settings_->OnInnocentTriggerWordsSettingChanged.Subscribe(
        [this, rebuild](const std::string& v) { rebuild(_twitchInnocentTriggerWords, "innocent", v); }));
  } else {
    // Without settings there is nothing to subscribe to, so the lists hold the built-in words
    // until the next bind.
    const UserSettings defaults;
    _twitchGuiltyTriggerWords = SplitTriggerWords(defaults.TwitchGuiltyTriggerWordsDefault);
    _twitchInnocentTriggerWords = SplitTriggerWords(defaults.TwitchInnocentTriggerWordsDefault);
    _twitchAbstainTriggerWords = SplitTriggerWords(defaults.TwitchAbstainTriggerWordsDefault);
  }
}

// ---- sign-in ------------------------------------------------------------------------------

std::string TwitchService::NewAuthState() const {
  // 40 decimal digits (about 133 bits) from the secure generator: the answer's state must
  // match it exactly, so a page that did not come from our own sign-in cannot hand us a token.
  std::string state;
  // Bytes from 250 up are skipped because 250 is 25 times 10: the bytes below it give each digit
  // exactly 25 chances, while 250 to 255 would favour 0 to 5. A round brings 32 bytes, so at least
  // two rounds are needed for 40 digits. Digits are also all that ParseSignInAnswer reads back as
  // a state.
  while (state.size() < 40)
    for (uint8_t b : platform::crypto::RandomBytes(32))
      if (b < 250 && state.size() < 40) state.push_back(static_cast<char>('0' + b % 10));
  return state;
}

// Starts a new attempt, ending one still under way with its own failure event. Raising attempt_
// makes callbacks already posted for the old attempt stale, and clearing the token makes
// IsConnected false until the new sign-in brings one.
void TwitchService::DoAuth() {
  if (!_client || !_api) {
    logger_.LogError("Twitch sign-in started before Init.");
    OnTwitchConnectionFailure.Raise();
    return;
  }
  if (signInActive_) Fail("a new sign-in replaces the one under way");
  ++attempt_;
  _authToken.clear();
  try {
    _twitchAuthStateVerify = NewAuthState();
  } catch (const std::exception& e) {
    // Fail would do nothing here, because signInActive_ is still false, so the event is raised
    // directly.
    logger_.LogError(std::string("No secure random for the sign-in state: ") + e.what());
    OnTwitchConnectionFailure.Raise();
    return;
  }
  if (platform::Engine* engine = platform::Engine::TryCurrent()) {
    // Ties the dispatcher to the engine; the posted steps of the sign-in run from there.
    dispatcher_.AttachTo(*engine);
    signInDeadline_ = engine->realtimeSinceStartup() + SignInTimeoutSeconds;
    frameSubscription_ = engine->OnSampleInput.Subscribe([this, engine] { CheckSignInTimeout(engine->realtimeSinceStartup()); });
  } else {
    // A negative deadline means no timeout; CheckSignInTimeout skips it.
    signInDeadline_ = -1;
  }
  // Must be set before the listener starts, since Fail returns at once while it is false and a
  // missing port would go unreported.
  signInActive_ = true;
  if (!StartLocalWebserver()) {
    Fail("no free loopback port for the sign-in listener");
    return;
  }
  // Built after the listener has its port, because binding rewrites _redirectURL to the port that
  // was free.
  const std::string url = getImplicitAuthURL(endpoints_.authorizeHost, endpoints_.clientId, _redirectURL,
                                             _twitchAuthStateVerify, scopes);
  if (!platform::device::OpenURL(url)) Fail("the browser could not be opened");
}

// Tries the ports from FirstRedirectPort to LastRedirectPort, both included, and keeps the first
// listener that starts. On success _redirectURL names that port; on failure the listener is null
// and the port 0.
bool TwitchService::TryBindListenerOnFreePort(std::unique_ptr<LoopbackHttpListener>& httpListener, uint16_t& port) {
  const uint64_t attempt = attempt_;
  // The counter is wider than the port type, so the loop also ends when the last port is 65535.
  for (uint32_t p = FirstRedirectPort; p <= LastRedirectPort; ++p) {
    _redirectURL = "http://localhost:" + std::to_string(p) + "/";
    // The page names its own address, so it is built for each port before the listener
    // starts; the listener's threads only read it.
    redirectPage_ = RedirectPage(Localized("TWITCH_REDIRECT_BODY"), _redirectURL);
    auto listener = std::make_unique<LoopbackHttpListener>();
    // Shared because std::function needs a copyable callable and an atomic cannot be copied; all
    // copies of the handler see the same flag.
    auto captured = std::make_shared<std::atomic<bool>>(false);
    // The handler gets its own copy, so a later sign-in that rewrites redirectPage_ does not touch
    // text being served.
    const std::string page = redirectPage_;
    const bool started = listener->Start(static_cast<uint16_t>(p), [this, attempt, page, captured](const LoopbackHttpRequest& request) {
      if (request.method == "GET") {
        if (request.path != "/") return LoopbackHttpResponse{404, "text/plain", ""};
        platform::PlatformLog(platform::LogLevel::Info,
                              "Sign-in redirect page served on port " + std::to_string(request.localPort));
        return LoopbackHttpResponse{200, "text/html; charset=utf-8", page};
      }
      // One capture attempt only: whatever it brings, the listener stops after it.
      if (captured->exchange(true)) return LoopbackHttpResponse{404, "text/plain", ""};
      // The handler does not act on the body itself: sign-in state is changed on the main thread,
      // where CaptureToken checks that the attempt is still current.
      dispatcher_.Post([this, attempt, body = request.body] { CaptureToken(attempt, body); });
      return LoopbackHttpResponse{200, "text/plain", ""};
    });
    if (started) {
      httpListener = std::move(listener);
      port = static_cast<uint16_t>(p);
      return true;
    }
  }
  httpListener.reset();
  port = 0;
  return false;
}

bool TwitchService::StartLocalWebserver() {
  // Frees the port of an earlier attempt first, so that the search can take it again.
  StopListener();
  uint16_t port = 0;
  return TryBindListenerOnFreePort(listener_, port);
}

// The attempt check matters because a body can be posted just before DoAuth starts again: one
// posted for attempt 1 is dropped once attempt_ is 2. The listener stops before the body is looked
// at, so a malformed answer ends this sign-in too.
void TwitchService::CaptureToken(uint64_t attempt, const std::string& body) {
  if (attempt != attempt_ || !signInActive_) return;
  StopListener();
  const std::optional<SignInAnswer> answer = ParseSignInAnswer(body);
  if (!answer) {
    Fail("the sign-in answer holds no token");
    return;
  }
  if (answer->state != _twitchAuthStateVerify) {
    Fail("the sign-in answer's state is not ours");
    return;
  }
  _authToken = answer->token;
  _api->SetAccessToken(_authToken);
  // The lookup yields the account name that the chat login needs. Its answer is posted to the
  // dispatcher and carries the attempt number, as the captured body did.
  _api->GetUsers([this, attempt](std::optional<std::vector<std::string>> names) {
    dispatcher_.Post([this, attempt, names = std::move(names)] { OnUsers(attempt, names); });
  });
}

void TwitchService::OnUsers(uint64_t attempt, const std::optional<std::vector<std::string>>& names) {
  if (attempt != attempt_ || !signInActive_) return;
  // No result, an empty list and an empty first name all count as failure; otherwise the first
  // name is the account.
  if (!names || names->empty() || names->front().empty()) {
    Fail("the user lookup failed");
    return;
  }
  PostAuth(names->front(), _authToken);
}

// The user name serves both as the login and as the channel to join, so the service listens in the
// player's own chat. All handlers are attached before Connect, so no event of the connection is
// missed.
void TwitchService::PostAuth(const std::string& userName, const std::string& token) {
  _client->Initialize({userName, token, endpoints_.chatEndpoint}, userName);
  // Handlers of an earlier connection must go, or each chat line would be handled twice.
  chatSubscriptions_.clear();
  const uint64_t attempt = attempt_;
  chatSubscriptions_.push_back(_client->OnConnected.Subscribe([this](const std::string& user, const std::string& channel) {
    logger_.Log("The account " + user + " succesfully connected to Twitch.");
    if (!channel.empty())
      logger_.Log("The bot will now attempt to automatically join the channel provided when the Initialize method was called: " +
                  channel);
    // The sign-in is closed before the event is raised, so neither the timeout nor a later
    // connection error can report it as failed.
    signInActive_ = false;
    frameSubscription_ = {};
    OnTwitchConnected.Raise(user, channel);
  }));
  chatSubscriptions_.push_back(
      _client->OnJoinedChannel.Subscribe([this](const std::string& channel) { _connectedChannel = channel; }));
  chatSubscriptions_.push_back(
      _client->OnMessageReceived.Subscribe([this](const ChatMessage& message) { OnMessageReceived(message); }));
  chatSubscriptions_.push_back(_client->OnConnectionError.Subscribe([this, attempt](const std::string& reason) {
    // Errors after a successful connect reach Fail too, but it ignores them because no sign-in is
    // active.
    if (attempt == attempt_) Fail("the chat connection failed: " + reason);
  }));
  std::string error;
  if (!_client->Connect(error)) {
    logger_.LogError(error);
    // If a connection error was already raised during Connect, this second Fail has no effect and
    // listeners hear one failure.
    Fail("the chat connection could not start");
  }
}

// The one exit for a sign-in that goes wrong. Clearing signInActive_ first limits each attempt to
// one failure event, and the event comes last so that a listener may call DoAuth again from its
// handler.
void TwitchService::Fail(const std::string& reason) {
  if (!signInActive_) return;
  signInActive_ = false;
  frameSubscription_ = {};
  StopListener();
  logger_.LogWarning("Twitch sign-in failed: " + reason);
  OnTwitchConnectionFailure.Raise();
}

void TwitchService::CheckSignInTimeout(double now) {
  if (signInActive_ && signInDeadline_ >= 0 && now >= signInDeadline_) Fail("timed out");
}

void TwitchService::StopListener() {
  if (!listener_) return;
  listener_->Stop();
  listener_.reset();
}

// The token is part of the test because DoAuth clears it: a client still connected from before
// does not count while a new sign-in runs.
bool TwitchService::IsConnected() const { return _client && _client->IsConnected() && !_authToken.empty(); }

std::string TwitchService::GetUserName() const { return _client ? _client->ConnectedUserName() : std::string(); }

std::optional<TwitchService::SignInAnswer> TwitchService::ParseSignInAnswer(std::string_view body) {
  // What ".+#access_token=(.+)&scope.*state=(\\d+)" finds, searched line by line, greedy: the
  // last "state=" with a digit after it, the last "&scope" that leaves room before it, and the
  // last "#access_token=" with something before it and a token of one character or more before
  // that "&scope". Found with three searches a line, so a body full of markers (it is anyone's
  // to post to the listener) costs no more than its length.
  static constexpr std::string_view tokenMark = "#access_token=", scopeMark = "&scope", stateMark = "state=";
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Worked example: in "x#access_token=ab&scope=s&state=42" the state mark is at 26, so the scope
  // search starts at 20 and finds 17; the token search starts at 2 and finds 1. The token runs
  // from 15 to 17, "ab", and the state is "42".
  size_t lineStart = 0;
  while (lineStart <= body.size()) {
    size_t lineEnd = body.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = body.size();
    const std::string_view line = body.substr(lineStart, lineEnd - lineStart);
    // Advanced before the checks, so each continue below moves on to the next line. After the last
    // line it passes body.size() and ends the loop.
    lineStart = lineEnd + 1;
    size_t state = line.rfind(stateMark);
    while (state != std::string_view::npos) {
      const size_t digits = state + stateMark.size();
      if (digits < line.size() && isDigit(line[digits])) break;
      // At position 0 there is nothing further left, and state - 1 would wrap round to a huge
      // index.
      state = state == 0 ? std::string_view::npos : line.rfind(stateMark, state - 1);
    }
    // The size checks here and below come before each subtraction, which would wrap on unsigned
    // values.
    if (state == std::string_view::npos || state < scopeMark.size()) continue;
    const size_t scope = line.rfind(scopeMark, state - scopeMark.size());
    if (scope == std::string_view::npos || scope < tokenMark.size() + 1) continue;
    // Starting one further left than the mark's length leaves at least one character for the
    // token.
    const size_t token = line.rfind(tokenMark, scope - tokenMark.size() - 1);
    if (token == std::string_view::npos || token < 1) continue;
    const size_t tokenStart = token + tokenMark.size();
    const size_t digits = state + stateMark.size();
    size_t end = digits;
    while (end < line.size() && isDigit(line[end])) ++end;
    return SignInAnswer{std::string(line.substr(tokenStart, scope - tokenStart)), std::string(line.substr(digits, end - digits))};
  }
  return std::nullopt;
}

// ---- texts --------------------------------------------------------------------------------

std::string TwitchService::getImplicitAuthURL(const std::string& authorizeHost, const std::string& clientId,
                                              const std::string& redirectUri, const std::string& extraState,
                                              const std::vector<std::string>& requestedScopes) {
  // With response type "token" the answer comes back in the address's fragment, which is what
  // RedirectPage and ParseSignInAnswer are made for.
  return AuthorizeUrl(authorizeHost, clientId, redirectUri, extraState, requestedScopes, "token");
}

std::string TwitchService::getAuthorizationCodeUrl(const std::string& authorizeHost, const std::string& clientId,
                                                   const std::string& redirectUri, const std::string& extraState,
                                                   const std::vector<std::string>& requestedScopes) {
  return AuthorizeUrl(authorizeHost, clientId, redirectUri, extraState, requestedScopes, "code");
}

// Keeps ASCII letters, digits and a few marks, turns a space into a plus and writes other bytes as
// two lowercase hex digits. A colon is 0x3a, high half 3 and low half 10, so it becomes "%3a".
std::string TwitchService::UrlEncode(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// Browsers do not send the part after "#" to a server, so the page's script posts its whole
// location back. The encoded address has no scheme a browser recognises and resolves as a relative
// path on the same listener, which is why the listener's POST branch does not compare the path.
std::string TwitchService::RedirectPage(const std::string& bodyText, const std::string& redirectUrl) {
  return "<html><body><b id=\"auth\">" + bodyText +
         "</b><br><script type=\"text/javascript\">var xhr = new XMLHttpRequest(); xhr.open(\"POST\", \"" +
         UrlEncode(redirectUrl) + "\");xhr.send(window.location);</script></body></html>";
}

// Cuts at commas and trims white space round each piece: "guilty , g" gives "guilty" and "g". No
// piece is dropped, so n commas give n + 1 entries.
std::vector<std::string> TwitchService::SplitTriggerWords(std::string_view value) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = value.find(',', start);
    std::string_view piece = value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
    out.emplace_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string TwitchService::Localized(std::string_view key) const {
  return HomeServicesSeams::Localization().GetLocalizedString(key);
}

// ---- chat lines ---------------------------------------------------------------------------

bool TwitchService::StringListPartialContains(const std::vector<std::string>& choices, const std::string& rawText,
                                              std::vector<std::string>& partialMatches) {
  // Cleared on each call, so one vector can serve several lists in turn.
  partialMatches.clear();
  for (const auto& choice : choices)
    if (rawText.find(choice) != std::string::npos) partialMatches.push_back(choice);
  return !partialMatches.empty();
}

// Removes spaces everywhere, not just at the ends, and drops bytes outside ASCII: " 1 2 " becomes
// "12". Other white space, such as tabs, stays.
std::string TwitchService::GetTrimmedLoweredASCII(std::string_view rawText) {
  std::string out;
  for (unsigned char c : rawText)
    if (c < 0x80 && c != ' ') out.push_back(static_cast<char>(std::tolower(c)));
  return out;
}

// Takes the same path as a line from the chat client, votes included; the vote is counted for
// message.userName.
void TwitchService::SpoofMessageReceived(const std::string& sender, const ChatMessage& message) {
  (void)sender;
  OnMessageReceived(message);
}

// Listeners get the raw message first, then it is checked for a judgement vote and for a hang
// vote. A vote needs the whole line to be the word or number, apart from spaces, letter case and
// non-ASCII characters.
void TwitchService::OnMessageReceived(const ChatMessage& message) {
  OnTwitchMessageReceived.Raise(message);
  logger_.Log("twitch message received " + message.text + " from " + message.userName);
  const std::string lowered = Lower(message.text);
  const std::string squashed = GetTrimmedLoweredASCII(lowered);
  const std::pair<const std::vector<std::string>*, TwitchJudgementVoteStats::Vote> lists[] = {
      {&_twitchInnocentTriggerWords, TwitchJudgementVoteStats::Vote::INNOCENT},
      {&_twitchGuiltyTriggerWords, TwitchJudgementVoteStats::Vote::GUILTY},
      {&_twitchAbstainTriggerWords, TwitchJudgementVoteStats::Vote::ABSTAIN}};
  std::vector<std::string> matches;
  for (const auto& [words, vote] : lists) {
    // Matches are words found inside the line; the vote then needs one of them to equal the
    // squashed line, so a word within a sentence does not vote.
    if (!StringListPartialContains(*words, lowered, matches)) continue;
    if (std::find(matches.begin(), matches.end(), squashed) != matches.end())
      HandleTwitchJudgementVote(message.userName, vote);
    // The first list with a word in the line ends the search, whether or not a vote came of it, so
    // a line votes for at most one verdict.
    break;
  }
  for (int32_t n = 1; n <= 15; ++n) {
    const std::string number = std::to_string(n);
    // The first test rejects digits joined by squashing: "1 2" squashes to "12" but does not
    // contain it, so it casts nothing. "12" passes at n = 12 and votes for index 11, as targets
    // count from 0.
    if (lowered.find(number) != std::string::npos && squashed == number) {
      HandleTwitchHangVote(message.userName, n - 1);
      break;
    }
  }
}

// The game view fills the window first and the service's own fields are written over it, so
// connection and phases come from here. Without a view the remaining fields keep their defaults.
TwitchTallyWindow TwitchService::Window() const {
  TwitchTallyWindow window;
  if (gameView_) gameView_(window);
  window.connected = IsConnected();
  window.gamePhase = _currentGamePhase;
  window.playPhase = _currentPlayPhase;
  window.trialPhase = _currentTrialSubPhase;
  return window;
}

bool TwitchService::LocalPlayerAlive() const {
  TwitchTallyWindow window;
  if (gameView_) gameView_(window);
  return window.alive;
}

void TwitchService::HandleTwitchHangVote(const std::string& chatter, int32_t vote) {
  // The tally is changed quietly and broadcast only when HandleVote reports true, so a vote that
  // was not taken causes no event.
  if (HangVoteStats.MutableQuietly().HandleVote(chatter, vote, Window(), logger_)) HangVoteStats.Broadcast();
}

void TwitchService::HandleTwitchJudgementVote(const std::string& chatter, TwitchJudgementVoteStats::Vote vote) {
  if (JudgementVoteStats.MutableQuietly().HandleVote(chatter, vote, Window(), logger_)) JudgementVoteStats.Broadcast();
}

// ---- phases and prompts -------------------------------------------------------------------

void TwitchService::ResetTallies() {
  // Both tallies are broadcast even if they were already empty, and the trial sub-phase starts
  // over with them.
  HangVoteStats.MutableQuietly().Reset();
  HangVoteStats.Broadcast();
  JudgementVoteStats.MutableQuietly().Reset();
  JudgementVoteStats.Broadcast();
  _currentTrialSubPhase = TrialPhase::NONE;
}

void TwitchService::SetPlayPhase(PlayPhase phase) {
  // A repeated phase is ignored; otherwise it would wipe the votes gathered so far and send the
  // prompt again.
  if (phase == _currentPlayPhase) return;
  _currentPlayPhase = phase;
  switch (phase) {
    case PlayPhase::DISCUSSION:
      if (LocalPlayerAlive()) SendMessageToConnectedChannel(Localized("TWITCH_SHOUT_HANG_VOTE"));
      ResetTallies();
      break;
    case PlayPhase::DAY:
    case PlayPhase::NIGHT:
      ResetTallies();
      break;
    // A trial keeps both the tallies and the sub-phase.
    case PlayPhase::TRIAL:
      break;
    // Other phases end the trial sub-phase but leave the tallies standing.
    default:
      _currentTrialSubPhase = TrialPhase::NONE;
      break;
  }
}

void TwitchService::SetTrialSubPhase(TrialPhase phase) {
  // Stored before the early return, because Window reports it for vote handling even when no
  // prompt is sent.
  _currentTrialSubPhase = phase;
  if (phase != TrialPhase::DEFENSE || !LocalPlayerAlive()) return;
  SendMessageToConnectedChannel(Localized("TWITCH_SHOUT_JUDGEMENT_VOTE"));
  std::string choices = Localized("TWITCH_SHOUT_JUDGEMENT_CHOICES");
  // Each placeholder becomes the current word list: with the words "guilty" and "g", %guiltywords%
  // turns into "guilty, g".
  choices = ReplaceAll(choices, "%guiltywords%", Join(_twitchGuiltyTriggerWords, ", "));
  choices = ReplaceAll(choices, "%innocentwords%", Join(_twitchInnocentTriggerWords, ", "));
  choices = ReplaceAll(choices, "%abstainwords%", Join(_twitchAbstainTriggerWords, ", "));
  SendMessageToConnectedChannel(choices);
}

void TwitchService::SendMessageToConnectedChannel(const std::string& message) {
  // The name is empty until the chat client reports a joined channel, and prompts before that are
  // dropped.
  if (_connectedChannel.empty()) return;
  SendMessage(_connectedChannel, message);
}

void TwitchService::SendMessage(const std::string& channel, const std::string& message) {
  // The user's setting can silence outgoing chat; with no settings bound, messages are sent.
  const bool send = settings_ ? settings_->TwitchSendChat : true;
  if (!send || !_client || channel.empty()) return;
  _client->SendMessage(channel, message);
}

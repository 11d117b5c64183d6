#pragma once
// The streamer link: signs a streamer in to the streaming service through the system browser,
// catches the access token on a loopback listener, logs in to the channel chat and joins the
// streamer's own channel. Viewers' seat numbers and trigger words then count into the two
// tallies the player list and the judgment panel show. Nothing of this reaches the game server.
//
// Threads: the listener, the web API and the chat transport work on their own threads; every
// outcome they produce is posted to the dispatcher and handled on the main thread, so the
// events, the tallies and the phase setters all run there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/TwitchVoteTallies.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/net/LoopbackHttpListener.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/net/StreamChatClient.h"
#include "platform/net/StreamWebApiClient.h"

class LocalConfig;
class UserSettings;

// Where the streaming service lives; values of the local configuration.
struct TwitchEndpoints {
  std::string clientId;
  std::string authorizeHost = "https://id.twitch.tv";
  std::string apiHost = "https://api.twitch.tv";
  std::string chatEndpoint = "wss://irc-ws.chat.twitch.tv:443";
  // Keys "TwitchClientId", "TwitchAuthorizeHost", "TwitchApiHost", "TwitchChatEndpoint".
  static TwitchEndpoints FromConfig(const LocalConfig& config);
};

class TwitchService {
 public:
  static const std::vector<std::string> scopes;
  static constexpr uint16_t FirstRedirectPort = 49215;
  static constexpr uint16_t LastRedirectPort = 49223;
  // A sign-in not connected by then has failed.
  static constexpr double SignInTimeoutSeconds = 120;

  // How the service makes its clients; tests hand in fakes.
  struct Backends {
    std::function<std::unique_ptr<platform::net::IStreamWebApi>(const TwitchEndpoints&)> makeWebApi;
    std::function<std::unique_ptr<platform::net::IStreamChat>(platform::net::MainThreadDispatcher&)> makeChat;
    static Backends Real();
  };

  TwitchService();
  ~TwitchService();
  TwitchService(const TwitchService&) = delete;
  TwitchService& operator=(const TwitchService&) = delete;

  // The user settings the trigger words and the send-chat switch come from. Unset at Init,
  // the home registry's user settings are used when it has them, else the defaults. May be
  // called after Init too: the lists are rebuilt from the new settings and follow their
  // changes from then on. The settings must outlive the service or be replaced first.
  void UseSettings(UserSettings* settings);
  UserSettings* Settings() const { return settings_; }
  // Set before Init; without them the local configuration and the real clients are used.
  void UseEndpoints(TwitchEndpoints endpoints) { endpoints_ = std::move(endpoints); }
  void UseBackends(Backends backends) { backends_ = std::move(backends); }
  // Fills what the counting reads of the game: alive, own seat, the seats that count. Unset,
  // the local player counts as dead and nothing is counted.
  void SetGameView(std::function<void(TwitchTallyWindow&)> view) { gameView_ = std::move(view); }

  void Init();
  // Starts the sign-in in the system browser.
  void DoAuth();
  bool IsConnected() const;
  std::string GetUserName() const;

  TwitchTallyWindow Window() const;
  bool ShouldShowHangTwitchElements() const { return Window().ShouldShowHangTwitchElements(); }
  bool ShouldShowJudgementTwitchFeed() const { return Window().ShouldShowJudgementTwitchFeed(); }
  bool ShouldShowJudgementTwitchButtons() const { return Window().ShouldShowJudgementTwitchButtons(); }
  void HandleTwitchHangVote(const std::string& chatter, int32_t vote);
  void HandleTwitchJudgementVote(const std::string& chatter, TwitchJudgementVoteStats::Vote vote);

  void SetGamePhase(GamePhase phase) { _currentGamePhase = phase; }
  void SetPlayPhase(PlayPhase phase);
  void SetTrialSubPhase(TrialPhase phase);
  GamePhase CurrentGamePhase() const { return _currentGamePhase; }
  PlayPhase CurrentPlayPhase() const { return _currentPlayPhase; }
  TrialPhase CurrentTrialSubPhase() const { return _currentTrialSubPhase; }

  void SendMessageToConnectedChannel(const std::string& message);
  void SendMessage(const std::string& channel, const std::string& message);
  void SpoofMessageReceived(const std::string& sender, const platform::net::ChatMessage& message);
  void SetSpoofEnabled(bool toSet) { spoofEnabled_ = toSet; }

  static std::string getImplicitAuthURL(const std::string& authorizeHost, const std::string& clientId,
                                        const std::string& redirectUri, const std::string& extraState,
                                        const std::vector<std::string>& requestedScopes);
  static std::string getAuthorizationCodeUrl(const std::string& authorizeHost, const std::string& clientId,
                                             const std::string& redirectUri, const std::string& extraState,
                                             const std::vector<std::string>& requestedScopes);
  static bool StringListPartialContains(const std::vector<std::string>& choices, const std::string& rawText,
                                        std::vector<std::string>& partialMatches);
  // The UTF-8 text with every non-ASCII character dropped, lowered, without spaces.
  static std::string GetTrimmedLoweredASCII(std::string_view rawText);
  // Form-URL encoding: letters, digits and -_.!*() stay, space becomes '+', the rest %xx.
  static std::string UrlEncode(std::string_view text);
  // The page the browser's redirect loads: it posts its own address back to the listener.
  static std::string RedirectPage(const std::string& bodyText, const std::string& redirectUrl);
  // The token and state of the page's posted address; nothing when it holds none.
  struct SignInAnswer {
    std::string token;
    std::string state;
  };
  static std::optional<SignInAnswer> ParseSignInAnswer(std::string_view body);
  // Splits a trigger-word setting at every comma, trimming each piece; empty pieces stay.
  static std::vector<std::string> SplitTriggerWords(std::string_view value);

  bool TryBindListenerOnFreePort(std::unique_ptr<platform::net::LoopbackHttpListener>& httpListener, uint16_t& port);
  bool StartLocalWebserver();

  const std::string& RedirectURL() const { return _redirectURL; }
  const std::string& ConnectedChannel() const { return _connectedChannel; }
  bool SignInUnderWay() const { return signInActive_; }
  bool ListenerRunning() const { return listener_ != nullptr; }
  const std::vector<std::string>& GuiltyWords() const { return _twitchGuiltyTriggerWords; }
  const std::vector<std::string>& InnocentWords() const { return _twitchInnocentTriggerWords; }
  const std::vector<std::string>& AbstainWords() const { return _twitchAbstainTriggerWords; }
  // The queue worker outcomes wait in; attached to the current engine by DoAuth.
  platform::net::MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  // Checks the sign-in's deadline; the engine's frames call it once attached.
  void CheckSignInTimeout(double now);

  platform::Event<const std::string& /*user*/, const std::string& /*channel*/> OnTwitchConnected;
  platform::Event<> OnTwitchConnectionFailure;
  platform::Event<const platform::net::ChatMessage&> OnTwitchMessageReceived;

  StateProperty<TwitchHangVoteStats> HangVoteStats;
  StateProperty<TwitchJudgementVoteStats> JudgementVoteStats;

 private:
  void OnMessageReceived(const platform::net::ChatMessage& message);
  void CaptureToken(uint64_t attempt, const std::string& body);
  void OnUsers(uint64_t attempt, const std::optional<std::vector<std::string>>& names);
  void PostAuth(const std::string& userName, const std::string& token);
  void Fail(const std::string& reason);
  void StopListener();
  void ResetTallies();
  void BindSettings();
  bool LocalPlayerAlive() const;
  std::string NewAuthState() const;
  std::string Localized(std::string_view key) const;

  std::string _connectedChannel;
  std::string _twitchAuthStateVerify;
  std::string _authToken;
  std::string _redirectURL;
  std::unique_ptr<platform::net::IStreamWebApi> _api;
  std::unique_ptr<platform::net::IStreamChat> _client;
  std::vector<std::string> _twitchGuiltyTriggerWords;
  std::vector<std::string> _twitchInnocentTriggerWords;
  std::vector<std::string> _twitchAbstainTriggerWords;
  GamePhase _currentGamePhase = GamePhase::NONE;
  PlayPhase _currentPlayPhase = PlayPhase::NONE;
  TrialPhase _currentTrialSubPhase = TrialPhase::NONE;

  UserSettings* settings_ = nullptr;
  TwitchEndpoints endpoints_;
  Backends backends_;
  std::function<void(TwitchTallyWindow&)> gameView_;
  platform::net::MainThreadDispatcher dispatcher_;
  std::unique_ptr<platform::net::LoopbackHttpListener> listener_;
  std::string redirectPage_;
  uint64_t attempt_ = 0;
  bool signInActive_ = false;
  double signInDeadline_ = -1;
  bool spoofEnabled_ = false;
  bool initialized_ = false;
  Fwk::Logging::StandardLogger logger_;
  std::vector<platform::Subscription> settingsSubscriptions_;
  std::vector<platform::Subscription> chatSubscriptions_;
  platform::Subscription frameSubscription_;
};

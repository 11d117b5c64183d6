/*
 * Opens the home-server connection for sign-in, registration and session resume, and binds
 * incoming account messages to their handlers. Init must run first, because it stores the network
 * service the other calls go through. A sign-in parks its message in a one-shot handler through
 * ConnectThen and starts the connect; the handler sends the message once the connection is up.
 * Reconnect listens to the same connected event but keeps its handler in reconnectHandler_, which
 * a new sign-in clears. Outgoing messages pass through Send, and answers arrive at the handlers
 * listed in RegisterHandlers.
 */
#include "client/shell/account/HomeUserService.h"

#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingMessages.h"

using namespace Home::Messages::Incoming;
using namespace Home::Messages::Outgoing;
using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::DisconnectErrorReason;

namespace {

// The one list behind both copy functions. The first name of a pair is the account record's field,
// the second the selection record's; they often differ, as with WallpaperSelection and
// wallSelection, so a wrong pairing of two fields of the same type still compiles. A new
// customisation added here is copied in both directions.
#define ZIRE_CUSTOMIZATION_PAIRS(X)                                                                                       \
  X(CharacterSelection, characterId) X(CharacterSkinSelection, skinId) X(HouseSelection, houseId) X(MapSelection, mapId)   \
  X(PetSelection, petId) X(LawnDecorationASelection, lawnDecorationA) X(LawnDecorationBSelection, lawnDecorationB)          \
  X(PathwaySelection, pathwaySelection) X(WallpaperSelection, wallSelection) X(FlooringSelection, floorSelection)           \
  X(TrimSelection, trimSelection) X(WallDecorationASelection, wallDecorationA) X(WallDecorationBSelection, wallDecorationB) \
  X(WallDecorationCSelection, wallDecorationC) X(FloorDecorationSelection, floorDecoration)                                 \
  X(CornerDecorationASelection, cornerA) X(CornerDecorationBSelection, cornerB) X(CornerDecorationCSelection, cornerC)      \
  X(CornerDecorationDSelection, cornerD) X(DeathAnimationSelection, deathAnimation) X(StreamerMode, streamerMode)           \
  X(IncreaseScrollEquip1, increaseScrollEquip1) X(IncreaseScrollEquip2, increaseScrollEquip2)                               \
  X(IncreaseScrollEquip3, increaseScrollEquip3) X(IncreaseScrollEquip4, increaseScrollEquip4)                               \
  X(IncreaseScrollEquip5, increaseScrollEquip5) X(DecreaseScrollEquip1, decreaseScrollEquip1)                               \
  X(DecreaseScrollEquip2, decreaseScrollEquip2) X(DecreaseScrollEquip3, decreaseScrollEquip3)                               \
  X(DecreaseScrollEquip4, decreaseScrollEquip4) X(DecreaseScrollEquip5, decreaseScrollEquip5)                               \
  X(TrinketRoleSelection, trinketRoleSelection)

}  // namespace

void CopyFromCustomizationSelections(Home::Data::UserInformation& to, const PlayerCustomizationSelections& from) {
// The first pair expands to `to.CharacterSelection = from.characterId;`. The macro is undefined
// again after use so that it does not leak into the rest of the file.
#define ZIRE_COPY_FROM(account, selection) to.account = from.selection;
  ZIRE_CUSTOMIZATION_PAIRS(ZIRE_COPY_FROM)
#undef ZIRE_COPY_FROM
}

void WriteToCustomizationSelections(const Home::Data::UserInformation& from, PlayerCustomizationSelections& to) {
// The mirror image: the first pair becomes `to.characterId = from.CharacterSelection;`.
#define ZIRE_WRITE_TO(account, selection) to.selection = from.account;
  ZIRE_CUSTOMIZATION_PAIRS(ZIRE_WRITE_TO)
#undef ZIRE_WRITE_TO
}

// Three wins, two losses, one draw and one disconnect count as 7 games; a game the player dropped
// out of still counts as played.
int32_t GetGamesPlayed(const Home::Data::UserStats& stats) {
  return stats.GamesWon + stats.GamesLost + stats.GamesDrawn + stats.GamesDisconnected;
}

HomeUserService::HomeUserService() = default;
// Members are destroyed in reverse order of declaration, so the subscription members, declared
// last, go before the account state their handlers work on.
HomeUserService::~HomeUserService() = default;

// Lets callers log without testing for a logger: before Init, or when Init was given null, the
// text goes to a shared silent logger.
ILogger& HomeUserService::Log() const {
  static NullLogger silent;
  return logger_ ? *logger_ : silent;
}

// The network service, the logger and the seams are kept as plain pointers and not owned, so they
// must outlive this object. A second call would add a second set of subscriptions to the first,
// and messages would then be handled twice.
HomeUserService& HomeUserService::Init(std::optional<int32_t> networkLogLevel, Home::Services::IHomeNetworkService& networkService,
                                       ILogger* logger, Platform platform, Collaborators collaborators) {
  // Goes to the platform log because logger_ is not set yet. The parameter named `platform` does
  // not hide the namespace: a name before `::` is looked up among namespaces and types only.
  platform::PlatformLog(platform::LogLevel::Info, "Initializing UserService...");
  networkLogLevel_ = networkLogLevel;
  logger_ = logger;
  networkService_ = &networkService;
  platform_ = platform;
  if (collaborators.platform) platformSeam_ = collaborators.platform;
  if (collaborators.application) application_ = collaborators.application;
  if (collaborators.homeServices) homeServices_ = collaborators.homeServices;
  betaServerName_ = std::move(collaborators.betaServerName);

  // Subscribing comes after the fields above are stored, since a handler may use any of them as
  // soon as an event is raised.
  connectionSubscriptions_ += networkService.OnConnectionFailed.Subscribe([this](const std::string& reason) { OnConnectionFailed(reason); });
  connectionSubscriptions_ += networkService.OnDisconnected.Subscribe(
      [this](DisconnectErrorReason reason, const std::string& description, const std::string& trace) {
        OnDisconnected(reason, description, trace);
      });
  // Needs networkService_, which Register dereferences without a check.
  RegisterHandlers();

  // Settings() returns null until this point.
  settings_ = std::make_unique<UserSettings>();
  settings_->Initialize();
  return *this;
}

// The message type is deduced from the handler's own parameter, so a row of the table cannot bind
// a handler to the wrong message type.
template <class TMessage>
void HomeUserService::Register(void (HomeUserService::*handler)(const TMessage&)) {
  // The lambda captures `this`, so the subscription is kept in a member set and does not outlast
  // the service.
  messageSubscriptions_ += networkService_->RegisterCallback<TMessage>(
      std::function<void(const TMessage&)>([this, handler](const TMessage& message) { (this->*handler)(message); }));
}

// This table is what connects a handler to the network: one that is declared but not listed here
// is not called by the connection. Place a new row with the order of handlers for its type in
// mind.
void HomeUserService::RegisterHandlers() {
  // The order matters where other services handle the same type: handlers of one type run in
  // the order they were registered.
  Register(&HomeUserService::OnConnectionStatus);
  Register(&HomeUserService::OnReconnectResult);
  Register(&HomeUserService::OnLoadHomePage);
  Register(&HomeUserService::OnUserInformation);
  Register(&HomeUserService::OnPurchasedCharacters);
  Register(&HomeUserService::OnPurchasedCharacterSkins);
  Register(&HomeUserService::OnPurchasedPets);
  Register(&HomeUserService::OnPurchasedAccountItems);
  Register(&HomeUserService::OnProductPurchaseResult);
  Register(&HomeUserService::OnPackageGrantResult);
  Register(&HomeUserService::OnRedeemMessage);
  Register(&HomeUserService::OnAccountFeatures);
  Register(&HomeUserService::OnPurchasedLawnDecorations);
  Register(&HomeUserService::OnPurchasedPathways);
  Register(&HomeUserService::OnPurchasedWallpapers);
  Register(&HomeUserService::OnPurchasedFlooring);
  Register(&HomeUserService::OnPurchasedTrim);
  Register(&HomeUserService::OnPurchasedWallDecorations);
  Register(&HomeUserService::OnPurchasedFloorDecorations);
  Register(&HomeUserService::OnPurchasedCornerDecorations);
  Register(&HomeUserService::OnPurchasedHouses);
  Register(&HomeUserService::OnPurchasedScrolls);
  Register(&HomeUserService::OnPurchasedDeathAnimations);
  Register(&HomeUserService::OnPurchasedMaps);
  Register(&HomeUserService::OnEarnedAchievement);
  Register(&HomeUserService::OnAlreadyEarnedAchievements);
  Register(&HomeUserService::OnCauldronStatus);
  Register(&HomeUserService::OnUpdateZeraPoints);
  // The On and Handle prefixes make no difference: both kinds are registered the same way and take
  // the message by const reference.
  Register(&HomeUserService::HandleServerNameChangeRequired);
  Register(&HomeUserService::HandleServerNameChangeResult);
  Register(&HomeUserService::OnAccountItemConsumed);
  Register(&HomeUserService::OnRegistrationResult);
  Register(&HomeUserService::OnLoginResult);
  Register(&HomeUserService::OnModeratorMessage);
  Register(&HomeUserService::OnTrialInfoMessage);
  Register(&HomeUserService::HandleServerOnGeneralNotification);
  // The type is spelled out because HandleOnConnectToCell is overloaded for a message and for a
  // bare payload, and the compiler could not deduce which one is meant.
  Register<ConnectToCellMessage>(&HomeUserService::HandleOnConnectToCell);
  Register(&HomeUserService::HandleOnGameTimeout);
  Register(&HomeUserService::HandleGameBrowserInfo);
  Register(&HomeUserService::HandleLoginPopup);
  Register(&HomeUserService::HandleLeaveRankedQueue);
  Register(&HomeUserService::HandleAcceptRankedPopup);
  Register(&HomeUserService::HandleStartRankedQueue);
  Register(&HomeUserService::HandleRankedResultsInfo);
  Register(&HomeUserService::HandleUserStatsMessage);
  Register(&HomeUserService::HandleGlobalReportStatsMessage);
  Register(&HomeUserService::HandleActiveDailyGameModeMessage);
  Register(&HomeUserService::HandleCurrencyMultiplierMessage);
  Register(&HomeUserService::HandleZeraElderMessage);
  Register(&HomeUserService::HandleSubscriptionsMessage);
  Register(&HomeUserService::HandleLinkCodeMessage);
  Register(&HomeUserService::HandlePurchasedTrinketMessage);
  Register(&HomeUserService::HandleTrinketResultsInfoMessage);
  Register(&HomeUserService::HandleAccountDeletionProcessedMessage);
}

// The single way out for the requests in this file. It returns false when Init has not run,
// otherwise whatever the network service answers.
bool HomeUserService::Send(OutgoingHomeMessage& message) {
  if (!networkService_) {
    // Only the message id is logged, not the content, because messages may carry auth codes or
    // passwords.
    Log().LogError("UserService: not initialized; " + Home::ToString(message.MessageId) + " was not sent.");
    return false;
  }
  return networkService_->SendMessage(message);
}

// ---- login and registration ----

void HomeUserService::ConnectToHomeServer() {
  // Address and port are asked of the platform seam on every connect, so a changed realm takes
  // effect with the next one. Without a log level from Init, 99 is used.
  networkService_->Connect(platformSeam_->GetQuarnUrl(), platformSeam_->GetQuarnPort(),
                           networkLogLevel_.value_or(kDefaultNetworkLogLevel));
}

// Callers must have checked networkService_ already; it is used here without a test.
void HomeUserService::ConnectThen(std::function<void()> onFreshConnection) {
  // A fresh sign-in must not also resume the previous account's session on this connection.
  RemoveOnConnectedListener();
  // The handler has to cancel its own subscription, which does not exist until Subscribe returns,
  // so an empty holder is made first and filled afterwards.
  auto holder = std::make_shared<platform::Subscription>();
  // The handler captures the holder weakly. A strong capture would make the subscription own the
  // handler and the handler own the subscription, and neither would be freed.
  std::weak_ptr<platform::Subscription> weak = holder;
  *holder = networkService_->OnConnected.Subscribe([this, weak, send = std::move(onFreshConnection)](bool isReconnect) {
    // The prepared message goes out on a fresh connection only. If the connection reports a
    // reconnect instead, the handler is used up without sending anything.
    if (!isReconnect) send();
    // One shot either way.
    if (auto mine = weak.lock()) {
      // `mine` is a strong reference, so the holder survives its removal from the pending list
      // until this block ends.
      mine->Reset();
      std::erase(pendingConnectHandlers_, mine);
    }
  });
  // The handler is subscribed and stored before the connect starts, so a connected event raised
  // during the connect call still finds it.
  pendingConnectHandlers_.push_back(std::move(holder));
  ConnectToHomeServer();
}

// Shared body of the Android, iOS and Epic sign-ins. The road only chooses the name in the log
// line; what the server sees differs through loginType, the platform given to Init and the other
// arguments.
void HomeUserService::LoginViaAuthCode(LoginRoad road, std::string authCode, std::string playerID, LoginType loginType,
                                       int32_t buildId, int32_t queueLang, bool enableReportingHostDisconnects) {
  // Before Init the sign-in ends quietly: no event is raised and no error is logged.
  if (!networkService_) return;
  const char* name = road == LoginRoad::Android ? "LoginViaAndroidAuthCode" : road == LoginRoad::IOS ? "LoginViaIOSAuthCode"
                                                                                                     : "LoginViaEpicAuthCode";
  networkService_->SetEnableReportingHostDisconnects(enableReportingHostDisconnects);
  // The strings are moved into the handler because it runs after this call has returned.
  ConnectThen([this, name, authCode = std::move(authCode), playerID = std::move(playerID), loginType, buildId, queueLang] {
    Log().Log(std::string("UserService: Connected notification received. Sending ") + name + " message.");
    Log().Log("Logging in.  playerID: " + playerID + ", loginType: " + Home::Shared::Enums::ToString(loginType) +
              ", platform: " + Home::Shared::Enums::ToString(platform_) + ", build: " + std::to_string(buildId));
    // Steam and auth-code sign-ins share one message. Here the Steam id is 0 and the ticket empty;
    // the Steam path fills those two and leaves the auth code and player id empty.
    LoginMessage message(0, "", loginType, platform_, buildId, queueLang, authCode, playerID);
    Send(message);
  });
}

// The strings are taken by value and moved all the way into the handler, so a caller that passes
// temporaries pays for no copy.
void HomeUserService::LoginViaAndroidAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId,
                                              int32_t queueLang, bool enableReportingHostDisconnects) {
  LoginViaAuthCode(LoginRoad::Android, std::move(authCode), std::move(playerID), loginType, buildId, queueLang,
                   enableReportingHostDisconnects);
}

void HomeUserService::LoginViaIOSAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId,
                                          int32_t queueLang, bool enableReportingHostDisconnects) {
  LoginViaAuthCode(LoginRoad::IOS, std::move(authCode), std::move(playerID), loginType, buildId, queueLang,
                   enableReportingHostDisconnects);
}

void HomeUserService::LoginViaEpicAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId,
                                           int32_t queueLang, bool enableReportingHostDisconnects) {
  LoginViaAuthCode(LoginRoad::Epic, std::move(authCode), std::move(playerID), loginType, buildId, queueLang,
                   enableReportingHostDisconnects);
}

void HomeUserService::LoginViaSteamIdAndAuthTicket(uint64_t steamId, std::string ticket, LoginType loginType, int32_t buildId,
                                                   int32_t queueLang, bool enableReportingHostDisconnects) {
  if (!networkService_) return;
  networkService_->SetEnableReportingHostDisconnects(enableReportingHostDisconnects);
  ConnectThen([this, steamId, ticket = std::move(ticket), loginType, buildId, queueLang] {
    Log().Log("UserService: Connected notification received. Sending LoginSteamWithIDAndAuthTicket message.");
    // The Steam id may be logged, the ticket may not.
    Log().Log("Logging in. steamID " + std::to_string(steamId) + ", loginType: " + Home::Shared::Enums::ToString(loginType) +
              ", platform: " + Home::Shared::Enums::ToString(platform_) + ", build: " + std::to_string(buildId));
    LoginMessage message(steamId, ticket, loginType, platform_, buildId, queueLang, "", "");
    Send(message);
  });
}

// Unlike the other sign-ins, this one leaves the setting for reporting host disconnects as it is.
void HomeUserService::DeveloperLogin(std::string username, std::string password, uint64_t steamId) {
  if (!networkService_) return;
  ConnectThen([this, username = std::move(username), password = std::move(password), steamId] {
    Log().Log("UserService: Connected notification received. Sending DeveloperLoginMessage.");
    Log().Log("DevLogging in. Username: " + username + ", Password: xxxxxx, SteamID " + std::to_string(steamId));
    // The language is read when the message goes out, not when the sign-in was requested.
    DeveloperLoginMessage message(username, password, steamId, HomeServicesSeams::Localization().SelectedUILanguageId());
    Send(message);
  });
}

void HomeUserService::RegisterAndroidUser(std::string username, std::string referer, std::string androidAuthCode,
                                          std::string linkCode, bool enableReportingHostDisconnects) {
  if (!networkService_) return;
  networkService_->SetEnableReportingHostDisconnects(enableReportingHostDisconnects);
  ConnectThen([this, username = std::move(username), referer = std::move(referer), authCode = std::move(androidAuthCode),
               linkCode = std::move(linkCode)] {
    Log().Log("UserService: Attempting to register Android user. Sending RegisterAccount message.");
    // The local player id is also read at sending time, so it may differ from the one at the time
    // of the call. The platform is fixed to ANDROID, whatever Init was given.
    RegisterAccountMessage message(username, referer, platformSeam_->LocalPlayerId(), "", Platform::ANDROID,
                                   HomeServicesSeams::Localization().SelectedUILanguageId(), authCode, linkCode);
    Send(message);
  });
}

void HomeUserService::RegisterSteamUser(std::string username, std::string referer, std::string steamId, std::string steamAuthTicket,
                                        std::string linkCode, bool enableReportingHostDisconnects) {
  if (!networkService_) return;
  networkService_->SetEnableReportingHostDisconnects(enableReportingHostDisconnects);
  ConnectThen([this, username = std::move(username), referer = std::move(referer), steamId = std::move(steamId),
               ticket = std::move(steamAuthTicket), linkCode = std::move(linkCode)] {
    Log().Log("UserService: Attempting to register Steam user. Sending RegisterAccount message.");
    // The Steam id and ticket take the places that hold the local player id and an empty string
    // for Android, and the auth code is empty. The link code comes last in both.
    RegisterAccountMessage message(username, referer, steamId, ticket, Platform::STEAM,
                                   HomeServicesSeams::Localization().SelectedUILanguageId(), "", linkCode);
    Send(message);
  });
}

// ---- reconnect ----

void HomeUserService::RemoveOnConnectedListener() { reconnectHandler_.Reset(); }

void HomeUserService::Reconnect() {
  if (!networkService_) return;
  // Drops the handler of an earlier Reconnect before the connection is touched, so that it cannot
  // send a second ReconnectMessage.
  RemoveOnConnectedListener();
  networkService_->Disconnect(false);
  // If the service still reports a connection after the disconnect call, no connected event is
  // awaited: the message goes out at once and no handler is left subscribed.
  if (networkService_->IsConnected()) {
    SendReconnectMessage(false);
    return;
  }
  // Stays subscribed: every later connect resumes the session until the next Reconnect or sign-in.
  reconnectHandler_ = networkService_->OnConnected.Subscribe([this](bool isReconnect) { SendReconnectMessage(isReconnect); });
  Log().Log("Attempting network reconnect...");
  // Comes after the subscription, so that a connected event raised inside this call is not missed.
  networkService_->Reconnect();
}

// isReconnect only selects the log text; the same message is sent either way.
void HomeUserService::SendReconnectMessage(bool isReconnect) {
  Log().Log(isReconnect ? "UserService: Sending ReconnectMessage." : "UserService: Socket connection re-established. Sending ReconnectMessage.");
  // The session is named from userInfo_ as it stands at sending time, so the handler that stays
  // subscribed uses the current account rather than the one at the time of Reconnect.
  ReconnectMessage message(userInfo_.UUID, userInfo_.AccountName);
  Send(message);
}

// ---- names ----

void HomeUserService::ChangeUserName(const std::string& username) {
  // Only asks the server: the name in userInfo_ is not changed here, and the result of Send is not
  // passed on.
  RequestNameChangeMessage message(username);
  Send(message);
}

// Reads the name kept in local storage, which is separate from AccountName in userInfo_.
std::string HomeUserService::GetGameNameFromStorage() { return Utils::Storage::GetString(Utils::Storage::Key::GameName, ""); }

// ---- connection events ----

void HomeUserService::OnConnectionFailed(const std::string& reason) { OnSendMessageToServerFailed.Raise(reason); }

// Only the login flag falls. The account record stays, because SendReconnectMessage needs its UUID
// and name to resume the session.
void HomeUserService::OnDisconnected(DisconnectErrorReason, const std::string&, const std::string&) { isLoggedIn_ = false; }

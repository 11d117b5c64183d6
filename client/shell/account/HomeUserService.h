#pragma once
// The client's picture of the logged-in account: the account record, statistics, selected
// customisations, inventory and currencies, ranked queue, the game server to join, pending
// login popups and a few flags, all kept from home-server messages. It opens the home
// connection for login, registration and reconnect, and sends the account's requests (games,
// cauldron, customisation, staff commands). Scenes follow its plain events.
//
// Init registers one handler per account message type (the order is the table in Init). A
// handler that meets input it cannot use throws; the home connection's dispatcher logs that,
// files a bug report and drops the rest of that message, and the next frame is handled as
// usual. Server statuses are passed on unchanged: the scenes decide what each means.
//
// Secrets (auth codes, passwords, the session UUID, the link code) never reach a log.
// Main thread only; every handler runs inside the home connection's poll.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/account/AccountSeams.h"
#include "client/shell/account/UserInventory.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "protocol/home/HomeData.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "protocol/home/ShopRecords.h"
#include "rules/records/GamePhases.h"
#include "foundation/extensions/SeamSlots.h"
#include "rules/roles/AchievementData.h"

// Whether and since when the user waits in the ranked queue.
struct RankedQueueInfo {
  bool IsInRankedQueue = false;
  bool IsAutoRequeue = false;
  platform::DateTime QueueStartTime{};
  bool operator==(const RankedQueueInfo&) const = default;
};

// Copies the 32 customisation values between the account record and a selection record (the
// selection's playerPosition and the record's other fields are not touched).
void CopyFromCustomizationSelections(Home::Data::UserInformation& to, const PlayerCustomizationSelections& from);
void WriteToCustomizationSelections(const Home::Data::UserInformation& from, PlayerCustomizationSelections& to);
// Wins, losses, draws and disconnects (ranked counters not added).
int32_t GetGamesPlayed(const Home::Data::UserStats& stats);

// What the account service needs besides the connection; a null seam is its stand-in.
struct AccountCollaborators {
  IAccountPlatformSeam* platform = nullptr;
  IAccountApplicationSeam* application = nullptr;
  IAccountHomeServicesSeam* homeServices = nullptr;
  // The server-group name a request names when the client runs on the beta branch.
  std::string betaServerName = "beta";
};


class HomeUserService {
 public:
  using LoginType = Home::Shared::Enums::LoginType;
  using Platform = Home::Shared::Enums::Platform;
  using UserInformation = Home::Data::UserInformation;
  using ConnectToCellPayload = Home::Messages::Incoming::ConnectToCellPayload;
  using SystemCommand = Home::Shared::Enums::SystemCommand;

  static constexpr int32_t TRINKET_ACCOUNT_FEATURE_ID = 3;
  static constexpr int32_t RANKED_PRACTICE_REQUIRED_GAMES = 10;
  // The log level of a connect when the build profile gives none.
  static constexpr int32_t kDefaultNetworkLogLevel = 99;

  using Collaborators = AccountCollaborators;

  HomeUserService();
  ~HomeUserService();
  HomeUserService(const HomeUserService&) = delete;
  HomeUserService& operator=(const HomeUserService&) = delete;

  // Keeps the collaborators, follows the connection's failure and disconnect events, registers
  // the message handlers and loads the user settings. `networkLogLevel` is the build profile's
  // (none: 99). Call once.
  HomeUserService& Init(std::optional<int32_t> networkLogLevel, Home::Services::IHomeNetworkService& networkService,
                        ILogger* logger, Platform platform, Collaborators collaborators = {});

  // ---- login, registration, reconnect, names ----
  void LoginViaAndroidAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId, int32_t queueLang,
                               bool enableReportingHostDisconnects);
  void LoginViaIOSAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId, int32_t queueLang,
                           bool enableReportingHostDisconnects);
  void LoginViaEpicAuthCode(std::string authCode, std::string playerID, LoginType loginType, int32_t buildId, int32_t queueLang,
                            bool enableReportingHostDisconnects);
  void LoginViaSteamIdAndAuthTicket(uint64_t steamId, std::string ticket, LoginType loginType, int32_t buildId, int32_t queueLang,
                                    bool enableReportingHostDisconnects);
  void DeveloperLogin(std::string username, std::string password, uint64_t steamId);
  void RegisterAndroidUser(std::string username, std::string referer, std::string androidAuthCode, std::string linkCode,
                           bool enableReportingHostDisconnects);
  void RegisterSteamUser(std::string username, std::string referer, std::string steamId, std::string steamAuthTicket,
                         std::string linkCode, bool enableReportingHostDisconnects);
  void Reconnect();
  void RemoveOnConnectedListener();
  void SendReconnectMessage(bool isReconnect);
  void ChangeUserName(const std::string& username);
  void CheckUserNameAvailability(const std::string&) {}
  static std::string GetGameNameFromStorage();

  // ---- inventory and currencies ----
  void UpdateInventory(int32_t quantity, const std::vector<Home::Shop::ProductItem>& items);
  void UpdateInventory(const Home::Shop::ProductPurchaseResult& result) { UpdateInventory(result.Quantity, result.Items); }
  void UpdateInventory(const Home::Shop::PackageGrantResult& result) { UpdateInventory(result.Quantity, result.PackageItems); }
  void SetSinglePurchaseItems(ItemTypeCategory type, const std::vector<int32_t>& ids);
  void SetQuantityPurchaseItems(ItemTypeCategory type, const std::vector<int32_t>& ids) { SetSinglePurchaseItems(type, ids); }
  void AddUserItemIfNotOwned(ItemTypeCategory itemType, int32_t itemId);
  void AddProductItems(const Home::Shop::ProductItem& item, int32_t itemQuantity, int32_t quantity);
  void UpdateCurrency(int32_t newAmount, Server::Shared::State::CurrencySource source, Server::Shared::State::CurrencyType type);
  // For any shop item record with a ZeraPoints price (the shop's CommonItemData); null logs a
  // warning and answers false.
  template <class TItemData>
  bool HasEnoughCurrencyForPurchase(const TItemData* data, int32_t quantity) {
    return data ? HasEnoughZeraPoints(data->ZeraPoints, quantity) : HasEnoughZeraPoints(std::nullopt, quantity);
  }
  void AddTrinket(const Trinket& trinket) { inventory_.SetTrinket(trinket); }
  // Uses one scroll of the inventory (the role-reveal cinematic), clearing its slot when it was
  // the last one.
  void ConsumeScroll(int32_t scrollID);

  // ---- game requests, ranked queue, cauldron, customisation, staff ----
  void RequestGame(const std::string& code, GameType gameType, bool isBetaBranch);
  void CreateGame(GameType gameType, bool isBetaBranch);
  std::string GetRequestServerName(bool isBetaBranch) const { return isBetaBranch ? betaServerName_ : std::string(); }
  void RequestGameBrowserInfo();
  void RequestGameFromBrowser(int32_t gameID);
  void RequestCauldronStatusInfo();
  void RequestCauldronCompleteInfo();
  void SendCustomizationSettings(const PlayerCustomizationSelections& selections);
  void ForceLeaveRankedQueue();
  // The staff command forms; the message puts each argument where the command reads it.
  template <class... Args>
  void SendSystemCommand(SystemCommand command, Args&&... args) {
    Home::Messages::Outgoing::SystemCommandMessage message(command, std::forward<Args>(args)...);
    Send(message);
  }
  // A staff command on a player named by account name (ban, suspend): the name travels as the
  // user name even when it is all digits, so it never strikes the account of that number.
  void SendSystemCommandForUser(SystemCommand command, const std::string& userName, int32_t reason,
                                const std::string& message) {
    Home::Messages::Outgoing::SystemCommandMessage sent(command, userName, reason, message);
    sent.Data.AccountID = 0;
    sent.Data.Username = userName;
    Send(sent);
  }
  void SendTrialRequest(int32_t nRequestType);
  void SendTrialRequest(int32_t nRequestType, int32_t nID);
  void SendTrialRequest(int32_t nRequestType, std::string username);
  // Sets a ranked-reward popup, to try the popup path.
  void TestLoginPopup();

  // ---- state ----
  const UserInformation& UserInfo() const { return userInfo_; }
  UserInformation& UserInfo() { return userInfo_; }
  UserInventory& Inventory() { return inventory_; }
  const UserInventory& Inventory() const { return inventory_; }
  UserSettings* Settings() const { return settings_.get(); }
  bool IsLoggedIn() const { return isLoggedIn_; }
  void SetIsLoggedIn(bool value) { isLoggedIn_ = value; }
  const std::string& RequestedNewAccountName() const { return requestedNewAccountName_; }
  void SetRequestedNewAccountName(std::string name) { requestedNewAccountName_ = std::move(name); }
  bool IsNameChangeRequired() const { return isNameChangeRequired_; }
  void SetIsNameChangeRequired(bool value) { isNameChangeRequired_ = value; }

  std::vector<Home::Data::GameBrowserGameEntry> GameBrowserGameEntries;
  std::optional<Home::Messages::Incoming::LoginPopupData> LoginPopup;
  std::optional<Home::Messages::Incoming::LoginPopupData> NUEPopup;
  StateProperty<Home::Data::UserStats> UserStats;
  StateProperty<PlayerCustomizationSelections> PlayerCustomizations;
  StateProperty<Home::Messages::Incoming::CauldronStatusPayload> CauldronStatus;
  StateProperty<::RankedQueueInfo> RankedQueueInfo;
  std::string CellUrl;
  int32_t CellPort = 0;
  bool IgnoreNextDisconnectPopup = false;
  int32_t GamesPlayedThisSession = 0;
  bool LatestGameWon = false;
  int32_t ReportsProcessed = 0;
  StateProperty<GameType> DailyActiveGameMode{GameType::None};
  StateProperty<bool> IsElder{false};
  StateProperty<int32_t> CurrencyMultiplier{1};
  StateProperty<std::vector<Home::Messages::Incoming::Subscription>> Subscriptions;
  StateProperty<std::string> LinkCode;
  std::optional<Home::Messages::Incoming::TrinketResultsInfoPayload> cachedTrinketInfo;

  // ---- events ----
  platform::Event<const UserInformation&> OnUserInformationChanged;
  platform::Event<const Home::Data::ModeratorMessageInfo&> OnModeratorMessageReceived;
  platform::Event<const Home::Data::TrialMessageInfo&> OnTrialMessageReceived;
  platform::Event<Home::Shared::Enums::RegistrationStatus> OnRegistrationStatus;
  platform::Event<Home::Shared::Enums::LoginStatus> OnLoginStatusReceived;
  platform::Event<Home::Shared::Enums::ReconnectStatus> OnReconnectStatusReceived;
  platform::Event<> OnLoginCompleted;
  platform::Event<const std::string&> OnSendMessageToServerFailed;
  platform::Event<Home::Shared::Enums::ConnectionStatus, int32_t, int32_t, const std::string&> OnConnectionStatusReceived;
  platform::Event<> OnNameChangeRequired;
  platform::Event<Home::Shared::Enums::NameChangeResultCode> OnNameChangeResult;
  platform::Event<const Home::Shop::ProductPurchaseResult&> OnInventoryUpdatedWithPurchaseResult;
  platform::Event<const Home::Shop::PackageGrantResult&> OnInventoryUpdatedWithPackageGrantResult;
  platform::Event<> OnInventoryUpdated;
  platform::Event<Home::Shared::Enums::RedeemResult> OnRedeemResult;
  platform::Event<int32_t> OnOwnedAccountFeatureReceived;
  platform::Event<int32_t, Server::Shared::State::CurrencySource, Server::Shared::State::CurrencyType> OnCurrencyUpdated;
  platform::Event<> OnGameBrowserUpdated;
  platform::Event<int32_t, int32_t> OnGeneralNotification;
  platform::Event<const ConnectToCellPayload&> OnConnectToCell;
  platform::Event<const ConnectToCellPayload&> OnFailedToJoinGame;
  platform::Event<const Home::Messages::Incoming::GameTimeoutPayload&> OnGameTimeout;
  platform::Event<> OnLoginPopup;
  platform::Event<> OnNUEPopup;
  platform::Event<> OnAcceptRankedPopup;
  platform::Event<const Home::Messages::Incoming::AccountDeletionProcessedPayload&> OnAccountDeletionProcessedPopup;
  platform::Event<AchievementData::Achievements> OnEarnedAchievementReceived;

  // ---- message handlers (public so the table can be driven and tested) ----
  void OnConnectionStatus(const Home::Messages::Incoming::ConnectionStatusMessage& message);
  void OnReconnectResult(const Home::Messages::Incoming::ReconnectResultMessage& message);
  void OnLoadHomePage(const Home::Messages::Incoming::LoadHomePageMessage& message);
  void OnUserInformation(const Home::Messages::Incoming::UserInformationMessage& message);
  void OnPurchasedCharacters(const Home::Messages::Incoming::PurchasedCharactersMessage& message);
  void OnPurchasedCharacterSkins(const Home::Messages::Incoming::PurchasedCharacterSkinsMessage& message);
  void OnPurchasedPets(const Home::Messages::Incoming::PurchasedPetsMessage& message);
  void OnPurchasedAccountItems(const Home::Messages::Incoming::PurchasedAccountItemsMessage& message);
  void OnProductPurchaseResult(const Home::Messages::Incoming::ProductPurchaseResultMessage& message);
  void OnPackageGrantResult(const Home::Messages::Incoming::PackageGrantMessage& message);
  void OnRedeemMessage(const Home::Messages::Incoming::RedeemMessageMessage& message);
  void OnAccountFeatures(const Home::Messages::Incoming::OwnedAccountFeaturesMessage& message);
  void OnPurchasedLawnDecorations(const Home::Messages::Incoming::PurchasedLawnDecorationsMessage& message);
  void OnPurchasedPathways(const Home::Messages::Incoming::PurchasedPathwaysMessage& message);
  void OnPurchasedWallpapers(const Home::Messages::Incoming::PurchasedWallpapersMessage& message);
  void OnPurchasedFlooring(const Home::Messages::Incoming::PurchasedFlooringMessage& message);
  void OnPurchasedTrim(const Home::Messages::Incoming::PurchasedTrimMessage& message);
  void OnPurchasedWallDecorations(const Home::Messages::Incoming::PurchasedWallDecorationsMessage& message);
  void OnPurchasedFloorDecorations(const Home::Messages::Incoming::PurchasedFloorDecorationsMessage& message);
  void OnPurchasedCornerDecorations(const Home::Messages::Incoming::PurchasedCornerDecorationsMessage& message);
  void OnPurchasedHouses(const Home::Messages::Incoming::PurchasedHousesMessage& message);
  void OnPurchasedScrolls(const Home::Messages::Incoming::PurchasedScrollsMessage& message);
  void OnPurchasedDeathAnimations(const Home::Messages::Incoming::PurchasedDeathAnimationsMessage& message);
  void OnPurchasedMaps(const Home::Messages::Incoming::PurchasedMapsMessage& message);
  void OnEarnedAchievement(const Home::Messages::Incoming::EarnedAchievementMessage& message);
  void OnAlreadyEarnedAchievements(const Home::Messages::Incoming::EarnedAchievementsMessage& message);
  void OnCauldronStatus(const Home::Messages::Incoming::CauldronStatusMessage& message);
  void OnUpdateZeraPoints(const Home::Messages::Incoming::UpdateZeraPointsMessage& message);
  void HandleServerNameChangeRequired(const Home::Messages::Incoming::ForceNameChangeMessage& message);
  void HandleServerNameChangeResult(const Home::Messages::Incoming::NameChangeResultMessage& message);
  void OnAccountItemConsumed(const Home::Messages::Incoming::AccountItemConsumedMessage& message);
  void OnRegistrationResult(const Home::Messages::Incoming::RegistrationResultMessage& message);
  void OnLoginResult(const Home::Messages::Incoming::LoginResultsMessage& message);
  void OnModeratorMessage(const Home::Messages::Incoming::ModeratorMessage& message);
  void OnTrialInfoMessage(const Home::Messages::Incoming::TrialInfoMessage& message);
  void HandleServerOnGeneralNotification(const Home::Messages::Incoming::GeneralNotificationMessage& message);
  void HandleOnConnectToCell(const Home::Messages::Incoming::ConnectToCellMessage& message);
  // The same for an assignment kept across a return home (the home scene calls it).
  void HandleOnConnectToCell(const ConnectToCellPayload& payload);
  void HandleOnGameTimeout(const Home::Messages::Incoming::GameTimeoutMessage& message);
  void HandleGameBrowserInfo(const Home::Messages::Incoming::GameBrowserInfoMessage& message);
  void HandleLoginPopup(const Home::Messages::Incoming::LoginPopupMessage& message);
  void HandleLeaveRankedQueue(const Home::Messages::Incoming::LeaveRankedQueueMessage& message);
  void HandleAcceptRankedPopup(const Home::Messages::Incoming::AcceptRankedPopupMessage& message);
  void HandleStartRankedQueue(const Home::Messages::Incoming::StartRankedQueueMessage& message);
  void HandleRankedResultsInfo(const Home::Messages::Incoming::RankedResultsInfoMessage& message);
  void HandleUserStatsMessage(const Home::Messages::Incoming::UserStatsMessage& message);
  void HandleGlobalReportStatsMessage(const Home::Messages::Incoming::GlobalReportStatsMessage& message);
  void HandleActiveDailyGameModeMessage(const Home::Messages::Incoming::ActiveDailyGameModeMessage& message);
  void HandleCurrencyMultiplierMessage(const Home::Messages::Incoming::CurrencyMultiplierMessage& message);
  void HandleZeraElderMessage(const Home::Messages::Incoming::ZeraElderMessage& message);
  void HandleSubscriptionsMessage(const Home::Messages::Incoming::SubscriptionsMessage& message);
  void HandleLinkCodeMessage(const Home::Messages::Incoming::LinkCodeMessage& message);
  void HandlePurchasedTrinketMessage(const Home::Messages::Incoming::PurchasedTrinketMessage& message);
  void HandleTrinketResultsInfoMessage(const Home::Messages::Incoming::TrinketResultsInfoMessage& message);
  void HandleAccountDeletionProcessedMessage(const Home::Messages::Incoming::AccountDeletionProcessedMessage& message);

  // Connection events.
  void OnConnectionFailed(const std::string& reason);
  void OnDisconnected(Home::Shared::Enums::DisconnectErrorReason reason, const std::string& description, const std::string& trace);

 private:
  enum class LoginRoad { Android, IOS, Epic };
  template <class TMessage>
  void Register(void (HomeUserService::*handler)(const TMessage&));
  void RegisterHandlers();
  void LoginViaAuthCode(LoginRoad road, std::string authCode, std::string playerID, LoginType loginType, int32_t buildId,
                        int32_t queueLang, bool enableReportingHostDisconnects);
  // Subscribes a one-shot handler for the next connected notification and connects.
  void ConnectThen(std::function<void()> onFreshConnection);
  void ConnectToHomeServer();
  bool Send(Home::Messages::Outgoing::OutgoingHomeMessage& message);
  void PopulateFromIdList(ItemTypeCategory category, const std::vector<int32_t>& ids);
  void ApplyLoginPopup(Home::Messages::Incoming::LoginPopupType type, int32_t data, bool replacePending, bool nuePopup);
  void RaiseEarnedAchievement(int32_t id);
  bool HasEnoughZeraPoints(std::optional<int32_t> price, int32_t quantity);
  ILogger& Log() const;

  Home::Services::IHomeNetworkService* networkService_ = nullptr;
  ILogger* logger_ = nullptr;
  Platform platform_ = Platform::ANDROID;
  std::optional<int32_t> networkLogLevel_;
  std::unique_ptr<UserSettings> settings_;
  UserInformation userInfo_{};
  UserInventory inventory_;
  bool isLoggedIn_ = false;
  std::string requestedNewAccountName_;
  bool isNameChangeRequired_ = false;
  std::string betaServerName_;

  StandInAccountPlatform standInPlatform_;
  StandInAccountApplication standInApplication_;
  StandInAccountHomeServices standInHomeServices_;
  IAccountPlatformSeam* platformSeam_ = &standInPlatform_;
  IAccountApplicationSeam* application_ = &standInApplication_;
  IAccountHomeServicesSeam* homeServices_ = &standInHomeServices_;
  const SeamSlots::Slot platformSlot_{"IAccountPlatformSeam", "StandInAccountPlatform", [this] { return platformSeam_ == &standInPlatform_; }};
  const SeamSlots::Slot applicationSlot_{"IAccountApplicationSeam", "StandInAccountApplication",
                                         [this] { return application_ == &standInApplication_; }};
  const SeamSlots::Slot homeServicesSlot_{"IAccountHomeServicesSeam", "StandInAccountHomeServices",
                                          [this] { return homeServices_ == &standInHomeServices_; }};

  // One-shot handlers of logins and registrations still waiting for a connection.
  std::vector<std::shared_ptr<platform::Subscription>> pendingConnectHandlers_;
  platform::Subscription reconnectHandler_;
  platform::SubscriptionSet connectionSubscriptions_;
  platform::SubscriptionSet messageSubscriptions_;
};

// Every message the home server sends: each body and the record the client keeps from it, the
// conversions that depend on a status, bad bodies, and the incoming type table.

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <set>
#include <type_traits>

#include "protocol/home/HomeMessageTable.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingFriendMessages.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "tests/support/TestEnv.h"

using namespace Home;
using namespace Home::Messages::Incoming;
using namespace Home::Shared::Enums;
using Home::Services::HomeMessageTable;
using Home::Services::NetworkMessageParseException;
using Home::Shop::ProductItem;
using Friends::FriendMessageType;
using Friends::FriendStatus;
namespace State = Server::Shared::State;

namespace {

// The frame layout is one type byte followed directly by the body text, with no length and no
// terminator. The type is narrowed to eight bits, so a value above 255 would wrap; the types used
// here end at 62. An empty body gives a frame of just one byte.
SharedBytes Frame(int type, std::string_view body) {
  auto f = std::make_shared<ByteArray>();
  f->push_back(static_cast<uint8_t>(type));
  f->insert(f->end(), body.begin(), body.end());
  return f;
}

// Builds the message of the frame the way the connection service does: through the type table.
std::unique_ptr<IncomingHomeMessage> Build(int type, std::string_view body) {
  const HomeMessageTable::IncomingCreator create = HomeMessageTable::FindIncoming(static_cast<IncomingMessageType>(type));
  // A type without a class raises std::logic_error rather than NetworkMessageParseException. The
  // tests that expect a parse failure therefore can't pass merely because a table entry is gone.
  if (!create) throw std::logic_error("no class for type " + std::to_string(type));
  return create(Frame(type, body));
}

// Gives the record type held by a message class, taken from the class's own Data member. The
// member must offer a nested value_type, as std::optional does. Since declval is used only inside
// decltype, no message is ever constructed for this.
template <class M>
using RecordOf = typename std::remove_cvref_t<decltype(std::declval<M&>().Data)>::value_type;

// Records compare field by field; the three sign-in records without an equality get one here.
template <class T>
  requires std::equality_comparable<T>
bool Same(const T& a, const T& b) {
  // The constraint keeps this template out of overload resolution for records without operator==.
  // Such a record needs its own plain overload below, otherwise Expect does not compile for its
  // message class.
  return a == b;
}
bool Same(const LoginResultsPayload& a, const LoginResultsPayload& b) { return a.Status == b.Status; }
bool Same(const ServerDisconnectPayload& a, const ServerDisconnectPayload& b) { return a.Status == b.Status; }
// The members are listed by hand here and in the two overloads above, so a member added to one of
// these records is left out of the comparison until it is also added to its overload.
bool Same(const ConnectToCellPayload& a, const ConnectToCellPayload& b) {
  return a.Status == b.Status && a.Reason == b.Reason && a.IP == b.IP && a.Port == b.Port && a.GameType == b.GameType;
}

// One row of the catalogue: what arrives on the wire and how the built message is judged. The name
// is used for failure traces only, so several rows may share a type, as the ConnectionStatus rows
// do.
struct IncomingCase {
  std::string name;
  int type;
  std::string body;
  // Returns void, which lets the ASSERT macros be used inside it. A failed ASSERT leaves just this
  // check, and the loop over the cases carries on with the next row.
  std::function<void(const IncomingHomeMessage&)> check;
};

// A case whose message must be of class M and keep exactly `expected`.
template <class M>
IncomingCase Expect(std::string name, std::string body, RecordOf<M> expected) {
  // The type number comes from the class itself while the message is later built from that number
  // through the table, so a table entry that points at another class shows up in the dynamic_cast.
  // The expected record is captured by value because the row outlives this call.
  return {std::move(name), static_cast<int>(M::Type), std::move(body), [expected](const IncomingHomeMessage& m) {
            const auto* typed = dynamic_cast<const M*>(&m);
            ASSERT_NE(typed, nullptr) << "built as another class";
            // Must stay an ASSERT: the next line dereferences Data, which holds nothing after a
            // "null" body.
            ASSERT_TRUE(typed->Data);
            EXPECT_TRUE(Same(*typed->Data, expected));
          }};
}

// The same with the expected record made from the initial one by `fill`.
template <class M>
IncomingCase Expect(std::string name, std::string body, const std::function<void(RecordOf<M>&)>& fill) {
  // Value-initialised, so `fill` names just the members that should differ from that state.
  // Whatever it leaves alone is compared too, which is how the status-dependent rows prove that a
  // member was dropped: the banned row sends SuspensionTime 60, and the record must still hold the
  // initial value.
  RecordOf<M> expected{};
  fill(expected);
  // Passes a record, not a function, and so selects the overload above instead of calling itself.
  // `fill` has already run by now and isn't stored, which is why the lambdas in Cases may capture
  // its locals by reference.
  return Expect<M>(std::move(name), std::move(body), std::move(expected));
}

// A case of a class whose body is not read.
template <class M>
IncomingCase Unread(std::string name, std::string body) {
  // Only the class is checked, since there is no record to compare. The bodies given to these rows
  // are deliberately not valid JSON, such as plain words, nothing at all or "{broken", so building
  // them also shows that no parse takes place.
  return {std::move(name), static_cast<int>(M::Type), std::move(body), [](const IncomingHomeMessage& m) {
            EXPECT_NE(dynamic_cast<const M*>(&m), nullptr) << "built as another class";
          }};
}

// Out of numeric order on purpose: a record that sorted its ids would hold 1, 2, 3 and fail the
// comparison.
const std::vector<int32_t> kIds = {3, 1, 2};

// Builds the whole list afresh on each call, and three tests use it. Every type in the table needs
// at least one row here, because the type table test compares the set of types covered with the
// set of types expected.
std::vector<IncomingCase> Cases() {
  using Data::GameBrowserGameEntry;
  using Data::ModeratorMessageInfo;
  using Data::TrialMessageInfo;
  using Data::UserInformation;
  using Data::UserStats;
  // The same two products as in itemsJson, and the two must be changed together. ItemType 5 on the
  // wire is Pet and 1 is ZeraPoints, so the pair also pins those enumerator numbers. The purchase
  // result, package grant and cauldron rows share them.
  const std::vector<ProductItem> items = {{ItemTypeCategory::Pet, 4, 1}, {ItemTypeCategory::ZeraPoints, 0, 250}};
  const std::string itemsJson = R"([{"ItemType":5,"ItemID":4,"ItemQuantity":1},{"ItemType":1,"ItemID":0,"ItemQuantity":250}])";
  // One body that carries every trial member at once, whatever the response. Each row then expects
  // only the members its response keeps, so a conversion that copies too much fails as surely as
  // one that copies too little. The member values differ from one another, so a value read into
  // the wrong member shows.
  const std::string trialAll =
      R"({"Response":%R%,"Error":"boom","Username":"Ann","ProcessorUsername":"Mod","Status":2,"Reason":3,"ReportID":4,)"
      R"("ReportTime":5,"ReportDetails":"details","Report":"log","Usernames":["A","B"],"NumberOfReports":[6,7],)"
      R"("Reasons":[8],"ReportIDs":[9,10],"ReportTimes":[11]})";
  const auto trial = [&](int response) {
    std::string body = trialAll;
    // Replaces the three characters of the placeholder in a fresh copy, so the template stays
    // usable for the next call. trial(-5) yields "Response":-5, an unquoted number.
    body.replace(body.find("%R%"), 3, std::to_string(response));
    return body;
  };
  // The staff counterpart of the trial body, with every optional member filled. Status 14 keeps
  // the column names and table data, 27 the redeem codes and 6 the login flag, which travels as
  // DevLoginMode but is stored as IsDeveloperModeOnly. Statuses 2 and 999 keep nothing besides the
  // status itself.
  const std::string modAll =
      R"({"Status":%S%,"DevLoginMode":true,"ColumnNames":["Id","Name"],"TableData":["1","Ann"],"RedeemCodes":["CODE1"]})";
  const auto mod = [&](int status) {
    std::string body = modAll;
    body.replace(body.find("%S%"), 3, std::to_string(status));
    return body;
  };
  using SV = std::vector<std::string>;

  // The ConnectionStatus rows come first and show the pattern. Status 7 keeps SuspensionTime,
  // Reason and Message; 6 keeps Reason and Message; 12 keeps only DeletionTime; 99 keeps only
  // Message; 5, 1234 and an empty object keep none of them. Wherever Reason is not kept it must
  // read -1, not zero and not the 2 that was sent. Rows that use a braced list instead of a lambda
  // fill the record by position, so reordering a record's members changes what they mean.
  return {
      // ---- sign-in ----
      Expect<ConnectionStatusMessage>("ConnectionStatus suspended", R"({"Status":7,"SuspensionTime":60,"DeletionTime":9,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = ConnectionStatus::Suspended; r.SuspensionTime = 60; r.Reason = 2; r.Message = "m"; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus banned", R"({"Status":6,"SuspensionTime":60,"DeletionTime":9,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = ConnectionStatus::Banned; r.Reason = 2; r.Message = "m"; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus deleted", R"({"Status":12,"SuspensionTime":60,"DeletionTime":9,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = ConnectionStatus::AccountDeletionProcessed; r.DeletionTime = 9; r.Reason = -1; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus direct message", R"({"Status":99,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = ConnectionStatus::DirectMessage; r.Reason = -1; r.Message = "m"; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus generic failure", R"({"Status":5,"SuspensionTime":60,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = ConnectionStatus::GenericFailure; r.Reason = -1; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus unknown status", R"({"Status":1234,"SuspensionTime":60,"Reason":2,"Message":"m"})",
                                      [&](auto& r) { r.Status = static_cast<ConnectionStatus>(1234); r.Reason = -1; }),
      Expect<ConnectionStatusMessage>("ConnectionStatus empty", "{}", [&](auto& r) { r.Reason = -1; }),
      Expect<LoginResultsMessage>("LoginResult", R"({"Status":4})", [&](auto& r) { r.Status = LoginStatus::InvalidClientVersion; }),
      Expect<ServerDisconnectMessage>("ServerDisconnect", R"({"Status":3})", [&](auto& r) { r.Status = 3; }),
      Expect<UserInformationMessage>("UserInformation", R"({"AccountName":"Ann","AccountID":42,"UUID":"s","GhostPoints":7,"TrinketRoleSelection":5})",
                                     [&](auto& r) { r.AccountName = "Ann"; r.AccountID = 42; r.UUID = "s"; r.TrinketRoleSelection = 5; }),
      Expect<ConnectToCellMessage>("ConnectToCell", R"({"Status":"Failure","Reason":12,"IP":"","Port":0,"GameType":3})",
                                   [&](auto& r) { r.Status = "Failure"; r.Reason = ConnectMessageReason::GameNoLongerExists; r.GameType = 3; }),

      // ---- account ----
      Expect<RegistrationResultMessage>("RegistrationResult", R"({"Status":5})", [&](auto& r) { r.Status = RegistrationStatus::UsernameTaken; }),
      Expect<LoadHomePageMessage>("LoadHomePage", R"({"MapSelection":2})", [&](auto& r) { r.MapSelection = 2; }),
      Expect<GeneralNotificationMessage>("GeneralNotification", R"({"Status":1,"MessageID":17})", [&](auto& r) { r.Status = 1; r.MessageID = 17; }),
      Expect<SystemMessage>("SystemMessage", R"({"Message":"Restart in 5","Status":"warn"})", [&](auto& r) { r.Message = "Restart in 5"; r.Status = "warn"; }),
      Expect<ReconnectResultMessage>("ReconnectResult", R"({"Status":4})", [&](auto& r) { r.Status = ReconnectStatus::UuidExpiredOrInvalid; }),
      Expect<NameChangeResultMessage>("NameChangeResult", R"({"Status":2})", [&](auto& r) { r.Status = NameChangeResultCode::NameUnavailable; }),
      Unread<ForceNameChangeMessage>("ForceNameChange", "anything at all"),
      Expect<EarnedAchievementsMessage>("AlreadyEarnedAchievements", R"({"AchievementsOwned":[3,1,2]})", [&](auto& r) { r.AchievementsOwned = kIds; }),
      Expect<EarnedAchievementMessage>("EarnedAchievement", R"({"AchievementID":12})", [&](auto& r) { r.AchievementID = 12; }),
      Expect<LoginPopupMessage>("LoginPopup", R"({"PopupID":602,"popupData":9})", [&](auto& r) { r.PopupID = LoginPopupType::RANKED_REWARDS_2; }),
      Expect<OwnedAccountFeaturesMessage>("AccountFeatures", R"({"AccountFeaturesOwned":[3,1,2]})", [&](auto& r) { r.AccountFeaturesOwned = kIds; }),
      Expect<UserStatsMessage>("UserStats",
                               R"({"GamesWon":1,"GamesLost":2,"GamesDrawn":3,"GamesDisconnected":4,"RankedPracticeGamesPlayed":5,)"
                               R"("RankedGamesPlayed":6,"RankedGamesWon":7,"RankedGamesLost":8,"RankedGamesDrawn":9,)"
                               R"("RankedGamesDisconnected":10})",
                               UserStats{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      Expect<ZeraElderMessage>("ZeraElder", R"({"IsZeraElder":true})", [&](auto& r) { r.IsZeraElder = true; }),
      Expect<SubscriptionsMessage>("Subscriptions", R"({"Subscriptions":[{"AccountFeatureID":2,"SubscriptionEndDate":1700000000},{}]})",
                                   [&](auto& r) { r.Subscriptions = {{2, 1700000000}, {0, 0}}; }),
      Expect<LinkCodeMessage>("LinkCode", R"({"LinkCode":"L-123"})", [&](auto& r) { r.LinkCode = "L-123"; }),
      Expect<AccountDeletionProcessedMessage>("AccountDeletionProcessed", R"({"Status":1})", [&](auto& r) { r.Status = 1; }),

      // ---- games ----
      Expect<GameBrowserInfoMessage>(
          "GameBrowserInfo",
          R"({"Games":[{"CurrentUsers":4,"Description":"Fun","GameID":77,"Icon":2,"Host":"Ann","HostOptions":[1,0],)"
          R"("RoleBans":[5],"RoleList":[100,101],"ModifierCards":[201],"CanJoin":true},{"GameID":78}]})",
          [&](auto& r) {
            // The second game sends nothing but its id, so its other members must come out as they
            // are in a value-initialised entry: empty lists, empty text, zeros and false.
            GameBrowserGameEntry second{};
            second.GameID = 78;
            // Filled by position, in the same order as the members appear in the body: 4 users,
            // "Fun", game 77, icon 2, and so on up to CanJoin. HostOptions, RoleBans, RoleList and
            // ModifierCards are neighbouring number lists, so two of them swapped in the entry
            // type could still compile.
            r.Games = {GameBrowserGameEntry{4, "Fun", 77, 2, "Ann", {1, 0}, {5}, {100, 101}, {201}, true}, second};
          }),
      Expect<GameTimeoutMessage>("GameTimeout", R"({"Reason":2,"Time":300})", [&](auto& r) { r.Reason = 2; r.Time = 300; }),
      Unread<LeaveRankedQueueMessage>("LeaveRankedQueue", ""),
      Unread<AcceptRankedPopupMessage>("AcceptRankedPopup", "{broken"),
      Expect<StartRankedQueueMessage>("StartRankedQueue", R"({"IsAutoRequeue":true})", [&](auto& r) { r.IsAutoRequeue = true; }),
      Expect<RankedResultsInfoMessage>("RankedResultsInfo",
                                       R"({"ELOChange":-12,"CurrentELO":1480,"SeasonHighELO":1530,"RankedUp":false,)"
                                       R"("SeasonGamesPlayed":11,"PlacementGamesRequired":0})",
                                       {-12, 1480, 1530, false, 11, 0}),
      Expect<ActiveDailyGameModeMessage>("ActiveDailyGameMode", R"({"GameType":12})", [&](auto& r) { r.GameType = GameType::VIP; }),

      // ---- shop ----
      Expect<PurchasedAccountItemsMessage>("PurchasedAccountItems", R"({"AccountItemsOwned":[{"AccountItem":1,"Quantity":3},{"AccountItem":2}]})",
                                           [&](auto& r) { r.AccountItemsOwned = {{1, 3}, {2, 0}}; }),
      Expect<AccountItemConsumedMessage>("AccountItemConsumed", R"({"AccountItemID":"7","QuantityConsumed":1,"QuantityRemaining":2})",
                                         [&](auto& r) { r.AccountItemID = "7"; r.QuantityConsumed = 1; r.QuantityRemaining = 2; }),
      Expect<ProductPurchaseResultMessage>("ProductPurchaseResult",
                                           R"({"ProductID":301,"Quantity":2,"Source":2,"Result":4,"SourceData":9,"PackageItems":)" +
                                               itemsJson + "}",
                                           [&](auto& r) { r.ProductID = 301; r.Quantity = 2; r.Source = Shop::ResultSource::Promo; r.Code = Shop::ResultCode::InsufficientFunds; r.Items = items; }),
      Expect<PurchasedCharacterSkinsMessage>("PurchasedCharacterSkins", R"({"CharacterSkinsOwned":[3,1,2]})", {kIds}),
      Expect<UpdateZeraPointsMessage>("UpdateZeraPoints", R"({"ZeraPoints":500,"GhostPoints":20,"Source":8,"Type":3})",
                                      {500, 20, State::CurrencySource::WIN_GAME, State::CurrencyType::GhostPoints}),
      Expect<PurchasedCharactersMessage>("PurchasedCharacters", R"({"CharactersOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedPetsMessage>("PurchasedPets", R"({"PetsOwned":[3,1,2]})", {kIds}),
      Expect<RedeemMessageMessage>("RedeemMessage", R"({"Status":6})", [&](auto& r) { r.Status = RedeemResult::CodeExpired; }),
      Expect<PackageGrantMessage>("PackageGrant", R"({"PackageID":12,"Quantity":1,"Source":3,"PackageItems":)" + itemsJson + "}",
                                  [&](auto& r) { r.PackageID = 12; r.Quantity = 1; r.Source = Shop::PackageSource::ReferAFriend; r.PackageItems = items; }),
      Expect<PurchasedLawnDecorationsMessage>("LawnDecorationsOwned", R"({"LawnDecorationsOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedPathwaysMessage>("PathwaysOwned", R"({"PathwaysOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedWallpapersMessage>("WallpaperOwned", R"({"WallpaperOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedFlooringMessage>("FlooringOwned", R"({"FlooringOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedTrimMessage>("TrimOwned", R"({"TrimOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedWallDecorationsMessage>("WallDecorationOwned", R"({"WallDecorationOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedFloorDecorationsMessage>("FloorDecorationOwned", R"({"FloorDecorationOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedCornerDecorationsMessage>("CornerDecorationOwned", R"({"CornerDecorationOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedHousesMessage>("HousesOwned", R"({"HousesOwned":[3,1,2]})", {kIds}),
      Expect<PurchasedScrollsMessage>("ScrollsOwned", R"({"ScrollsOwned":[{"ScrollID":4,"Quantity":2}]})", [&](auto& r) { r.ScrollsOwned = {{4, 2}}; }),
      Expect<PurchasedDeathAnimationsMessage>("DeathAnimationsOwned", R"({"DeathAnimationsOwned":[3,1,2]})", {kIds}),
      Expect<CauldronStatusMessage>("CauldronStatus",
                                    R"({"BucketID":2,"Cooldown":3600,"Progress":1,"ProgressTarget":3,"IsCompleted":true,)"
                                    R"("ValidPotions":[3,1,2],"PackageItems":)" + itemsJson + "}",
                                    {2, 3600, 1, 3, true, kIds, items}),
      Expect<PurchasedMapsMessage>("MapsOwned", R"({"MapsOwned":[3,1,2]})", {kIds}),
      Expect<CurrencyMultiplierMessage>("CurrencyMultiplier", R"({"CurrencyType":1,"Multiplier":2})",
                                        {State::CurrencyType::ZeraPoints, 2}),
      Expect<PurchasedTrinketMessage>("PurchasedTrinket",
                                      R"({"Trinket":{"Level":3,"Tier":1,"RoleID":12,"CurrentProgressXP":40,"BoostedXPRemaining":5,)"
                                      R"("BoostedXPMultiplier":2}})",
                                      [&](auto& r) { r.Trinket = {3, 1, 12, 40, 5, 2}; }),
      Expect<PurchasedTrinketMessage>("PurchasedTrinket empty", "{}", TrinketMessagePayload{}),
      Expect<TrinketResultsInfoMessage>("TrinketResultInfo",
                                        R"({"BaseXPGained":10,"BoostedXPGained":20,"BoostedXPMultiplier":2,"LevelUp":true,)"
                                        R"("TierEvolution":false,"CurrentProgressXP":5,"Level":4,"Tier":1,"BoostedXPRemaining":80})",
                                        {10, 20, 2, true, false, 5, 4, 1, 80}),
      Expect<UserPromotionalOfferMessage>("UserPromotionalOffer", R"({"ProductID":9,"Price":400,"Discount":25,"Expiration":86400})",
                                          {9, 400, 25, 86400}),

      // ---- friends ----
      Expect<FriendMessage>("FriendMessage", R"({"AccountName":"Bob","Type":10,"Message":"join","Code":"ABCD","Status":6})",
                            {"Bob", FriendMessageType::Game_Invite, "join", "ABCD", FriendStatus::IN_LOBBY}),
      Expect<FriendMessage>("FriendMessage empty", "{}", [&](auto& r) { r.Type = FriendMessageType::Not_Set; r.Status = FriendStatus::OFFLINE; }),
      Expect<LoginNotificationsMessage>("LoginNotifications", R"({"AccountNames":["Ann","Bob"],"Types":[0,4]})",
                                        {{"Ann", "Bob"}, {FriendMessageType::Add, FriendMessageType::Message}}),
      Expect<FriendListMessage>("FriendListMessage", R"({"AccountNames":["Ann","Bob"],"Status":[2,5]})",
                                {{"Ann", "Bob"}, {FriendStatus::ONLINE, FriendStatus::ACTIVE_GAME}}),

      // ---- staff: the members kept depend on the status ----
      Expect<ModeratorMessage>("Moderator query result", mod(14),
                               [&](auto& r) { r.Status = ModStatus::QueryResult; r.ColumnNames = SV{"Id", "Name"}; r.TableData = SV{"1", "Ann"}; }),
      Expect<ModeratorMessage>("Moderator redeem codes", mod(27), [&](auto& r) { r.Status = ModStatus::RedeemCodes; r.RedeemCodes = SV{"CODE1"}; }),
      Expect<ModeratorMessage>("Moderator dev login toggled", mod(6),
                               [&](auto& r) { r.Status = ModStatus::DeveloperLoginSuccessfullyToggled; r.IsDeveloperModeOnly = true; }),
      Expect<ModeratorMessage>("Moderator other status", mod(2), [&](auto& r) { r.Status = ModStatus::SuccessfullyBanned; }),
      Expect<ModeratorMessage>("Moderator unknown status", mod(999), [&](auto& r) { r.Status = static_cast<ModStatus>(999); }),
      Expect<ModeratorMessage>("Moderator empty query result", R"({"Status":14})",
                               [&](auto& r) { r.Status = ModStatus::QueryResult; r.ColumnNames = SV{}; r.TableData = SV{}; }),
      Expect<TrialInfoMessage>("Trial error", trial(0), [&](auto& r) { r.Response = TrialResponse::Error; r.Error = "boom"; }),
      Expect<TrialInfoMessage>("Trial most open reports", trial(1),
                               [&](auto& r) { r.Response = TrialResponse::MostOpenReports; r.Usernames = {"A", "B"}; r.NumberOfReports = {6, 7}; }),
      Expect<TrialInfoMessage>("Trial against player", trial(2),
                               [&](auto& r) { r.Response = TrialResponse::OpenReportsAgainstPlayer; r.Username = "Ann"; r.ReportIDs = {9, 10}; r.Reasons = {8}; }),
      Expect<TrialInfoMessage>("Trial report", trial(3),
                               [&](auto& r) { r.Response = TrialResponse::Report; r.Username = "Ann"; r.ProcessorUsername = "Mod"; r.Reason = 3; r.ReportID = 4; r.Status = 2; r.ReportTime = 5; r.ReportDetails = "details"; r.Report = "log"; }),
      Expect<TrialInfoMessage>("Trial by category", trial(5),
                               [&](auto& r) { r.Response = TrialResponse::ReportsByCategory; r.Usernames = {"A", "B"}; r.ReportIDs = {9, 10}; r.Reasons = {8}; r.ReportTimes = {11}; }),
      Expect<TrialInfoMessage>("Trial all against player", trial(10),
                               [&](auto& r) { r.Response = TrialResponse::AllReportsAgainstPlayer; r.ReportIDs = {9, 10}; }),
      Expect<TrialInfoMessage>("Trial changed status", trial(4), [&](auto& r) { r.Response = TrialResponse::ChangedReportStatus; }),
      Expect<TrialInfoMessage>("Trial unknown response", trial(-5), [&](auto& r) { r.Response = static_cast<TrialResponse>(-5); }),
      Expect<GlobalReportStatsMessage>("GlobalReportStats", R"({"ReportsProcessed":1234})", [&](auto& r) { r.ReportsProcessed = 1234; }),
  };
}

// Sends each row through the type table and hands the result to the row's own check. The trace
// names the row, since a failure inside the check would otherwise point at the shared lambda.
TEST(IncomingCatalogue, EveryBodyFillsItsRecord) {
  for (const IncomingCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<IncomingHomeMessage> m = Build(c.type, c.body);
    // The id kept by the message must match the type byte of its frame, in addition to the class
    // being right.
    EXPECT_EQ(m->MessageId, c.type);
    c.check(*m);
  }
}

// Repeats the whole catalogue with members no record knows about and expects exactly the same
// records, so extra members in a body can't break the client or change what it keeps.
TEST(IncomingCatalogue, MembersTheRecordDoesNotDeclareAreIgnored) {
  for (const IncomingCase& c : Cases()) {
    // Only complete objects can be extended. This skips the rows whose body isn't read: plain
    // words, the empty text and "{broken", which opens with a brace but does not end with one. The
    // empty check has to come first because front() on an empty string is undefined.
    if (c.body.empty() || c.body.front() != '{' || c.body.back() != '}') continue;
    SCOPED_TRACE(c.name);
    // Holds a nested object, an array and a null, so the reader has to skip whole values and not
    // just single tokens. It is placed before the known members, which are then found only if the
    // skipping ended at the right spot.
    const std::string extra = R"("Zzz":{"deep":[1,null,{"x":"y"}]},"AlsoUnknown":-1)";
    // Cuts the opening brace off the old body and puts the extra members in front: {"Status":4}
    // becomes {"Zzz":...,"AlsoUnknown":-1,"Status":4}. An empty object is handled apart, because
    // the same splice would leave a comma directly before the closing brace.
    const std::string body = c.body == "{}" ? "{" + extra + "}" : "{" + extra + "," + c.body.substr(1);
    c.check(*Build(c.type, body));
  }
}

// For the table as a whole this proves that "{}" builds without an exception; the initial values
// themselves are compared for the friend message and the trinket further down, and for the
// catalogue rows that send an empty object.
TEST(IncomingCatalogue, AnEmptyObjectGivesEveryRecordItsInitialValues) {
  for (IncomingMessageType type : HomeMessageTable::IncomingTypes()) {
    SCOPED_TRACE(ToString(type));
    EXPECT_NO_THROW(Build(static_cast<int>(type), "{}"));
  }
  // Null members count as missing.
  const auto friendMessage = FriendMessage(Frame(29, R"({"AccountName":null,"Type":null,"Status":null})"));
  // The initial value is not the zero of the enumeration: number 0 is Add, so a message without a
  // type must not turn into a friend request.
  EXPECT_EQ(friendMessage.Data->Type, FriendMessageType::Not_Set);
  // OFFLINE is number 1 on the wire, so here too the initial value has to be set explicitly and
  // does not follow from zeroing the record.
  EXPECT_EQ(friendMessage.Data->Status, FriendStatus::OFFLINE);
  // A trinket that is not sent is a new one.
  EXPECT_TRUE(Data::SameItem(PurchasedTrinketMessage(Frame(59, "{}")).Data->Trinket, Trinket{}));
}

// Compares three sets: the expected numbers, the table and the catalogue rows. A new message type
// therefore needs a change to the range below, a table entry and a row in Cases.
TEST(IncomingCatalogue, TheTypeTableHoldsExactlyTheClassesOfTheProtocol) {
  std::set<int> expected;
  // The numbers 1 to 62 without 45 and 58, which makes 60 types.
  for (int t = 1; t <= 62; ++t)
    if (t != 45 && t != 58) expected.insert(t);
  std::set<int> table;
  // The insert result is checked because a set silently swallows duplicates; a type listed twice
  // in the table would otherwise go unnoticed.
  for (IncomingMessageType t : HomeMessageTable::IncomingTypes()) EXPECT_TRUE(table.insert(static_cast<int>(t)).second);
  EXPECT_EQ(table, expected);
  std::set<int> covered;
  for (const IncomingCase& c : Cases()) covered.insert(c.type);
  EXPECT_EQ(covered, expected);
  // Named but without a class: logged and dropped by the connection service.
  EXPECT_EQ(HomeMessageTable::FindIncoming(IncomingMessageType::ModderApiQueryResults), nullptr);
  EXPECT_EQ(HomeMessageTable::FindIncoming(IncomingMessageType::None), nullptr);
  // One of the gaps in the range. The cast produces a value that must find no creator, and the
  // lookup answers null for it instead of throwing.
  EXPECT_EQ(HomeMessageTable::FindIncoming(static_cast<IncomingMessageType>(45)), nullptr);
}

// The constructor joins the two parallel arrays of the body by index into FriendsList. The test
// covers equal counts, too many statuses, too few statuses, and bodies without any list.
TEST(IncomingCatalogue, AFriendListPairsNamesWithStatuses) {
  FriendListMessage three(Frame(28, R"({"AccountNames":["Ann","Bob","Cy"],"Status":[1,2,3]})"));
  EXPECT_EQ(three.FriendsList, (std::vector<FriendListMessageItem>{
                                   {"Ann", FriendStatus::OFFLINE}, {"Bob", FriendStatus::ONLINE}, {"Cy", FriendStatus::ACTIVE}}));

  testsupport::PlatformLogCapture log;
  // One name and two statuses: Ann takes the first status, 4, the surplus 5 is dropped, and the
  // mismatch costs one error line but not the message.
  FriendListMessage extra(Frame(28, R"({"AccountNames":["Ann"],"Status":[4,5]})"));
  EXPECT_EQ(extra.FriendsList, (std::vector<FriendListMessageItem>{{"Ann", FriendStatus::AWAY_FROM_KEYBOARD}}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
  EXPECT_EQ(log.lines[0].text, "FriendListMessage status count doesnt equal friends count");

  // Removes the line from the surplus case, so that the count of one below speaks for the next
  // message alone.
  log.lines.clear();
  // Three names and two statuses: Cy has no status to pair with, so the same line is logged and
  // the message fails as unreadable, unlike the surplus case.
  EXPECT_THROW(FriendListMessage(Frame(28, R"({"AccountNames":["Ann","Bob","Cy"],"Status":[1,2]})")),
               NetworkMessageParseException);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "FriendListMessage status count doesnt equal friends count");
  // This class has to walk the record while it is being constructed, so a null body is an error
  // here, whereas the other types accept it and simply hold no record.
  EXPECT_THROW(FriendListMessage(Frame(28, "null")), NetworkMessageParseException);
  EXPECT_THROW(FriendListMessage(Frame(28, "")), NetworkMessageParseException);
  // With both arrays missing the counts are equal at zero, so the result is an empty list and no
  // exception.
  EXPECT_TRUE(FriendListMessage(Frame(28, "{}")).FriendsList.empty());
}

// A "null" body differs from "{}": the empty object produces a record with initial values, while
// null produces a message whose Data is empty. Code that handles these messages must test Data
// before reading it.
TEST(IncomingCatalogue, NullBodiesLeaveNoRecord) {
  for (IncomingMessageType type : HomeMessageTable::IncomingTypes()) {
    // The friend list throws on a null body, as its own test above expects.
    if (type == IncomingMessageType::FriendListMessage) continue;
    SCOPED_TRACE(ToString(type));
    EXPECT_NO_THROW(Build(static_cast<int>(type), "null"));
  }
  EXPECT_FALSE(ModeratorMessage(Frame(8, "null")).Data);
  EXPECT_FALSE(PurchasedMapsMessage(Frame(49, "null")).Data);
}

TEST(IncomingCatalogue, BodiesOfTheWrongShapeAreUnreadable) {
  // Pairs of type number and body. The rows without a remark cover text where a list belongs, a
  // quoted number, a list where an object belongs, a null inside a list, a bare list as the whole
  // body and an object that is never closed. A null member counts as missing, but a null list
  // element does not. 2147483648 is one more than the largest 32-bit signed value.
  const std::vector<std::pair<int, std::string>> bad = {
      {25, R"({"Games":[{"CanJoin":1}]})"},                  // a number where a bool belongs
      {49, R"({"MapsOwned":[1,"2"]})"},                      // text inside an array of numbers
      {49, R"({"MapsOwned":{"0":1}})"},                      // an object where an array belongs
      {15, R"({"PackageItems":[{"ItemID":2147483648}]})"},  // past the 32-bit range
      {17, R"({"ZeraPoints":1.5})"},                         // a fraction
      {27, R"({"Usernames":"Ann"})"},
      {8, R"({"Status":"14"})"},
      {59, R"({"Trinket":[1,2]})"},
      {28, R"({"AccountNames":["Ann"],"Status":[null]})"},
      {41, R"([1,2,3])"},
      {43, R"({"BucketID":1)"},
  };
  for (const auto& [type, body] : bad) {
    SCOPED_TRACE(body);
    // The exact exception type matters: every kind of bad body has to surface as this one type,
    // whichever member or nesting level it occurs at.
    EXPECT_THROW(Build(type, body), NetworkMessageParseException);
  }
}

// A number without an enumerator must neither fail the parse nor collapse into a default; it stays
// in the record and ToString prints it in decimal. This lets a value the client has no name for
// remain visible in its output.
TEST(IncomingCatalogue, UnknownEnumerationValuesStayTheirNumbers) {
  ProductPurchaseResultMessage m(Frame(15, R"({"Source":77,"Result":-3,"PackageItems":[{"ItemType":555}]})"));
  EXPECT_EQ(Shop::ToString(m.Data->Source), "77");
  EXPECT_EQ(Shop::ToString(m.Data->Code), "-3");
  // Reading with at(0) makes the test fail with an exception, and not with undefined behaviour, if
  // the item list comes back empty.
  EXPECT_EQ(ToString(m.Data->Items.at(0).ItemType), "555");
  // For named values ToString returns the enumerator's spelling unchanged, including a leading
  // underscore and the mixed case styles of the different enumerations, so renaming an enumerator
  // changes this text.
  EXPECT_EQ(Shop::ToString(Shop::ResultCode::_UNUSED_InvalidPrice), "_UNUSED_InvalidPrice");
  EXPECT_EQ(ToString(ModStatus::SuccessfullySetTomeOfFate), "SuccessfullySetTomeOfFate");
  // ModStatus has no name for 15 although 14 is in use, so the gap must print as a number.
  EXPECT_EQ(ToString(static_cast<ModStatus>(15)), "15");
  EXPECT_EQ(State::ToString(State::CurrencySource::ZERA_ELDER), "ZERA_ELDER");
  EXPECT_EQ(ToString(LoginPopupType::REPORT_PROCESSED), "REPORT_PROCESSED");
  EXPECT_EQ(Friends::ToString(FriendStatus::AWAY_FROM_KEYBOARD), "AWAY_FROM_KEYBOARD");
}

TEST(IncomingCatalogue, TheDecorationListHasAClassButNoType) {
  // Constructed directly, since no type number leads to this class through the table. The type
  // byte is 0 for want of a real one, and the body is still read as usual.
  DecorationOwnedMessage m(Frame(0, R"({"DecorationOwned":[3,1,2]})"));
  ASSERT_TRUE(m.Data);
  EXPECT_EQ(m.Data->DecorationOwned, kIds);
}

TEST(IncomingCatalogue, SecretBearingTypesAreMarkedForTheTrafficLog) {
  for (IncomingMessageType t : {IncomingMessageType::UserInformation, IncomingMessageType::LinkCode, IncomingMessageType::ModeratorMessage})
    EXPECT_TRUE(CarriesCredentials(t)) << ToString(t);
  // A parse failure of a redeem-code answer shows only its length.
  try {
    // The list holds a text followed by a number, so the parse fails only after the code has
    // already been read, at the point where an error message could most easily quote it.
    Build(8, R"({"Status":27,"RedeemCodes":["SECRETCODE",5]})");
    // Reached only if the bad body was accepted. Without it the test would pass with no exception
    // to inspect.
    FAIL();
  } catch (const NetworkMessageParseException& e) {
    // Searches the exception text for the code itself, so the wording of the message may change
    // freely as long as the body isn't quoted.
    EXPECT_EQ(std::string(e.what()).find("SECRETCODE"), std::string::npos);
  }
}

}  // namespace

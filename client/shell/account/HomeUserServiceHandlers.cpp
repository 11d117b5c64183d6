// The handlers of the account's home messages: login answers, the account record and its
// counters, ownership and currencies, game assignments, ranked queue and cauldron.

#include <charconv>
#include <stdexcept>

#include "client/shell/account/HomeUserService.h"
#include "platform/core/PlatformLog.h"

using namespace Home::Messages::Incoming;
using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::NameChangeResultCode;
using Home::Shared::Enums::ReconnectStatus;
using Home::Shop::PackageSource;
using Home::Shop::ResultCode;
using Server::Shared::State::CurrencyType;

namespace {

// Takes the payloads of home messages and turns them into account state and events that the shell
// follows. A handler typically unwraps its message with DataOf, writes the new state, then raises
// an event or broadcasts a value, so listeners that read the service back find the new data.
// Ownership lists replace a whole inventory category, while purchases, package grants, account
// features and cauldron rewards go line by line through UpdateInventory. The account record, the
// inventory, the pending popups and the ranked queue info are shared between handlers, so the
// order of writes and events matters.
void EngineLog(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void EngineWarning(std::string_view text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void EngineError(std::string_view text) { platform::PlatformLog(platform::LogLevel::Error, text); }

// The record of a payload message. A body of "null" carries none: that is bad input, and the
// dispatcher that called the handler logs it and files a bug report.
template <class TMessage>
const auto& DataOf(const TMessage& message) {
  // Throwing here stops the handler before it has touched any state, as long as DataOf is called
  // ahead of the first write.
  if (!message.Data) throw std::invalid_argument("Message " + Home::ToString(TMessage::Type) + " carried no record.");
  // The result refers into the message, so it is valid only while the message lives; handlers that
  // keep the data copy it.
  return *message.Data;
}

}  // namespace

// ---- login and names ----

void HomeUserService::OnConnectionStatus(const ConnectionStatusMessage& message) {
  const ConnectionStatusPayload& p = DataOf(message);
  // The event has a single time argument. A processed deletion fills it with the deletion time;
  // every other status passes the suspension time.
  const int32_t time = p.Status == ConnectionStatus::AccountDeletionProcessed ? p.DeletionTime : p.SuspensionTime;
  OnConnectionStatusReceived.Raise(p.Status, time, p.Reason, p.Message);
}

void HomeUserService::OnReconnectResult(const ReconnectResultMessage& message) {
  const ReconnectStatus status = DataOf(message).Status;
  // Only success changes the flag. Any other status leaves it as it was, and the event below still
  // reports that status.
  if (status == ReconnectStatus::Success) isLoggedIn_ = true;
  OnReconnectStatusReceived.Raise(status);
}

void HomeUserService::OnLoadHomePage(const LoadHomePageMessage& message) {
  const int32_t map = DataOf(message).MapSelection;
  // The map is kept in two places, the account record and the current selections. Both are written
  // before login completion is announced, so a listener reading either one gets the same map.
  userInfo_.MapSelection = map;
  homeServices_->CurrentSelections().mapId = map;
  OnLoginCompleted.Raise();
}

void HomeUserService::OnRegistrationResult(const RegistrationResultMessage& message) { OnRegistrationStatus.Raise(DataOf(message).Status); }

void HomeUserService::OnLoginResult(const LoginResultsMessage& message) { OnLoginStatusReceived.Raise(DataOf(message).Status); }

// The message carries nothing that is read here; its arrival alone sets the flag, which stays set
// until a successful name change result clears it.
void HomeUserService::HandleServerNameChangeRequired(const ForceNameChangeMessage&) {
  isNameChangeRequired_ = true;
  OnNameChangeRequired.Raise();
}

void HomeUserService::HandleServerNameChangeResult(const NameChangeResultMessage& message) {
  const NameChangeResultCode status = DataOf(message).Status;
  if (status == NameChangeResultCode::Success) {
    // The new name comes from the request kept in requestedNewAccountName_, because only the
    // status is read from the answer. That field must therefore still hold the requested name when
    // the answer arrives.
    userInfo_.AccountName = requestedNewAccountName_;
    isNameChangeRequired_ = false;
    OnUserInformationChanged.Raise(userInfo_);
  }
  // Raised for success and failure alike. On success it follows the account change event, so the
  // record already has the new name.
  OnNameChangeResult.Raise(status);
}

// ---- the account record and its counters ----

void HomeUserService::OnUserInformation(const UserInformationMessage& message) {
  // The whole record is replaced, including values that other handlers adjust in place, such as
  // the currency amounts and FriendsReferred. The incoming record wins over those local changes.
  userInfo_ = DataOf(message);
  Log().Log("Got user information for AccountName: " + userInfo_.AccountName);
  // Set before the event, so a listener that asks during the callback already finds the user
  // logged in.
  isLoggedIn_ = true;
  OnUserInformationChanged.Raise(userInfo_);
  // Works on a copy of the current selections, overlays the account's values on it and stores the
  // result in one step.
  PlayerCustomizationSelections selections = PlayerCustomizations.Get();
  WriteToCustomizationSelections(userInfo_, selections);
  PlayerCustomizations.SetQuietly(selections);
  // Updated between storing the selections and broadcasting them, so followers of the broadcast
  // can read both the new selections and the new offseason state.
  homeServices_->SetIsOffseason(userInfo_.IsOffseason);
  PlayerCustomizations.Broadcast();
}

void HomeUserService::HandleUserStatsMessage(const UserStatsMessage& message) { UserStats.Set(DataOf(message)); }

void HomeUserService::OnModeratorMessage(const ModeratorMessage& message) {
  const Home::Data::ModeratorMessageInfo& info = DataOf(message);
  EngineLog("ModeratorMessage: Status: " + Home::Shared::Enums::ToString(info.Status));
  OnModeratorMessageReceived.Raise(info);
}

void HomeUserService::OnTrialInfoMessage(const TrialInfoMessage& message) {
  const Home::Data::TrialMessageInfo& info = DataOf(message);
  std::string names;
  // Joins the names for the log line, with the separator placed ahead of later names: "Ann" and
  // "Bob" give "Ann, Bob", and an empty list gives "[]".
  for (const std::string& name : info.Usernames) names += (names.empty() ? "" : ", ") + name;
  EngineLog("TrialInfo: Response: " + Home::Shared::Enums::ToString(info.Response) + " | Usernames: [" + names + "]");
  OnTrialMessageReceived.Raise(info);
}

void HomeUserService::HandleGlobalReportStatsMessage(const GlobalReportStatsMessage& message) {
  ReportsProcessed = DataOf(message).ReportsProcessed;
}

void HomeUserService::HandleActiveDailyGameModeMessage(const ActiveDailyGameModeMessage& message) {
  DailyActiveGameMode.Set(DataOf(message).GameType);
}

void HomeUserService::HandleCurrencyMultiplierMessage(const CurrencyMultiplierMessage& message) {
  const CurrencyMultiplierPayload& p = DataOf(message);
  // Multipliers for other currencies are dropped, since CurrencyMultiplier holds a single value
  // that stands for ZeraPoints.
  if (p.CurrencyType == CurrencyType::ZeraPoints) CurrencyMultiplier.Set(p.Multiplier);
}

void HomeUserService::HandleZeraElderMessage(const ZeraElderMessage& message) { IsElder.Set(DataOf(message).IsZeraElder); }

void HomeUserService::HandleSubscriptionsMessage(const SubscriptionsMessage& message) {
  const SubscriptionsMessagePayload& p = DataOf(message);
  EngineLog("Subscriptions: " + JsonSerialization::Serialize(p));
  // A new list every time, so followers hear of it even when nothing changed.
  Subscriptions.ForceSet(p.Subscriptions);
}

void HomeUserService::HandleLinkCodeMessage(const LinkCodeMessage& message) { LinkCode.Set(DataOf(message).LinkCode); }

void HomeUserService::HandleAccountDeletionProcessedMessage(const AccountDeletionProcessedMessage& message) {
  const AccountDeletionProcessedPayload& p = DataOf(message);
  EngineLog("AccountDeletionProcessed: " + JsonSerialization::Serialize(p));
  OnAccountDeletionProcessedPopup.Raise(p);
}

void HomeUserService::HandleServerOnGeneralNotification(const GeneralNotificationMessage& message) {
  const GeneralNotificationPayload& p = DataOf(message);
  OnGeneralNotification.Raise(p.Status, p.MessageID);
}

void HomeUserService::HandleLoginPopup(const LoginPopupMessage& message) {
  // The event has no arguments, so the data must be in LoginPopup before it is raised. A popup
  // still pending there is overwritten.
  LoginPopup = DataOf(message);
  OnLoginPopup.Raise();
}

// Puts a fixed popup in the same slot and raises the same event as a server message, so the
// display path can be tried without one.
void HomeUserService::TestLoginPopup() {
  LoginPopup = LoginPopupData{LoginPopupType::RANKED_REWARDS_0, 0};
  OnLoginPopup.Raise();
}

void HomeUserService::RaiseEarnedAchievement(int32_t id) {
  OnEarnedAchievementReceived.Raise(static_cast<AchievementData::Achievements>(id));
  // The id indexes the achievements table below, so it must lie from 0 to kAchievementCount - 1;
  // anything else throws before the table is read.
  if (id < 0 || id >= AchievementData::kAchievementCount)
    throw std::out_of_range("Achievement " + std::to_string(id) + " has no platform key.");
  platformSeam_->GrantAchievement(AchievementData::achievements[static_cast<size_t>(id)]);
}

void HomeUserService::OnEarnedAchievement(const EarnedAchievementMessage& message) { RaiseEarnedAchievement(DataOf(message).AchievementID); }

// Sends the owned ids through the same path as a newly earned one, so listeners and the platform
// hear of achievements that were earned earlier as well.
void HomeUserService::OnAlreadyEarnedAchievements(const EarnedAchievementsMessage& message) {
  for (const int32_t id : DataOf(message).AchievementsOwned) RaiseEarnedAchievement(id);
}

// ---- ownership ----

void HomeUserService::SetSinglePurchaseItems(ItemTypeCategory type, const std::vector<int32_t>& ids) {
  // Built aside and put in place whole, so no reader ever sees half a list.
  UserInventory::ItemCounts counts;
  for (const int32_t id : ids) {
    // emplace does not insert when the key exists, so a repeated id keeps its count of 1: the list
    // 4, 9, 4 ends as two items with one each.
    if (!counts.emplace(id, 1).second)
      Log().LogWarning("Item " + std::to_string(id) + " is listed twice among the owned " + Home::Shared::Enums::ToString(type) +
                       " items; kept once.");
  }
  // Replaces the category rather than adding to it, so an item missing from the list is no longer
  // owned and an empty list empties the category.
  inventory_.SetCategory(type, std::move(counts));
}

// Shared by the single-purchase handlers below. The inventory is written before the event, so
// listeners that look up an item see the new list.
void HomeUserService::PopulateFromIdList(ItemTypeCategory category, const std::vector<int32_t>& ids) {
  SetSinglePurchaseItems(category, ids);
  OnInventoryUpdated.Raise();
}

// This and the handlers after it each supply the full list for one category. The category must
// match the list, because the ids alone do not tell what kind of item they mean.
void HomeUserService::OnPurchasedCharacters(const PurchasedCharactersMessage& m) { PopulateFromIdList(ItemTypeCategory::Character, DataOf(m).CharactersOwned); }
void HomeUserService::OnPurchasedCharacterSkins(const PurchasedCharacterSkinsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::CharacterSkin, DataOf(m).CharacterSkinsOwned);
}
void HomeUserService::OnPurchasedPets(const PurchasedPetsMessage& m) { PopulateFromIdList(ItemTypeCategory::Pet, DataOf(m).PetsOwned); }
void HomeUserService::OnPurchasedLawnDecorations(const PurchasedLawnDecorationsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::LawnDecoration, DataOf(m).LawnDecorationsOwned);
}
void HomeUserService::OnPurchasedPathways(const PurchasedPathwaysMessage& m) { PopulateFromIdList(ItemTypeCategory::Pathway, DataOf(m).PathwaysOwned); }
void HomeUserService::OnPurchasedWallpapers(const PurchasedWallpapersMessage& m) {
  PopulateFromIdList(ItemTypeCategory::Wallpaper, DataOf(m).WallpaperOwned);
}
void HomeUserService::OnPurchasedFlooring(const PurchasedFlooringMessage& m) { PopulateFromIdList(ItemTypeCategory::Flooring, DataOf(m).FlooringOwned); }
void HomeUserService::OnPurchasedTrim(const PurchasedTrimMessage& m) { PopulateFromIdList(ItemTypeCategory::Trim, DataOf(m).TrimOwned); }
void HomeUserService::OnPurchasedWallDecorations(const PurchasedWallDecorationsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::WallDecoration, DataOf(m).WallDecorationOwned);
}
void HomeUserService::OnPurchasedFloorDecorations(const PurchasedFloorDecorationsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::FloorDecoration, DataOf(m).FloorDecorationOwned);
}
void HomeUserService::OnPurchasedCornerDecorations(const PurchasedCornerDecorationsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::CornerDecoration, DataOf(m).CornerDecorationOwned);
}
void HomeUserService::OnPurchasedHouses(const PurchasedHousesMessage& m) { PopulateFromIdList(ItemTypeCategory::House, DataOf(m).HousesOwned); }
void HomeUserService::OnPurchasedDeathAnimations(const PurchasedDeathAnimationsMessage& m) {
  PopulateFromIdList(ItemTypeCategory::DeathAnimation, DataOf(m).DeathAnimationsOwned);
}
void HomeUserService::OnPurchasedMaps(const PurchasedMapsMessage& m) { PopulateFromIdList(ItemTypeCategory::Map, DataOf(m).MapsOwned); }

void HomeUserService::OnPurchasedAccountItems(const PurchasedAccountItemsMessage& message) {
  UserInventory::ItemCounts counts;
  for (const AccountItemOwned& item : DataOf(message).AccountItemsOwned) {
    // Unlike the single-purchase lists, entries here have quantities. If item 7 is listed with 3
    // and then with 5, the 3 stays.
    if (!counts.emplace(item.AccountItem, item.Quantity).second)
      Log().LogWarning("Account item " + std::to_string(item.AccountItem) + " is listed twice; the first quantity is kept.");
  }
  inventory_.SetCategory(ItemTypeCategory::AccountItem, std::move(counts));
  OnInventoryUpdated.Raise();
}

void HomeUserService::OnPurchasedScrolls(const PurchasedScrollsMessage& message) {
  // The list starts with one of scroll 0, so that scroll is owned even when the message does not
  // mention it.
  UserInventory::ItemCounts counts{{0, 1}};
  for (const ::ScrollsOwned& scroll : DataOf(message).ScrollsOwned) {
    // operator[] creates a missing scroll with count 0, so a count other than 0 means the id was
    // seen before or is the seeded scroll 0.
    int32_t& count = counts[scroll.ScrollID];
    if (count != 0) EngineError("Scroll " + std::to_string(scroll.ScrollID) + " already exists in inventory list!");
    // The last quantity wins here, the reverse of account items: 2 followed by 6 for the same
    // scroll logs an error and leaves 6.
    count = scroll.Quantity;
  }
  inventory_.SetCategory(ItemTypeCategory::Scroll, std::move(counts));
  OnInventoryUpdated.Raise();
}

// Applies purchased or granted lines to the inventory. quantity tells how many times the set of
// lines was bought, while each line has its own ItemQuantity. No event is raised here; that is
// left to the callers.
void HomeUserService::UpdateInventory(int32_t quantity, const std::vector<Home::Shop::ProductItem>& items) {
  for (const Home::Shop::ProductItem& line : items) {
    switch (line.ItemType) {
      // These types are accepted without a warning but leave the inventory untouched at this
      // point.
      case ItemTypeCategory::ZeraPoints:
      case ItemTypeCategory::Potion:
      case ItemTypeCategory::TrinketBoostOrSkip:
        break;
      // Items owned at most once. Both the line's quantity and the purchase quantity are ignored,
      // so buying one again does not raise its count.
      case ItemTypeCategory::Character:
      case ItemTypeCategory::CharacterSkin:
      case ItemTypeCategory::Pet:
      case ItemTypeCategory::LawnDecoration:
      case ItemTypeCategory::Pathway:
      case ItemTypeCategory::Wallpaper:
      case ItemTypeCategory::Flooring:
      case ItemTypeCategory::Trim:
      case ItemTypeCategory::WallDecoration:
      case ItemTypeCategory::FloorDecoration:
      case ItemTypeCategory::CornerDecoration:
      case ItemTypeCategory::House:
      case ItemTypeCategory::DeathAnimation:
      case ItemTypeCategory::Map:
      case ItemTypeCategory::AccountFeature:
        AddUserItemIfNotOwned(line.ItemType, line.ItemID);
        break;
      // Items that stack: both quantities count and are added to what the account already has.
      case ItemTypeCategory::AccountItem:
      case ItemTypeCategory::Scroll:
      case ItemTypeCategory::CursedScroll:
        AddProductItems(line, line.ItemQuantity, quantity);
        break;
      // An unknown type is logged and skipped; the remaining lines are still applied.
      default:
        EngineWarning("Failed to handle UpdateInventory for item type " + Home::Shared::Enums::ToString(line.ItemType));
        break;
    }
  }
}

void HomeUserService::AddUserItemIfNotOwned(ItemTypeCategory itemType, int32_t itemId) {
  // The check makes the call repeatable: a second grant of the same item finds a count of 1 and
  // does nothing.
  if (inventory_.GetOwnedCountOfItem(itemType, itemId) <= 0) inventory_.AddItem(itemType, itemId, 1);
}

void HomeUserService::AddProductItems(const Home::Shop::ProductItem& item, int32_t itemQuantity, int32_t quantity) {
  // Adds to the present count: with 3 owned, a line of 5 bought twice gives 3 + 5 * 2 = 13. The
  // sum is worked out in 64 bits because the operands are widened before multiplying and adding.
  const int64_t count = int64_t{inventory_.GetOwnedCountOfItem(item.ItemType, item.ItemID)} + int64_t{itemQuantity} * quantity;
  inventory_.SetAmount(item.ItemType, item.ItemID, static_cast<int32_t>(count));
}

void HomeUserService::OnProductPurchaseResult(const ProductPurchaseResultMessage& message) {
  const Home::Shop::ProductPurchaseResult& result = DataOf(message);
  // Only an eligible result changes the inventory. The result event below is raised for every
  // code, so the shop can also show a refusal.
  if (result.Code == ResultCode::Eligible) {
    UpdateInventory(result);
    OnInventoryUpdated.Raise();
  }
  OnInventoryUpdatedWithPurchaseResult.Raise(result);
}

// Fills one of two independent popup slots, chosen by nuePopup, and raises the event that belongs
// to it. A pending popup in one slot never blocks the other.
void HomeUserService::ApplyLoginPopup(LoginPopupType type, int32_t data, bool replacePending, bool nuePopup) {
  std::optional<LoginPopupData>& slot = nuePopup ? NUEPopup : LoginPopup;
  // With replacePending false, a popup already waiting is kept, the new one is dropped and no
  // event is raised.
  if (!replacePending && slot) return;
  slot = LoginPopupData{type, data};
  (nuePopup ? OnNUEPopup : OnLoginPopup).Raise();
}

void HomeUserService::OnPackageGrantResult(const PackageGrantMessage& message) {
  const Home::Shop::PackageGrantResult& result = DataOf(message);
  // The items are added before either event, and whichever source the package has. The source only
  // decides about the popup afterwards.
  UpdateInventory(result);
  OnInventoryUpdatedWithPackageGrantResult.Raise(result);
  OnInventoryUpdated.Raise();
  switch (result.Source) {
    case PackageSource::Admin:
      Log().Log("Got a Admin package.");
      // Does not replace a pending login popup, so one that is already waiting survives an admin
      // grant.
      ApplyLoginPopup(LoginPopupType::ADMIN, result.PackageID, false, false);
      break;
    case PackageSource::NewUserExperience:
      Log().Log("Got a NewUserExperience package.");
      // Uses the separate NUEPopup slot and replaces what is there, leaving LoginPopup alone.
      ApplyLoginPopup(LoginPopupType::NUE, result.PackageID, true, true);
      break;
    case PackageSource::ReferAFriend:
      Log().Log("Got a Refer a Friend package.");
      // The counter is raised locally so that it is current before the popup opens; the next user
      // information message overwrites it with its own value.
      ++userInfo_.FriendsReferred;
      ApplyLoginPopup(LoginPopupType::RAF, 0, true, false);
      break;
    default:
      break;
  }
}

void HomeUserService::OnRedeemMessage(const RedeemMessageMessage& message) { OnRedeemResult.Raise(DataOf(message).Status); }

// Features are merged into the inventory one by one instead of replacing the category, so features
// already held stay even if this list lacks them.
void HomeUserService::OnAccountFeatures(const OwnedAccountFeaturesMessage& message) {
  std::vector<Home::Shop::ProductItem> lines;
  for (const int32_t id : DataOf(message).AccountFeaturesOwned) {
    lines.push_back(Home::Shop::ProductItem{ItemTypeCategory::AccountFeature, id, 1});
    OnOwnedAccountFeatureReceived.Raise(id);
  }
  // The quantity of 1 is a formality: account features take the owned-once branch of
  // UpdateInventory, which ignores it.
  if (!lines.empty()) UpdateInventory(1, lines);
  OnInventoryUpdated.Raise();
}

void HomeUserService::OnAccountItemConsumed(const AccountItemConsumedMessage& message) {
  const AccountItemConsumedPayload& p = DataOf(message);
  int32_t id = 0;
  const char* first = p.AccountItemID.data();
  const char* last = first + p.AccountItemID.size();
  const auto [end, error] = std::from_chars(first, last, id);
  // The id arrives as text and must be a number from first to last character. "12" is accepted,
  // while "12a" stops early, an empty text has no digits and a value beyond int32_t reports an
  // error. QuantityRemaining is the new total, not the amount used.
  if (error == std::errc() && end == last && first != last)
    inventory_.SetAmount(ItemTypeCategory::AccountItem, id, p.QuantityRemaining);
  else
    EngineError("Failed to parse account item id in OnAccountItemConsumed");
  OnInventoryUpdated.Raise();
}

void HomeUserService::ConsumeScroll(int32_t scrollID) {
  inventory_.ConsumeScroll(scrollID, userInfo_, homeServices_->CurrentSelections());
}

// ---- currencies and trinkets ----

void HomeUserService::UpdateCurrency(int32_t newAmount, Server::Shared::State::CurrencySource source, CurrencyType type) {
  // Only these two currencies are stored in the account record. Any other type returns before the
  // event, so listeners never hear of an amount that was not stored.
  if (type == CurrencyType::ZeraPoints)
    userInfo_.ZeraPoints = newAmount;
  else if (type == CurrencyType::GhostPoints)
    userInfo_.GhostPoints = newAmount;
  else
    return;
  OnCurrencyUpdated.Raise(newAmount, source, type);
}

bool HomeUserService::HasEnoughZeraPoints(std::optional<int32_t> price, int32_t quantity) {
  // A missing price means the item cannot be bought, rather than that it is free. With a price of
  // 50 and a quantity of 3, a balance of exactly 150 is enough.
  if (!price) {
    Log().LogWarning("CommonItemData was null.");
    return false;
  }
  // In 64 bits: a large quantity must not wrap round to a price the account can pay.
  return int64_t{userInfo_.ZeraPoints} >= int64_t{quantity} * *price;
}

void HomeUserService::OnUpdateZeraPoints(const UpdateZeraPointsMessage& message) {
  const UpdateZeraPointsPayload& p = DataOf(message);
  // The message has a field for each currency, and Type tells which one to read; the other field
  // is ignored, as is a message of another type.
  if (p.Type == CurrencyType::GhostPoints)
    UpdateCurrency(p.GhostPoints, p.Source, CurrencyType::GhostPoints);
  else if (p.Type == CurrencyType::ZeraPoints)
    UpdateCurrency(p.ZeraPoints, p.Source, CurrencyType::ZeraPoints);
}

void HomeUserService::HandlePurchasedTrinketMessage(const PurchasedTrinketMessage& message) {
  const TrinketMessagePayload& p = DataOf(message);
  EngineLog("PurchasedTrinket: " + JsonSerialization::Serialize(p));
  inventory_.SetTrinket(p.Trinket);
  OnInventoryUpdated.Raise();
}

void HomeUserService::HandleTrinketResultsInfoMessage(const TrinketResultsInfoMessage& message) {
  const TrinketResultsInfoPayload& p = DataOf(message);
  EngineLog("TrinketResultInfo: " + JsonSerialization::Serialize(p));
  // Starts from the stored trinket because the results cover only its progress, level, tier and
  // boost. Building a new one would lose the remaining fields.
  Trinket updated = inventory_.GetTrinket();
  updated.CurrentProgressXP = p.CurrentProgressXP;
  updated.Level = p.Level;
  updated.Tier = p.Tier;
  updated.BoostedXPRemaining = p.BoostedXPRemaining;
  updated.BoostedXPMultiplier = p.BoostedXPMultiplier;
  inventory_.SetTrinket(updated);
  // The full payload is also kept, so the results can be read after this handler has returned.
  cachedTrinketInfo = p;
}

// ---- games, ranked queue, cauldron ----

void HomeUserService::HandleOnConnectToCell(const ConnectToCellMessage& message) { HandleOnConnectToCell(DataOf(message)); }

void HomeUserService::HandleOnConnectToCell(const ConnectToCellPayload& payload) {
  // Address and port are stored before the status is looked at, so they are current for any
  // listener of the events below.
  CellUrl = payload.IP;
  CellPort = payload.Port;
  EngineLog("Connect to Cell: Status: " + payload.Status);
  // Outside a game every status goes to the same event, failures included, so its listeners must
  // check the status themselves.
  if (!application_->IsGameScene()) {
    OnConnectToCell.Raise(payload);
    return;
  }
  // Inside a game a failure has its own event, and the player stays in the current game: nothing
  // is kept pending and no return home is started.
  if (payload.Status != ConnectToCellPayload::Success) {
    OnFailedToJoinGame.Raise(payload);
    return;
  }
  // The next game was found from inside a game: go home first, then join it from there.
  IgnoreNextDisconnectPopup = true;
  // Must come before ReturnToHome, so the payload is already kept with the application when
  // leaving the game begins.
  application_->KeepPendingConnectToCell(payload);
  OnConnectToCell.Raise(payload);
  application_->ReturnToHome();
}

void HomeUserService::HandleOnGameTimeout(const GameTimeoutMessage& message) {
  const GameTimeoutPayload& p = DataOf(message);
  EngineLog("GameTimeout: Reason: " + std::to_string(p.Reason) + " | Time: " + std::to_string(p.Time));
  OnGameTimeout.Raise(p);
}

void HomeUserService::HandleGameBrowserInfo(const GameBrowserInfoMessage& message) {
  const GameBrowserInfoPayload& p = DataOf(message);
  EngineLog("GameBrowserInfo: " + JsonSerialization::Serialize(p));
  // The entries are replaced as a whole before the event, which has no arguments and leaves
  // listeners to read them from here.
  GameBrowserGameEntries = p.Games;
  OnGameBrowserUpdated.Raise();
}

void HomeUserService::HandleStartRankedQueue(const StartRankedQueueMessage& message) {
  const bool autoRequeue = DataOf(message).IsAutoRequeue;
  ::RankedQueueInfo info = RankedQueueInfo.Get();
  // A start message that arrives while already queued does not restart the clock: a player queued
  // at 10:00 who gets another at 10:05 keeps 10:00 as the start time.
  if (!info.IsInRankedQueue) {
    info.IsInRankedQueue = true;
    info.QueueStartTime = platform::CurrentClock().UtcNow();
  }
  // Updated outside the check, so a repeated start message can still switch automatic requeueing
  // on or off.
  info.IsAutoRequeue = autoRequeue;
  RankedQueueInfo.SetQuietly(info);
  RankedQueueInfo.Broadcast();
}

void HomeUserService::ForceLeaveRankedQueue() {
  ::RankedQueueInfo info = RankedQueueInfo.Get();
  // Only the flag is cleared. The old start time remains in the record but is replaced on the next
  // start, because the flag is then false.
  info.IsInRankedQueue = false;
  RankedQueueInfo.SetQuietly(info);
  RankedQueueInfo.Broadcast();
}

void HomeUserService::HandleLeaveRankedQueue(const LeaveRankedQueueMessage&) { ForceLeaveRankedQueue(); }

void HomeUserService::HandleAcceptRankedPopup(const AcceptRankedPopupMessage&) {
  OnAcceptRankedPopup.Raise();
  application_->PlaySound("Audio/Sfx/ZeraBellRing.wav", false);
}

void HomeUserService::HandleRankedResultsInfo(const RankedResultsInfoMessage& message) {
  homeServices_->SetRankedResultsInfo(DataOf(message));
}

void HomeUserService::OnCauldronStatus(const CauldronStatusMessage& message) {
  const CauldronStatusPayload& p = DataOf(message);
  // Cooldown, potions and status are all stored before the first broadcast. A follower of either
  // broadcast can then read the other values without meeting a mix of old and new.
  homeServices_->SetCauldronTimeRemainingServer(p.Cooldown);
  homeServices_->SetAvailablePotionsQuietly(p.ValidPotions);
  CauldronStatus.SetQuietly(p);
  homeServices_->BroadcastAvailablePotions();
  CauldronStatus.Broadcast();
  // The rewards count as one purchase, so a line of 3 scrolls adds 3. An empty list means this
  // status brought no items.
  if (!p.PackageItems.empty()) UpdateInventory(1, p.PackageItems);
  platformSeam_->CreateCauldronNotification();
}

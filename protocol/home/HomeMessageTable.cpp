#include "protocol/home/HomeMessageTable.h"

#include "platform/core/TypeTable.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/IncomingFriendMessages.h"
#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/IncomingStaffMessages.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "protocol/home/OutgoingFriendMessages.h"
#include "protocol/home/OutgoingGameMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingShopMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"

namespace Home::Services {
namespace {

using namespace Home::Messages::Incoming;
using namespace Home::Messages::Outgoing;

using IncomingTable = platform::TypeTable<IncomingMessageType, HomeMessageTable::IncomingCreator>;
using OutgoingTable = platform::TypeTable<OutgoingMessageType>;

template <class T>
IncomingTable::Row Row() {
  return {T::Type, &platform::MakeUnique<IncomingHomeMessage, T, SharedBytes>};
}

template <class T>
OutgoingTable::Row Known() {
  return {T::Type};
}

// One row per incoming message class.
const IncomingTable& IncomingRows() {
  static const IncomingTable rows = {
      Row<ConnectionStatusMessage>(), Row<LoginResultsMessage>(),  Row<ServerDisconnectMessage>(),
      Row<UserInformationMessage>(),  Row<ConnectToCellMessage>(),
      // account
      Row<RegistrationResultMessage>(), Row<LoadHomePageMessage>(), Row<GeneralNotificationMessage>(),
      Row<SystemMessage>(), Row<ReconnectResultMessage>(), Row<NameChangeResultMessage>(), Row<ForceNameChangeMessage>(),
      Row<EarnedAchievementsMessage>(), Row<EarnedAchievementMessage>(), Row<LoginPopupMessage>(),
      Row<OwnedAccountFeaturesMessage>(), Row<UserStatsMessage>(), Row<ZeraElderMessage>(), Row<SubscriptionsMessage>(),
      Row<LinkCodeMessage>(), Row<AccountDeletionProcessedMessage>(),
      // games
      Row<GameBrowserInfoMessage>(), Row<GameTimeoutMessage>(), Row<LeaveRankedQueueMessage>(),
      Row<AcceptRankedPopupMessage>(), Row<StartRankedQueueMessage>(), Row<RankedResultsInfoMessage>(),
      Row<ActiveDailyGameModeMessage>(),
      // shop and owned items
      Row<PurchasedAccountItemsMessage>(), Row<AccountItemConsumedMessage>(), Row<ProductPurchaseResultMessage>(),
      Row<PurchasedCharacterSkinsMessage>(), Row<UpdateZeraPointsMessage>(), Row<PurchasedCharactersMessage>(),
      Row<PurchasedPetsMessage>(), Row<RedeemMessageMessage>(), Row<PackageGrantMessage>(),
      Row<PurchasedLawnDecorationsMessage>(), Row<PurchasedPathwaysMessage>(), Row<PurchasedWallpapersMessage>(),
      Row<PurchasedFlooringMessage>(), Row<PurchasedTrimMessage>(), Row<PurchasedWallDecorationsMessage>(),
      Row<PurchasedFloorDecorationsMessage>(), Row<PurchasedCornerDecorationsMessage>(), Row<PurchasedHousesMessage>(),
      Row<PurchasedScrollsMessage>(), Row<PurchasedDeathAnimationsMessage>(), Row<CauldronStatusMessage>(),
      Row<PurchasedMapsMessage>(), Row<CurrencyMultiplierMessage>(), Row<PurchasedTrinketMessage>(),
      Row<TrinketResultsInfoMessage>(), Row<UserPromotionalOfferMessage>(),
      // friends
      Row<FriendListMessage>(), Row<FriendMessage>(), Row<LoginNotificationsMessage>(),
      // staff
      Row<ModeratorMessage>(), Row<TrialInfoMessage>(), Row<GlobalReportStatsMessage>(),
  };
  return rows;
}

// One row per outgoing message class: a type the connection service knows how to send. The
// classes are built by their senders, so a row makes nothing.
const OutgoingTable& OutgoingRows() {
  static const OutgoingTable rows = {
      Known<LoginMessage>(), Known<DeveloperLoginMessage>(), Known<ReconnectMessage>(),
      Known<RequestGameMessage>(), Known<CreateGameMessage>(), Known<PingMessage>(),
      // account
      Known<RegisterAccountMessage>(), Known<RequestNameChangeMessage>(), Known<CustomizationSettingsMessage>(),
      Known<SetIsZeraElderMessage>(), Known<RequestLinkCodeMessage>(), Known<AccountDeleteMessage>(),
      // games
      Known<RequestGameBrowserInfoMessage>(), Known<RequestGameFromBrowserMessage>(), Known<RankedQueueResponseMessage>(),
      // shop
      Known<PurchaseProductMessage>(), Known<RedeemCodeMessage>(), Known<ContentCreatorCodeMessage>(),
      Known<RequestCauldronStatusMessage>(), Known<RequestCauldronCompleteMessage>(),
      // friends and staff
      Known<SendFriendMessage>(), Known<SystemCommandMessage>(), Known<TrialMessage>(),
  };
  return rows;
}

}  // namespace

HomeMessageTable::IncomingCreator HomeMessageTable::FindIncoming(IncomingMessageType type) {
  const IncomingCreator* create = IncomingRows().Find(type);
  return create ? *create : nullptr;
}

std::vector<IncomingMessageType> HomeMessageTable::IncomingTypes() { return IncomingRows().Types(); }

std::vector<OutgoingMessageType> HomeMessageTable::OutgoingTypes() { return OutgoingRows().Types(); }

}  // namespace Home::Services

#include "protocol/home/HomeMessageTable.h"

#include <array>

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

template <class T>
std::unique_ptr<IncomingHomeMessage> Make(SharedBytes frame) {
  return std::make_unique<T>(std::move(frame));
}

struct IncomingRow {
  IncomingMessageType type;
  HomeMessageTable::IncomingCreator create;
};

template <class T>
constexpr IncomingRow Row() {
  return {T::Type, &Make<T>};
}

// One row per incoming message class.
const std::vector<IncomingRow>& IncomingRows() {
  static const std::vector<IncomingRow> rows = {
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

// One entry per outgoing message class.
const std::vector<OutgoingMessageType>& OutgoingRows() {
  static const std::vector<OutgoingMessageType> rows = {
      LoginMessage::Type,       DeveloperLoginMessage::Type, ReconnectMessage::Type,
      RequestGameMessage::Type, CreateGameMessage::Type,     PingMessage::Type,
      // account
      RegisterAccountMessage::Type, RequestNameChangeMessage::Type, CustomizationSettingsMessage::Type,
      SetIsZeraElderMessage::Type, RequestLinkCodeMessage::Type, AccountDeleteMessage::Type,
      // games
      RequestGameBrowserInfoMessage::Type, RequestGameFromBrowserMessage::Type, RankedQueueResponseMessage::Type,
      // shop
      PurchaseProductMessage::Type, RedeemCodeMessage::Type, ContentCreatorCodeMessage::Type,
      RequestCauldronStatusMessage::Type, RequestCauldronCompleteMessage::Type,
      // friends and staff
      SendFriendMessage::Type, SystemCommandMessage::Type, TrialMessage::Type,
  };
  return rows;
}

// Indexed by the type byte for a constant-time lookup on the receive path.
const std::array<HomeMessageTable::IncomingCreator, 256>& IncomingIndex() {
  static const auto index = [] {
    std::array<HomeMessageTable::IncomingCreator, 256> t{};
    for (const IncomingRow& r : IncomingRows()) t[static_cast<size_t>(r.type)] = r.create;
    return t;
  }();
  return index;
}

}  // namespace

HomeMessageTable::IncomingCreator HomeMessageTable::FindIncoming(IncomingMessageType type) {
  return IncomingIndex()[static_cast<size_t>(type)];
}

std::vector<IncomingMessageType> HomeMessageTable::IncomingTypes() {
  std::vector<IncomingMessageType> types;
  for (const IncomingRow& r : IncomingRows()) types.push_back(r.type);
  return types;
}

std::vector<OutgoingMessageType> HomeMessageTable::OutgoingTypes() { return OutgoingRows(); }

}  // namespace Home::Services

/*
 * Keeps two lists of message classes and answers questions from them: a type yields the function
 * that builds its incoming message, and each list yields the types it covers.
 * HomeNetworkService::Init asks for both sets of types to create its event entries, and
 * ProcessMessages asks for the creator when a frame arrives. A class added to a list here thus
 * becomes open to callbacks and, if it is incoming, can be built from a frame.
 */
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

// One row per incoming message class.
const IncomingTable& IncomingRows() {
  // A function-local static is built on the first call, once even if several threads call
  // together, so it does not depend on the order in which other globals are initialised. The
  // returned reference stays valid until static objects are destroyed at exit.
  static const IncomingTable rows = IncomingTable::OfClasses<
      ConnectionStatusMessage, LoginResultsMessage, ServerDisconnectMessage,
      UserInformationMessage, ConnectToCellMessage,
      // account
      RegistrationResultMessage, LoadHomePageMessage, GeneralNotificationMessage,
      SystemMessage, ReconnectResultMessage, NameChangeResultMessage, ForceNameChangeMessage,
      EarnedAchievementsMessage, EarnedAchievementMessage, LoginPopupMessage,
      OwnedAccountFeaturesMessage, UserStatsMessage, ZeraElderMessage, SubscriptionsMessage,
      LinkCodeMessage, AccountDeletionProcessedMessage,
      // games
      GameBrowserInfoMessage, GameTimeoutMessage, LeaveRankedQueueMessage,
      AcceptRankedPopupMessage, StartRankedQueueMessage, RankedResultsInfoMessage,
      ActiveDailyGameModeMessage,
      // shop and owned items
      PurchasedAccountItemsMessage, AccountItemConsumedMessage, ProductPurchaseResultMessage,
      PurchasedCharacterSkinsMessage, UpdateZeraPointsMessage, PurchasedCharactersMessage,
      PurchasedPetsMessage, RedeemMessageMessage, PackageGrantMessage,
      PurchasedLawnDecorationsMessage, PurchasedPathwaysMessage, PurchasedWallpapersMessage,
      PurchasedFlooringMessage, PurchasedTrimMessage, PurchasedWallDecorationsMessage,
      PurchasedFloorDecorationsMessage, PurchasedCornerDecorationsMessage, PurchasedHousesMessage,
      PurchasedScrollsMessage, PurchasedDeathAnimationsMessage, CauldronStatusMessage,
      PurchasedMapsMessage, CurrencyMultiplierMessage, PurchasedTrinketMessage,
      TrinketResultsInfoMessage, UserPromotionalOfferMessage,
      // friends
      FriendListMessage, FriendMessage, LoginNotificationsMessage,
      // staff
      ModeratorMessage, TrialInfoMessage, GlobalReportStatsMessage>();
  return rows;
}

// One row per outgoing message class: a type the connection service knows how to send. The
// classes are built by their senders, so a row makes nothing.
const OutgoingTable& OutgoingRows() {
  // A class left out of this list can still be sent: SendMessage hands its bytes to the socket,
  // then logs a warning and raises no events, and RegisterCallback refuses its type.
  static const OutgoingTable rows = OutgoingTable::OfClasses<
      LoginMessage, DeveloperLoginMessage, ReconnectMessage,
      RequestGameMessage, CreateGameMessage, PingMessage,
      // account
      RegisterAccountMessage, RequestNameChangeMessage, CustomizationSettingsMessage,
      SetIsZeraElderMessage, RequestLinkCodeMessage, AccountDeleteMessage,
      // games
      RequestGameBrowserInfoMessage, RequestGameFromBrowserMessage, RankedQueueResponseMessage,
      // shop
      PurchaseProductMessage, RedeemCodeMessage, ContentCreatorCodeMessage,
      RequestCauldronStatusMessage, RequestCauldronCompleteMessage,
      // friends and staff
      SendFriendMessage, SystemCommandMessage, TrialMessage>();
  return rows;
}

}  // namespace

HomeMessageTable::IncomingCreator HomeMessageTable::FindIncoming(IncomingMessageType type) {
  // Find returns a pointer to the stored function pointer, or null for a type without a row, so it
  // is tested before it is dereferenced. The caller in turn receives a null function pointer and
  // has to test it before the call, as ProcessMessages does.
  const IncomingCreator* create = IncomingRows().Find(type);
  return create ? *create : nullptr;
}

// Init makes an event entry for each type returned here; RegisterCallback refuses a type that has
// no entry.
std::vector<IncomingMessageType> HomeMessageTable::IncomingTypes() { return IncomingRows().Types(); }

std::vector<OutgoingMessageType> HomeMessageTable::OutgoingTypes() { return OutgoingRows().Types(); }

}  // namespace Home::Services

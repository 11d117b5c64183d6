#pragma once
// Messages the home server sends about what the account owns and buys: the owned lists of
// every kind of item, purchase and package answers, currencies, redeem answers, the cauldron,
// the trinket and promotional offers.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeMessageKinds.h"
#include "protocol/home/OwnedItemsJson.h"
#include "protocol/home/ShopRecords.h"

namespace Home::Messages::Incoming {

// ---- owned lists ----

using PurchasedAccountItemsMessage = IncomingMessageOf<IncomingMessageType::PurchasedAccountItems, Data::PurchasedAccountItems>;
using PurchasedScrollsMessage = IncomingMessageOf<IncomingMessageType::ScrollsOwned, Data::PurchasedScrolls>;

// The owned lists that are one array of catalogue ids each: the record, its one member and the
// message of its type.
#define ZIRE_HOME_OWNED_IDS_MESSAGE(MessageName, PayloadName, Member, TypeName) \
  struct PayloadName {                                                          \
    std::vector<int32_t> Member;                                                \
    ZIRE_JSON_FIELDS(Member)                                                    \
    bool operator==(const PayloadName&) const = default;                        \
  };                                                                            \
  using MessageName = IncomingMessageOf<IncomingMessageType::TypeName, PayloadName>;

ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedCharacterSkinsMessage, PurchasedCharacterSkinsPayload, CharacterSkinsOwned, PurchasedCharacterSkins)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedCharactersMessage, PurchasedCharactersPayload, CharactersOwned, PurchasedCharacters)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedPetsMessage, PurchasedPetsPayload, PetsOwned, PurchasedPets)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedLawnDecorationsMessage, PurchasedLawnDecorationsPayload, LawnDecorationsOwned, LawnDecorationsOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedPathwaysMessage, PurchasedPathwaysPayload, PathwaysOwned, PathwaysOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedWallpapersMessage, PurchasedWallpapersPayload, WallpaperOwned, WallpaperOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedFlooringMessage, PurchasedFlooringPayload, FlooringOwned, FlooringOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedTrimMessage, PurchasedTrimPayload, TrimOwned, TrimOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedWallDecorationsMessage, PurchasedWallDecorationsPayload, WallDecorationOwned, WallDecorationOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedFloorDecorationsMessage, PurchasedFloorDecorationsPayload, FloorDecorationOwned, FloorDecorationOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedCornerDecorationsMessage, PurchasedCornerDecorationsPayload, CornerDecorationOwned, CornerDecorationOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedHousesMessage, PurchasedHousesPayload, HousesOwned, HousesOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedDeathAnimationsMessage, PurchasedDeathAnimationsPayload, DeathAnimationsOwned, DeathAnimationsOwned)
ZIRE_HOME_OWNED_IDS_MESSAGE(PurchasedMapsMessage, PurchasedMapsPayload, MapsOwned, MapsOwned)

#undef ZIRE_HOME_OWNED_IDS_MESSAGE

// Owned decorations as one list. No type number maps to it: the server sends the lists above.
struct DecorationOwnedList {
  std::vector<int32_t> DecorationOwned;
  bool operator==(const DecorationOwnedList&) const = default;
};
struct DecorationOwnedMessagePod final : IUnpoddable<DecorationOwnedList, DecorationOwnedMessagePod> {
  std::vector<int32_t> DecorationOwned;
  ZIRE_JSON_FIELDS(DecorationOwned)
  DecorationOwnedList Unpod() const override { return DecorationOwnedList{DecorationOwned}; }
};
class DecorationOwnedMessage : public IncomingPayloadMessage<DecorationOwnedList, DecorationOwnedMessagePod> {
 public:
  using IncomingPayloadMessage::IncomingPayloadMessage;
};

struct AccountItemConsumedPayload {
  std::string AccountItemID;
  int32_t QuantityConsumed = 0;
  int32_t QuantityRemaining = 0;
  ZIRE_JSON_FIELDS(AccountItemID, QuantityConsumed, QuantityRemaining)
  bool operator==(const AccountItemConsumedPayload&) const = default;
};
using AccountItemConsumedMessage = IncomingMessageOf<IncomingMessageType::AccountItemConsumed, AccountItemConsumedPayload>;

// ---- purchases and grants ----

struct ProductPurchaseResultPod final : IUnpoddable<Shop::ProductPurchaseResult, ProductPurchaseResultPod> {
  int32_t ProductID = 0;
  int32_t Quantity = 0;
  int32_t Source = 0;
  int32_t Result = 0;
  std::vector<Shop::ProductItem> PackageItems;
  ZIRE_JSON_FIELDS(ProductID, Quantity, Source, Result, PackageItems)
  Shop::ProductPurchaseResult Unpod() const override;
};
using ProductPurchaseResultMessage =
    IncomingMessageOf<IncomingMessageType::ProductPurchaseResult, Shop::ProductPurchaseResult, ProductPurchaseResultPod>;

struct PackageGrantResultPod final : IUnpoddable<Shop::PackageGrantResult, PackageGrantResultPod> {
  int32_t PackageID = 0;
  int32_t Quantity = 0;
  int32_t Source = 0;
  std::vector<Shop::ProductItem> PackageItems;
  ZIRE_JSON_FIELDS(PackageID, Quantity, Source, PackageItems)
  Shop::PackageGrantResult Unpod() const override;
};
using PackageGrantMessage = IncomingMessageOf<IncomingMessageType::PackageGrant, Shop::PackageGrantResult, PackageGrantResultPod>;

struct RedeemMessageMessagePayload {
  Shared::Enums::RedeemResult Status{};
  bool operator==(const RedeemMessageMessagePayload&) const = default;
};
struct RedeemMessageMessagePod final : StatusPod<RedeemMessageMessagePayload, RedeemMessageMessagePod> {};
using RedeemMessageMessage =
    IncomingMessageOf<IncomingMessageType::RedeemMessage, RedeemMessageMessagePayload, RedeemMessageMessagePod>;

struct UserPromotionalOfferPayload {
  int32_t ProductID = 0;
  int32_t Price = 0;
  int32_t Discount = 0;
  int32_t Expiration = 0;
  ZIRE_JSON_FIELDS(ProductID, Price, Discount, Expiration)
  bool operator==(const UserPromotionalOfferPayload&) const = default;
};
using UserPromotionalOfferMessage = IncomingMessageOf<IncomingMessageType::UserPromotionalOffer, UserPromotionalOfferPayload>;

// ---- currencies ----

struct UpdateZeraPointsPayload {
  int32_t ZeraPoints = 0;
  int32_t GhostPoints = 0;
  Server::Shared::State::CurrencySource Source{};
  Server::Shared::State::CurrencyType Type{};
  bool operator==(const UpdateZeraPointsPayload&) const = default;
};
struct UpdateZeraPointsPayloadPod final : IUnpoddable<UpdateZeraPointsPayload, UpdateZeraPointsPayloadPod> {
  int32_t ZeraPoints = 0;
  int32_t GhostPoints = 0;
  int32_t Source = 0;
  int32_t Type = 0;
  ZIRE_JSON_FIELDS(ZeraPoints, GhostPoints, Source, Type)
  UpdateZeraPointsPayload Unpod() const override;
};
using UpdateZeraPointsMessage =
    IncomingMessageOf<IncomingMessageType::UpdateZeraPoints, UpdateZeraPointsPayload, UpdateZeraPointsPayloadPod>;

struct CurrencyMultiplierPayload {
  Server::Shared::State::CurrencyType CurrencyType{};
  int32_t Multiplier = 0;
  ZIRE_JSON_FIELDS(CurrencyType, Multiplier)
  bool operator==(const CurrencyMultiplierPayload&) const = default;
};
using CurrencyMultiplierMessage = IncomingMessageOf<IncomingMessageType::CurrencyMultiplier, CurrencyMultiplierPayload>;

// ---- cauldron ----

#define ZIRE_CAULDRON_STATUS_FIELDS(X)                                                                  \
  X(int32_t, BucketID) X(int32_t, Cooldown) X(int32_t, Progress) X(int32_t, ProgressTarget) X(bool, IsCompleted) \
      X(std::vector<int32_t>, ValidPotions) X(std::vector<Shop::ProductItem>, PackageItems)

struct CauldronStatusPayload {
  ZIRE_CAULDRON_STATUS_FIELDS(ZIRE_HOME_DECLARE_FIELD)
  bool operator==(const CauldronStatusPayload&) const = default;
};
struct CauldronStatusPayloadPod final : IUnpoddable<CauldronStatusPayload, CauldronStatusPayloadPod> {
  ZIRE_CAULDRON_STATUS_FIELDS(ZIRE_HOME_DECLARE_FIELD)
  ZIRE_HOME_JSON_FIELDS_OF_LIST(ZIRE_CAULDRON_STATUS_FIELDS)
  CauldronStatusPayload Unpod() const override;
};
using CauldronStatusMessage = IncomingMessageOf<IncomingMessageType::CauldronStatus, CauldronStatusPayload, CauldronStatusPayloadPod>;

// ---- trinket ----

struct TrinketMessagePayload {
  ::Trinket Trinket;
  ZIRE_JSON_FIELDS(Trinket)
  bool operator==(const TrinketMessagePayload& other) const { return Data::SameItem(Trinket, other.Trinket); }
};
using PurchasedTrinketMessage = IncomingMessageOf<IncomingMessageType::PurchasedTrinket, TrinketMessagePayload>;

struct TrinketResultsInfoPayload {
  int32_t BaseXPGained = 0;
  int32_t BoostedXPGained = 0;
  int32_t BoostedXPMultiplier = 0;
  bool LevelUp = false;
  bool TierEvolution = false;
  int32_t CurrentProgressXP = 0;
  int32_t Level = 0;
  int32_t Tier = 0;
  int32_t BoostedXPRemaining = 0;
  ZIRE_JSON_FIELDS(BaseXPGained, BoostedXPGained, BoostedXPMultiplier, LevelUp, TierEvolution, CurrentProgressXP, Level, Tier,
                   BoostedXPRemaining)
  bool operator==(const TrinketResultsInfoPayload&) const = default;
};
using TrinketResultsInfoMessage = IncomingMessageOf<IncomingMessageType::TrinketResultInfo, TrinketResultsInfoPayload>;

}  // namespace Home::Messages::Incoming

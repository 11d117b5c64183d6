#pragma once
// Messages the client sends to the shop side of the home server: purchases with Zire Points,
// redeem codes, the supported content creator, and the cauldron.

#include <cstdint>
#include <string>

#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Outgoing {

struct PurchaseProductPayload : OutgoingMessagePayload {
  int32_t ProductID = 0;
  int32_t Quantity = 0;
  ZIRE_JSON_FIELDS(ProductID, Quantity)
};

// A purchase paid with Zire Points.
class PurchaseProductMessage : public OutgoingPayloadMessage<PurchaseProductPayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::PurchaseProduct;
  PurchaseProductMessage(int32_t productId, int32_t quantity) : OutgoingPayloadMessage(Type) {
    Data.ProductID = productId;
    Data.Quantity = quantity;
  }
};

struct RedeemCodePayload : OutgoingMessagePayload {
  std::string RedeemCode;
  ZIRE_JSON_FIELDS(RedeemCode)
};

// A redeem code grants a package to whoever sends it first: never logged.
class RedeemCodeMessage : public OutgoingPayloadMessage<RedeemCodePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::RedeemCode;
  explicit RedeemCodeMessage(std::string redeemCode) : OutgoingPayloadMessage(Type) { Data.RedeemCode = std::move(redeemCode); }
};

struct ContentCreatorCodeMessagePayload : OutgoingMessagePayload {
  std::string Code;
  ZIRE_JSON_FIELDS(Code)
};

class ContentCreatorCodeMessage : public OutgoingPayloadMessage<ContentCreatorCodeMessagePayload> {
 public:
  static constexpr OutgoingMessageType Type = OutgoingMessageType::ContentCreatorCode;
  explicit ContentCreatorCodeMessage(std::string creatorCode) : OutgoingPayloadMessage(Type) { Data.Code = std::move(creatorCode); }
};

using RequestCauldronStatusMessage = OutgoingEmptyMessageOf<OutgoingMessageType::RequestCauldronStatus>;
using RequestCauldronCompleteMessage = OutgoingEmptyMessageOf<OutgoingMessageType::RequestCauldronComplete>;

}  // namespace Home::Messages::Outgoing

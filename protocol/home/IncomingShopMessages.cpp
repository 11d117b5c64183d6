#include "protocol/home/IncomingShopMessages.h"

namespace Home::Messages::Incoming {

Shop::ProductPurchaseResult ProductPurchaseResultPod::Unpod() const {
  Shop::ProductPurchaseResult result;
  result.ProductID = ProductID;
  result.Quantity = Quantity;
  result.Source = static_cast<Shop::ResultSource>(Source);
  result.Code = static_cast<Shop::ResultCode>(Result);
  result.Items = PackageItems;
  return result;
}

Shop::PackageGrantResult PackageGrantResultPod::Unpod() const {
  Shop::PackageGrantResult result;
  result.PackageID = PackageID;
  result.Quantity = Quantity;
  result.Source = static_cast<Shop::PackageSource>(Source);
  result.PackageItems = PackageItems;
  return result;
}

UpdateZeraPointsPayload UpdateZeraPointsPayloadPod::Unpod() const {
  UpdateZeraPointsPayload payload;
  payload.ZeraPoints = ZeraPoints;
  payload.GhostPoints = GhostPoints;
  payload.Source = static_cast<Server::Shared::State::CurrencySource>(Source);
  payload.Type = static_cast<Server::Shared::State::CurrencyType>(Type);
  return payload;
}

CauldronStatusPayload CauldronStatusPayloadPod::Unpod() const {
  const CauldronStatusPayloadPod& from = *this;
  CauldronStatusPayload to;
  ZIRE_CAULDRON_STATUS_FIELDS(ZIRE_HOME_COPY_FIELD)
  return to;
}

}  // namespace Home::Messages::Incoming

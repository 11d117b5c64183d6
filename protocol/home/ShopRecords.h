#pragma once
// The shop's records of what a purchase or a package grant brought: the items, how many, and
// where they came from. The home server's answers fill them; the shop screens read them.

#include <cstdint>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/HomeMessageEnums.h"

namespace Home::Shop {

// One item of a product or package. Its JSON form is the same in every body that lists items.
struct ProductItem {
  Shared::Enums::ItemTypeCategory ItemType{};
  int32_t ItemID = 0;
  int32_t ItemQuantity = 0;
  ZIRE_JSON_FIELDS(ItemType, ItemID, ItemQuantity)

  bool operator==(const ProductItem&) const = default;
};

struct PackageGrantResult {
  int32_t PackageID = 0;
  int32_t Quantity = 0;
  PackageSource Source{};
  std::vector<ProductItem> PackageItems;

  bool operator==(const PackageGrantResult&) const = default;
};

struct ProductPurchaseResult {
  int32_t ProductID = 0;
  int32_t Quantity = 0;
  ResultSource Source{};
  int32_t SourceData = 0;  // not carried by the purchase answer
  ResultCode Code{};
  std::vector<ProductItem> Items;

  bool operator==(const ProductPurchaseResult&) const = default;
};

}  // namespace Home::Shop

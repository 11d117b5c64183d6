#pragma once
// The home server's side of an account's look. On the wardrobe flag the account owns a few
// characters, skins, pets, houses, scrolls, both kinds of scroll slot and the trinket, so the
// lobby wardrobe and the personalization scene have choices. Whatever the flag, the look the
// client stores (CustomizationSettings) is kept per account and goes out in UserInformation at
// that account's next login.
//
// Not thread-safe by itself: HomeTestServer calls it under its own lock.

#include <cstdint>
#include <map>
#include <string>

#include "foundation/logging/Logging.h"
#include "protocol/home/HomeData.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/IncomingAccountMessages.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "testserver/HomeShopSales.h"

namespace testserver {

namespace in = Home::Messages::Incoming;
namespace out = Home::Messages::Outgoing;

class HomeCustomization {
 public:
  // The ids the flag stocks, from our own content's catalogues.
  static constexpr int32_t kCharacters[] = {2, 3, 4};
  static constexpr int32_t kSkins[] = {1, 2, 3};
  static constexpr int32_t kPets[] = {1};
  static constexpr int32_t kHouses[] = {1};
  static constexpr std::pair<int32_t, int32_t> kScrolls[] = {{1, 2}, {2, 1}, {101, 1}, {103, 2}};  // id, quantity
  static constexpr int32_t kIncreaseSlots = 2;  // account item 1
  static constexpr int32_t kDecreaseSlots = 1;  // account item 2
  static constexpr int32_t kTrinketFeature = 3;

  HomeCustomization(ILogger& logger, bool stocked) : logger_(logger), stocked_(stocked) {}

  // What the flag adds to the shop's ledger (characters, skins, scrolls).
  void Stock(HomeShopSales& sales) const;
  in::PurchasedPetsPayload Pets() const;
  in::PurchasedHousesPayload Houses() const;
  Home::Data::PurchasedAccountItems AccountItems() const;
  in::OwnedAccountFeaturesMessagePod Features() const;
  in::TrinketMessagePayload Trinket() const;

  // A CustomizationSettings body of `account`: kept when it reads, logged and dropped otherwise.
  bool Take(const std::string& account, const std::string& body);
  // The kept look of `account` written into its UserInformation; nothing when none is kept.
  void ApplyTo(const std::string& account, in::UserInformationPayload& user) const;
  // How many looks were kept for `account`.
  int Received(const std::string& account) const;

 private:
  ILogger& logger_;
  bool stocked_;
  std::map<std::string, out::CustomizationSettingsMessagePayload> looks_;
  std::map<std::string, int> received_;
};

}  // namespace testserver

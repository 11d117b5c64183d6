/*
 * Supplies the customization items an account owns and remembers the look each account last sent.
 * One flag, stocked_, decides whether the ownership payloads are filled or left as constructed.
 * Looks follow a separate path: Take parses and stores one per account, and ApplyTo later copies
 * it into the user information.
 */
#include "testserver/HomeCustomization.h"

#include <optional>

#include "foundation/json/JsonSerialization.h"

namespace testserver {

// Characters, skins and scrolls are recorded in the sales object rather than returned as a
// payload, unlike the other items here. Without stock, sales is left untouched.
void HomeCustomization::Stock(HomeShopSales& sales) const {
  if (!stocked_) return;
  for (int32_t id : kCharacters) sales.Own(HomeShopSales::Category::Character, id, 1);
  for (int32_t id : kSkins) sales.Own(HomeShopSales::Category::CharacterSkin, id, 1);
  for (const auto& [id, quantity] : kScrolls) sales.Own(HomeShopSales::Category::Scroll, id, quantity);
}

in::PurchasedPetsPayload HomeCustomization::Pets() const {
  in::PurchasedPetsPayload payload;
  if (stocked_) payload.PetsOwned.assign(std::begin(kPets), std::end(kPets));
  return payload;
}

in::PurchasedHousesPayload HomeCustomization::Houses() const {
  in::PurchasedHousesPayload payload;
  if (stocked_) payload.HousesOwned.assign(std::begin(kHouses), std::end(kHouses));
  return payload;
}

Home::Data::PurchasedAccountItems HomeCustomization::AccountItems() const {
  Home::Data::PurchasedAccountItems payload;
  if (stocked_) payload.AccountItemsOwned = {{1, kIncreaseSlots}, {2, kDecreaseSlots}};
  return payload;
}

in::OwnedAccountFeaturesMessagePod HomeCustomization::Features() const {
  in::OwnedAccountFeaturesMessagePod payload;
  if (stocked_) payload.AccountFeaturesOwned = {kTrinketFeature};
  return payload;
}

in::TrinketMessagePayload HomeCustomization::Trinket() const {
  in::TrinketMessagePayload payload;
  if (stocked_) {
    payload.Trinket.Level = 3;
    payload.Trinket.CurrentProgressXP = 40;
    payload.Trinket.RoleID = 1;
  }
  return payload;
}

// Returns false for a body that does not parse, and then neither the look kept earlier nor the
// count changes. A readable body replaces the earlier look as a whole.
bool HomeCustomization::Take(const std::string& account, const std::string& body) {
  std::optional<out::CustomizationSettingsMessagePayload> look;
  try {
    look = JsonSerialization::Deserialize<out::CustomizationSettingsMessagePayload>(body);
  } catch (const std::exception&) {
    look.reset();
  }
  if (!look) {
    logger_.LogWarning("HomeTestServer: a CustomizationSettings body of " + account + " does not read; the look is not kept");
    return false;
  }
  looks_[account] = *look;
  ++received_[account];
  logger_.Log("HomeTestServer: keeps the look of " + account);
  return true;
}

// With no look kept for the account, the user information stays exactly as the caller filled it.
void HomeCustomization::ApplyTo(const std::string& account, in::UserInformationPayload& user) const {
  const auto kept = looks_.find(account);
  if (kept == looks_.end()) return;
  const out::CustomizationSettingsMessagePayload& look = kept->second;
// Expands to one assignment for each name in the member list, so every listed field must exist
// under the same name in both structs. A field added to that list is copied without a change here.
#define ZIRE_COPY_LOOK_FIELD(name) user.name = look.name;
  ZIRE_JSON_FOR_EACH(ZIRE_COPY_LOOK_FIELD, ZIRE_CUSTOMIZATION_SETTINGS_MEMBERS)
#undef ZIRE_COPY_LOOK_FIELD
}

// Counts only the bodies that were read, repeats included. An account that has sent none gives 0,
// and asking does not create an entry.
int HomeCustomization::Received(const std::string& account) const {
  const auto it = received_.find(account);
  return it == received_.end() ? 0 : it->second;
}

}  // namespace testserver

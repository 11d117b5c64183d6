/*
 * Answers common questions of the home screens: which scene is loaded, who the player is, how many
 * of an item are owned, and which picture and name an item has. It keeps no state; the answers are
 * read from the home services, the cast seam and the navigation controller at the time of the
 * call. The ownership methods share InventoryKey, which turns a shop item into the key the
 * inventory uses, and the scroll-slot tables. Picture and name lookups choose their source by item
 * category.
 */
#include "client/shell/Homewise.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "foundation/text/Replace.h"
#include "platform/core/EnumNames.h"

namespace {
NavigationController* Navigation() {
  // There may be no application context yet, so callers must handle null; the scene checks then
  // answer false.
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  return context ? context->navigationController : nullptr;
}

using Category = ItemTypeCategory;

// The scroll-slot account items: 1 the blessed slots, 2 the cursed ones, at most 5 of each.
constexpr int32_t kBlessedSlotItem = 1;
constexpr int32_t kCursedSlotItem = 2;
constexpr int32_t kMaxScrollSlots = 5;

// The account item a Zire Points product sells one slot of, or 0 for any other product.
int32_t ScrollSlotItemOf(int32_t productId) {
  // Product 10200125 gives 1 and product 10200200 gives 2. As 0 is no slot item, callers can test
  // the result directly in a condition.
  if (productId == 10200100 || productId == 10200125) return kBlessedSlotItem;
  if (productId == 10200200 || productId == 10200225) return kCursedSlotItem;
  return 0;
}

// The slots of each kind a pack gives, or 0 for a pack without slots.
int32_t ScrollSlotsInPack(int32_t packId) {
  // The number applies to each kind: pack 5 adds four blessed and four cursed slots.
  switch (packId) {
    case 3: return 2;
    case 5: return 4;
    case 6: return 3;
    case 8: return 1;
    default: return 0;
  }
}

bool IsDecorationCategory(Category c) {
  // Relies on the order of the enum: a category placed between LawnDecoration and House counts as
  // a decoration, and one moved outside that range no longer does.
  const auto n = static_cast<int32_t>(c);
  return n >= static_cast<int32_t>(Category::LawnDecoration) && n <= static_cast<int32_t>(Category::House);
}

// These categories take their picture and name from a simple character model of the cast, not from
// a catalog of their own.
bool IsSimpleModelCategory(Category c) {
  return c == Category::ZeraPoints || c == Category::AccountItem || c == Category::TrinketBoostOrSkip ||
         c == Category::AccountFeature;
}

UserInventory& Inventory() { return Service::Home().UserService().Inventory(); }
int32_t Owned(Category category, int32_t id) { return Inventory().GetOwnedCountOfItem(category, id); }

// Steps 1 and 2 of the owned count: the id the inventory keeps the item under, and its category.
std::pair<Category, int32_t> InventoryKey(const CommonItemData& item) {
  // A Character item carries a skin id, while the inventory counts characters, so the id is
  // translated first. Cursed scrolls are counted under Scroll with their id unchanged.
  const int32_t id = item.Category == Category::Character ? CatalogSeams::CastSkins().GetCharacterIdBySkinId(item.id) : item.id;
  return {item.Category == Category::CursedScroll ? Category::Scroll : item.Category, id};
}

std::shared_ptr<platform::Sprite> Picture(const std::string& contentKey) {
  constexpr platform::Vector2 kPictureSize{256, 256};
  // An empty content key means that the entry has no picture, so nothing is created for it.
  return contentKey.empty() ? nullptr : platform::Sprite::Create(contentKey, kPictureSize);
}

void Warn(const std::string& line) {
  if (ILogger* log = Service::Home().LoggingService().logger) log->LogWarning(line);
}
}  // namespace

bool Homewise::AreServicesInitialized() { return Service::Home().ApplicationService().IsServiceInitializationComplete(); }

const Home::Data::UserInformation& Homewise::GetMyUserInfo() { return Service::Home().UserService().UserInfo(); }

bool Homewise::IsLoginScene() {
  NavigationController* nav = Navigation();
  return nav && nav->IsSceneLoaded(SceneType::LOGIN);
}

bool Homewise::IsHomeScene() {
  NavigationController* nav = Navigation();
  return nav && nav->IsSceneLoaded(SceneType::HOME);
}

bool Homewise::IsGameScene() {
  NavigationController* nav = Navigation();
  // Either of the two scenes is enough for the player to count as in a game.
  return nav && (nav->IsSceneLoaded(SceneType::GAME) || nav->IsSceneLoaded(SceneType::GAME_BASE));
}

int32_t Homewise::GetMapIdx() { return GetMyCustomizationSelections().mapId; }

std::string Homewise::GetMapScene() {
  auto map = Service::Home().Decorations().GetMapDecoration(GetMapIdx());
  // An unknown map gives an empty name, which callers have to expect.
  return map ? map->mapSceneName : std::string();
}

PlayerCustomizationSelections Homewise::GetMyCustomizationSelections() { return Service::Home().UserService().PlayerCustomizations.Get(); }

bool Homewise::IsNameChangeRequired() { return Service::Home().UserService().IsNameChangeRequired(); }

bool Homewise::IsEnglish() {
  return Service::Home().LocalizationService().GetUILanguageId() == HomeLocalizationService::DEFAULT_LANGUAGE_ENGLISH;
}

bool Homewise::MostRecentGameWasAWin() { return Service::Home().UserService().LatestGameWon; }

// The leading :: is needed: without it the name would find this method itself and not the free
// function that takes the statistics.
int32_t Homewise::GetGamesPlayed() { return ::GetGamesPlayed(Service::Home().UserService().UserStats.Get()); }

bool Homewise::IsZeraElder() { return Service::Home().UserService().IsElder.Get(); }

Homewise::PlayerType Homewise::GetPlayerType() {
  // The new-player test comes first, so an account that meets both conditions is reported as
  // NewPlayer.
  if (IsNewPlayer()) return PlayerType::NewPlayer;
  if (IsZeraElder()) return PlayerType::Elder;
  return PlayerType::None;
}

int32_t Homewise::GetItemOwnedCount(const CommonItemData& item) {
  const auto [category, id] = InventoryKey(item);
  // A feature product that sells a scroll slot is counted by the slots owned, not by the product.
  // Other feature products go on to the plain inventory count below.
  if (item.Category == Category::AccountFeature)
    if (const int32_t slot = ScrollSlotItemOf(item.TPProductId)) return Owned(Category::AccountItem, slot);
  // For a pack the result is a yes or no as 1 or 0, not the number of times it was bought.
  if (item.Category == Category::Pack) return OwnsAnyNonConsumableItemInPack(item) ? 1 : 0;
  return Owned(category, id);
}

bool Homewise::OwnsAnyNonConsumableItemInPack(const CommonItemData& item) {
  if (item.Category != Category::Pack) {
    Warn("Not a pack?");
    return false;
  }
  const std::optional<CatalogOfPacks>& packs = Service::Home().Shop().Packs;
  // The catalog is searched by PackInfoId, while the slot table in IsMaxOwned goes by PackId; the
  // two must not be swapped. A catalog that is not loaded is treated like an unknown pack: a
  // warning and false.
  const PackCatalogEntry* pack = packs ? packs->GetCatalogEntry(item.PackInfoId) : nullptr;
  if (!pack) {
    Warn("Not a pack for PackInfoId " + std::to_string(item.PackInfoId));
    return false;
  }
  for (const PackCatalogEntryItem& preview : pack->PreviewItems) {
    if (preview.ItemType == Category::ZeraPoints || preview.ItemType == Category::Scroll ||
        preview.ItemType == Category::CursedScroll)
      continue;  // used up, so owning one does not count
    // One owned item is enough, so a pack counts as owned even when its other items are missing.
    if (Owned(preview.ItemType, preview.Id) > 0) return true;
  }
  return false;
}

bool Homewise::IsMaxOwned(const CommonItemData& item) {
  const auto [category, id] = InventoryKey(item);
  // Asks whether one more slot would pass the limit: with 4 owned, 4 + 1 is not above 5 and the
  // product can still be bought; with 5 owned it is at its maximum.
  if (item.Category == Category::AccountFeature)
    if (const int32_t slot = ScrollSlotItemOf(item.TPProductId)) return Owned(Category::AccountItem, slot) + 1 > kMaxScrollSlots;
  if (item.Category == Category::Pack) {
    // A pack is refused as soon as either kind would pass the limit, even if the other has room.
    // Pack 6 gives 3 of each: with 2 blessed and 3 cursed slots owned, 2 + 3 fits but 3 + 3 does
    // not, so the result is true.
    if (const int32_t slots = ScrollSlotsInPack(item.PackId))
      return Owned(Category::AccountItem, kBlessedSlotItem) + slots > kMaxScrollSlots ||
             Owned(Category::AccountItem, kCursedSlotItem) + slots > kMaxScrollSlots;
    // Packs without slots have no quantity to compare, so owning any lasting item from one makes
    // it the maximum.
    return OwnsAnyNonConsumableItemInPack(item);
  }
  // A MaxQuantity of -1 means no limit. With a limit of 1, the first owned item already reaches
  // it.
  return item.MaxQuantity != -1 && Owned(category, id) >= item.MaxQuantity;
}

std::shared_ptr<platform::Sprite> Homewise::GetHeadshot(ItemTypeCategory category, int32_t itemId) {
  const ICastSkinsSeam& cast = CatalogSeams::CastSkins();
  HomeServices& home = Service::Home();
  if (IsSimpleModelCategory(category)) {
    const auto record = home.Shop().GetCommonData(category, itemId);
    // An item without a shop record is looked up as model 0; if the cast has no such model, the
    // result is null.
    const auto model = cast.GetSimpleCharacter(record ? record->SimpleModelId : 0);
    return model ? model->Headshot : nullptr;
  }
  switch (category) {
    case Category::Character:
    case Category::CharacterSkin:
      return cast.GetBust(itemId);
    case Category::Pet:
      return cast.GetPetHeadshot(itemId);
    case Category::Pack: {
      const std::optional<CatalogOfPacks>& packs = home.Shop().Packs;
      // For a pack, itemId is the id of its catalog entry, the same kind of id as PackInfoId
      // above.
      const PackCatalogEntry* pack = packs ? packs->GetCatalogEntry(itemId) : nullptr;
      return pack ? Picture(pack->Sprite) : nullptr;
    }
    case Category::Scroll:
    case Category::CursedScroll: {
      // The category decides which scroll list is searched here; the other list is not tried when
      // the scroll is missing.
      const ScrollDecoration* scroll = category == Category::Scroll ? home.Scrolls().GetScrollDecoration(itemId)
                                                                    : home.Scrolls().GetCursedScrollDecoration(itemId);
      return scroll ? Picture(scroll->sprite) : nullptr;
    }
    default:
      break;
  }
  // Maps and death animations are tested separately because they are not covered by the range
  // check, yet their pictures come from the same decoration service.
  if (IsDecorationCategory(category) || category == Category::DeathAnimation || category == Category::Map) {
    const BaseDecoration* decoration = home.Decorations().GetDecorationByItemType(category, itemId);
    return decoration ? Picture(decoration->sprite) : nullptr;
  }
  // Null tells the caller that there is no picture, either for the category or for this item.
  return nullptr;
}

std::string Homewise::GetDisplayName(ItemTypeCategory category, int32_t itemId) {
  const ICastSkinsSeam& cast = CatalogSeams::CastSkins();
  HomeServices& home = Service::Home();
  HomeLocalizationService& texts = home.LocalizationService();
  const auto skinName = [&texts](int32_t skinId) { return texts.GetLocalizedString("SKIN_" + std::to_string(skinId)); };
  // Branches that find a text key leave it here for the shared lookup at the end; skins and
  // scrolls build their text at once and return. If the key stays unset, the fallback text is
  // used.
  std::optional<std::string> key;
  if (IsSimpleModelCategory(category)) {
    if (const auto model = cast.GetSimpleCharacter(itemId)) key = model->L10nNameKey;
  } else if (category == Category::Character) {
    // A character is named after its own skin, when the cast knows it.
    const int32_t skin = cast.GetBaseCharacterSkinId(itemId);
    // A negative skin id means that the cast does not know the character, which then gets the
    // fallback text.
    if (skin >= 0) return skinName(skin);
  } else if (category == Category::CharacterSkin) {
    return skinName(itemId);
  } else if (category == Category::Pet) {
    key = cast.GetPetNameKey(itemId);
  } else if (IsDecorationCategory(category) || category == Category::DeathAnimation) {
    if (const BaseDecoration* decoration = home.Decorations().GetDecorationByItemType(category, itemId))
      key = decoration->l10nNameKey;
  } else if (category == Category::Scroll || category == Category::CursedScroll) {
    // The blessed list is asked first for both scroll categories, and the list that has the id
    // decides the wording.
    const ScrollDecoration* blessed = home.Scrolls().GetScrollDecoration(itemId);
    const ScrollDecoration* scroll = blessed ? blessed : home.Scrolls().GetCursedScrollDecoration(itemId);
    if (scroll) {
      const std::string role = ClientRoleExtensions::ToDisplayString(static_cast<Role>(scroll->roleID));
      // The localized text is a template shared by all roles, and the role's display name replaces
      // each %role% in it.
      return ReplaceAll(texts.GetLocalizedString(blessed ? "BLESSED_SCROLL_GENERIC" : "CURSED_SCROLL_GENERIC"), "%role%", role);
    }
  }
  // An empty key is treated like a missing one, so the player sees the category and id and not the
  // result of looking up an empty key.
  if (key && !key->empty()) return texts.GetLocalizedString(*key);
  return "Missing " + platform::EnumToString(category) + " " + std::to_string(itemId);
}

void Homewise::FileBugReport(const std::string& title, const std::string& description) {
  Bug bug;
  bug.Reason = Home::Shared::Enums::DisconnectErrorReason::UnexpectedError;
  bug.Username = GetMyUserInfo().AccountName;
  // The account name goes in front without a space: "Crash" from user "Ann" becomes "[Ann]Crash".
  // Without an account name the title stands alone, with no empty brackets.
  bug.Summary = bug.Username.empty() ? title : "[" + bug.Username + "]" + title;
  bug.Description = description;
  bug.StackTrace = "Homewise.FileBugReport";
  // No bug-report submission facility is wired into this build yet.
  if (ILogger* log = Service::Home().LoggingService().logger)
    log->LogWarning("ApplicationContext or ApplicationContext.BugReportingScript was null. Unable to file AutoBugReport.");
}

/*
 * Lets the player pick a category, an option type and an option, and writes the choice into the
 * shared selections. ShowCategories opens a category, PopulateDecorationList chooses the source of
 * the rows, BeginList clears the old list and BuildRows makes the new one. A click changes the
 * selections quietly, then Announce copies them to the account record and broadcasts once, which
 * brings both the scene and this panel up to date. Three references remember the marked category,
 * type and option, and they must be cleared before the rows they point to are replaced.
 */
#include "client/shop/personalize/DecorationsPanel.h"

#include <algorithm>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/personalize/CastLooks.h"
#include "client/shop/wardrobe/CustomizationPanelRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "rules/roles/RoleExtensions.h"

namespace Personalization {

namespace {

using DT = DecorationType;
using Category = DecorationsPanel::PersonalizationCategoryType;
using CCT = CustomizationCameraType;

void Debug(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

HomeCustomizationService& Looks() { return Service::Home().Customizations(); }
UserInventory& Inventory() { return Service::Home().UserService().Inventory(); }
const CastService* Cast() { return &GameServices::Instance().Cast(); }

// A type with no item category counts as not owned, whatever the id.
bool Owns(DT type, int32_t id) {
  const auto& map = DecorationsPanel::DecorationToItemTypeMap();
  const auto category = map.find(type);
  return category != map.end() && Inventory().OwnsItem(category->second, id);
}

// The first type of each category's list.
DT FirstTypeOf(Category category) {
  switch (category) {
    case Category::CHARACTER: return DT::Character;
    case Category::PET: return DT::Pet;
    case Category::SCROLLS: return DT::IncreaseScroll1;
    case Category::EXTERIOR: return DT::House;
    case Category::INTERIOR: return DT::Wallpaper;
    default: return DT::None;
  }
}

// Gives 0 to 4 for the increase types and 5 to 9 for the decrease types, so DecreaseScroll3 is 7.
// The result has meaning only for those ten types.
int SlotOf(DT type) { return static_cast<int32_t>(type) - static_cast<int32_t>(DT::IncreaseScroll1); }

}  // namespace

// ---- the tables

const std::map<DecorationType, ItemTypeCategory>& DecorationsPanel::DecorationToItemTypeMap() {
  // Built once, on first use. It starts as a copy of the decoration service's table and then gives
  // all ten scroll types the Scroll category, so Owns can treat slots like other options.
  static const std::map<DecorationType, ItemTypeCategory> map = [] {
    std::map<DecorationType, ItemTypeCategory> m = DecorationService::DecorationToItemTypeMap;
    for (int32_t t = static_cast<int32_t>(DT::IncreaseScroll1); t <= static_cast<int32_t>(DT::DecreaseScroll5); ++t)
      m[static_cast<DT>(t)] = ItemTypeCategory::Scroll;
    return m;
  }();
  return map;
}

CustomizationCameraType DecorationsPanel::CameraFor(DecorationType type) {
  switch (type) {
    case DT::Character:
    case DT::Pet:
    case DT::House:
    case DT::Lawn_DecorationA:
    case DT::Lawn_DecorationB:
    case DT::Trinket:
      return CCT::Outside;
    case DT::Wall_DecorationA:
    case DT::CornerA:
    case DT::CornerD:
      return CCT::InsideLeft;
    case DT::Wall_DecorationC:
    case DT::CornerB:
    case DT::CornerC:
      return CCT::InsideRight;
    case DT::Pathway: return CCT::Pathway;
    case DT::DeathAnimation: return CCT::ZeraCenter;
    case DT::Map: return CCT::Map;
    default:
      // What is left over looks Inside: wallpaper, trim, floor, rug and Wall_DecorationB, as well
      // as None. Scroll slots look Outside.
      return IsScrollType(type) ? CCT::Outside : CCT::Inside;
  }
}

bool DecorationsPanel::IsDecreaseScrollType(DecorationType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= static_cast<int32_t>(DT::DecreaseScroll1) && v <= static_cast<int32_t>(DT::DecreaseScroll5);
}

// Returns a pointer into the given selections, so it is good only as long as they are, and null
// for a type that has no field. For Trinket the field holds a role and not a decoration id, which
// is why callers deal with Trinket before they come here.
int32_t* DecorationsPanel::FieldOf(PlayerCustomizationSelections& s, DecorationType type) {
  switch (type) {
    case DT::Character: return &s.characterId;
    case DT::Pet: return &s.petId;
    case DT::Wallpaper: return &s.wallSelection;
    case DT::Trim: return &s.trimSelection;
    case DT::Floor: return &s.floorSelection;
    case DT::Floor_Decoration: return &s.floorDecoration;
    case DT::Wall_DecorationA: return &s.wallDecorationA;
    case DT::Wall_DecorationB: return &s.wallDecorationB;
    case DT::Wall_DecorationC: return &s.wallDecorationC;
    case DT::CornerA: return &s.cornerA;
    case DT::CornerB: return &s.cornerB;
    case DT::CornerC: return &s.cornerC;
    case DT::CornerD: return &s.cornerD;
    case DT::House: return &s.houseId;
    case DT::Pathway: return &s.pathwaySelection;
    case DT::Lawn_DecorationA: return &s.lawnDecorationA;
    case DT::Lawn_DecorationB: return &s.lawnDecorationB;
    case DT::DeathAnimation: return &s.deathAnimation;
    case DT::Map: return &s.mapId;
    case DT::Trinket: return &s.trinketRoleSelection;
    default:
      break;
  }
  if (!IsScrollType(type)) return nullptr;
  // The order must match the numbering of the scroll types, because SlotOf picks the entry:
  // DecreaseScroll1 gives 5, the sixth pointer.
  int32_t* slots[] = {&s.increaseScrollEquip1, &s.increaseScrollEquip2, &s.increaseScrollEquip3, &s.increaseScrollEquip4,
                      &s.increaseScrollEquip5, &s.decreaseScrollEquip1, &s.decreaseScrollEquip2, &s.decreaseScrollEquip3,
                      &s.decreaseScrollEquip4, &s.decreaseScrollEquip5};
  return slots[SlotOf(type)];
}

// ---- the frame

void DecorationsPanel::Start() {
  SetActive(itemTemplate, false);
  // Everything is put away first; ShowCategories below switches on only what the first category
  // needs.
  if (SkinSelectionPopup* popup = skinSelectionPanel.Get()) popup->OnClose();
  for (auto* part : {&characterOptionsPanel, &petOptionsPanel, &midPanel, &interiorOptionsPanel, &exteriorOptionsPanel,
                     &scrollOptionsPanel, &dectorationOptionsPanel})
    SetActive(*part, false);
  subscriptions_ += Looks().myCustomizationSelections.OnChanged.Subscribe(
      [this](const PlayerCustomizationSelections& s) { HandleOnMyCustomizationSelectionsChanged(s); });
  HomeUserService& user = Service::Home().UserService();
  subscriptions_ += user.OnUserInformationChanged.Subscribe([this](const Home::Data::UserInformation& info) { HandleUserInfoChanged(info); });
  // Loads the selections from the account record before any list is built, since building a list
  // reads them to find the row to mark.
  HandleUserInfoChanged(user.UserInfo());
  // This does work only if currentCategory holds something else at this point, as ShowCategories
  // returns at once for the category already open.
  ShowCategories(Category::CHARACTER);
}

void DecorationsPanel::OnDestroy() {
  subscriptions_.Clear();
  DestroyOptionsList();
}

void DecorationsPanel::HandleUserInfoChanged(const Home::Data::UserInformation& info) {
  PlayerCustomizationSelections s;
  // The selections are built from scratch out of the record, so a choice that was not copied there
  // would be lost here. Announce copies each one for that reason.
  s.playerPosition = -1;
  WriteToCustomizationSelections(info, s);
  Looks().myCustomizationSelections.Set(s);
}

void DecorationsPanel::ShowCategories(PersonalizationCategoryType type) {
  if (type == currentCategory) return;
  currentCategory = type;
  for (auto* part : {&characterOptionsPanel, &petOptionsPanel, &interiorOptionsPanel, &exteriorOptionsPanel, &scrollOptionsPanel, &midPanel})
    SetActive(*part, false);
  // Also destroys the old rows and forgets their type, so BeginList will not take the new list for
  // the one already shown.
  DestroyExistingCategorySelection();
  const auto index = static_cast<size_t>(type);
  // The selection was cleared just above, so a category without a button simply leaves none
  // marked.
  if (index < categoryButtons.size()) selectedCategory = categoryButtons[index];
  // Hidden here because BuildRows does not touch this button for characters and pets, nor when a
  // list turns out empty.
  SetActive(previewAnimationButton, false);
  // Characters and pets have no type buttons to show, so they get null and the middle panel stays
  // hidden as well.
  platform::Ref<platform::GameObject>* sub = type == Category::SCROLLS    ? &scrollOptionsPanel
                                             : type == Category::EXTERIOR ? &exteriorOptionsPanel
                                             : type == Category::INTERIOR ? &interiorOptionsPanel
                                                                          : nullptr;
  if (sub) {
    SetActive(midPanel, true);
    SetActive(*sub, true);
  }
  const DT first = FirstTypeOf(type);
  PopulateDecorationList(first);
  SetSelectedView(first);
  if (type == Category::SCROLLS) SetupScrollSelectionImages();
  // BuildRows sets the marks too, but not for an empty list; this call marks the category button
  // in that case.
  ValidateSelectionItemSelection();
}

void DecorationsPanel::PopulateDecorationList(DecorationType type) {
  if (SkinSelectionPopup* popup = skinSelectionPanel.Get()) popup->OnClose();
  SetActive(dectorationOptionsPanel, true);
  // The house and room types are tested as one numeric range, from Wallpaper to Lawn_DecorationB,
  // so a new type numbered between them is treated as a plain decoration. DeathAnimation and Map
  // are named separately.
  const auto v = static_cast<int32_t>(type);
  if (type == DT::Character || type == DT::Pet) {
    // BeginList returns false for the type already shown, and the existing rows are then kept.
    if (BeginList(type, false)) BuildRows(type, CastRows(type));
  } else if ((v >= static_cast<int32_t>(DT::Wallpaper) && v <= static_cast<int32_t>(DT::Lawn_DecorationB)) ||
             type == DT::DeathAnimation || type == DT::Map) {
    if (BeginList(type, true)) BuildRows(type, DecorationRows(type));
  } else if (IsScrollType(type) || type == DT::Trinket) {
    if (BeginList(type, true)) BuildRows(type, ScrollRows(type));
  }
}

bool DecorationsPanel::BeginList(DecorationType type, bool markTypeButton) {
  Debug("Show options " + std::string(DecorationTypeName(type)));
  if (type == currentDecorationOptionType) return false;
  // Recorded before the clean-up, which leaves this value alone, so it holds the new type even if
  // no row follows.
  currentDecorationOptionType = type;
  DestroyOptionsList();
  DestroyExistingOptionTypeSelection();
  if (!markTypeButton) return true;
  // All branches name members of one type, so this is a reference to the panel's list and not a
  // copy. Map always takes the exterior list; the other types go by the open category.
  const auto& buttons = type == DT::Map                         ? exteriorOptionsButtons
                        : currentCategory == Category::SCROLLS  ? scrollOptionsButtons
                        : currentCategory == Category::INTERIOR ? interiorOptionsButtons
                                                                : exteriorOptionsButtons;
  for (const auto& button : buttons)
    if (button.Get() && button.Get()->decorationType == type) selectedOptionType = button;
  return true;
}

void DecorationsPanel::BuildRows(DecorationType type, const std::vector<Row>& rows) {
  // Clones go next to the model row. Without the model or its parent no row can be made and the
  // list stays empty.
  DecorationSelectionItem* templ = itemTemplate.Get();
  platform::Transform* parent = templ ? templ->transform()->parent() : nullptr;
  for (const Row& r : rows) {
    if (!templ || !parent) break;
    DecorationSelectionItem* row = CreateFromTemplate(*templ, *parent);
    if (!row) continue;
    // The index is the list's size before the row is added, so it equals the row's position. A
    // clone that failed takes no number.
    row->Init(r.sprite, type, static_cast<int32_t>(optionsList_.size()), r.id, r.name, r.skins, r.role);
    // The model row is hidden, so each clone is switched on after it has been filled.
    row->gameObject()->SetActive(true);
    // The listener keeps a plain pointer to the row. The button sits on the row's own object and
    // goes with it.
    if (FWK_Button* b = row->Button()) b->onClick().AddPersistentListener([this, row] { OnClickedSelectionItem(*row); });
    optionsList_.emplace_back(row);
  }
  // With no rows there is nothing to mark, and the preview button stays as it was.
  if (optionsList_.empty()) return;
  if (type != DT::Character && type != DT::Pet) SetActive(previewAnimationButton, type == DT::DeathAnimation);
  if (IsScrollType(type)) {
    // A scroll another slot holds by its role cannot be chosen here.
    const auto slots = Game::Interface::Customization::SlotsOf(Looks().myCustomizationSelections.Get());
    for (const auto& ref : optionsList_)
      if (DecorationSelectionItem* row = ref.Get();
          row && Game::Interface::Customization::IsScrollEquippedInAnotherSlot(slots, SlotOf(type), row->decorationID(),
                                                                               Service::Home().Scrolls()))
        row->DisableSelection();
  }
  // Comes after the rows exist, because it searches them; the next call then shows the marks.
  MarkCurrentChoice(type);
  ValidateSelectionItemSelection();
}

// Lists owned characters by base skin, or the empty pet choice followed by owned pets. A missing
// catalog gives no rows.
std::vector<DecorationsPanel::Row> DecorationsPanel::CastRows(DecorationType type) const {
  std::vector<Row> rows;
  const CastOfCharactersFlatpacked* catalog = Cast() ? Cast()->catalog() : nullptr;
  if (!catalog) return rows;
  if (type == DT::Character) {
    std::vector<const CharacterAsset*> bases;
    for (const CharacterAsset& a : catalog->characterAssets)
      if (a.isBaseSkin) bases.push_back(&a);
    // Higher priority comes first, and equal ones keep the catalog's order: priorities 1, 5, 5
    // become 5, 5, 1 with the two fives as they stood.
    std::stable_sort(bases.begin(), bases.end(), [](const CharacterAsset* a, const CharacterAsset* b) { return a->priority > b->priority; });
    for (const CharacterAsset* a : bases) {
      if (!Inventory().OwnsItem(ItemTypeCategory::Character, a->characterId)) continue;
      // Becomes true when at least one skin other than the base is owned; it lights the marker on
      // the row.
      bool skins = false;
      for (const CharacterAsset* skin : SkinsOfCharacter(Cast(), a->characterId))
        skins = skins || (!skin->isBaseSkin && Inventory().OwnsItem(ItemTypeCategory::CharacterSkin, skin->skinId));
      // The row's id is the base skin's id. MarkCurrentChoice and HandleOnSkinSelected also look
      // for this row by character id, so they count on the two being equal.
      rows.push_back({BustOf(Cast(), a->skinId), a->skinId, l10n(a->l10nNameKey), skins, 0});
    }
    return rows;
  }
  // The choice of no pet has id 0 and is listed without an ownership check. Being first, it is
  // also the row marked when the chosen pet is not owned.
  rows.push_back({Service::Home().Interface().GetNoSelectionSprite(), 0, l10n("PET_SKIN_-1"), false, 0});
  for (const PetAsset& p : catalog->petAssets)
    if (Inventory().OwnsItem(ItemTypeCategory::Pet, p.petId)) rows.push_back({p.headshot, p.petId, l10n(p.l10nNameKey), false, 0});
  return rows;
}

std::vector<DecorationsPanel::Row> DecorationsPanel::DecorationRows(DecorationType type) const {
  std::vector<Row> rows;
  const DecorationService::SortedAssets* assets = Service::Home().Decorations().GetAllDecorationAssetsByType(type);
  // A type without assets gives an empty list, not an error.
  if (!assets) return rows;
  for (const auto& [id, asset] : *assets)
    if (Owns(type, id)) rows.push_back({asset.baseDecoration.sprite, id, l10n(asset.baseDecoration.l10nNameKey), false, 0});
  return rows;
}

std::vector<DecorationsPanel::Row> DecorationsPanel::ScrollRows(DecorationType type) const {
  std::vector<Row> rows;
  const HomeScrollService& scrolls = Service::Home().Scrolls();
  const auto name = [this](int32_t role) { return l10n("GUI_ROLENAME_" + std::to_string(role)); };
  if (type == DT::Trinket) {
    // Trinket rows are the only ones that carry a role. Clicking and marking them go by that role
    // and not by the decoration id.
    for (const ScrollDecoration* d : Game::Interface::Customization::TrinketRoleList(scrolls))
      rows.push_back({d->sprite, d->decorationID, name(d->roleID), false, d->roleID});
    return rows;
  }
  const std::vector<ScrollDecoration>* group = scrolls.GetAllScrollDecorationsByType(type);
  // The check for an empty group must stay ahead of the front() call below.
  if (!group || group->empty()) return rows;
  const auto owned = [](const ScrollDecoration& d) { return Inventory().OwnsItem(ItemTypeCategory::Scroll, d.decorationID); };
  const auto town = [&](const ScrollDecoration& d) { return Game::Interface::Customization::IsScrollZeraRoleScroll(scrolls, d.decorationID); };
  // The group's first scroll heads the list whether owned or not, so a slot always has a row to
  // fall back on. Owned scrolls follow, first those that pass the town test and then the rest.
  std::vector<const ScrollDecoration*> list{&group->front()};
  std::vector<const ScrollDecoration*> towns;
  for (const ScrollDecoration& d : *group)
    if (owned(d) && town(d)) towns.push_back(&d);
  // Sorted by the role's ToString text and not by the translated name on the row, so the order
  // does not change with the language.
  std::stable_sort(towns.begin(), towns.end(), [](const ScrollDecoration* a, const ScrollDecoration* b) {
    return ToString(static_cast<Role>(a->roleID)) < ToString(static_cast<Role>(b->roleID));
  });
  list.insert(list.end(), towns.begin(), towns.end());
  // These keep the group's own order. Id 0 is left out here, so it can appear only as the head of
  // the list.
  for (const ScrollDecoration& d : *group)
    if (owned(d) && !town(d) && d.decorationID != 0) list.push_back(&d);
  for (const ScrollDecoration* d : list) rows.push_back({d->sprite, d->decorationID, name(d->roleID), false, 0});
  return rows;
}

void DecorationsPanel::MarkCurrentChoice(DecorationType type) {
  // A copy, because FieldOf takes selections it may write to. Nothing is changed through it here.
  PlayerCustomizationSelections current = Looks().myCustomizationSelections.Get();
  const auto rowWithId = [&](int32_t id) -> platform::Ref<DecorationSelectionItem> {
    for (const auto& ref : optionsList_)
      if (ref.Get() && ref.Get()->decorationID() == id) return ref;
    return {};
  };
  platform::Ref<DecorationSelectionItem> mark;
  if (type == DT::Character) {
    if (Inventory().OwnsItem(ItemTypeCategory::Character, current.characterId)) {
      // With a base skin on, the skin's id finds the row directly. With another skin on, no row
      // has that id, so the character's row is marked instead and shows the bust of the skin being
      // worn.
      mark = rowWithId(current.skinId);
      const CharacterAsset* model = Cast()->GetCharacterWithSkinId(current.skinId);
      if (model && !model->isBaseSkin) {
        mark = rowWithId(current.characterId);
        if (DecorationSelectionItem* row = mark.Get()) row->OverrideImage(BustOf(Cast(), current.skinId));
      }
    }
  } else if (type == DT::Trinket) {
    for (const auto& ref : optionsList_)
      if (ref.Get() && ref.Get()->roleID() == current.trinketRoleSelection) mark = ref;
  } else if (int32_t* field = FieldOf(current, type); field && Owns(type, *field)) {
    // The row is found by the stored id, and only if the item is owned. For example, a stored
    // house the account lacks leaves the mark empty, and the first row is taken below.
    mark = rowWithId(*field);
  }
  // What the account does not own (or no row carries) marks the first row.
  if (!mark.Get() && !optionsList_.empty()) mark = optionsList_.front();
  // Only remembers the row; ValidateSelectionItemSelection makes the mark visible.
  selectedOption = mark;
}

void DecorationsPanel::ValidateSelectionItemSelection() {
  // Switches marks on and never off. The old marks are removed by the DestroyExisting methods
  // before a reference changes.
  for (const auto* ref : {&selectedCategory, &selectedOptionType, &selectedOption})
    if (DecorationSelectionItem* row = ref->Get()) row->SetSelected(true);
}

// ---- choices

void DecorationsPanel::OnClickedSelectionItem(DecorationSelectionItem& row) {
  const DT type = row.decorationType;
  Debug("Clicked decoration " + std::string(DecorationTypeName(type)) + " #" + std::to_string(row.decorationID()) + " index " +
        std::to_string(row.selectionIndex()));
  // Clears the old mark first, while selectedOption still points to the previous row.
  DestroyExistingOptionSelection();
  for (const auto& ref : optionsList_)
    if (ref.Get() == &row) selectedOption = ref;
  if (SkinSelectionPopup* popup = skinSelectionPanel.Get()) popup->OnClose();
  // The edit is quiet, so listeners do not see a character id without its matching skin; they hear
  // of it once, through Announce.
  PlayerCustomizationSelections& s = Looks().myCustomizationSelections.MutableQuietly();
  if (type == DT::Character) {
    // The row's id is a base skin, so clicking a character puts that skin on. Another one is
    // picked in the popup afterwards.
    s.characterId = s.skinId = row.decorationID();
    s.characterId = Cast()->GetCharacterIdBySkinId(row.decorationID());
    const auto skins = SkinsOfCharacter(Cast(), s.characterId);
    const bool other = std::any_of(skins.begin(), skins.end(), [](const CharacterAsset* a) {
      return !a->isBaseSkin && Inventory().OwnsItem(ItemTypeCategory::CharacterSkin, a->skinId);
    });
    // The popup opens only if there is an owned skin to switch to. The base skin is announced
    // below all the same, and a pick in the popup announces again.
    if (skins.size() > 1 && other)
      if (SkinSelectionPopup* popup = skinSelectionPanel.Get())
        popup->ShowSkinsForCharacter(s.characterId, [this](int32_t skin, int32_t character) { HandleOnSkinSelected(skin, character); });
  } else if (type == DT::Trinket) {
    s.trinketRoleSelection = row.roleID();
  } else if (int32_t* field = FieldOf(s, type)) {
    *field = row.decorationID();
  } else {
    // No field was written for such a type, so it leaves without an announcement.
    platform::PlatformLog(platform::LogLevel::Warning,
                          "DecorationsPanel::OnClickedSelectionItem failed to handle " + std::string(DecorationTypeName(type)));
    return;
  }
  Announce();
}

void DecorationsPanel::HandleOnSkinSelected(int32_t skinId, int32_t charId) {
  PlayerCustomizationSelections& s = Looks().myCustomizationSelections.MutableQuietly();
  s.characterId = charId;
  s.skinId = skinId;
  Announce();
  // The character's row keeps its id and only its picture changes. It is the same picture
  // MarkCurrentChoice gives the row when the list is built again.
  for (const auto& ref : optionsList_)
    if (ref.Get() && ref.Get()->decorationID() == charId) ref.Get()->OverrideImage(BustOf(Cast(), skinId));
}

void DecorationsPanel::HandleAnonModeChanged(bool on) {
  // The account record and the other listeners learn of the mode the same way as of any other
  // choice.
  Looks().myCustomizationSelections.MutableQuietly().streamerMode = on;
  Announce();
}

void DecorationsPanel::OnClickPreviewAnimation() {
  // Setting quietly and then broadcasting sends the value on each press, even when the flag was
  // already true, so the animation can be asked for again.
  Looks().previewAnimation.SetQuietly(true);
  Looks().previewAnimation.Broadcast();
}

// The scene listens to this value and moves its cameras in SetView; the panel itself holds no
// camera.
void DecorationsPanel::SetSelectedView(DecorationType type) { Looks().cameraType.Set(CameraFor(type)); }

// The account record follows every choice; one announcement tells the scene and this panel.
void DecorationsPanel::Announce() {
  // The record is written before the broadcast, so a listener that reads the account finds the new
  // choice there.
  CopyFromCustomizationSelections(Service::Home().UserService().UserInfo(), Looks().myCustomizationSelections.Get());
  Looks().myCustomizationSelections.Broadcast();
}

void DecorationsPanel::HandleOnMyCustomizationSelectionsChanged(const PlayerCustomizationSelections& s) {
  // Set without notifying, since a notification would run HandleAnonModeChanged, which announces
  // and would lead back here.
  if (platform::Toggle* toggle = anonToggle.Get()) toggle->SetIsOnWithoutNotify(s.streamerMode);
  ValidateSelectionItemSelection();
  // The slot pictures are refreshed only while Scrolls is the open category; ShowCategories draws
  // them when it is opened.
  if (selectedCategory.Get() && IsScrollType(selectedCategory.Get()->decorationType)) SetupScrollSelectionImages();
}

void DecorationsPanel::SetupScrollSelectionImages() {
  const PlayerCustomizationSelections current = Looks().myCustomizationSelections.Get();
  const HomeScrollService& scrolls = Service::Home().Scrolls();
  const std::string locked = Service::Home().Interface().GetLockedSprite();
  for (size_t slot = 0; slot < scrollOptionsButtons.size(); ++slot) {
    DecorationSelectionItem* button = scrollOptionsButtons[slot].Get();
    if (!button) continue;
    // Positions 0 to 9 are the scroll slots. Position 7 gives IncreaseScroll1 + 7, which is
    // DecreaseScroll3, and FieldOf then yields the scroll held there. Its result is used without a
    // null check because all ten types have a field.
    if (slot < 10) {
      if (Inventory().OwnsScrollSlot(static_cast<int32_t>(slot))) {
        // FieldOf needs selections it could change, so it gets a copy; only the id is read.
        PlayerCustomizationSelections copy = current;
        const ScrollDecoration* d = scrolls.GetScrollDecorationByID(*FieldOf(copy, static_cast<DT>(static_cast<int32_t>(DT::IncreaseScroll1) + static_cast<int32_t>(slot))));
        button->OverrideImage(d ? d->sprite : std::string());
      } else {
        button->OverrideImage(locked);
        button->DisableSelection();
      }
    } else if (Inventory().OwnsTrinket()) {
      // The trinket's selection is a role, so the scroll is looked up by role and not by id as for
      // the slots.
      const ScrollDecoration* d = scrolls.GetScrollDecorationByRoleID(current.trinketRoleSelection);
      button->OverrideImage(d ? d->sprite : std::string());
    } else {
      button->OverrideImage(locked);
      button->DisableSelection();
    }
  }
}

// ---- marks and rows

void DecorationsPanel::DestroyExistingCategorySelection() {
  Debug("DestroyExistingCategorySelection");
  // The list and its type are reset only when a category was marked; on the very first call there
  // is neither.
  if (DecorationSelectionItem* button = selectedCategory.Get()) {
    DestroyOptionsList();
    currentDecorationOptionType = DT::None;
    button->SetSelected(false);
  }
  selectedCategory = {};
}

void DecorationsPanel::DestroyExistingOptionTypeSelection() {
  Debug("DestroyExistingOptionTypeSelection");
  // Rows belong to the marked type, so they go with it. BeginList has usually emptied the list by
  // now, and a second call finds nothing to destroy.
  if (DecorationSelectionItem* button = selectedOptionType.Get()) {
    DestroyOptionsList();
    button->SetSelected(false);
  }
  selectedOptionType = {};
}

void DecorationsPanel::DestroyExistingOptionSelection() {
  Debug("DestroyExistingOptionSelection");
  if (DecorationSelectionItem* row = selectedOption.Get()) {
    // A character row may be showing the bust of another skin. Its id is the base skin's, so this
    // puts the original picture back as the row loses its mark.
    if (currentDecorationOptionType == DT::Character) row->OverrideImage(BustOf(Cast(), row->decorationID()));
    row->SetSelected(false);
  }
  selectedOption = {};
}

// Destroys the row objects and drops the references, including selectedOption, which points to one
// of the rows. It leaves currentDecorationOptionType as it is, so callers that want the same type
// built again must reset it.
void DecorationsPanel::DestroyOptionsList() {
  for (const auto& ref : optionsList_)
    if (DecorationSelectionItem* row = ref.Get()) platform::Object::Destroy(row->gameObject());
  optionsList_.clear();
  selectedOption = {};
}

}  // namespace Personalization

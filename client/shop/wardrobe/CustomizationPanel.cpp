/*
 * Runs the in-game wardrobe, where the player changes character, pet, scrolls and trinket. After
 * the home services are up, the panel subscribes to the game's observations and opens the
 * character tab. A tab sets currentTab, hides the old rows and fills its list from the inventory
 * or the scroll catalogue. A click on a row sends a message to the game; observed changes come
 * back through the subscriptions and redraw the current tab. The home service's selections are the
 * shared record from which the tabs read the slots and fill their messages.
 */
#include "client/shop/wardrobe/CustomizationPanel.h"

#include <algorithm>
#include <string>

#include "client/game/CastService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/ui/Tooltips.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/personalize/CastLooks.h"
#include "client/ui/PopupController.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace Game::Interface::Customization {

namespace {

constexpr float kCharacterListHeight = 760;
// The list height of both scroll tabs and of the trinket tab; characters and pets use the taller
// one above.
constexpr float kScrollListHeight = 635;

void Log(std::string_view text) { PlatformLog(platform::LogLevel::Info, text); }

CastService* Cast() { return &GameServices::Instance().Cast(); }

// The taken marks and the comparison with the player's own character go by character, while rows
// and messages carry skins, so this conversion joins the two.
int32_t CharacterOfSkin(int32_t skinId) {
  const CastService* cast = Cast();
  return cast ? cast->GetCharacterIdBySkinId(skinId) : 0;
}

// The character's own skin: its base entry in the cast, else its first one, else its id.
int32_t OwnSkinOf(int32_t characterId) {
  const std::vector<const CharacterAsset*> skins = Personalization::SkinsOfCharacter(Cast(), characterId);
  for (const CharacterAsset* a : skins)
    if (a->isBaseSkin) return a->skinId;
  return skins.empty() ? characterId : skins.front()->skinId;
}

// The first skin of the character, in the cast's order, that the account owns and that is not a
// base one: only with one is there a choice for the skin popup.
const CharacterAsset* FirstOwnedNonBaseSkinOf(int32_t characterId) {
  UserInventory& inventory = Service::Home().UserService().Inventory();
  for (const CharacterAsset* a : Personalization::SkinsOfCharacter(Cast(), characterId))
    if (!a->isBaseSkin && inventory.OwnsItem(ItemTypeCategory::CharacterSkin, a->skinId)) return a;
  return nullptr;
}

// Whether the character row shows that more skins are there.
bool OwnsNonBaseSkinOf(int32_t characterId) { return FirstOwnedNonBaseSkinOf(characterId) != nullptr; }

// A reference into the home service's record, not a copy: what one tab writes here is what the
// next tab reads and sends.
PlayerCustomizationSelections& HomeSelections() { return Service::Home().Customizations().myCustomizationSelections.MutableQuietly(); }

const HomeScrollService& Scrolls() { return Service::Home().Scrolls(); }

template <typename Row>
void DestroyRows(std::vector<platform::Ref<Row>>& rows) {
  // Rows are made inactive before they are destroyed. The emptied list is also the sign by which
  // the Populate methods know that they have to build new rows.
  for (const platform::Ref<Row>& row : rows)
    if (Row* r = row.Get()) {
      r->gameObject()->SetActive(false);
      platform::Object::Destroy(r->gameObject());
    }
  rows.clear();
}

template <typename Row>
void Activate(const std::vector<platform::Ref<Row>>& rows, bool active) {
  for (const platform::Ref<Row>& row : rows) UIController::SetActive(row, active);
}

using Personalization::ShowPicture;

// Selects only a button that is not selected yet, so a redraw does not select it twice;
// deselecting is done without a test.
void Mark(FWK_Button* button, bool chosen) {
  if (!button) return;
  if (chosen && !button->selected())
    button->Select();
  else if (!chosen)
    button->Deselect();
}

}  // namespace

// ---- rows

void CustomizationCharacterItem::SetData(int32_t skin) {
  // The row keeps this skin as its identity. Clicks and comparisons go by it even while
  // OverrideData shows another skin.
  skinId = skin;
  OverrideData(skin);
  SetActive(skinAvailableGO, OwnsNonBaseSkinOf(CharacterOfSkin(skin)));
  if (FWK_Button* b = button.Get()) b->SetInteractable(true);
}

// Changes picture and name only and leaves skinId alone, so the character's row can show the skin
// in use without becoming another row.
void CustomizationCharacterItem::OverrideData(int32_t skin) {
  ShowPicture(headshot.Get(), Personalization::BustOf(Cast(), skin));
  if (platform::TextLabel* t = nameText.Get()) t->SetText(l10n("SKIN_" + std::to_string(skin)));
}

void CustomizationCharacterItem::SetButtonEnabled(bool enabled) {
  if (FWK_Button* b = button.Get()) {
    // Deselected whichever way the button goes, so a row that the player has just left or that is
    // now taken keeps no selection mark.
    b->Deselect();
    if (enabled)
      b->EnableButton();
    else
      b->DisableButton();
  }
  if (platform::Image* bg = background.Get()) bg->SetColor(enabled ? kEnabled : kDisabled);
}

void CustomizationPetItem::Start() {
  const CastService* cast = Cast();
  // petId must be set before this runs. A pet the cast does not know gets an empty picture and the
  // text of PET_SKIN_-1.
  const PetAsset* pet = cast ? cast->GetPetAt(petId) : nullptr;
  ShowPicture(headshot.Get(), pet ? pet->headshot : std::string());
  if (platform::TextLabel* t = nameText.Get()) t->SetText(l10n(pet ? "PET_SKIN_" + std::to_string(pet->petId) : std::string("PET_SKIN_-1")));
}

void CustomizationPetItem::SetSelected(bool selected) {
  SetActive(selectedImage, selected);
  SetActive(checkmarkImage, selected);
}

void CustomizationScrollItem::SetQuantity(int32_t count) {
  platform::TextLabel* t = quantityText.Get();
  if (!t) return;
  // -1 means that there is no count to show and hides the label, as the trinket rows ask for; 0 is
  // still shown, as "x0".
  t->gameObject()->SetActive(count != -1);
  if (count != -1) t->SetText("x" + std::to_string(count));
}

void CustomizationScrollItem::OverrideImage(const std::string& sprite) { ShowPicture(image.Get(), sprite); }

void CustomizationScrollItem::SetName(const std::string& text) {
  if (platform::TextLabel* t = nameText.Get()) t->SetText(text);
}

void CustomizationScrollItem::EnableSelection() {
  if (FWK_Button* b = button.Get()) b->SetInteractable(true);
}

void CustomizationScrollItem::DisableSelection() {
  if (FWK_Button* b = button.Get()) b->SetInteractable(false);
}

void CustomizationScrollItem::SetSelected(bool selected) {
  SetActive(selectedImage, selected);
  SetActive(checkmarkImage, selected);
}

// ---- the panel's frame

void CustomizationPanel::Start() {
  Hide();
  if (Personalization::SkinSelectionPopup* popup = skinSelectionPanel.Get()) popup->OnClose();
  ClearCharacters();
  ClearPets();
  ClearScrolls();
  // The templates stay inactive and serve only to be copied, which is why the Populate methods
  // activate each row they create.
  SetActive(CharacterTemplate, false);
  SetActive(PetTemplate, false);
  SetActive(ScrollTemplate, false);
  SetActive(trinketTemplate, false);
  HideItems();
  // The lists need the home services, so filling them waits in a routine while the panel is
  // already hidden and empty.
  StartRoutine(StartWhenReady());
}

platform::Routine CustomizationPanel::StartWhenReady() {
  while (!Homewise::AreServicesInitialized()) co_await platform::NextFrame{};
  Subscribe();
  ready_ = true;
  // Can come before the slots are copied below, since the character tab reads none of them.
  SelectRowTab(Tab::CHARACTER);
  const Home::Data::UserInformation& account = Service::Home().UserService().UserInfo();
  PlayerCustomizationSelections& mine = HomeSelections();
  // Copies the account's equipped scrolls into the shared selections, from which the scroll tabs
  // read and into which a click writes.
  WriteSlots(mine, SlotsOf(account));
  mine.trinketRoleSelection = account.TrinketRoleSelection;
  // Has to follow the line above, because it looks the trinket's role up in those selections.
  SetupTrinket();
}

void CustomizationPanel::Subscribe() {
  subscriptions_ += Hub().OnTrigger.Subscribe([this](InterfaceTrigger t) { HandleInterfaceTrigger(t); });
  // Without a running game only the interface trigger is followed; the panel then opens and closes
  // but gets no updates.
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  GameObservations& store = *sim->observations;
  subscriptions_ += store.gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>&) { OnGameInfoChanged(); });
  subscriptions_ += sim->equippedScrollIDs.OnChanged.Subscribe([this](const std::vector<int32_t>& ids) { HandleOnScrollEquipUpdated(ids); });
  subscriptions_ += store.OnDiscussionPlayerUpdated.Subscribe([this](int32_t, const DiscussionPlayerState&) { Redraw(); });
  // Every observed look is followed, not just the player's own, because another player's change
  // can alter which characters are taken.
  for (auto& look : store.playerCustomizationSelectionsObservations)
    subscriptions_ += look.OnDataChanged.Subscribe([this](const std::shared_ptr<PlayerCustomizationSelections>&) { Redraw(); });
}

// The callbacks hold a bare pointer to the panel and must not be called once it is gone.
void CustomizationPanel::OnDestroy() { subscriptions_.Clear(); }

// Read from the canvas group itself, so there is no separate flag to keep in step. Without a
// canvas the panel counts as closed.
bool CustomizationPanel::IsOpen() const { return panelCanvas.Get() && panelCanvas.Get()->interactable(); }

void CustomizationPanel::Show() {
  Log("Showing Customization Panel.");
  ShowGroup(panelCanvas, true);
  if (PopupController* popups = Hub().popupController) {
    popups->IsLobbyPersonalizationOpen = true;
    popups->LobbyPersonalizationRoleListPopupAnchor = RoleListPopupAnchor;
    // Called after both fields are set, here and in Hide, so the popup is placed by the new state
    // and not by the old one.
    popups->UpdateRoleListPopupAnchor();
  }
}

void CustomizationPanel::Hide() {
  ShowGroup(panelCanvas, false);
  if (PopupController* popups = Hub().popupController) {
    popups->IsLobbyPersonalizationOpen = false;
    popups->LobbyPersonalizationRoleListPopupAnchor = nullptr;
    popups->UpdateRoleListPopupAnchor();
  }
}

void CustomizationPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (!panelCanvas.Get()) return;
  const bool open = IsOpen();
  // A set isMobilePlatform function decides in place of the application service.
  const bool phone = isMobilePlatform ? isMobilePlatform() : Service::Home().ApplicationService().IsMobilePlatform();
  if (phone) {
    const auto& right = Hub().rightSideUIs;
    // On a phone the panel reacts only to the triggers of the right side: any of them closes it
    // when open, but only the wardrobe's own opens it. Other triggers leave it as it is.
    if (std::find(right.begin(), right.end(), trigger) == right.end()) return;
    if (open)
      Hide();
    else if (trigger == InterfaceTrigger::TOGGLE_WARDROBE)
      Show();
    return;
  }
  // Elsewhere any trigger but the wardrobe's closes the panel, and the wardrobe's own one toggles
  // it.
  if (trigger == InterfaceTrigger::TOGGLE_WARDROBE && !open)
    Show();
  else
    Hide();
}

void CustomizationPanel::OnGameInfoChanged() {
  if (gameObject()->activeInHierarchy()) Hide();
}

// Refreshes the open tab alone; the others are filled when they are chosen.
void CustomizationPanel::Redraw() {
  switch (currentTab) {
    case Tab::CHARACTER: PopulateCharacterSkins(); break;
    case Tab::PET: PopulatePets(); break;
    case Tab::INCREASE_SCROLLS:
    case Tab::DECREASE_SCROLLS: PopulateScrolls(); break;
    case Tab::TRINKET: PopulateTrinketSelections(); break;
  }
}

// Hides character, pet and scroll rows without destroying them. Trinket rows are not among them,
// so a tab change also needs ClearScrolls, which destroys those.
void CustomizationPanel::HideItems() {
  SetActive(EquipIncreaseScrolls, false);
  SetActive(EquipDecreaseScrolls, false);
  SetActive(EquippedScrollsBG, false);
  Activate(characterInstances_, false);
  Activate(petInstances_, false);
  Activate(increaseScrollInstances_, false);
  Activate(decreaseScrollInstances_, false);
}

void CustomizationPanel::ClearCharacters() { DestroyRows(characterInstances_); }
void CustomizationPanel::ClearPets() { DestroyRows(petInstances_); }
void CustomizationPanel::ClearScrolls() {
  DestroyRows(increaseScrollInstances_);
  DestroyRows(decreaseScrollInstances_);
  DestroyRows(trinketInstances_);
}

void CustomizationPanel::SetViewportHeight(float height) {
  // Only the height changes; the width is read back and kept.
  if (platform::RectTransform* rect = viewport.Get()) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Rows of every kind hang beside the character template. Without that template there is no parent,
// and the Populate methods build no rows.
platform::Transform* CustomizationPanel::ListParent() const {
  const CustomizationCharacterItem* templ = CharacterTemplate.Get();
  return templ ? templ->transform()->parent() : nullptr;
}

int32_t CustomizationPanel::MyPosition() const { return Gamewise::GetMyPosition(); }

// What the game reports as the player's look, as opposed to the home selections, which may already
// hold a choice just clicked. Null without a running game.
const PlayerCustomizationSelections* CustomizationPanel::MyObservedLook() const {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  return sim && sim->observations ? sim->observations->GetCustomizations(MyPosition()) : nullptr;
}

// Without a connection the message is dropped with a warning; nothing is kept to be sent later.
void CustomizationPanel::Send(GameMessage& message) const {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (sim && sim->context().network)
    sim->context().network->Send(message);
  else
    PlatformLog(platform::LogLevel::Warning, "Wardrobe: no game connection; the change is not sent.");
}

// ---- characters and pets

void CustomizationPanel::OnClickCharactersTab() {
  Log("OnClickCharactersTab");
  PlayClickSound();
  SelectRowTab(Tab::CHARACTER);
}

void CustomizationPanel::OnClickPetsTab() {
  Log("OnClickPetsTab");
  PlayClickSound();
  SelectRowTab(Tab::PET);
}

// The character and pet tabs keep their rows across tab changes; the scroll rows go.
void CustomizationPanel::SelectRowTab(Tab tab) {
  // Set first, because the Populate methods return at once when the current tab is not theirs.
  currentTab = tab;
  HideItems();
  ClearScrolls();
  if (FWK_Button* b = TrinketTabButton.Get()) b->Deselect();
  if (tab == Tab::CHARACTER)
    PopulateCharacterSkins();
  else
    PopulatePets();
}

void CustomizationPanel::PopulateCharacterSkins() {
  if (currentTab != Tab::CHARACTER) return;
  Log("PopulateCharacterSkins");
  // Rows from an earlier visit are shown again and reset. Their marks are worked out anew by
  // ValidateCharacterAvailability below, so they may be stale up to there.
  if (!characterInstances_.empty()) {
    for (const auto& row : characterInstances_)
      if (CustomizationCharacterItem* r = row.Get()) {
        r->gameObject()->SetActive(true);
        r->ResetData();
      }
  } else if (const UserInventory::ItemCounts* owned = Service::Home().UserService().Inventory().GetItems(ItemTypeCategory::Character)) {
    CustomizationCharacterItem* templ = CharacterTemplate.Get();
    platform::Transform* parent = ListParent();
    for (const auto& [id, count] : *owned) {
      if (!templ || !parent) break;
      CustomizationCharacterItem* row = CreateFromTemplate(*templ, *parent);
      if (!row) continue;
      row->gameObject()->SetActive(true);
      // The inventory counts characters, while a row stands for a skin, so the owned id is turned
      // into that character's own skin first.
      row->SetData(OwnSkinOf(id));
      row->gameObject()->SetName("Character" + std::to_string(row->skinId));
      if (FWK_Button* b = row->button.Get()) {
        // The click passes the row's own skin, even when the row is showing another skin of the
        // character.
        const int32_t skin = row->skinId;
        b->onClick().AddPersistentListener([this, skin] { HandleClickCharacter(skin); });  // rows die before the panel
      }
      characterInstances_.emplace_back(row);
    }
  }
  ValidateCharacterAvailability();
}

void CustomizationPanel::ValidateCharacterAvailability() {
  if (currentTab != Tab::CHARACTER) return;
  SetViewportHeight(kCharacterListHeight);
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) return;
  // The marks come from the observed game and not from the last click, so a row shows as chosen
  // once the game has reported the choice.
  const CharacterMarks marks = MarksFrom(*sim->observations, MyPosition(), CharacterOfSkin);
  const int32_t myCharacter = CharacterOfSkin(marks.mySkin);
  for (const auto& ref : characterInstances_) {
    CustomizationCharacterItem* row = ref.Get();
    if (!row) continue;
    const int32_t character = CharacterOfSkin(row->skinId);
    if (character == myCharacter) {
      // The row of the player's character shows the skin in use. If the row stands for skin 7 and
      // the player wears skin 9 of the same character, it shows 9 and its skinId stays 7.
      if (row->skinId != marks.mySkin) row->OverrideData(marks.mySkin);
      Mark(row->button.Get(), true);
    } else {
      // The player's own character took the branch above, so it is never greyed out as taken.
      row->SetButtonEnabled(!marks.taken.contains(character));
    }
  }
}

void CustomizationPanel::HandleClickCharacter(int32_t skinId) {
  Log("Clicked Character " + std::to_string(skinId));
  // Takes the mark off the clicked row; ValidateCharacterAvailability sets it again when the
  // observed look shows the change.
  for (const auto& ref : characterInstances_)
    if (ref.Get() && ref.Get()->skinId == skinId) Mark(ref.Get()->button.Get(), false);
  PlayerCustomizationSelections& mine = HomeSelections();
  if (const PlayerCustomizationSelections* seen = MyObservedLook()) {
    mine.playerPosition = MyPosition();
    // The message carries skin and pet together, so the pet is refreshed from the observed look;
    // an outdated one would change the pet along with the character.
    mine.petId = seen->petId;
    mine.skinId = skinId;
    mine.characterId = CharacterOfSkin(skinId);
  }
  // With another owned skin the popup offers them; the character's own skin goes at once, a
  // skin picked there after it.
  Personalization::SkinSelectionPopup* popup = skinSelectionPanel.Get();
  // The popup needs more than one skin in the cast and an owned one besides the base. Someone who
  // owns only the base skin gets no popup.
  if (popup && Personalization::SkinsOfCharacter(Cast(), mine.characterId).size() > 1 &&
      FirstOwnedNonBaseSkinOf(mine.characterId))
    popup->ShowSkinsForCharacter(mine.characterId, [this](int32_t skin, int32_t character) { HandleOnSkinSelected(skin, character); });
  // Both ids are narrowed to 16 bits, so skin and pet ids have to stay at or below 32767.
  PlayerCustomizationsMessage message(static_cast<int16_t>(skinId), static_cast<int16_t>(mine.petId));
  Send(message);
}

// The popup's answer, sent as a second message after the one from HandleClickCharacter. The
// character was settled by that click, so only the skin is written here.
void CustomizationPanel::HandleOnSkinSelected(int32_t skinId, int32_t) {
  PlayerCustomizationSelections& mine = HomeSelections();
  mine.playerPosition = MyPosition();
  if (const PlayerCustomizationSelections* seen = MyObservedLook()) mine.petId = seen->petId;
  mine.skinId = skinId;
  PlayerCustomizationsMessage message(static_cast<int16_t>(skinId), static_cast<int16_t>(mine.petId));
  Send(message);
}

void CustomizationPanel::PopulatePets() {
  if (currentTab != Tab::PET) return;
  SetViewportHeight(kCharacterListHeight);
  if (!petInstances_.empty()) {
    Activate(petInstances_, true);
  } else if (const UserInventory::ItemCounts* owned = Service::Home().UserService().Inventory().GetItems(ItemTypeCategory::Pet)) {
    CustomizationPetItem* templ = PetTemplate.Get();
    platform::Transform* parent = ListParent();
    for (const auto& [id, count] : *owned) {
      if (!templ || !parent) break;
      CustomizationPetItem* row = CreateFromTemplate(*templ, *parent);
      if (!row) continue;
      // Set before the row is activated, because the row's Start reads it to find picture and
      // name.
      row->petId = id;
      row->gameObject()->SetActive(true);
      row->gameObject()->SetName("Pet" + std::to_string(id));
      if (FWK_Button* b = row->button.Get()) {
        const int32_t pet = id;
        b->onClick().AddPersistentListener([this, pet] { HandleClickPet(pet); });
      }
      petInstances_.emplace_back(row);
    }
  }
  const PlayerCustomizationSelections* seen = MyObservedLook();
  // Without an observed look the comparison is made with pet 0, so a row is marked only if it has
  // that id.
  const int32_t myPet = seen ? seen->petId : 0;
  for (const auto& ref : petInstances_)
    if (CustomizationPetItem* row = ref.Get()) Mark(row->button.Get(), row->petId == myPet);
}

// The mirror of a character click: the pet is new and the skin is refreshed from the observed
// look, since the message replaces both.
void CustomizationPanel::HandleClickPet(int32_t petId) {
  Log("Clicked Pet " + std::to_string(petId));
  for (const auto& ref : petInstances_)
    if (ref.Get() && ref.Get()->petId == petId) Mark(ref.Get()->button.Get(), false);
  PlayerCustomizationSelections& mine = HomeSelections();
  mine.petId = petId;
  mine.playerPosition = MyPosition();
  // Read before the message is built below, which takes its skin from this record.
  if (const PlayerCustomizationSelections* seen = MyObservedLook()) mine.skinId = seen->skinId;
  PlayerCustomizationsMessage message(static_cast<int16_t>(mine.skinId), static_cast<int16_t>(petId));
  Send(message);
}

// ---- scrolls and the trinket

void CustomizationPanel::OnClickIncreaseScrollsTab() {
  Log("OnClickIncreaseScrollsTab");
  if (auto* slot = scrollOptionsButtons.empty() ? nullptr : scrollOptionsButtons[0].Get()) Mark(slot->button.Get(), true);
  SelectScrollSlot(0);
}

void CustomizationPanel::OnClickDecreaseScrollsTab() {
  Log("OnClickDecreaseScrollsTab");
  // The first slot of the decrease side. This index and kIncreaseSlotCount below must mean the
  // same slot, or the marked button and the opened list would differ.
  if (auto* slot = scrollOptionsButtons.size() > 5 ? scrollOptionsButtons[5].Get() : nullptr) Mark(slot->button.Get(), true);
  SelectScrollSlot(kIncreaseSlotCount);
}

void CustomizationPanel::HandleClickSlot(int slot) {
  // The number becomes an enum value and later an array index, so anything outside 0 to
  // kScrollSlotCount - 1 is turned away here.
  if (slot < 0 || slot >= kScrollSlotCount) return;
  SelectScrollSlot(slot);
}

void CustomizationPanel::SelectScrollSlot(int slot) {
  // Slot and tab are both set before PopulateScrolls, which uses the tab to pick the list and the
  // slot to find the equipped scroll.
  currentScrollSelection = static_cast<ScrollEquipSelection>(slot);
  PlayClickSound();
  currentTab = IsIncreaseSlot(slot) ? Tab::INCREASE_SCROLLS : Tab::DECREASE_SCROLLS;
  HideItems();
  // Destroys the rows of both sides, so each choice of a slot rebuilds the list with the counts
  // the inventory has now.
  ClearScrolls();
  PopulateScrolls();
}

void CustomizationPanel::PopulateScrolls() {
  if (currentTab != Tab::INCREASE_SCROLLS && currentTab != Tab::DECREASE_SCROLLS) return;
  const bool increase = currentTab == Tab::INCREASE_SCROLLS;
  SetActive(EquippedScrollsBG, true);
  SetViewportHeight(kScrollListHeight);
  auto& rows = increase ? increaseScrollInstances_ : decreaseScrollInstances_;
  const HomeScrollService& scrolls = Scrolls();
  // Rows are still there when a redraw or an equip update calls this; only their marks are then
  // renewed, and the counts stay as built.
  if (!rows.empty()) {
    Activate(rows, true);
  } else {
    CustomizationScrollItem* templ = ScrollTemplate.Get();
    platform::Transform* parent = ListParent();
    const auto* owned = Service::Home().UserService().Inventory().GetItems(ItemTypeCategory::Scroll);
    for (const ScrollRow& entry : ScrollList(increase, owned, scrolls)) {
      if (!templ || !parent) break;
      CustomizationScrollItem* row = CreateFromTemplate(*templ, *parent);
      if (!row) continue;
      row->gameObject()->SetActive(true);
      row->scrollId = entry.id;
      const ScrollDecoration* d = scrolls.GetScrollDecorationByID(entry.id);
      // A scroll without a catalogue entry still gets a row, with role 0 and an empty picture.
      row->roleId = d ? d->roleID : 0;
      row->OverrideImage(d ? d->sprite : std::string());
      row->SetQuantity(entry.count);
      row->SetName(l10n("GUI_ROLENAME_" + std::to_string(row->roleId)));
      if (FWK_Button* b = row->button.Get()) {
        const int32_t id = entry.id;
        // The scroll id is fixed when the row is built, but the slot is read at the moment of the
        // click.
        b->onClick().AddPersistentListener([this, id] { HandleClickScroll(currentScrollSelection, id); });
      }
      rows.emplace_back(row);
    }
  }
  const int slot = static_cast<int>(currentScrollSelection);
  const ScrollSlots slots = SlotsOf(HomeSelections());
  // If the current slot lies on the other side, nothing counts as equipped and the array is not
  // read at all.
  const bool onThisSide = increase ? IsIncreaseSlot(slot) : IsDecreaseSlot(slot);
  const int32_t equipped = onThisSide ? slots[static_cast<size_t>(slot)] : 0;
  SetActive(increase ? EquipIncreaseScrolls : EquipDecreaseScrolls, true);
  for (const auto& ref : rows) {
    CustomizationScrollItem* row = ref.Get();
    if (!row) continue;
    // Rows are reused on a redraw, so a row disabled for an earlier set of slots has to be enabled
    // again before it is judged anew.
    row->EnableSelection();
    // The scroll in the current slot is marked, one used by another slot is disabled, and the rest
    // are free. With slot 1 open and holding scroll 12, row 12 is marked, while a row whose scroll
    // sits in slot 3 cannot be clicked.
    if (row->scrollId == equipped)
      Mark(row->button.Get(), true);
    else if (IsScrollEquippedInAnotherSlot(slots, slot, row->scrollId, scrolls))
      row->DisableSelection();
    else
      Mark(row->button.Get(), false);
  }
  // Comes last, so that the slot buttons show the same slots the rows were just judged by.
  SetupScrollSelectionImages();
}

void CustomizationPanel::SetupScrollSelectionImages() {
  UserInventory& inventory = Service::Home().UserService().Inventory();
  // Bounded by the buttons and by the slot count, so surplus buttons are left alone and the slots
  // array is not read past its end.
  for (size_t slot = 0; slot < scrollOptionsButtons.size() && slot < kScrollSlotCount; ++slot) {
    CustomizationScrollItem* button = scrollOptionsButtons[slot].Get();
    if (!button) continue;
    TooltipTrigger* tooltip = button->gameObject()->GetComponentInChildren<TooltipTrigger>(true);
    std::string key;
    if (inventory.OwnsScrollSlot(static_cast<int32_t>(slot))) {
      // An owned slot whose id has no decoration shows an empty picture and the name of role 0.
      const ScrollDecoration* d = Scrolls().GetScrollDecorationByID(SlotsOf(HomeSelections())[slot]);
      button->OverrideImage(d ? d->sprite : std::string());
      key = "GUI_ROLENAME_" + std::to_string(d ? d->roleID : 0);
    } else {
      button->OverrideImage(Service::Home().Interface().GetLockedSprite());
      key = "GUI_LOCKED";
      button->DisableSelection();
    }
    button->SetName(l10n(key));
    // The tooltip is given the text key and not the finished text, unlike the name above it.
    if (tooltip) tooltip->LookupKey = key;
  }
}

void CustomizationPanel::HandleClickScroll(ScrollEquipSelection slot, int32_t scrollId) {
  Log("Clicked Scroll " + std::to_string(scrollId));
  for (const auto* rows : {&increaseScrollInstances_, &decreaseScrollInstances_})
    for (const auto& ref : *rows)
      if (ref.Get() && ref.Get()->scrollId == scrollId) Mark(ref.Get()->button.Get(), false);
  PlayerCustomizationSelections& mine = HomeSelections();
  // The message is built from the full set of slots, so the current ones are copied and one is
  // replaced: scroll 14 for slot 2 changes slots[2] and leaves the others as they are.
  ScrollSlots slots = SlotsOf(mine);
  const int index = static_cast<int>(slot);
  if (index >= 0 && index < kScrollSlotCount) slots[static_cast<size_t>(index)] = scrollId;
  // Written to the shared record before the game answers, so a second click in another slot builds
  // on this one.
  WriteSlots(mine, slots);
  ScrollEquipMessage message = EquipMessageFor(slots);
  Send(message);
}

void CustomizationPanel::HandleOnScrollEquipUpdated(const std::vector<int32_t>& ids) {
  if (currentTab != Tab::INCREASE_SCROLLS && currentTab != Tab::DECREASE_SCROLLS) return;
  // A shorter list is ignored, since the copy below reads kScrollSlotCount ids; ids beyond that
  // number are not used.
  if (ids.size() < static_cast<size_t>(kScrollSlotCount)) return;
  ScrollSlots slots{};
  std::copy_n(ids.begin(), kScrollSlotCount, slots.begin());
  WriteSlots(HomeSelections(), slots);
  // The account's record is kept equal too, because StartWhenReady fills the selections from it
  // when a panel starts.
  WriteSlots(Service::Home().UserService().UserInfo(), slots);
  PopulateScrolls();
}

void CustomizationPanel::OnClickTrinketTab() {
  Log("OnClickTrinketTab");
  currentTab = Tab::TRINKET;
  if (FWK_Button* b = TrinketTabButton.Get(); b && !b->selected()) b->Select();
  // Opening the tab goes the same way as a click on a role, so it also sends the stored role and
  // plays the click sound.
  HandleClickTrinket(HomeSelections().trinketRoleSelection);
}

void CustomizationPanel::HandleClickTrinket(int32_t role) {
  // Remembered before the rows are rebuilt, since their marks are compared with it.
  currentTrinketSelection = role;
  TrinketEquipMessage message(role);
  Send(message);
  PlayClickSound();
  currentTab = Tab::TRINKET;
  HideItems();
  // May destroy the very row whose click led here. The role was passed by value, so it does not
  // depend on that row.
  ClearScrolls();
  PopulateTrinketSelections();
}

void CustomizationPanel::PopulateTrinketSelections() {
  // Keeps a call meant for another tab from drawing trinket rows over its list.
  if (currentTab != Tab::TRINKET) return;
  SetActive(EquippedScrollsBG, false);
  SetViewportHeight(kScrollListHeight);
  if (trinketInstances_.empty()) {
    // Trinket rows are built from the scroll template and differ in having no count and in being
    // chosen by role.
    CustomizationScrollItem* templ = ScrollTemplate.Get();
    platform::Transform* parent = ListParent();
    for (const ScrollDecoration* d : TrinketRoleList(Scrolls())) {
      if (!templ || !parent) break;
      CustomizationScrollItem* row = CreateFromTemplate(*templ, *parent);
      if (!row) continue;
      row->gameObject()->SetActive(true);
      row->scrollId = d->decorationID;
      row->roleId = d->roleID;
      row->OverrideImage(d->sprite);
      row->SetQuantity(-1);
      row->SetName(l10n("GUI_ROLENAME_" + std::to_string(d->roleID)));
      if (FWK_Button* b = row->button.Get()) {
        const int32_t role = d->roleID;
        b->onClick().AddPersistentListener([this, role] { HandleClickTrinket(role); });
      }
      trinketInstances_.emplace_back(row);
    }
  }
  for (const auto& ref : trinketInstances_)
    if (CustomizationScrollItem* row = ref.Get()) {
      row->EnableSelection();
      // Compared by role, because that is what the trinket message carries; the row's scroll id
      // plays no part.
      Mark(row->button.Get(), row->roleId == currentTrinketSelection);
    }
}

void CustomizationPanel::SetupTrinket() {
  UserInventory& inventory = Service::Home().UserService().Inventory();
  if (inventory.OwnsTrinket()) {
    const HomeTrinketService& trinkets = Service::Home().TrinketService();
    const ScrollDecoration* d = Scrolls().GetScrollDecorationByRoleID(HomeSelections().trinketRoleSelection);
    // A stored role without a scroll decoration counts as no choice, 0.
    currentTrinketSelection = d ? d->roleID : 0;
    const TrinketTexts texts = TrinketTextsFor(inventory.GetTrinket(), trinkets.IsEvolvingTier(), trinkets.IsMaxLevel(),
                                               [this](std::string_view key) { return l10n(key); });
    if (platform::TextLabel* t = trinketLevelAndTierText.Get()) t->SetText(texts.levelAndTier);
    if (platform::TextLabel* t = trinketProgressText.Get()) {
      t->SetText(texts.progress);
      // The text is set either way; whether the label shows at all is decided by TrinketTextsFor.
      t->gameObject()->SetActive(texts.showProgress);
    }
  } else {
    // Without a trinket the tab cannot be opened, and its level text and object are hidden.
    if (FWK_Button* b = TrinketTabButton.Get()) b->DisableButton();
    SetActive(trinketLevelAndTierText, false);
    SetActive(TrinketGO, false);
  }
}

}  // namespace Game::Interface::Customization

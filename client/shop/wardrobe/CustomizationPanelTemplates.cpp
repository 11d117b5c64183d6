// The lobby wardrobe's panel: its five tabs, the ten scroll slots, the one list area with its
// character, pet and scroll rows, the trinket's texts and the skin popup.

#include <string>

#include "client/shop/wardrobe/CustomizationPanel.h"
#include "client/ui/Tooltips.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game::Interface::Customization {

namespace {

using platform::GameObject;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

FWK_Button* AddButton(GameObject& object) {
  auto* button = object.AddComponent<FWK_Button>();
  if (auto* image = object.GetComponent<platform::Image>()) button->SetTargetGraphic(image);
  return button;
}

// A tab or slot button with its caption; the click goes to `handler` of the panel.
FWK_Button* Button(GameObject& parent, const char* name, platform::Vector2 at, platform::Vector2 size, const std::string& caption) {
  GameObject& object = Panel(parent, name, at, size, UiPalette::Neutral);
  Label(object, "Caption", {0, 0}, size)->SetText(caption);
  return AddButton(object);
}

constexpr const char* kCharacterRow = "Wardrobe/CharacterRow";
constexpr const char* kPetRow = "Wardrobe/PetRow";
constexpr const char* kScrollRow = "Wardrobe/ScrollRow";
constexpr platform::Vector2 kRowSize{520, 80};

// The row's ground is a framed sprite shown as drawn; a greyed row tints it darker.
GameObject& RowRoot(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
  auto* ground = root.AddComponent<platform::Image>();
  ground->SetSprite(platform::Sprite::Create("UI/InsetFrame", kRowSize));
  ground->SetType(platform::Image::Type::Sliced);
  return root;
}

// What every row has, in this order: its item on the ground, the button, the picture at its
// left end (into the item's `picture` field) and the name beside it, `nameWidth` wide.
template <typename Item>
Item* RowWithPictureAndName(GameObject& root, platform::Ref<platform::Image> Item::*picture, float nameWidth) {
  auto* row = RowRoot(root).AddComponent<Item>();
  row->button = AddButton(root);
  row->*picture = Child(root, "Picture", {-kRowSize.x / 2 + 44, 0}, {68, 68}).AddComponent<platform::Image>();
  row->nameText = Label(root, "Name", {40, 0}, {nameWidth, 60});
  return row;
}

void BuildCharacterRow(GameObject& root) {
  auto* row = RowWithPictureAndName(root, &CustomizationCharacterItem::headshot, kRowSize.x - 120);
  row->background = root.GetComponent<platform::Image>();
  row->skinAvailableGO = &Panel(root, "SkinsAvailable", {kRowSize.x / 2 - 30, 0}, {24, 24}, UiPalette::Accent);
}

void BuildPetRow(GameObject& root) {
  auto* row = RowWithPictureAndName(root, &CustomizationPetItem::headshot, kRowSize.x - 120);
  row->selectedImage = &Panel(root, "Selected", {kRowSize.x / 2 - 30, 0}, {24, 24}, UiPalette::Accent);
}

void BuildScrollRow(GameObject& root) {
  auto* row = RowWithPictureAndName(root, &CustomizationScrollItem::image, kRowSize.x - 160);
  row->quantityText = Label(root, "Count", {kRowSize.x / 2 - 50, 0}, {80, 60});
}

}  // namespace

void RegisterCustomizationPanelTemplates() {
  platform::Templates::Register(kCharacterRow, BuildCharacterRow);
  platform::Templates::Register(kPetRow, BuildPetRow);
  platform::Templates::Register(kScrollRow, BuildScrollRow);
}

void BuildCustomizationPanel(GameObject& canvasRoot, bool phoneLayout) {
  const platform::Vector2 size = phoneLayout ? platform::Vector2{700, 1000} : platform::Vector2{560, 900};
  GameObject& root = Panel(canvasRoot, "CustomizationPanel", {0, 0}, size, UiPalette::Panel);
  auto* panel = root.AddComponent<CustomizationPanel>();
  panel->panelCanvas = root.AddComponent<platform::CanvasGroup>();

  const float top = size.y / 2;
  const float tabWidth = size.x / 5 - 8;
  const char* tabs[] = {"Characters", "Pets", "Blessed", "Cursed", "Trinket"};
  for (int i = 0; i < 5; ++i) {
    FWK_Button* tab = Button(root, tabs[i], {-size.x / 2 + (i + 0.5f) * (tabWidth + 8) + 4, top - 40}, {tabWidth, 56}, tabs[i]);
    switch (i) {
      case 0: tab->onClick().AddPersistentListener([panel] { panel->OnClickCharactersTab(); }); break;
      case 1: tab->onClick().AddPersistentListener([panel] { panel->OnClickPetsTab(); }); break;
      case 2: tab->onClick().AddPersistentListener([panel] { panel->OnClickIncreaseScrollsTab(); }); break;
      case 3: tab->onClick().AddPersistentListener([panel] { panel->OnClickDecreaseScrollsTab(); }); break;
      default:
        tab->onClick().AddPersistentListener([panel] { panel->OnClickTrinketTab(); });
        panel->TrinketTabButton = tab;
        break;
    }
  }
  FWK_Button* close = Button(root, "Close", {size.x / 2 - 30, top + 30}, {48, 48}, "X");
  close->onClick().AddPersistentListener([panel] { panel->OnClickClose(); });

  // The ten slot buttons in two rows, over the list.
  GameObject& background = Child(root, "EquippedScrollsBG", {0, top - 130}, {size.x - 20, 120});
  panel->EquippedScrollsBG = &background;
  for (int side = 0; side < 2; ++side) {
    GameObject& row = Child(background, side == 0 ? "EquipIncreaseScrolls" : "EquipDecreaseScrolls", {0, 0}, {size.x - 20, 100});
    (side == 0 ? panel->EquipIncreaseScrolls : panel->EquipDecreaseScrolls) = &row;
    for (int n = 0; n < kIncreaseSlotCount; ++n) {
      const int slot = side * kIncreaseSlotCount + n;
      GameObject& object = Panel(row, ("Slot" + std::to_string(slot + 1)).c_str(), {(n - 2) * 100.0f, 0}, {90, 90}, UiPalette::Row);
      auto* item = object.AddComponent<CustomizationScrollItem>();
      item->button = AddButton(object);
      item->nameText = Label(object, "Name", {0, -30}, {90, 28});
      // The slot's tooltip names the role of its scroll, or says the slot is locked.
      object.AddComponent<TooltipTrigger>();
      item->button.Get()->onClick().AddPersistentListener([panel, slot] { panel->HandleClickSlot(slot); });
      panel->scrollOptionsButtons.emplace_back(item);
    }
  }

  // The one list area: every row is made under the character template's parent.
  GameObject& list = Child(root, "Viewport", {0, -80}, {size.x - 20, 760});
  panel->viewport = list.GetComponent<platform::RectTransform>();
  GameObject& content = Child(list, "Content", {0, 0}, {size.x - 20, 760});
  TemplateParts::RowColumn(content, 6);

  panel->CharacterTemplate = platform::Templates::Instantiate<CustomizationCharacterItem>(kCharacterRow, content.transform());
  panel->PetTemplate = platform::Templates::Instantiate<CustomizationPetItem>(kPetRow, content.transform());
  panel->ScrollTemplate = platform::Templates::Instantiate<CustomizationScrollItem>(kScrollRow, content.transform());
  panel->trinketTemplate = platform::Templates::Instantiate<CustomizationScrollItem>(kScrollRow, content.transform());

  GameObject& trinket = Child(root, "Trinket", {0, -size.y / 2 + 60}, {size.x - 20, 100});
  panel->TrinketGO = &trinket;
  panel->trinketLevelAndTierText = Label(trinket, "LevelAndTier", {0, 20}, {size.x - 40, 36});
  panel->trinketProgressText = Label(trinket, "Progress", {0, -20}, {size.x - 40, 36});
  panel->skinSelectionPanel = Personalization::BuildSkinSelectionPopup(root);
  GameObject& anchor = Child(canvasRoot, "RoleListPopupAnchor", {size.x / 2 + 200, 0}, {10, 10});
  panel->RoleListPopupAnchor = anchor.GetComponent<platform::RectTransform>();
}

}  // namespace Game::Interface::Customization

// The skin popup of the personalization panel and the lobby wardrobe, and its row.

#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"

namespace Personalization {

namespace {

using platform::GameObject;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

constexpr platform::Vector2 kPopupSize{440, 560};
constexpr platform::Vector2 kSkinRowSize{400, 84};

// Add the image to the object before calling this: the button takes its target graphic from the
// image present at that moment and gets none otherwise.
FWK_Button* AddButton(GameObject& object) {
  auto* button = object.AddComponent<FWK_Button>();
  if (auto* image = object.GetComponent<platform::Image>()) button->SetTargetGraphic(image);
  return button;
}

// Registration and Instantiate must use the same key, hence one constant for both.
constexpr const char* kSkinRow = "Personalize/SkinRow";

// A skin row: the row's ground carries the button, the bust sits on it at the left.
void BuildSkinRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kSkinRowSize);
  TemplateParts::Frame(*root.AddComponent<platform::Image>(), UiPalette::Row);
  FWK_Button* button = AddButton(root);
  auto* row = root.AddComponent<SkinSelectionItem>();
  // The x offset is -400 / 2 + 6 = -194 and the height 84 - 12 = 72, which makes the mark a narrow
  // bar at the left edge, as tall as the bust beside it.
  row->selectionImage = Child(root, "Selected", {-kSkinRowSize.x / 2 + 6, 0}, {8, kSkinRowSize.y - 12}).AddComponent<platform::Image>();
  row->selectionImage.Get()->SetColor(UiPalette::Accent);
  row->image = Child(root, "Bust", {-kSkinRowSize.x / 2 + 50, 0}, {72, 72}).AddComponent<platform::Image>();
  row->skinText = Label(root, "Name", {50, 0}, {kSkinRowSize.x - 120, 60});
  // Capturing the raw pointer works because the row and its button are components of the same
  // object.
  button->onClick().AddPersistentListener([row] { row->OnClick(); });
}

}  // namespace

// Call RegisterSkinSelectionPopupTemplates first, since the row is instantiated by its registered
// key. If no row comes back, the popup is still built and opens without entries.
SkinSelectionPopup* BuildSkinSelectionPopup(GameObject& parent) {
  GameObject& root = Panel(parent, "SkinSelectionPopup", {0, 0}, kPopupSize, UiPalette::Panel);
  auto* popup = root.AddComponent<SkinSelectionPopup>();
  Label(root, "Title", {0, kPopupSize.y / 2 - 36}, {kPopupSize.x - 100, 48})
      ->gameObject()
      ->AddComponent<RtxProLocalizedTextController>()
      ->LocalizationKey = "GUI_SKIN_SELECTION_TITLE";
  GameObject& close = Panel(root, "Close", {kPopupSize.x / 2 - 34, kPopupSize.y / 2 - 34}, {48, 48}, UiPalette::Neutral);
  Label(close, "Caption", {0, 0}, {48, 48})->SetText("X");
  AddButton(close)->onClick().AddPersistentListener([popup] { popup->OnClose(); });
  // The list is 560 - 100 = 460 high and centred at -30, so its top is at 200. The title is
  // centred at 244 and 48 high, so its bottom is at 220, which leaves 20 between them.
  GameObject& list = Child(root, "List", {0, -30}, {kSkinRowSize.x, kPopupSize.y - 100});
  TemplateParts::RowColumn(list, 6);
  // The template must sit inside the list, because the popup places its rows under the template's
  // parent.
  popup->rowTemplate = platform::Templates::Instantiate<SkinSelectionItem>(kSkinRow, list.transform());
  if (SkinSelectionItem* row = popup->rowTemplate.Get()) row->gameObject()->SetActive(false);
  root.SetActive(false);
  return popup;
}

void RegisterSkinSelectionPopupTemplates() { platform::Templates::Register(kSkinRow, BuildSkinRow); }

}  // namespace Personalization

// The shop's parts of the home scene: the featured shop item in placeholder art, a small card
// under the player's corner on a canvas of its own above the home screen (its click records the
// item and then takes the home scene's own road to the shop), and the dialogs of purchase
// results that arrive there.

#include "client/home/HomeTemplateParts.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/shop/ShopInstall.h"
#include "client/shop/store/HomeFeaturedItemElementsPanel.h"
#include "client/shop/store/HxmShopPurchaseResults.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace {

using NotesTemplatesDetail::Child;
using NotesTemplatesDetail::Label;
using TemplateParts::Panel;
using platform::GameObject;
using platform::Vector2;

// What the home scene advertises, in order of preference.
const FeaturedItemData kFeaturedItems[] = {
    {"Second character", 2, "GUI_FEATURED_BLURB_CHARACTER", ItemTypeCategory::Character},
    {"Second pet", 2, "GUI_FEATURED_BLURB_PET", ItemTypeCategory::Pet},
    {"Second house", 2, "GUI_FEATURED_BLURB_HOUSE", ItemTypeCategory::House},
    {"Harbour map", 1, "GUI_FEATURED_BLURB_MAP", ItemTypeCategory::Map},
};

void BuildFeaturedItem(platform::Scene&) {
  GameObject& root = HomeOverlayCanvas("FeaturedItemCanvas", 5);
  GameObject& object = Panel(root, "HomeFeaturedItemElementsPanel", {-560, 250}, {420, 200}, UiPalette::Panel);
  auto* panel = object.AddComponent<HomeFeaturedItemElementsPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  auto* catalog = object.AddComponent<HomeFeaturedItemCatalog>();
  catalog->FeaturedItems.assign(std::begin(kFeaturedItems), std::end(kFeaturedItems));
  panel->catalog = catalog;

  GameObject& entry = Child(object, "FeaturedListItem", Vector2::Zero(), {400, 180});
  auto* item = entry.AddComponent<HomeFeaturedListItem>();
  panel->featuredItem = item;
  Label(entry, "Header", {40, 70}, {300, 30})->SetText("Featured");
  // The item's picture (a character's, a skin's or a pet's face, a house, a pack) on a plate,
  // in its own colours.
  GameObject& plate = Panel(entry, "HeadshotPlate", {-140, -10}, {110, 110}, UiPalette::Row);
  auto* picture = Child(plate, "Headshot", Vector2::Zero(), {100, 100}).AddComponent<platform::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  item->headshot = picture;
  // Two lines, so an item's name shows whole; only a name longer still ends in an ellipsis
  // instead of running into the blurb.
  item->labelText = Label(entry, "Label", {60, 24}, {270, 64}, platform::TextAnchor::MiddleLeft);
  item->labelText.Get()->SetFontSize(UiStyle::Type::Body);
  item->labelText.Get()->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  item->blurbText = Label(entry, "Blurb", {60, -34}, {270, 48}, platform::TextAnchor::UpperLeft);
  item->blurbText.Get()->SetFontSize(UiStyle::Type::Small);
  item->bonusAmtText = Label(entry, "Bonus", {60, -74}, {270, 28}, platform::TextAnchor::MiddleLeft);
  GameObject& sale = Panel(entry, "OnSale", {150, 70}, {100, 30}, UiPalette::Warning);
  item->onSaleGO = &sale;
  item->saleText = Label(sale, "Text", Vector2::Zero(), {96, 28});
  auto* results = root.AddComponent<HomePurchaseResults>();
  auto* popup = root.AddComponent<PurchaseResultPopupController>();
  AddDialogProvider(root);
  popup->SafeArea = root.GetComponent<platform::RectTransform>();
  results->popup = popup;

  auto* button = entry.AddComponent<platform::Button>();
  button->onClick.AddPersistentListener([item] {
    item->PlayClickSound();
    item->OnClick();
    if (auto* home = platform::Object::FindObjectOfType<HomeSceneController>()) home->HandleClickShop();
  });
}

}  // namespace

void RegisterHomeFeaturedItemTemplates() {
  AddSceneContent(SceneNames::HomeScene, SceneContentOrder::Screens, "FeaturedItem", BuildFeaturedItem);
}

// The shop scene's interface in placeholder art: the banner along the top (balance, settings,
// close), the column of view buttons on the left, the items panel with its headers, search box
// and scrolling tiles in the middle, the selected item's information panel on the right, and
// the blackout over everything. One layout description per screen kind; the tiles have a wide
// and a phone template.

#include <vector>

#include "client/home/HomeTemplateParts.h"
#include "client/home/popups/NameChangePopupController.h"
#include "client/home/popups/RewardTrackPopups.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shop/PreviewStage.h"
#include "client/shop/ShopCanvas.h"
#include "client/shop/ShopInstall.h"
#include "client/shop/store/HxmShop.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"

namespace {

// The ground of the buttons that buy or use: a deep green, so their white captions read.
constexpr platform::Color kBuyGround{0.1f, 0.42f, 0.16f, 1};

using namespace NotesTemplatesDetail;
using TemplateParts::Panel;
using platform::GameObject;
using platform::Vector2;

// The items panel asks for both tile templates under these keys, so the names registered at the
// end of the file and the names instantiated there must stay the same.
constexpr const char* kTileKey = "Shop/ItemTile";
constexpr const char* kTileMobileKey = "Shop/ItemTileMobile";
// Every redeem code is this long (the local home server's too).
constexpr int32_t kRedeemCodeLength = 12;
// The home screens register these.
constexpr const char* kNameChangePopupKey = "Home/Popups/NameChange";
// This popup and the name change belong to other screens, so HomePopupTemplate asks whether a key
// is registered before it instantiates anything.
constexpr const char* kReferAFriendPopupKey = "Home/Popups/ReferAFriend";
// The origin is the canvas centre and y grows upward, so x runs from -800 to 800 and y from -600
// to 600. Wide example: a banner at y 550, 100 high, covers 500 to 600 and touches the top edge.
constexpr Vector2 kReference{1600, 1200};

// Where the parts of the screen go, from the canvas centre.
struct ShopLayout {
  // Each position in this struct is the centre of its part and each size is the full extent. An
  // edge is therefore the position plus or minus half the size, which PreviewArea relies on.
  Vector2 bannerPos, bannerSize;
  Vector2 leftPos;  // the first view button; the rest follow below it
  Vector2 leftButtonSize;
  // Distance from one button's centre to the next, so it must exceed the button height or the
  // buttons overlap. Wide leaves 84 - 72 = 12 units between them, phone 100 - 90 = 10.
  float leftStep;
  Vector2 itemsPos, itemsSize;
  Vector2 infoPos, infoSize;
  // The two tile builders read this straight from their own layout, not through LayoutFor, because
  // both templates are registered whatever the screen mode is.
  float tileHeight;
};
// The list and the information panel leave a column between them where the preview set shows.
constexpr ShopLayout kWideLayout{{0, 550}, {1600, 100}, {-700, 400}, {180, 72}, 84, {-330, -50}, {520, 1000}, {530, -50}, {520, 1000}, 110};
// Phones get bigger touch targets: taller buttons and tiles, the same columns.
constexpr ShopLayout kPhoneLayout{{0, 540}, {1600, 120}, {-700, 380}, {190, 90}, 100, {-330, -60}, {520, 960}, {530, -60}, {520, 960}, 130};

// The free column between the list and the information panel, below the banner, where the
// preview set shows.
void PreviewArea(const ShopLayout& l, Vector2& at, Vector2& size) {
  // For the wide layout left is -330 + 260 = -70 and right is 530 - 260 = 270. Widening either
  // panel, or moving them closer, narrows the preview by the same amount.
  const float left = l.itemsPos.x + l.itemsSize.x / 2, right = l.infoPos.x - l.infoSize.x / 2;
  // Wide: bottom is -50 - 500 = -550 and top is 550 - 50 = 500, which gives a centre of (100, -25)
  // and a size of 340 by 1050. On phones the same sums give (100, -30) and 340 by 1020.
  const float bottom = l.itemsPos.y - l.itemsSize.y / 2, top = l.bannerPos.y - l.bannerSize.y / 2;
  at = {(left + right) / 2, (bottom + top) / 2};
  size = {right - left, top - bottom};
}

// Any mode other than the two phone ones gets the wide layout. The result refers to a constant
// that lives as long as the program, so callers may keep the reference. BuildPreviewSet repeats
// this test for its own choice, and the two must agree.
const ShopLayout& LayoutFor(ScreenMode mode) {
  return mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride ? kPhoneLayout : kWideLayout;
}

// One left-hand button: its caption and the view it chooses.
struct ViewButton {
  const char* name;
  const char* caption;
  // Exactly one entry of the table should carry kDefaultView, since BuildLeftButtons finds the
  // default button by comparing this value.
  HxmShopViewMode mode;
};
// The order here is the order on screen, top to bottom. With eight entries the wide column runs
// from y 400 down to 400 - 7 * 84 = -188, and the phone column from 380 to -320, so a new entry
// takes one more step downward.
constexpr ViewButton kViewButtons[] = {
    {"CharactersButton", "Characters", HxmShopViewMode::Characters},
    {"SkinsButton", "Skins", HxmShopViewMode::Skins},
    {"PetsButton", "Pets", HxmShopViewMode::Pets},
    {"ScrollsButton", "Scrolls", HxmShopViewMode::Scrolls},
    {"ExteriorsButton", "Exteriors", HxmShopViewMode::Exteriors},
    {"InteriorsButton", "Interiors", HxmShopViewMode::Interiors},
    {"AccountItemsButton", "Account", HxmShopViewMode::AccountItems},
    {"BundlesButton", "Bundles", HxmShopViewMode::Bundles},
};
// The view chosen when the shop opens on nothing in particular.
constexpr HxmShopViewMode kDefaultView = HxmShopViewMode::Characters;

struct SubcategoryButton {
  const char* caption;
  HxmShopSubview subview;
};
// One group of views that is split into several catalogue categories, shown as a header with a row
// of buttons. Views without such a row have the title header to show instead.
struct SubcategoryRow {
  const char* name;
  HxmShopViewMode view;
  std::vector<SubcategoryButton> buttons;  // the first is the group's default
};
// BuildItemsPanel picks these rows by index: 0 exteriors, 1 interiors, 2 scrolls. Reordering them
// would put the wrong header behind each of the panel's fields, and nothing would fail at compile
// time.
const SubcategoryRow kSubcategoryRows[] = {
    {"ExteriorsHeader",
     HxmShopViewMode::Exteriors,
     {{"Houses", HxmShopSubview::Houses},
      {"Paths", HxmShopSubview::Pathways},
      {"Lawn", HxmShopSubview::LawnDecorations},
      {"Deaths", HxmShopSubview::DeathAnimations},
      {"Maps", HxmShopSubview::Maps}}},
    {"InteriorsHeader",
     HxmShopViewMode::Interiors,
     {{"Walls", HxmShopSubview::Walls},
      {"Floors", HxmShopSubview::Floors},
      {"Trims", HxmShopSubview::Trims},
      {"Rugs", HxmShopSubview::Rugs},
      {"Wall deco", HxmShopSubview::WallDecorations},
      {"Corners", HxmShopSubview::Corners}}},
    {"ScrollsHeader", HxmShopViewMode::Scrolls, {{"Blessed", HxmShopSubview::Scrolls}, {"Cursed", HxmShopSubview::CursedScrolls}}},
};

platform::RectTransform* Rect(GameObject& object) { return object.GetComponent<platform::RectTransform>(); }

// The image has to be on the object before this call, because the button takes it as its target
// graphic only if it is found here. Without one the button is still added, with no graphic set.
FWK_Button* AddFwkButton(GameObject& object) {
  auto* image = object.GetComponent<platform::Image>();
  auto* button = object.AddComponent<FWK_Button>();
  if (image) button->SetTargetGraphic(image);
  return button;
}

// ---- one tile

// The Zire Points coin: its picture from the content, or nothing where the content has none (a
// plain square reads as a missing picture).
GameObject& PointsIcon(GameObject& parent, Vector2 at, Vector2 size) {
  // The object is created and returned even when the picture is absent, so a tile's tpImage has
  // something to point at in both cases; only the image component is left out.
  GameObject& object = Child(parent, "ZeraPointsIcon", at, size);
  if (auto coin = platform::Sprite::Create("Achievements/ZeraPoints.png", size); coin->texture()) {
    auto* icon = object.AddComponent<platform::Image>();
    icon->SetSprite(std::move(coin));
    // The coin lies on top of a clickable tile. Taking it out of hit testing lets a click on it
    // reach the button underneath.
    icon->SetRaycastTarget(false);
  }
  return object;
}

// Lays out one tile around its own centre, with positions derived from the height so that the wide
// and phone templates share the code. At height 110 the left edge is -240, the picture plate is 94
// square at x -185, and the text runs from -126 to 232.
void BuildTile(GameObject& root, float height, float textSize) {
  // As wide as the list's column leaves beside its scrollbar, so the price and the owned mark
  // at the tile's right end show whole.
  const float width = 480;
  // A template root arrives without a rectangle, unlike objects made by Child, so it is added
  // here. The list's column is told not to control its children's size, so the size set here is
  // the one a tile keeps.
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({width, height});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  FWK_Button* button = AddFwkButton(root);
  auto* tile = root.AddComponent<HxmShopItemButton>();
  button->onClick().AddPersistentListener([tile] { tile->PlayClickSound(); });
  const float left = -width / 2;
  // The item's picture on a plate, in its own colours.
  GameObject& plate = Panel(root, "HeadshotPlate", {left + height / 2, 0}, {height - 16, height - 16}, UiPalette::Panel);
  // The picture is 8 units smaller than its plate in both directions, which leaves a 4 unit rim.
  // Its aspect is preserved, so a picture that is not square shows more of the plate instead of
  // being stretched.
  auto* picture = Child(plate, "Headshot", Vector2::Zero(), {height - 24, height - 24}).AddComponent<platform::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  tile->headhsot = picture;
  // The name across the top line; below it the bonus (or the count owned) on the left and the
  // price (or the owned mark) on the right.
  const float textLeft = left + height + 4, textRight = width / 2 - 8;
  // The tile is split into two lines of this height, centred a quarter of the height above and
  // below the middle: at 110 each line is 55 high, at y 27.5 and -27.5.
  const float half = height / 2;
  tile->labelText =
      Label(root, "Label", {(textLeft + textRight) / 2, height / 4}, {textRight - textLeft, half}, platform::TextAnchor::MiddleLeft);
  tile->labelText.Get()->SetFontSize(textSize);
  // The price keeps a fixed 200 units at the right end and the lower left text gets what remains.
  // At height 110 priceX is 232 - 100 = 132 and restRight is 232 - 200 - 4 = 28, so the rest is 28
  // - (-126) = 154 wide. At height 130 it shrinks to 134.
  const float priceWidth = 200, priceX = textRight - priceWidth / 2;
  const float restRight = textRight - priceWidth - 4;
  const Vector2 restAt{(textLeft + restRight) / 2, -height / 4}, restSize{restRight - textLeft, half - 8};
  tile->bonusAmtText = Label(root, "Bonus", restAt, restSize, platform::TextAnchor::MiddleLeft);
  tile->bonusAmtText.Get()->SetFontSize(UiStyle::Type::Small);

  // This group and AlreadyOwned below take the same rectangle, so they would cover each other if
  // both were active. Each is a parent object so that the tile can switch its whole content at
  // once.
  GameObject& canBuy = Child(root, "CanPurchase", {priceX, -height / 4}, {priceWidth, half});
  tile->canPurchaseElements = &canBuy;
  // The coin covers -100 to -72 inside the group and the cost label starts at 16 - 84 = -68, so a
  // long price never runs into the coin.
  tile->tpImage = &PointsIcon(canBuy, {-priceWidth / 2 + 14, 0}, {28, 28});
  tile->costText = Label(canBuy, "Cost", {16, 0}, {priceWidth - 32, half - 8}, platform::TextAnchor::MiddleRight);
  tile->costText.Get()->SetFontSize(UiStyle::Type::Small);
  // Uses the same place and size as the bonus text, so a tile has room for one of the two, not
  // both.
  tile->ownedAmtText = Label(root, "OwnedAmount", restAt, restSize, platform::TextAnchor::MiddleLeft);
  tile->ownedAmtText.Get()->SetFontSize(UiStyle::Type::Small);
  GameObject& owned = Child(root, "AlreadyOwned", {priceX, -height / 4}, {priceWidth, half});
  tile->alreadyOwnedPurchaseElements = &owned;
  // The mark is narrower than the 200 unit group. Its centre at 100 - 70 = 30 puts its right edge
  // at 100, in line with the right end of the prices on other tiles.
  Panel(owned, "OwnedMark", {priceWidth / 2 - 70, 0}, {140, half - 10}, UiPalette::Neutral);
  Label(owned, "Caption", {priceWidth / 2 - 70, 0}, {132, half - 10}, platform::TextAnchor::MiddleCenter)->SetText("Owned");

  // The offsets are half the badge's own size, which sets it flush in the tile's top left corner.
  // Change the size and the offsets together.
  GameObject& badge = Panel(root, "MostPopular", {left + 70, height / 2 - 14}, {140, 28}, UiPalette::Warning);
  tile->mostPopularImage = &badge;
  tile->popularText = Label(badge, "Text", {0, 0}, {136, 26}, platform::TextAnchor::MiddleCenter);
  tile->popularText.Get()->SetFontSize(UiStyle::Type::Small);
}

// A template is registered as a function that takes just the root, so these two wrappers fix the
// height and text size for each kind.
void BuildWideTile(GameObject& root) { BuildTile(root, kWideLayout.tileHeight, UiStyle::Type::Body); }
void BuildPhoneTile(GameObject& root) { BuildTile(root, kPhoneLayout.tileHeight, UiStyle::Type::Heading); }

// ---- the parts of the screen

void BuildBanner(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  GameObject& banner = Panel(root, "BannerPanel", layout.bannerPos, layout.bannerSize, UiPalette::Panel);
  auto* panel = banner.AddComponent<HxmShopBannerPanel>();
  shop.bannerPanel = panel;
  // With a half width of 800 the title starts at -600 - 180 = -780, and the close button ends at
  // 710 + 70 = 780, leaving the same 20 unit margin at both ends.
  const float half = layout.bannerSize.x / 2;
  Label(banner, "Title", {-half + 200, 0}, {360, 60}, platform::TextAnchor::MiddleLeft)->SetText("Shop");
  GameObject& balance = Panel(banner, "Balance", {0, 0}, {360, 64}, UiPalette::Row);
  PointsIcon(balance, {-150, 0}, {36, 36});
  panel->balanceText = Label(balance, "BalanceText", {20, 0}, {300, 56});
  GameObject& settings = ButtonObject(banner, "SettingsButton", {half - 300, 0}, {180, 64}, "Settings");
  // The settings popup opens in the safe area, over every panel of the shop; the safe area also
  // takes the scene change's overlay down once the shop shows.
  GameObject& safeArea = Child(root, "SafeArea", Vector2::Zero(), kReference);
  safeArea.AddComponent<SafeAreaController>();
  panel->settings = AttachSettingsPopup(safeArea, *settings.AddComponent<platform::Button>());
  GameObject& close = ButtonObject(banner, "CloseButton", {half - 90, 0}, {140, 64}, "Home");
  panel->closeButton = close.AddComponent<platform::Button>();
}

void BuildLeftButtons(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  // The column sits at y 0, so leftPos.y can be used unchanged for buttons inside it, while the x
  // position belongs to the column and the buttons stay at 0.
  GameObject& column = Child(root, "LeftButtons", {layout.leftPos.x, 0}, {layout.leftButtonSize.x, 1000});
  auto* group = column.AddComponent<FWK_ButtonGroup>();
  auto* buttons = column.AddComponent<HxmShopLeftButtons>();
  buttons->buttonGroup = group;
  shop.leftButtons = buttons;
  float y = layout.leftPos.y;
  for (const ViewButton& b : kViewButtons) {
    GameObject& object = Panel(column, b.name, {0, y}, layout.leftButtonSize, UiPalette::Button);
    Label(object, "Caption", Vector2::Zero(), layout.leftButtonSize, platform::TextAnchor::MiddleCenter)->SetText(b.caption);
    FWK_Button* button = AddFwkButton(object);
    // The link is made in both directions: the button is told its group here, and the group is
    // told of the button on the next line. The subcategory buttons are set up the same way.
    button->buttonGroup = group;
    group->RegisterButtonWithGroup(*button);
    object.AddComponent<HxmShopLeftButton>()->viewMode = b.mode;
    if (b.mode == kDefaultView) buttons->defaultButton = button;
    y -= layout.leftStep;
  }
}

HxmShopSubviewSubcategoryHeader* BuildSubcategoryHeader(GameObject& parent, const SubcategoryRow& row, Vector2 position, float width) {
  GameObject& object = Child(parent, row.name, position, {width, 150});
  auto* header = object.AddComponent<HxmShopSubviewSubcategoryHeader>();
  header->myViewMode = row.view;
  header->headerText = Label(object, "HeaderText", {0, 40}, {width - 20, 70});
  GameObject& buttonsRow = Child(object, "Buttons", {0, -40}, {width, 60});
  // The row carries two group components. The buttons register with this one, while the header
  // keeps the HxmSubcategoryButtonGroup beside it, which also holds the default selection.
  buttonsRow.AddComponent<FWK_ButtonGroup>();
  auto* group = buttonsRow.AddComponent<HxmSubcategoryButtonGroup>();
  header->buttonGroup = group;
  // The row's width is shared equally, so a row needs at least one button. With width 500 and five
  // exteriors the step is 100 and the centres are -200, -100, 0, 100 and 200; each button is 92
  // wide, which leaves 8 between neighbours.
  const float step = width / static_cast<float>(row.buttons.size());
  float x = -width / 2 + step / 2;
  for (const SubcategoryButton& b : row.buttons) {
    GameObject& object = Panel(buttonsRow, b.caption, {x, 0}, {step - 8, 56}, UiPalette::Button);
    Label(object, "Caption", Vector2::Zero(), {step - 12, 52}, platform::TextAnchor::MiddleCenter)->SetText(b.caption);
    GameObject& chosen = Panel(object, "Selected", {0, -26}, {step - 16, 6}, UiPalette::Accent);
    // The accent bar starts hidden, so no button looks chosen before a selection is made. The
    // button component gets a pointer to it for later switching.
    chosen.SetActive(false);
    FWK_Button* button = AddFwkButton(object);
    button->buttonGroup = buttonsRow.GetComponent<FWK_ButtonGroup>();
    buttonsRow.GetComponent<FWK_ButtonGroup>()->RegisterButtonWithGroup(*button);
    auto* sub = object.AddComponent<HxmShopSubcategoryButton>();
    sub->subview = b.subview;
    sub->selectedImage = &chosen;
    // This compares addresses, not values, so the loop variable must stay a reference. A copy
    // would never match the first element and the group would have no default.
    if (&b == &row.buttons.front()) group->defaultSelection = button;
    x += step;
  }
  return header;
}

void BuildItemsPanel(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  GameObject& object = Panel(root, "ItemsPanel", layout.itemsPos, layout.itemsSize, UiPalette::Panel);
  auto* panel = object.AddComponent<HxmShopItemsPanel>();
  shop.itemsPanel = panel;
  const float width = layout.itemsSize.x;
  const float top = layout.itemsSize.y / 2;
  // All four headers are built at this one place and the panel holds each of them, so just one
  // should be visible at a time. In the wide layout the header covers y 340 to 490 of the panel.
  const Vector2 headerPos{0, top - 85};
  panel->exteriorsSubviewHeader = BuildSubcategoryHeader(object, kSubcategoryRows[0], headerPos, width - 20);
  panel->interiorsSubviewHeader = BuildSubcategoryHeader(object, kSubcategoryRows[1], headerPos, width - 20);
  panel->scrollsSubviewHeader = BuildSubcategoryHeader(object, kSubcategoryRows[2], headerPos, width - 20);
  GameObject& titleObject = Child(object, "TitleHeader", headerPos, {width - 20, 150});
  auto* title = titleObject.AddComponent<HxmShopSubviewTitleHeader>();
  title->headerText = Label(titleObject, "HeaderText", Vector2::Zero(), {width - 40, 80});
  title->headerText.Get()->SetFontSize(UiStyle::Type::Title);
  panel->titleSubviewHeader = title;

  // The 190 taken off the height leaves room for the header. Wide: 810 high around -85 covers -490
  // to 320, which ends 20 below the header; on phones 770 high covers -470 to 300 under a header
  // that starts at 320.
  GameObject& listObject = Child(object, "ShopListItems", {0, -85}, {width - 20, layout.itemsSize.y - 190});
  auto* list = listObject.AddComponent<HxmShopListItemsPanel>();
  panel->shopListItems = list;
  list->listItemButtons = listObject.AddComponent<FWK_ButtonGroup>();
  // Must equal the height given to listObject above, because the search box, viewport and
  // scrollbar are placed from it. At 810 the box is centred at 375 and covers 349 to 401.
  const float listHeight = layout.itemsSize.y - 190;
  FWK_InputField* search = Field(listObject, "SearchInput", {0, listHeight / 2 - 30}, {width - 60, 52});
  search->characterLimit = 40;
  NotesTemplatesDetail::Hint(*search, "Search by name");
  list->scrollSearchInput = search;
  // The 70 units are the search box's share. The viewport is moved down by half of that, so its
  // lower edge meets the list's: at 810 it is 740 high around -35, from -405 to 335.
  const float viewHeight = listHeight - 70;
  GameObject& viewport = Child(listObject, "Viewport", {-10, -35}, {width - 40, viewHeight});
  viewport.AddComponent<platform::RectClip>();
  // A fully transparent image draws nothing but still takes pointer hits, so dragging in the gaps
  // between tiles scrolls the list too.
  viewport.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  GameObject& content = Child(viewport, "Content", Vector2::Zero(), {width - 40, 0});
  platform::RectTransform* contentRect = Rect(content);
  // Anchors and pivot are all at the top middle. The content starts with height 0 and grows
  // downward as tiles are added, so the first tile stays at the top; with a centred pivot it would
  // grow both ways.
  contentRect->SetAnchorMin({0.5f, 1});
  contentRect->SetAnchorMax({0.5f, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetAnchoredPosition(Vector2::Zero());
  auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
  // Tiles keep the size they set for themselves. The column only stacks them and adds the spacing,
  // and the fitter below then makes the content as tall as the stack, which gives the scroll
  // rectangle its range.
  column->SetChildControlHeight(false);
  column->SetChildControlWidth(false);
  column->SetSpacing(UiStyle::Space::Gap);
  content.AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = viewport.AddComponent<platform::ScrollRect>();
  scroll->SetViewport(Rect(viewport));
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
  GameObject& track = Panel(listObject, "Scrollbar", {width / 2 - 25, -35}, {14, viewHeight}, UiPalette::Row);
  GameObject& handle = Child(track, "Handle", Vector2::Zero(), {14, 60});
  handle.AddComponent<platform::Image>()->SetColor(UiPalette::Frame);
  auto* bar = track.AddComponent<platform::Scrollbar>();
  // A vertical scroll position counts 1 as the top and 0 as the bottom, so the bar has to run
  // upward for the handle to follow the list.
  bar->SetDirection(platform::Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(Rect(handle));
  scroll->SetVerticalScrollbar(bar);
  list->scrollbar = bar;
  // Both templates are made whatever the screen mode is, and a key that is not registered leaves
  // its field unset. They become children of the content itself, so a template left active would
  // take up a place in the column.
  if (GameObject* tile = platform::Templates::Instantiate(kTileKey, content.transform()))
    list->templateItem = tile->GetComponent<HxmShopItemButton>();
  if (GameObject* tile = platform::Templates::Instantiate(kTileMobileKey, content.transform()))
    list->templateItemMobile = tile->GetComponent<HxmShopItemButton>();
}

void BuildInfoPanel(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  GameObject& object = Panel(root, "SelectedItemInfoPanel", layout.infoPos, layout.infoSize, UiPalette::Panel);
  auto* panel = object.AddComponent<HxmShopSelectedItemInfoPanel>();
  shop.infoPanel = panel;
  panel->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  const float width = layout.infoSize.x;
  // The title and the buy button are placed from the panel's edges, while the parts between them
  // have fixed positions that fit both heights. The buy button's centre is at -430 in the wide
  // layout and at -410 on phones.
  const float top = layout.infoSize.y / 2;
  panel->title = Label(object, "Title", {0, top - 60}, {width - 40, 80});
  panel->title.Get()->SetFontSize(UiStyle::Type::Title);
  // The item itself shows on the preview set beside the panel.
  GameObject& descArea = Child(object, "Description", {0, -110}, {width - 40, 220});
  auto* descScroll = descArea.AddComponent<platform::ScrollRect>();
  descArea.AddComponent<platform::RectClip>();
  panel->description = Label(descArea, "Text", Vector2::Zero(), {width - 40, 220}, platform::TextAnchor::UpperLeft);
  descScroll->SetViewport(Rect(descArea));
  // The label itself is the scrolled content, clipped to the area around it, so there is no
  // separate content object as there is in the items list.
  descScroll->SetContent(Rect(*panel->description.Get()->gameObject()));
  descScroll->SetHorizontal(false);
  panel->descScrollRect = descScroll;

  // The built-in caption is left empty because the text changes with the view; the label added
  // below is the one the panel writes to.
  GameObject& toggleView = ButtonObject(object, "ToggleViewButton", {-140, -270}, {260, 60}, "");
  panel->toggleViewButton = toggleView.AddComponent<platform::Button>();
  panel->toggleViewButtonLabel = Label(toggleView, "Caption", Vector2::Zero(), {250, 56}, platform::TextAnchor::MiddleCenter);
  GameObject& replay = ButtonObject(object, "PreviewAnimationButton", {140, -270}, {260, 60}, "Play again");
  panel->previewAnimationButton = replay.AddComponent<platform::Button>();
  // Takes exactly the place of the replay button above, so the two must not be shown together. The
  // view toggle to the left has its own place and can appear with either.
  GameObject& interact = ButtonObject(object, "ToggleInteractableButton", {140, -270}, {260, 60}, "Interactions");
  panel->_toggleInteractableButton = interact.AddComponent<platform::Button>();
  GameObject& mark = Panel(interact, "Toggle", {105, 0}, {36, 36}, UiPalette::Field);
  panel->_toggleInteractableToggle = mark.AddComponent<ToggleCustomClick>();
  panel->_interactableIcon = &Panel(object, "InteractableIcon", {width / 2 - 40, top - 140}, {40, 40}, UiPalette::Accent);

  GameObject& buy = Panel(object, "BuyButton", {0, -top + 70}, {width - 120, 90}, kBuyGround);
  panel->buyButton = buy.AddComponent<platform::Button>();
  panel->buyButtonLabel = Label(buy, "Caption", Vector2::Zero(), {width - 140, 80}, platform::TextAnchor::MiddleCenter);
  panel->buyButtonLabel.Get()->SetFontSize(UiStyle::Type::Heading);
}

// A copy of one of the home screens' popups, held hidden under `templates` for a controller to
// copy from; none (and that popup stays away) when the home screens are not installed.
template <typename T>
T* HomePopupTemplate(GameObject& templates, const char* key) {
  // Asking first keeps the shop usable without the home screens. Callers must expect null, which
  // is also the result when the popup's root has no component of type T.
  if (!platform::Templates::IsRegistered(key)) return nullptr;
  GameObject* popup = platform::Templates::Instantiate(key, templates.transform());
  return popup ? popup->GetComponent<T>() : nullptr;
}

// A quantity row: the owned count on the left, the field beside it.
FWK_InputField* QuantityField(GameObject& row, platform::Ref<platform::TextLabel>& ownedText) {
  // Written through the reference into the caller's panel field, while the input field is the
  // return value, so one call fills both.
  ownedText = Label(row, "Owned", {-230, 0}, {240, 56}, platform::TextAnchor::MiddleLeft);
  // Nine digits reach at most 999,999,999, which fits the 32-bit purchase amount of the shop
  // state; ten digits could exceed its limit of 2,147,483,647.
  FWK_InputField* field = Field(row, "QuantityInput", {0, 0}, {160, 56});
  // Enough digits for any count a purchase can have; the panel clamps the rest.
  field->characterLimit = 9;
  return field;
}

void BuildPurchaseConfirmPanel(GameObject& root, HxmShop& shop) {
  GameObject& object = Panel(root, "PurchaseConfirmPanel", {0, 0}, {780, 520}, UiPalette::Panel);
  auto* panel = object.AddComponent<HxmShopPurchaseConfirmPanel>();
  shop.purchaseConfirmPanel = panel;
  panel->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  panel->mainText = Label(object, "MainText", {0, 150}, {720, 160});
  panel->mainText.Get()->SetFontSize(UiStyle::Type::Heading);

  GameObject& simple = Child(object, "Quantity", {0, 10}, {720, 70});
  panel->quantityCanvasGroup = simple.AddComponent<platform::CanvasGroup>();
  panel->quantityInputField = QuantityField(simple, panel->quantityOwnedText);
  // The second quantity row lies exactly over the first, and each has its own canvas group so that
  // the panel can show one and hide the other. This one adds the multiplier and the result to the
  // right of the field, which ends at x 80.
  GameObject& multiplied = Child(object, "QuantityComplex", {0, 10}, {720, 70});
  panel->quantityComplexCanvasGroup = multiplied.AddComponent<platform::CanvasGroup>();
  panel->quantityComplexInputField = QuantityField(multiplied, panel->quantityOwnedComplexText);
  panel->quantityComplexMultText = Label(multiplied, "Multiplier", {140, 0}, {110, 56});
  panel->quantityComplexResultText = Label(multiplied, "Result", {270, 0}, {150, 56});

  GameObject& confirm = Panel(object, "ConfirmButton", {160, -170}, {280, 90}, kBuyGround);
  Label(confirm, "Caption", Vector2::Zero(), {260, 80}, platform::TextAnchor::MiddleCenter)->SetText("Buy");
  panel->confirmButton = confirm.AddComponent<platform::Button>();
  GameObject& cancel = ButtonObject(object, "CancelButton", {-160, -170}, {280, 90}, "Cancel");
  panel->cancelButton = cancel.AddComponent<platform::Button>();
}

void BuildPurchaseResults(GameObject& root, HxmShop& shop) {
  GameObject& object = Child(root, "PurchaseResults", Vector2::Zero(), kReference);
  auto* panel = object.AddComponent<HxmShopPurchaseResultPanel>();
  auto* controller = object.AddComponent<BetaShopPurchaseResultController>();
  // The dialog provider is put on the same object as the controllers. The root and the two code
  // boxes get one of their own as well.
  AddDialogProvider(object);
  panel->purchaseResultController = controller;
  shop.purchaseResultPanel = panel;
  controller->customPopupPanel = Rect(Child(object, "CustomPopupPanel", Vector2::Zero(), kReference));
  GameObject& templates = Child(object, "Templates", Vector2::Zero(), {0, 0});
  // Must come before the popups are instantiated below. Under an inactive parent they are never
  // active in the scene, so the originals do not appear on screen.
  templates.SetActive(false);
  controller->nameChangeTemplate = HomePopupTemplate<NameChangePopupController>(templates, kNameChangePopupKey);

  // The popups that stand in for the confirmation: the referral progress and a name change.
  auto* raf = Child(object, "RafPopupArea", Vector2::Zero(), kReference).AddComponent<HxmShopRafPopupController>();
  // Unset when the home screens are not installed, just like the name change template.
  raf->referAFriendPopupConroller = HomePopupTemplate<ReferAFriendPopupConroller>(templates, kReferAFriendPopupKey);
  shop.rafPopupController = raf;
  auto* nameChange = Child(*controller->customPopupPanel.Get()->gameObject(), "NameChange", Vector2::Zero(), {0, 0})
                         .AddComponent<HxmShopNameChangeController>();
  // Shares the popup already held for the result controller instead of making a second one, so
  // that field has to be filled before this line runs.
  nameChange->nameChangePopupControllerTemplate = controller->nameChangeTemplate;
  shop.nameChangeController = nameChange;
  shop.useConsumablePanel = object.AddComponent<HxmShopUseConsumablePanel>();
}

// The parts of a code box: its panel where the information panel stands for other items, a
// title, the field and the use button.
struct CodeBox {
  // These pointers own nothing; the objects belong to the scene. The struct only carries them from
  // BuildCodeBox to the two builders that attach their own panel component.
  GameObject* object;
  FWK_InputField* input;
  platform::Button* use;
};
// Both code boxes take the information panel's position and size, so the three lie on top of each
// other. Each gets a canvas group from its builder, by which it can be hidden while another shows.
CodeBox BuildCodeBox(GameObject& root, const char* name, const char* title, const char* caption, const ShopLayout& layout) {
  GameObject& object = Panel(root, name, layout.infoPos, layout.infoSize, UiPalette::Panel);
  AddDialogProvider(object);
  Label(object, "Title", {0, layout.infoSize.y / 2 - 60}, {layout.infoSize.x - 40, 80})->SetText(title);
  FWK_InputField* input = Field(object, "CodeInput", {0, 60}, {layout.infoSize.x - 100, 64});
  GameObject& use = Panel(object, "UseButton", {0, -60}, {layout.infoSize.x - 200, 80}, kBuyGround);
  Label(use, "Caption", Vector2::Zero(), {layout.infoSize.x - 220, 70}, platform::TextAnchor::MiddleCenter)->SetText(caption);
  return {&object, input, use.AddComponent<platform::Button>()};
}

void BuildRedeemCodePanel(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  const CodeBox box = BuildCodeBox(root, "RedeemCodePanel", "Redeem a code", "Redeem", layout);
  auto* panel = box.object->AddComponent<HxmShopRedeemCodePanel>();
  shop.redeemCodePanel = panel;
  panel->canvasGroup = box.object->AddComponent<platform::CanvasGroup>();
  panel->redeemResults = box.object->AddComponent<RedeemResultPopupController>();
  // The field itself stops at the code length, so longer input cannot be entered. Shorter input is
  // still possible here.
  box.input->characterLimit = kRedeemCodeLength;
  panel->redeemCodeInput = box.input;
  panel->useRedeemCodeButton = box.use;
}

void BuildCreatorCodePanel(GameObject& root, HxmShop& shop, const ShopLayout& layout) {
  const CodeBox box = BuildCodeBox(root, "CreatorCodePanel", "Support a creator", "Use code", layout);
  auto* panel = box.object->AddComponent<HxmShopCreatorCodePanel>();
  shop.creatorCodePanel = panel;
  panel->canvasGroup = box.object->AddComponent<platform::CanvasGroup>();
  panel->creatorCodeResults = box.object->AddComponent<CreatorCodeResultPopupController>();
  box.input->characterLimit = 40;
  panel->creatorCodeInput = box.input;
  panel->useCreatorCodeButton = box.use;
  // Sits below the use button, which ends at y -100, and covers -265 to -175. The panel gets the
  // whole banner as an object as well as its text, so it can hide both together.
  GameObject& banner = Panel(*box.object, "CreatorBanner", {0, -220}, {layout.infoSize.x - 60, 90}, UiPalette::Row);
  panel->creatorPanel = &banner;
  panel->creatorText = Label(banner, "Text", Vector2::Zero(), {layout.infoSize.x - 80, 80});
}

void BuildBlackout(GameObject& root, HxmShop& shop) {
  GameObject& object = Child(root, "SceneChangeUiBlackout", Vector2::Zero(), kReference);
  auto* relay = object.AddComponent<HxmShopSceneChangeUiBlackout>();
  // The blackout and the component that ties it to the shop live on one object, and the shop
  // refers to the latter.
  relay->sceneChangeUiBlackout = object.AddComponent<SceneChangeUiBlackout>();
  shop.sceneChangeUiBlackout = relay;
}

// The set behind the interface, drawn by its own camera in the part of the screen the panels
// leave free, with one pose per kind of view (the same stage serves both layouts).
void BuildPreviewSet(GameObject& root, HxmShop& shop, ScreenMode mode) {
  // Picks which of the controller's two interface fields receives the root's canvas group at the
  // end; the other stays unset.
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  auto* set = root.AddComponent<Shop3dSceneController>();
  std::vector<PreviewStage::Pose> poses;
  // The position in this list is the camera choice's number, so the enum must stay without gaps
  // from 0 and keep Map as its last value. A choice added after Map would get no pose. Today the
  // loop makes seven, 0 to 6.
  for (int choice = 0; choice <= static_cast<int>(HxmShopState::CameraChoice::Map); ++choice)
    poses.push_back(Shop3dSceneController::PoseOf(static_cast<HxmShopState::CameraChoice>(choice)));
  Vector2 at, size;
  // The interface does not exist yet at this point, so the free area is worked out from the layout
  // numbers and not measured from the panels.
  PreviewArea(LayoutFor(mode), at, size);
  set->stage = PreviewStage::Build("ShopPreviewSet", poses, Child(root, "PreviewArea", at, size));
  // Both lists are filled on every screen kind, so a lookup by camera choice works in either. With
  // a stage they hold the same views.
  for (auto* list : {&set->cameraList, &set->mobileCameraList}) {
    if (LookStage* stage = set->stage.Get()) {
      *list = stage->views();
      continue;
    }
    // Without a stage the choices still have their cameras, framing nothing.
    for (size_t view = 0; view < poses.size(); ++view) {
      // Each list makes its own set here, so without a stage there are fourteen camera objects,
      // seven per list, in the same order as the poses.
      GameObject& camera = GameObject::Create("PreviewCamera" + std::to_string(view));
      camera.transform()->SetParent(root.transform(), false);
      list->emplace_back(camera.AddComponent<platform::VirtualCamera>());
    }
  }
  (phone ? set->MobileHxmShopElementsUI : set->HxmShopElementsUI) = root.AddComponent<platform::CanvasGroup>();
  shop.shop3dScene = set;
}

void BuildShopScreen(platform::Scene&) {
  GameObject& root = ShopSceneCanvas("ShopSceneCanvas", kReference);
  // Added before any part is built, because each builder stores its component in a field of this
  // object. A builder left out would leave its field unset.
  auto* shop = root.AddComponent<HxmShop>();
  // The order of these calls is the drawing order, since later children lie over earlier ones. The
  // preview area comes first, the banner with its settings popup follows the side panels, the
  // confirmation and result popups lie above those, and the blackout goes last to cover
  // everything.
  BuildPreviewSet(root, *shop, HomeInterfaceService::GetScreenMode());
  AddDialogProvider(root);
  const ShopLayout& layout = LayoutFor(HomeInterfaceService::GetScreenMode());
  BuildLeftButtons(root, *shop, layout);
  BuildItemsPanel(root, *shop, layout);
  BuildInfoPanel(root, *shop, layout);
  BuildRedeemCodePanel(root, *shop, layout);
  BuildCreatorCodePanel(root, *shop, layout);
  BuildBanner(root, *shop, layout);
  BuildPurchaseConfirmPanel(root, *shop);
  BuildPurchaseResults(root, *shop);
  BuildBlackout(root, *shop);
}

}  // namespace

// Only registers builders; nothing is built until the scene's content is made. It has to run
// before then, or the items list finds no tile templates and the shop scene has no screen.
void RegisterHxmShopTemplates() {
  platform::Templates::Register(kTileKey, BuildWideTile);
  platform::Templates::Register(kTileMobileKey, BuildPhoneTile);
  AddSceneContent(SceneNames::ShopScene, SceneContentOrder::Screens, "ShopScreen", BuildShopScreen);
}

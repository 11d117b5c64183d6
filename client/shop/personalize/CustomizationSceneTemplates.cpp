// The personalization scene's content: the look's preview with its cameras, the option panel
// (categories, type buttons, the list, the skin popup), the game-name box, the close button and
// the map swap's black-out, in the desktop layout (preview beside the panel) or the phone one
// (preview above it) by the screen mode; the controller shows the canvas groups of its mode.

#include "client/home/settings/SettingsController.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/shop/ShopCanvas.h"
#include "client/shop/ShopInstall.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/personalize/DecorationsPanel.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Personalization {

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;
using DT = DecorationType;

// All positions below are offsets from the parent's centre in these units, so the canvas runs from
// -800 to 800 across and from -600 to 600 up.
constexpr Vector2 kReference{1600, 1200};
// The name ties the registration at the end to the Instantiate call in BuildDecorationsPanel; both
// must use it.
constexpr const char* kOptionRow = "Personalize/OptionRow";
constexpr Vector2 kOptionRowSize{460, 84};

// The button takes the object's own image as its target graphic, so the image has to be added
// before this call. An object without one still gets a button.
FWK_Button* AddButton(GameObject& object) {
  auto* button = object.AddComponent<FWK_Button>();
  if (auto* image = object.GetComponent<platform::Image>()) button->SetTargetGraphic(image);
  return button;
}

// A button with its caption, picture and mark, as the panel's rows are: the button sits on the
// picture's parent. Only the scroll slots show a picture, so only their caption makes room for
// one; the others have the whole button, centred, and a word is never broken.
DecorationSelectionItem* OptionButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, const std::string& caption,
                                      DT type, bool withPicture) {
  GameObject& object = Panel(parent, name, at, size, UiPalette::Neutral);
  AddButton(object);
  auto* item = object.AddComponent<DecorationSelectionItem>();
  item->decorationType = type;
  // The picture is a square at the left end, 12 units less than the button's height. For a 132 by
  // 70 button it is 58 wide and centred at -31, so it covers -60 to -2. It is made even where no
  // picture is ever shown, because Button() finds the button through the picture's parent.
  item->image = Child(object, "Picture", {-size.x / 2 + size.y / 2, 0}, {size.y - 12, size.y - 12}).AddComponent<platform::Image>();
  item->image.Get()->gameObject()->SetActive(false);
  // Width kept free for the picture. At 132 by 70 this is 62, which moves the caption's centre to
  // 31 and leaves it 60 wide, from 1 to 61, clear of the picture. Without a picture it is 0 and
  // the caption is centred with 122 units.
  const float left = withPicture ? size.y - 8 : 0;
  item->nameText = Label(object, "Caption", {left / 2, 0}, {size.x - left - 10, size.y - 8}, platform::TextAnchor::MiddleCenter);
  if (withPicture) item->nameText.Get()->SetFontSize(UiStyle::Type::Small);
  item->nameText.Get()->SetText(caption);
  item->selectionImage = Child(object, "Mark", {0, -size.y / 2 + 4}, {size.x - 8, 6}).AddComponent<platform::Image>();
  item->selectionImage.Get()->SetColor(UiPalette::Accent);
  // Starts hidden; SetSelected switches this object on and off, and IsSelected reads the same
  // state back.
  item->selectionImage.Get()->gameObject()->SetActive(false);
  return item;
}

// Builds the model row that the panel clones for each option. The texts, the count, the skins
// marker and the selection mark are left as built, since Init sets them all on each clone.
void BuildOptionRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kOptionRowSize);
  TemplateParts::Frame(*root.AddComponent<platform::Image>(), UiPalette::Row);
  AddButton(root);
  auto* row = root.AddComponent<DecorationSelectionItem>();
  // The picture is a direct child of the root, and the root carries the button; Button() depends
  // on that. It covers -218 to -150 in a row that starts at -230.
  row->image = Child(root, "Picture", {-kOptionRowSize.x / 2 + 46, 0}, {68, 68}).AddComponent<platform::Image>();
  row->nameText = Label(root, "Name", {40, 0}, {kOptionRowSize.x - 180, 60});
  // The count text hangs under an object of its own, so Init can hide the whole count for rows
  // that are not scroll slots.
  row->quantityObj = &Child(root, "Count", {kOptionRowSize.x / 2 - 50, 0}, {80, 60});
  row->quantityText = Label(*row->quantityObj.Get(), "Text", {0, 0}, {80, 60});
  row->skinAvailableObj = &Panel(root, "SkinsAvailable", {kOptionRowSize.x / 2 - 24, kOptionRowSize.y / 2 - 16}, {20, 20}, UiPalette::Accent);
  // A bar 8 wide at the left edge, from -228 to -220, so it stays clear of the picture that starts
  // at -218.
  row->selectionImage = Child(root, "Selected", {-kOptionRowSize.x / 2 + 6, 0}, {8, kOptionRowSize.y - 12}).AddComponent<platform::Image>();
  row->selectionImage.Get()->SetColor(UiPalette::Accent);
}

// A sub-panel of type buttons in rows of three.
GameObject& TypeButtons(GameObject& mid, const char* name, std::vector<platform::Ref<DecorationSelectionItem>>& into,
                        DecorationsPanel& panel, std::initializer_list<std::pair<const char*, DT>> types, bool withPictures = false) {
  GameObject& sub = Child(mid, name, Vector2::Zero(), {420, 600});
  int n = 0;
  for (const auto& [caption, type] : types) {
    // The remainder picks the column (-140, 0 or 140) and the whole division picks the row, each
    // 80 lower. The fifth button has n = 4, so it lands at x 0, y 180; the eleventh has n = 10 and
    // lands at x 0, y 20.
    const Vector2 at{(n % 3 - 1) * 140.0f, 260 - (n / 3) * 80.0f};
    DecorationSelectionItem* button = OptionButton(sub, caption, at, {132, 70}, caption, type, withPictures);
    // The listener outlives this loop, so it holds its own copy of the type. The panel is held by
    // reference and must live as long as its buttons.
    const DT t = type;
    button->Button()->onClick().AddPersistentListener([&panel, t] { panel.OnClickedType(t); });
    // The order of the list given is kept, and for the scroll buttons it carries meaning:
    // SetupScrollSelectionImages reads the position as the slot number.
    into.emplace_back(button);
    ++n;
  }
  return sub;
}

void BuildDecorationsPanel(GameObject& parent, Vector2 at, bool phone) {
  const Vector2 size = phone ? Vector2{1000, 800} : Vector2{980, 1000};
  GameObject& root = Panel(parent, "DecorationsPanel", at, size, UiPalette::Panel);
  auto* panel = root.AddComponent<DecorationsPanel>();
  const char* categories[] = {"Character", "Pet", "Scrolls", "Outside", "Inside"};
  // Each category button carries the first type of its category, the same one FirstTypeOf gives.
  // The panel tells from the Scrolls button's type that the slot pictures need a refresh.
  const DT categoryTypes[] = {DT::Character, DT::Pet, DT::IncreaseScroll1, DT::House, DT::Wallpaper};
  for (int i = 0; i < 5; ++i) {
    // Buttons 180 wide stand 190 apart, leaving gaps of 10. On the desktop, with a width of 980,
    // their centres run from -390 to 370.
    DecorationSelectionItem* button =
        OptionButton(root, categories[i], {-size.x / 2 + 100 + i * 190.0f, size.y / 2 - 50}, {180, 70}, categories[i], categoryTypes[i], false);
    // The loop index becomes the category, and ShowCategories turns the category back into an
    // index of categoryButtons. The names, the types and the enum must therefore keep one order.
    const auto category = static_cast<DecorationsPanel::PersonalizationCategoryType>(i);
    button->Button()->onClick().AddPersistentListener([panel, category] { panel->ShowCategories(category); });
    panel->categoryButtons.emplace_back(button);
  }
  GameObject& mid = Child(root, "MidPanel", {-size.x / 2 + 220, -40}, {420, size.y - 200});
  panel->midPanel = &mid;
  // Map sits among the exterior buttons, and BeginList looks for its button there whatever
  // category is open.
  panel->exteriorOptionsPanel = &TypeButtons(mid, "Exterior", panel->exteriorOptionsButtons, *panel,
                                             {{"House", DT::House}, {"Path", DT::Pathway}, {"Lawn A", DT::Lawn_DecorationA},
                                              {"Lawn B", DT::Lawn_DecorationB}, {"Gallows", DT::DeathAnimation}, {"Map", DT::Map}});
  panel->interiorOptionsPanel = &TypeButtons(mid, "Interior", panel->interiorOptionsButtons, *panel,
                                             {{"Walls", DT::Wallpaper}, {"Trim", DT::Trim}, {"Floor", DT::Floor},
                                              {"Rug", DT::Floor_Decoration}, {"Wall A", DT::Wall_DecorationA},
                                              {"Wall B", DT::Wall_DecorationB}, {"Wall C", DT::Wall_DecorationC},
                                              {"Corner A", DT::CornerA}, {"Corner B", DT::CornerB}, {"Corner C", DT::CornerC},
                                              {"Corner D", DT::CornerD}});
  // The first ten entries must follow the slot order, five Blessed and then five Cursed, with the
  // trinket last. The panel treats positions 0 to 9 as scroll slots and anything after them as the
  // trinket. These are the only type buttons built with room for a picture.
  panel->scrollOptionsPanel = &TypeButtons(mid, "Scrolls", panel->scrollOptionsButtons, *panel,
                                           {{"Blessed 1", DT::IncreaseScroll1}, {"Blessed 2", DT::IncreaseScroll2},
                                            {"Blessed 3", DT::IncreaseScroll3}, {"Blessed 4", DT::IncreaseScroll4},
                                            {"Blessed 5", DT::IncreaseScroll5}, {"Cursed 1", DT::DecreaseScroll1},
                                            {"Cursed 2", DT::DecreaseScroll2}, {"Cursed 3", DT::DecreaseScroll3},
                                            {"Cursed 4", DT::DecreaseScroll4}, {"Cursed 5", DT::DecreaseScroll5},
                                            {"Trinket", DT::Trinket}},
                                           true);
  // The characters' and pets' lists have no type buttons; their sub-panels stay empty.
  panel->characterOptionsPanel = &Child(mid, "Characters", Vector2::Zero(), {10, 10});
  // ShowCategories hides these two with the rest and never shows them, nor the middle panel, for
  // characters and pets.
  panel->petOptionsPanel = &Child(mid, "Pets", Vector2::Zero(), {10, 10});

  GameObject& options = Child(root, "Options", {size.x / 2 - 260, -20}, {kOptionRowSize.x, size.y - 200});
  panel->dectorationOptionsPanel = &options;
  GameObject& content = Child(options, "Content", Vector2::Zero(), {kOptionRowSize.x, size.y - 200});
  TemplateParts::RowColumn(content, 6);
  // The model row lives in the column itself, because BuildRows puts its clones under the model's
  // parent. The panel's Start hides it, so it takes no part in the list.
  panel->itemTemplate = platform::Templates::Instantiate<DecorationSelectionItem>(kOptionRow, content.transform());

  GameObject& preview = Panel(root, "PreviewAnimation", {-size.x / 2 + 220, -size.y / 2 + 60}, {300, 60}, UiPalette::Button);
  Label(preview, "Caption", Vector2::Zero(), {300, 56}, platform::TextAnchor::MiddleCenter)->SetText("Preview");
  // The panel shows this button only while the death animations are listed.
  panel->previewAnimationButton = AddButton(preview);
  panel->previewAnimationButton.Get()->onClick().AddPersistentListener([panel] { panel->OnClickPreviewAnimation(); });

  GameObject& anon = Panel(root, "Anonymous", {size.x / 2 - 260, -size.y / 2 + 60}, {300, 60}, UiPalette::Row);
  Label(anon, "Caption", {-30, 0}, {220, 56})->SetText("Streamer mode");
  GameObject& box = Panel(anon, "Box", {120, 0}, {40, 40}, UiPalette::Field);
  auto* check = Child(box, "Check", Vector2::Zero(), {28, 28}).AddComponent<platform::Image>();
  check->SetColor(UiPalette::Accent);
  auto* toggle = anon.AddComponent<platform::Toggle>();
  // The check mark is the toggle's graphic, while the toggle itself sits on the whole strip with
  // its caption.
  toggle->SetGraphic(check);
  panel->anonToggle = toggle;
  // The panel sets the toggle from the selections without notifying, so this listener hears the
  // player's presses and does not answer the panel's own updates.
  toggle->onValueChanged.AddPersistentListener([panel](bool on) { panel->HandleAnonModeChanged(on); });

  panel->skinSelectionPanel = BuildSkinSelectionPopup(root);
}

// Fills only the three canvas groups of the chosen mode; the other mode's references stay empty.
// The stage, its cameras and the option panel go in the scene layer, the name box and the close
// button in the top layer.
void BuildLayout(GameObject& root, CustomizationSceneController& scene, bool phone) {
  // Each layer holds panels of its own (the preview, the option panel, the name box): the
  // layout audit weighs those against each other, not the layers.
  GameObject& layer = Child(root, phone ? "MobileSceneElementsUI" : "SceneElementsUI", Vector2::Zero(), kReference);
  auto* group = layer.AddComponent<platform::CanvasGroup>();
  layer.AddComponent<LayoutLayer>();
  (phone ? scene.MobileSceneElementsUI : scene.SceneElementsUI) = group;
  GameObject& top = Child(root, phone ? "MobileTopLevelElementsUI" : "TopLevelElementsUI", Vector2::Zero(), kReference);
  (phone ? scene.MobileTopLevelElementsUI : scene.TopLevelElementsUI) = top.AddComponent<platform::CanvasGroup>();
  top.AddComponent<LayoutLayer>();
  GameObject& tips = Child(root, phone ? "MobileTooltipElementsUI" : "TooltipElementsUI", Vector2::Zero(), kReference);
  (phone ? scene.MobileTooltipElementsUI : scene.TooltipElementsUI) = tips.AddComponent<platform::CanvasGroup>();

  // The look's set, drawn by its own camera where the panels leave room: on the phone a strip
  // between the name box and the panel, on the desktop beside the panel.
  const Vector2 at = phone ? Vector2{0, 345} : Vector2{-560, -40}, size = phone ? Vector2{1000, 250} : Vector2{440, 900};
  // The poses are made in camera type order, and SetView uses the type as an index into the
  // cameras that come back. The loop ends at Map, so a type added after Map would get neither pose
  // nor camera.
  std::vector<PreviewStage::Pose> poses;
  for (int type = 0; type <= static_cast<int>(CustomizationCameraType::Map); ++type)
    poses.push_back(CustomizationSceneController::PoseOf(static_cast<CustomizationCameraType>(type)));
  scene.stage = PreviewStage::Build("CustomizationPreviewSet", poses, Child(layer, "PreviewArea", at, size));
  // A stage that could not be built leaves the camera list empty, and BuildCustomizationScene then
  // fills it.
  if (LookStage* stage = scene.stage.Get()) scene.cameras = stage->views();
  // On the phone the panel covers y -590 to 210, the preview strip 220 to 470, and the name box
  // starts at 480. On the desktop the panel covers x -250 to 730 and the preview -780 to -340. A
  // change to one of these sizes has to be checked against the others.
  BuildDecorationsPanel(layer, phone ? Vector2{0, -190} : Vector2{240, -40}, phone);

  // The name box says what it holds: its caption over the field and a hint in it while empty.
  GameObject& nameBox = Panel(top, "GameName", phone ? Vector2{-280, 540} : Vector2{-560, 510}, {440, 120}, UiPalette::Row);
  auto* names = nameBox.AddComponent<CustomizationNamePanel>();
  names->nameInput = NotesTemplatesDetail::LabelledField(nameBox, "NameInput", {-60, -18}, {300, 56}, "In-game name", "Your name in games");
  GameObject& submit = Panel(nameBox, "Submit", {160, -18}, {100, 56}, UiPalette::Button);
  Label(submit, "Caption", Vector2::Zero(), {100, 52}, platform::TextAnchor::MiddleCenter)->SetText("Save");
  // No listener is added here: the name panel subscribes to this button in its Start and drops the
  // subscription when destroyed.
  names->submitButton = submit.AddComponent<platform::Button>();
  GameObject& close = Panel(top, "Close", {kReference.x / 2 - 60, kReference.y / 2 - 60}, {72, 72}, UiPalette::Neutral);
  Label(close, "Caption", Vector2::Zero(), {72, 72}, platform::TextAnchor::MiddleCenter)->SetText("X");
  // The listener holds the controller by reference. It sits on the root of this same canvas, above
  // the button.
  AddButton(close)->onClick().AddPersistentListener([&scene] { scene.OnClose(); });
}

void BuildCustomizationScene(platform::Scene&) {
  GameObject& root = ShopSceneCanvas("CustomizationSceneCanvas", kReference);
  auto* scene = root.AddComponent<CustomizationSceneController>();
  // The mode is read here to choose the layout and again in the controller's Start to choose the
  // visible groups. Both use the same test, so the groups shown are the ones that were built.
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  BuildLayout(root, *scene, mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride);
  // Without a stage the views still have their cameras, framing nothing.
  for (int view = static_cast<int>(scene->cameras.size()); view <= static_cast<int>(CustomizationCameraType::Map); ++view) {
    GameObject& camera = GameObject::Create("Camera" + std::to_string(view));
    camera.transform()->SetParent(root.transform(), false);
    scene->cameras.emplace_back(camera.AddComponent<platform::VirtualCamera>());
  }
  // The settings popup opens in the safe area (its button and Escape toggle it); the safe area
  // also takes the scene change's overlay down once the scene shows.
  GameObject& safeArea = Child(root, "SafeArea", Vector2::Zero(), kReference);
  safeArea.AddComponent<SafeAreaController>();
  // It spans x 490 to 670, which leaves it clear of the close button, whose left edge is at 704.
  GameObject& settings = Panel(root, "SettingsButton", {kReference.x / 2 - 220, kReference.y / 2 - 60}, {180, 64}, UiPalette::Neutral);
  Label(settings, "Caption", Vector2::Zero(), {180, 60}, platform::TextAnchor::MiddleCenter)->SetText("Settings");
  AttachSettingsPopup(safeArea, *settings.AddComponent<platform::Button>());
  GameObject& blackout = Child(root, "SceneChangeUiBlackout", Vector2::Zero(), kReference);
  // The map swap reaches this through the hook set in Start, which looks the reference up on each
  // call and does nothing while it is empty.
  scene->sceneChangeUiBlackout = blackout.AddComponent<SceneChangeUiBlackout>();
}

}  // namespace

// The row template must be registered before the scene is built, since building the panel
// instantiates it by name.
void RegisterCustomizationSceneTemplates() {
  platform::Templates::Register(kOptionRow, BuildOptionRow);
  AddSceneContent(SceneNames::CustomizationScene, SceneContentOrder::Screens, SceneNames::CustomizationScene, BuildCustomizationScene);
}

}  // namespace Personalization

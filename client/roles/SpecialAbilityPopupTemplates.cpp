// The special-ability popups' placeholder art: a dark box with a title, its list or controls and
// a close button. Every control is wired to its own popup, so each build of a template (the
// button makes its popup as a fresh build of the template) works on its own.

#include "client/roles/SpecialAbilityPopupTemplates.h"

#include <functional>

#include "client/ui/LastWillCommonElementsPanel.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/roles/RoleTable.h"
#include "client/roles/SeatRow.h"
#include "client/roles/SpecialAbilityPopupDayConfirm.h"
#include "client/roles/SpecialAbilityPopupDoomsayer.h"
#include "client/roles/SpecialAbilityPopupEnchanter.h"
#include "client/roles/SpecialAbilityPopupGeneric.h"
#include "client/roles/SpecialAbilityPopupPotionMaster.h"
#include "client/roles/SpecialAbilityPopupRitualist.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// Box, TargetList and CloseButton all measure from this size. Positions count from the centre, so
// the right edge is at 210 and the top edge at 280.
constexpr Vector2 kBoxSize{420, 560};

// The popup builders instantiate these keys and the registration at the end of the file supplies
// them, so both sides must use the same constants.
constexpr const char* kGenericRowKey = "Hud/SpecialAbilityTargetRow";
constexpr const char* kConfirmRowKey = "Hud/SpecialAbilityConfirmRow";
constexpr const char* kRitualistRowKey = "Hud/SpecialAbilityRitualistRow";
constexpr const char* kDoomsayerRowKey = "Hud/SpecialAbilityDoomsayerRow";
constexpr const char* kRadialIconKey = "Hud/SpecialAbilityRadialIcon";

// A captioned panel with a platform::Button on it. No click is wired here: the caller adds its
// listener through the returned pointer, which the panel's object owns.
platform::Button* Control(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* caption,
                          platform::Color color = UiPalette::Button) {
  GameObject& object = Panel(parent, name, at, size, color);
  auto* button = object.AddComponent<platform::Button>();
  Label(object, "Text", Vector2::Zero(), size, platform::TextAnchor::MiddleCenter)->SetText(caption);
  return button;
}

// A caption given as a localisation key shows the key's text, in the interface language.
void LocalizeCaption(GameObject& button, const char* key) {
  // Inactive labels are found too; a button without a label is left alone. The controller goes on
  // the label's own object, not on the button.
  if (auto* label = button.GetComponentInChildren<platform::TextLabel>(true))
    label->gameObject()->AddComponent<NativeLocalizedTextController>()->LocalizationKey = key;
}

// The centre lies 24 units in from the top and right edges: 420 / 2 - 24 = 186 and 560 / 2 - 24 =
// 256. As the button is 36 wide, 6 units of margin remain. This fits only a root sized by Box;
// popups of another size give their own position.
void CloseButton(GameObject& root, std::function<void()> onClick) {
  Control(root, "CloseButton", {kBoxSize.x / 2 - 24, kBoxSize.y / 2 - 24}, {36, 36}, "X", UiPalette::Close)
      ->onClick.AddPersistentListener(std::move(onClick));
}

// Adds the root's RectTransform and Image, so a builder that calls this must not add its own.
GameObject& Box(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kBoxSize);
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  return root;
}

// At 480 tall and centred on -20, the list runs from 220 down to -260. That keeps it below the
// title, which covers 276 to 236.
GameObject& List(GameObject& root) {
  GameObject& list = Child(root, "List", {0, -20}, {400, 480});
  TemplateParts::RowColumn(list);
  return list;
}

// The parts both kinds of row share: number, headshot, name, and the use button's verb and icon.
template <class Row>
void RowFace(GameObject& root, Row& row, GameObject& button) {
  // The row's size and colour come first, then position and size of the number, the headshot and
  // the name. The name ends at -40 + 75 = 35, well before the use button, which starts at 140 - 55
  // = 85.
  SeatRowFace(root, row, {{400, 40}, UiPalette::Row, {-180, {36, 36}}, {-140, {36, 36}}, {-40, {150, 36}}});
  // These offsets count from the button's centre, not the row's. Any row type passed in must have
  // choiceSprite and choiceText.
  row.choiceSprite = Child(button, "Icon", {-36, 0}, {28, 28}).AddComponent<platform::Image>();
  row.choiceText = Label(button, "Verb", {14, 0}, {80, 32});
}

// The use button is an FWK_Button because the choice can be taken back by a second tap.
void BuildGenericRow(GameObject& root) {
  auto* row = root.AddComponent<SpecialAbilityPopupGenericListItem>();
  GameObject& button = Panel(root, "ChoiceButton", {140, 0}, {110, 36}, UiPalette::Button);
  button.AddComponent<platform::Animator>();
  auto* fwk = button.AddComponent<FWK_Button>();
  // Relies on Panel having put an Image on the object.
  fwk->SetTargetGraphic(button.GetComponent<platform::Image>());
  fwk->allowDeselect = true;  // a second tap withdraws the choice
  row->choiceButton = fwk;
  RowFace(root, *row, button);
}

// Same face as the generic row, but the use button is a platform::Button with no deselect setting.
void BuildConfirmRow(GameObject& root) {
  auto* row = root.AddComponent<SpecialAbilityPopupDayConfirmListItem>();
  GameObject& button = Panel(root, "ChoiceButton", {140, 0}, {110, 36}, UiPalette::Button);
  row->choiceButton = button.AddComponent<platform::Button>();
  RowFace(root, *row, button);
}

template <class Popup>
void TargetList(GameObject& root, Popup& popup) {
  // Box gives the root its RectTransform before the children are placed in it. The popup type has
  // to offer buttonData, playerListItemTemplate and OnCloseClick.
  Box(root);
  Label(root, "Title", {0, kBoxSize.y / 2 - 24}, {340, 40}, platform::TextAnchor::MiddleCenter);
  popup.buttonData = RoleTable().get();
  GameObject& list = List(root);
  // The row template is created inside the list itself. Its key must be registered before a popup
  // using this builder is made.
  popup.playerListItemTemplate = platform::Templates::Instantiate<SpecialAbilityPopupGenericListItem>(kGenericRowKey,
                                                                                                     list.transform());
  // The popup component and the button belong to the same root, so the captured pointer serves for
  // as long as the button is there to be clicked.
  CloseButton(root, [owner = &popup] { owner->OnCloseClick(); });
}

void BuildGeneric(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupGeneric>();
  // The group is created here but no row button joins it in this builder; the popup receives it
  // through buttongroup.
  popup->buttongroup = root.AddComponent<FWK_ButtonGroup>();
  TargetList(root, *popup);
}

// The same list and row template as the generic popup, without a button group.
void BuildPirate(GameObject& root) { TargetList(root, *root.AddComponent<SpecialAbilityPopupPirate>()); }

void BuildDayConfirm(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupDayConfirm>();
  Box(root);
  popup->buttonData = RoleTable().get();
  GameObject& list = List(root);
  popup->playerListItemTemplate =
      platform::Templates::Instantiate<SpecialAbilityPopupDayConfirmListItem>(kConfirmRowKey, list.transform());
  // The question box is a child of the popup with its own pair of buttons. Two controls here are
  // captioned X: the one in the box calls OnCancelClick, the one in the corner calls OnCloseClick.
  GameObject& box = Panel(root, "ConfirmPopup", Vector2::Zero(), {360, 180}, {0.16f, 0.16f, 0.2f, 1});
  popup->confirmPopup = &box;
  popup->confirmPopupText = Label(box, "Question", {0, 30}, {340, 90}, platform::TextAnchor::MiddleCenter);
  Control(box, "ConfirmButton", {-80, -55}, {130, 44}, "OK")->onClick.AddPersistentListener([popup] {
    popup->OnConfirmClick();
  });
  Control(box, "CancelButton", {80, -55}, {130, 44}, "X", UiPalette::Close)->onClick.AddPersistentListener([popup] {
    popup->OnCancelClick();
  });
  CloseButton(root, [popup] { popup->OnCloseClick(); });
}

// A bare question with two answers, so there is no list, no role table and no close button. The
// buttons are 130 wide at -80 and 80, which leaves a gap of 30 between them.
void BuildMayor(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupMayor>();
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({360, 180});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  Label(root, "Question", {0, 30}, {340, 90}, platform::TextAnchor::MiddleCenter);
  Control(root, "ConfirmButton", {-80, -55}, {130, 44}, "OK")->onClick.AddPersistentListener([popup] {
    popup->OnConfirmClick();
  });
  Control(root, "CancelButton", {80, -55}, {130, 44}, "X", UiPalette::Close)->onClick.AddPersistentListener([popup] {
    popup->OnCancelClick();
  });
}

// ---- the role pickers ----------------------------------------------------------------------

FWK_Button* StickyButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* caption) {
  // Laid out like Control, but with an FWK_Button, which can belong to an FWK_ButtonGroup and
  // whose click event is reached through onClick().
  GameObject& object = Panel(parent, name, at, size, UiPalette::Button);
  object.AddComponent<platform::Animator>();
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  Label(object, "Text", Vector2::Zero(), size, platform::TextAnchor::MiddleCenter)->SetText(caption);
  return button;
}

// Builds one role button: four stacked backgrounds, the icon over them and the button on the root.
// The picker makes its buttons from this template, so a change here reaches every popup with a
// picker.
void BuildRadialIcon(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({56, 56});
  auto* icon = root.AddComponent<SpecialAbilityPopupRadialIcon>();
  // Each background starts hidden, because which one fits depends on the role, and that is known
  // only when SetData runs. The lambda holds root by reference and is used only while this builder
  // runs.
  const auto background = [&root](const char* name, platform::Color color) -> GameObject* {
    GameObject& object = Panel(root, name, Vector2::Zero(), {56, 56}, color);
    object.SetActive(false);
    return &object;
  };
  icon->ZeraBG = background("ZeraBG", {0.2f, 0.6f, 0.2f, 1});
  icon->CovenBG = background("CovenBG", {0.55f, 0.25f, 0.75f, 1});
  icon->NeutralBG = background("NeutralBG", {0.5f, 0.5f, 0.5f, 1});
  icon->ApocBG = background("ApocBG", {0.75f, 0.15f, 0.2f, 1});
  // At 44 inside 56, the icon leaves a rim of 6 units where the background shows.
  GameObject& image = Child(root, "RoleIcon", Vector2::Zero(), {44, 44});
  icon->roleIcon = image.AddComponent<platform::Image>();
  root.AddComponent<platform::Animator>();
  auto* button = root.AddComponent<FWK_Button>();
  // The root has no Image of its own, so the button's target graphic is the icon's.
  button->SetTargetGraphic(icon->roleIcon.Get());
  icon->roleButton = button;
}

// The icon template, the picker's ring and the role-name tooltip.
template <class Popup>
void Picker(GameObject& root, Popup& popup, Vector2 centre) {
  // The popup type must offer roleButtonRadialContainer, roleButtonTemplate, tooltipGO and
  // tooltipText, the same four parts that SpecialAbilityRadialPicker works with.
  GameObject& ring = Child(root, "RoleButtonRadialContainer", centre, {460, 460});
  popup.roleButtonRadialContainer = &ring;
  // The template sits inside the ring, and the radial icon key has to be registered by now.
  popup.roleButtonTemplate = platform::Templates::Instantiate<SpecialAbilityPopupRadialIcon>(kRadialIconKey, ring.transform());
  // The tooltip is built visible; the Ritualist popup, for one, hides it in Start.
  GameObject& tip = Panel(root, "Tooltip", Vector2::Zero(), {200, 36}, {0.05f, 0.05f, 0.08f, 0.95f});
  popup.tooltipGO = &tip;
  popup.tooltipText = Label(tip, "Text", Vector2::Zero(), {190, 32}, platform::TextAnchor::MiddleCenter);
}

FWK_InputField* SearchField(GameObject& parent, Vector2 at) {
  return NotesTemplatesDetail::Field(parent, "SearchInput", at, {200, 36});
}

void BuildRitualistRow(GameObject& root) {
  // The button goes on the row's root, so the row as a whole is the click target. The click does
  // nothing until CreateListItems has set the row's popup.
  auto* row = root.AddComponent<SpecialAbilityPopupRitualistListItem>();
  SeatRowFace(root, *row, {{300, 40}, UiPalette::Row, {-130, {36, 36}}, {-90, {36, 36}}, {20, {170, 36}}});
  root.AddComponent<platform::Button>()->onClick.AddPersistentListener([row] { row->OnClickChoice(); });
}

// Fills the references that the popup's Start reads, so all of them must be set before Start runs.
// The two top buttons show the current picks, the ring sits in the middle, and confirm and cancel
// share the bottom line.
void BuildRitualist(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupRitualist>();
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({620, 640});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  popup->buttonData = RoleTable().get();
  popup->choosePlayerButton = Control(root, "ChoosePlayerButton", {-150, 280}, {220, 44}, "GUI_CHOOSE_PLAYER");
  // This is the caption before any pick; OnPlayerPicked later writes the chosen player's name into
  // the same label.
  LocalizeCaption(*popup->choosePlayerButton->gameObject(), "GUI_CHOOSE_PLAYER");
  popup->choosePlayerButton->onClick.AddPersistentListener([popup] { popup->OnClickPlayerChoose(); });
  popup->roleGuessButton = Control(root, "RoleGuessButton", {110, 280}, {220, 44}, "?");
  Picker(root, *popup, {0, -10});
  root.AddComponent<FWK_ButtonGroup>();
  // The group is set on the template's button because the popup builds its picker with joinGroup,
  // which puts the copies in their template's group. Picker must have run already, as it creates
  // the template.
  popup->roleButtonTemplate->roleButton->buttonGroup = root.GetComponent<FWK_ButtonGroup>();
  // Uses the same centre as the ring, which places the field in the middle of it.
  popup->searchInput = SearchField(root, {0, -10});
  GameObject& list = Panel(root, "PlayerList", {-150, 60}, {300, 400}, {0.16f, 0.16f, 0.2f, 1});
  TemplateParts::RowColumn(list, 0);
  // Built visible; Start hides the list and OnClickPlayerChoose opens it.
  popup->playerList = &list;
  popup->playerListItemTemplate =
      platform::Templates::Instantiate<SpecialAbilityPopupRitualistListItem>(kRitualistRowKey, list.transform());
  // Confirm and cancel are both built visible. Start hides them, and from then on the popup shows
  // one or the other.
  popup->confirmButton = Control(root, "ConfirmButton", {-80, -280}, {140, 44}, "OK");
  popup->confirmButton->onClick.AddPersistentListener([popup] { popup->OnConfirmClicked(); });
  popup->cancelButton = Control(root, "CancelButton", {80, -280}, {140, 44}, "X", UiPalette::Close);
  popup->cancelButton->onClick.AddPersistentListener([popup] { popup->OnCancelClicked(); });
  // The corner position again, for this 620 by 640 root: 310 - 24 = 286 and 320 - 24 = 296.
  Control(root, "CloseButton", {286, 296}, {36, 36}, "X", UiPalette::Close)->onClick.AddPersistentListener([popup] {
    popup->OnCloseClick();
  });
}

// Works like the Ritualist's row, with the whole row as the button, but is 36 units tall instead
// of 40.
void BuildDoomsayerRow(GameObject& root) {
  auto* row = root.AddComponent<SpecialAbilityPopupDoomsayerListItem>();
  SeatRowFace(root, *row, {{300, 36}, UiPalette::Row, {-130, {36, 32}}, {-90, {32, 32}}, {20, {170, 32}}});
  root.AddComponent<platform::Button>()->onClick.AddPersistentListener([row] { row->OnClickChoice(); });
}

void BuildDoomsayer(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupDoomsayer>();
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({560, 420});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  popup->buttonData = RoleTable().get();
  // Slots count from 1 in the popup's handlers but from 0 in its arrays, hence the separate index:
  // slot 1 is stored at 0.
  for (int slot = 1; slot <= SpecialAbilityDoomsayerRules::kSlots; ++slot) {
    // Slot 1 sits at 130 and each further slot 70 lower, so slot 2 would be at 60. With buttons 48
    // tall, 22 units stay free between lines.
    const float y = 130.0f - static_cast<float>(slot - 1) * 70.0f;
    const auto at = static_cast<size_t>(slot - 1);
    FWK_Button* player = StickyButton(root, "ChoosePlayerButton", {-130, y}, {220, 48}, "GUI_CHOOSE_PLAYER");
    LocalizeCaption(*player->gameObject(), "GUI_CHOOSE_PLAYER");
    // The slot is captured by value, so each button keeps its own number after the loop has moved
    // on.
    player->onClick().AddPersistentListener([popup, slot] { popup->OnClickPlayerChoose(slot); });
    popup->choosePlayerButtons[at] = player;
    FWK_Button* role = StickyButton(root, "RoleGuessButton", {130, y}, {220, 48}, "?");
    role->onClick().AddPersistentListener([popup, slot] { popup->OnClickRoleChoose(slot); });
    popup->roleGuessButtons[at] = role;
  }
  // Both lists are built alike, in the centre and visible, and are filled by the popup rather than
  // here.
  const auto list = [&root](const char* name) {
    GameObject& object = Panel(root, name, Vector2::Zero(), {300, 420}, {0.16f, 0.16f, 0.2f, 1});
    TemplateParts::RowColumn(object, 0);
    return &object;
  };
  popup->playerList = list("PlayerList");
  popup->roleList = list("RoleList");
  // There is no inner content object: the role list serves as its own.
  popup->roleListContent = popup->roleList;
  // Needs playerList to be set, since the template is created inside it.
  popup->playerListItemTemplate = platform::Templates::Instantiate<SpecialAbilityPopupDoomsayerListItem>(
      kDoomsayerRowKey, popup->playerList->transform());
  popup->confirmButton = Control(root, "ConfirmButton", {-80, -170}, {140, 44}, "OK");
  popup->confirmButton->onClick.AddPersistentListener([popup] { popup->OnConfirmClicked(); });
  popup->cancelButton = Control(root, "CancelButton", {80, -170}, {140, 44}, "X", UiPalette::Close);
  popup->cancelButton->onClick.AddPersistentListener([popup] { popup->OnCancelClicked(); });
  Control(root, "CloseButton", {256, 186}, {36, 36}, "X", UiPalette::Close)->onClick.AddPersistentListener([popup] {
    popup->OnCloseClick();
  });
}

// Puts the note view straight on the root, with the header above it and the controls below. The
// root gets a size here but no panel image.
void BuildEnchanter(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupEnchanter>();
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({720, 1000});
  popup->headerText = Label(root, "HeaderText", {0, 470}, {600, 44}, platform::TextAnchor::MiddleCenter);
  auto* view = NotesTemplatesDetail::BuildNoteView<LastWillCommonElementsPanel>(root);
  // The popup uses the view's own canvas group and input field, not copies, so the view has to be
  // built before these lines.
  popup->lastWillCommonElementsPanel = view;
  popup->lastWillCanvas = view->canvasGroup;
  popup->inputField = view->inputField;
  popup->buttonData = RoleTable().get();
  popup->roleAlterButton = Control(root, "RoleAlterButton", {-200, -470}, {220, 44}, "?");
  popup->roleAlterButton->onClick.AddPersistentListener([popup] { popup->OnClickRoleButton(); });
  Picker(root, *popup, Vector2::Zero());
  // The field gets a parent object of its own, and the popup holds both: searchGO for the parent
  // and searchInput for the field.
  GameObject& search = Child(root, "Search", {0, 260}, {220, 40});
  popup->searchGO = &search;
  popup->searchInput = SearchField(search, Vector2::Zero());
  popup->confirmButton = Control(root, "ConfirmButton", {60, -470}, {140, 44}, "OK");
  popup->confirmButton->onClick.AddPersistentListener([popup] { popup->OnConfirmClicked(); });
  popup->cancelButton = Control(root, "CancelButton", {220, -470}, {140, 44}, "X", UiPalette::Close);
  popup->cancelButton->onClick.AddPersistentListener([popup] { popup->OnCancelClicked(); });
}

// Three potion buttons in one group. They are 110 wide and 130 apart, so they span -185 to 185
// inside the 420-wide root with gaps of 20.
void BuildPotionMaster(GameObject& root) {
  auto* popup = root.AddComponent<SpecialAbilityPopupPotionMaster>();
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({420, 200});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  // The popup's root doubles as the object it holds in its popup field.
  popup->popup = &root;
  popup->headerText = Label(root, "HeaderText", {0, 70}, {380, 40}, platform::TextAnchor::MiddleCenter);
  // This object only carries the group. The potion buttons are children of the root, so its zero
  // size does not affect them.
  GameObject& group = Child(root, "Potions", Vector2::Zero(), {0, 0});
  auto* potions = group.AddComponent<FWK_ButtonGroup>();
  // The name serves as both object name and caption. The outer lambda may capture by reference
  // because it runs only in this builder; the click listener outlives it and therefore copies
  // popup and op.
  const auto potion = [&](const char* name, float x, void (SpecialAbilityPopupPotionMaster::*op)()) {
    FWK_Button* button = StickyButton(root, name, {x, -10}, {110, 90}, name);
    button->buttonGroup = potions;
    // Membership is set on both sides: the button refers to its group, and the group is told of
    // the button.
    potions->RegisterButtonWithGroup(*button);
    button->onClick().AddPersistentListener([popup, op] { (popup->*op)(); });
    return button;
  };
  popup->shieldPotion = potion("Shield", -130, &SpecialAbilityPopupPotionMaster::OnShieldClicked);
  popup->revealPotion = potion("Reveal", 0, &SpecialAbilityPopupPotionMaster::OnRevealClicked);
  popup->killPotion = potion("Attack", 130, &SpecialAbilityPopupPotionMaster::OnAttackClicked);
  // Placed under the kill button at the button's full size, so the chains cover it exactly and
  // move with it.
  GameObject& chains = Panel(*popup->killPotion->gameObject(), "Chains", Vector2::Zero(), {110, 90}, {0.3f, 0.3f, 0.3f, 0.8f});
  // Without this the overlay would catch the clicks meant for the button beneath it.
  chains.GetComponent<platform::Image>()->SetRaycastTarget(false);
  popup->chains = chains.GetComponent<platform::Image>();
  Control(root, "CloseButton", {186, 76}, {36, 36}, "X", UiPalette::Close)->onClick.AddPersistentListener([popup] {
    popup->OnCloseClick();
  });
}

// A key that is already registered keeps its builder, so calling the registration again changes
// nothing.
void RegisterOnce(const std::string& key, void (*build)(GameObject&)) {
  if (!platform::Templates::IsRegistered(key)) platform::Templates::Register(key, build);
}

}  // namespace

// The key ends in the enumerator's number, so a kind with value 3 gives
// "Hud/SpecialAbilityPopup3". Code that instantiates a popup should get its key here, as
// renumbering the enumeration changes the keys.
std::string SpecialAbilityPopupTemplateKey(SpecialAbilityPopupKind kind) {
  return "Hud/SpecialAbilityPopup" + std::to_string(static_cast<int>(kind));
}

// Must run before any of these popups is made. Rows and the radial icon are registered ahead of
// the popups that instantiate them; a new popup also needs its row key added here.
void RegisterSpecialAbilityPopupTemplates() {
  using Kind = SpecialAbilityPopupKind;
  RegisterOnce(kGenericRowKey, BuildGenericRow);
  RegisterOnce(kConfirmRowKey, BuildConfirmRow);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Generic), BuildGeneric);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Pirate), BuildPirate);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::DayConfirm), BuildDayConfirm);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Mayor), BuildMayor);
  // Shared by the Ritualist and Enchanter popups, whose builders both call Picker.
  RegisterOnce(kRadialIconKey, BuildRadialIcon);
  RegisterOnce(kRitualistRowKey, BuildRitualistRow);
  RegisterOnce(kDoomsayerRowKey, BuildDoomsayerRow);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Ritualist), BuildRitualist);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Doomsayer), BuildDoomsayer);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::Enchanter), BuildEnchanter);
  RegisterOnce(SpecialAbilityPopupTemplateKey(Kind::PotionMaster), BuildPotionMaster);
}

// The role menu's placeholder art on its canvas: the container and its hidden menu with the
// header (icon and name), one row per entry with its label and button, and the detector of
// presses outside the menu.

#include "client/roles/RoleMenuPopup.h"
#include "client/roles/RoleTable.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

constexpr const char* kMenuKey = "Hud/RoleMenuPopup";
constexpr float kRowHeight = 34;

// One entry: a row with a label (given the fixed caption when the entry has no label of its
// own) whose button runs `action` on the menu.
template <typename Action>
GameObject& Entry(GameObject& root, RoleMenuPopupController& menu, const char* name, int row, const char* caption,
                  Action action, platform::Ref<platform::TextLabel>* label = nullptr) {
  // Each row has a fixed place, 34 apart and 32 high, which leaves a gap of 2: row 0 sits at 70
  // and row 3 at 70 - 102 = -32. Hiding an entry does not move the others up.
  GameObject& entry = Panel(root, name, {0, 70 - kRowHeight * static_cast<float>(row)}, {260, kRowHeight - 2},
                            {0.2f, 0.2f, 0.26f, 1});
  platform::TextLabel* text = Label(entry, "Label", Vector2::Zero(), {250, kRowHeight - 2});
  text->SetText(caption);
  // Hands the label to the menu so that Validate can replace the caption with localized text;
  // entries without this pointer keep the caption given here.
  if (label) *label = text;
  // The lambda needs a pointer: capturing the reference by value would copy the controller itself,
  // and the action would run on the copy.
  RoleMenuPopupController* target = &menu;
  entry.AddComponent<platform::Button>()->onClick.AddPersistentListener([target, action] { (target->*action)(); });
  return entry;
}

void BuildMenu(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({280, 420});
  root.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.13f, 0.96f});
  auto* menu = root.AddComponent<RoleMenuPopupController>();
  // The table supplies the icons by role; the unknown sprite is kept beside it because the menu
  // does not look that role up.
  menu->roleData = RoleTable();
  menu->UnknownRoleSprite = "RoleIcons/Unknown";
  // Show hangs the menu's closing on this detector; without it a press outside would leave the
  // menu open.
  menu->raiseEventIfClickedOutside = root.AddComponent<RaiseEventIfClickedOutside>();
  menu->HeaderRoleIconImage = Panel(root, "HeaderRoleIcon", {-110, 180}, {40, 40}, {1, 1, 1, 1}).GetComponent<platform::Image>();
  menu->RoleLabel = Label(root, "RoleLabel", {20, 180}, {200, 40});
  GameObject& close = Panel(root, "CloseButton", {120, 180}, {28, 28}, {0.4f, 0.2f, 0.2f, 1});
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([menu] { menu->OnClickClose(); });

  using C = RoleMenuPopupController;
  // Counts the rows down the menu in the order of the calls below, so an entry put in between
  // shifts those after it by one place.
  int row = 0;
  menu->CrossOutPanelGO = &Entry(root, *menu, "CrossOutPanel", row++, "", &C::OnClickCrossOut, &menu->CrossOutLabel);
  // Kept as a reference because the role icon is made a child of this row, and so hides together
  // with it.
  GameObject& show = Entry(root, *menu, "ShowRoleCardPanel", row++, "", &C::OnClickShowRoleCard, &menu->ShowRoleCardLabel);
  menu->ShowRoleCardPanelGO = &show;
  menu->RoleIconImage = Panel(show, "RoleIcon", {-115, 0}, {26, 26}, {1, 1, 1, 1}).GetComponent<platform::Image>();
  // Runs the same action as the role card entry. The rules show one or the other, depending on
  // whether the role is a modifier card.
  menu->ShowGameModifierPanelGO = &Entry(root, *menu, "ShowGameModifierPanel", row++, "Show modifier", &C::OnClickShowRoleCard);
  menu->InsertToHostRoleListPanelGO =
      &Entry(root, *menu, "InsertToHostRoleListPanel", row++, "", &C::OnClickAddRoleToRoleList, &menu->InsertToHostRoleListLabel);
  menu->RemoveFromHostRoleListPanelGO = &Entry(root, *menu, "RemoveFromHostRoleListPanel", row++, "",
                                               &C::OnClickRemoveRoleFromRoleList, &menu->RemoveFromHostRoleListLabel);
  menu->AddBanToHostRoleListPanelGO = &Entry(root, *menu, "AddBanToHostRoleListPanel", row++, "Ban", &C::OnClickAddBanToRoleList);
  menu->RemoveBanFromHostRoleListPanelGO =
      &Entry(root, *menu, "RemoveBanFromHostRoleListPanel", row++, "Unban", &C::OnClickRemoveBanFromRoleList);
  // The modifier entries run the role actions: the deck gate checks a modifier card as one.
  menu->InsertGameModToHostRoleListPanelGO =
      &Entry(root, *menu, "InsertGameModToHostRoleListPanel", row++, "Add modifier", &C::OnClickAddRoleToRoleList);
  menu->RemoveGameModFromHostRoleListPanelGO =
      &Entry(root, *menu, "RemoveGameModFromHostRoleListPanel", row++, "Remove modifier", &C::OnClickRemoveRoleFromRoleList);
  menu->InsertMentionPanelGO =
      &Entry(root, *menu, "InsertMentionPanel", row++, "", &C::OnClickInsertRoleMention, &menu->InsertMentionLabel);
}

void BuildMenuContainer(GameObject& root) {
  GameObject& object = Child(root, "RoleMenuPopupElementsPanel", Vector2::Zero(), {0, 0});
  auto* panel = object.AddComponent<RoleMenuPopupElementsPanel>();
  // Needs the menu's key to be registered already. If no template comes back, the container still
  // exists, but its click handler finds no template and opens nothing.
  panel->RoleMenuPopupTemplate = platform::Templates::Instantiate<RoleMenuPopupController>(kMenuKey, object.transform());
  // The template is there to be copied, not seen; Show activates each copy.
  if (panel->RoleMenuPopupTemplate) panel->RoleMenuPopupTemplate->gameObject()->SetActive(false);
}

}  // namespace

// Does nothing for any other canvas, so it can be called for each one in turn.
void BuildRoleMenuPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleMenuPopupElementsCanvas) BuildMenuContainer(root);
}

// Only stores the builder under the key; it has to run before the container is built, which
// instantiates by that key.
void RegisterRoleMenuTemplates() {
  platform::Templates::Register(kMenuKey, BuildMenu);
}

// The modifier popup: placeholder art of a plain coloured panel with the card's title, icon,
// description and a close button, kept as the panel's inactive template.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/GameModifierPopup.h"
#include "client/hud/NotesTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using namespace NotesTemplatesDetail;

// Loads the role table on the first call and shares it from then on. A failed load is kept as null
// too and is not tried again; Show then finds no entry and logs a warning.
std::shared_ptr<const UIRoleData> RoleTable() {
  static const std::shared_ptr<const UIRoleData> table = [] {
    std::optional<UIRoleData> loaded = UIRoleData::Load();
    return loaded ? std::make_shared<const UIRoleData>(std::move(*loaded)) : nullptr;
  }();
  return table;
}

constexpr const char* kPopupKey = "Hud/GameModifierPopup";

void BuildPopup(GameObject& popupObject) {
  popupObject.AddComponent<platform::RectTransform>()->SetSizeDelta({420, 220});
  popupObject.AddComponent<platform::Image>()->SetColor({0.12f, 0.12f, 0.16f, 0.95f});
  auto* popup = popupObject.AddComponent<GameModifierPopupController>();
  popup->roleData = RoleTable();
  popup->titleText = Label(popupObject, "TitleText", {0, 80}, {380, 40});
  popup->roleIcon = Child(popupObject, "RoleIcon", {-170, 80}, {48, 48}).AddComponent<platform::Image>();
  GameObject& desc = Child(popupObject, "DescText", {0, -20}, {380, 140});
  popup->descText = desc.AddComponent<platform::TextLabel>();
  auto* layout = desc.AddComponent<platform::LayoutElement>();
  // Off until SetText meets a description longer than the wrap limit.
  layout->SetEnabled(false);
  popup->layoutElement = layout;
  popup->raiseEventIfClickedOutside = popupObject.AddComponent<RaiseEventIfClickedOutside>();
  // The handler keeps a raw popup pointer; the button is a child of the popup's own object, so
  // both belong to the same copy.
  ButtonObject(popupObject, "CloseButton", {190, 90}, {36, 36}, "X")
      .AddComponent<platform::Button>()
      ->onClick.AddPersistentListener([popup] { popup->HandleOnCloseClick(); });
}

void BuildPopupPanel(GameObject& root) {
  GameObject& object = Child(root, "GameModifierPopupElementsPanel", Vector2::Zero(), {0, 0});
  GameObject* popup = platform::Templates::Instantiate(kPopupKey, object.transform());
  // The template itself stays hidden; Show activates each copy.
  if (popup) popup->SetActive(false);
  auto* panel = object.AddComponent<GameModifierPopupElementsPanel>();
  // With no template instance this stays null, and HandleOnRoleClicked then opens nothing.
  panel->gameModifierPopupTemplate = popup ? popup->GetComponent<GameModifierPopupController>() : nullptr;
}

}  // namespace

void BuildGameModifierPopupPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::GameModifierPopupElementsCanvas) BuildPopupPanel(root);
}

// Ties the key to its builder. It has to run before BuildGameModifierPopupPanels, which
// instantiates the popup by that key.
void RegisterGameModifierPopupTemplates() {
  platform::Templates::Register(kPopupKey, BuildPopup);
}

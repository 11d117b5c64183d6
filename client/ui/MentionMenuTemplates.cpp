/*
 * Builds the mention menu's object tree and wires its components to one another. The row template
 * has to be registered before a menu is built, because building instantiates it once inside the
 * scrolled column. MentionPanel later copies that row for its candidates, next to it in the same
 * column. The canvas and the positioner sit on the holder above the panel, so moving the holder
 * carries the whole menu along.
 */
#include "client/ui/MentionMenuTemplates.h"

#include <string>

#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionPanel.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElements.h"

namespace {
using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;
}  // namespace

void RegisterMentionMenuTemplates() {
  if (platform::Templates::IsRegistered(kMentionMenuItemTemplateKey)) return;
  platform::Templates::Register(std::string(kMentionMenuItemTemplateKey), [](GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 36});
    root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
    auto* item = root.AddComponent<MentionMenuItem>();
    GameObject& highlight = Panel(root, "Highlight", Vector2::Zero(), {300, 36}, UiPalette::Button);
    // Starts hidden; MentionMenuItem::SetSelected switches it on for the highlighted row.
    highlight.SetActive(false);
    item->highlightImage = &highlight;
    item->textField = Label(root, "Text", Vector2::Zero(), {290, 34}, platform::TextAnchor::MiddleLeft);
    // Keeps the label from catching the pointer, so that clicks reach the row's button.
    item->textField->SetRaycastTarget(false);
    auto* button = root.AddComponent<platform::Button>();
    button->onClick.AddPersistentListener([item] { item->HandleClick(); });
  });
}

MentionPanel& BuildMentionMenu(GameObject& parent, FWK_InputField& field, MentionsProvider& provider, Vector2 position) {
  GameObject& holder = Child(parent, "MentionMenu", position, {320, 220});
  holder.AddComponent<platform::Canvas>();
  auto* positioner = holder.AddComponent<FWK_InputFieldMentionPositioner>();
  GameObject& menuObject = Panel(holder, "MentionPanel", Vector2::Zero(), {320, 220}, UiPalette::Panel);
  auto* menu = menuObject.AddComponent<MentionPanel>();
  menu->menuCanvasGroup = menuObject.AddComponent<platform::CanvasGroup>();
  menu->canvas = holder.GetComponent<platform::Canvas>();
  // Takes effect when MentionPanel::Show copies it to the canvas.
  menu->canvasSortOrder = 50;
  menu->mentionsProvider = &provider;
  menu->inputField = &field;
  auto* scroll = menuObject.AddComponent<platform::ScrollRect>();
  GameObject& viewport = Child(menuObject, "Viewport", Vector2::Zero(), {310, 210});
  GameObject& content = Child(viewport, "Content", Vector2::Zero(), {300, 0});
  auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
  // Rows keep their own height of 36, and the fitter below grows the content, created with height
  // 0, to hold them. Without spacing, five rows take 180 of the viewport's 210, and a sixth makes
  // 216 and has to scroll.
  column->SetChildControlHeight(false);
  content.AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(content.GetComponent<platform::RectTransform>());
  scroll->SetHorizontal(false);
  menu->scrollRect = scroll;
  menu->contentPanel = content.GetComponent<platform::RectTransform>();
  GameObject* row = platform::Templates::Instantiate(kMentionMenuItemTemplateKey, content.transform());
  // With no row here the menu still opens, but BuildItems has nothing to copy and leaves it empty.
  menu->templateItem = row ? row->GetComponent<MentionMenuItem>() : nullptr;
  positioner->inputField = &field;
  // Has to be set before the positioner's Start, which subscribes to this panel once.
  positioner->mentionPanel = menu;
  return *menu;
}

IMentionPanelSeam& BuildNoteMentionMenu(GameObject& parent, FWK_InputField& field, MentionsProvider& provider,
                                        MentionPanelType type, Vector2 position) {
  // The field is already attached when the type is set, so SetMentionPanelType can also reset the
  // field's Enter handling.
  MentionPanel& menu = BuildMentionMenu(parent, field, provider, position);
  menu.SetMentionPanelType(type);
  return menu.fieldSeam();
}

// The inspector: the rows on the left under the filter and the count, the chosen message's
// description on the right with its three copy buttons.

#include "client/tools/netlog/MessageInspectorTemplates.h"

#include "client/tools/netlog/MessageInspectorController.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr Vector2 kPanel{1400, 900};
// The row's width also sets the width of the filter, the count and the list, and the start of the
// details column, so changing it shifts the whole panel.
constexpr Vector2 kRow{520, 36};

void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRow);
  auto* background = root.AddComponent<platform::Image>();
  auto* row = root.AddComponent<MessageInspectorListItem>();
  row->ButtonElement = background;
  // Counted from the row's centre, the number spans -255 to -185 and the name -170 to 250, inside
  // a row reaching from -260 to 260.
  row->MessageIdElement = Label(root, "MessageId", {-kRow.x / 2 + 40, 0}, {70, kRow.y - 4});
  row->MessageNameElement = Label(root, "MessageName", {40, 0}, {kRow.x - 100, kRow.y - 4}, platform::TextAnchor::MiddleLeft);
  root.AddComponent<platform::Button>()->onClick.AddPersistentListener([row] { row->HandleClicked(); });
}

void BuildPanel(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kPanel);
  root.AddComponent<platform::Image>()->SetColor({UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1});
  auto* inspector = root.AddComponent<MessageInspectorController>();
  // This comes to -700 + 260 + 20 = -420, so the left column spans -680 to -160 and leaves a
  // margin of 20 at the panel's edge.
  const float listX = -kPanel.x / 2 + kRow.x / 2 + 20;
  inspector->FilterInputField = NotesTemplatesDetail::Field(root, "FilterInputField", {listX, kPanel.y / 2 - 40}, {kRow.x, 48});
  inspector->MessageCount = Label(root, "MessageCount", {listX, kPanel.y / 2 - 90}, {kRow.x, 40}, platform::TextAnchor::MiddleLeft);

  const Vector2 listSize{kRow.x, kPanel.y - 140};
  GameObject& list = Child(root, "List", {listX, -60}, listSize);
  auto* scroll = list.AddComponent<platform::ScrollRect>();
  GameObject& viewport = Child(list, "Viewport", Vector2::Zero(), listSize);
  viewport.AddComponent<platform::RectClip>();
  GameObject& content = Child(viewport, "Content", Vector2::Zero(), {listSize.x, 0});
  auto* contentRect = content.GetComponent<platform::RectTransform>();
  // Anchored and pivoted at the top, the content grows downwards as rows are added, so the first
  // row stays at the top edge.
  contentRect->SetAnchorMin({0.5f, 1});
  contentRect->SetAnchorMax({0.5f, 1});
  contentRect->SetPivot({0.5f, 1});
  auto* column = content.AddComponent<platform::VerticalLayoutGroup>();
  // Rows keep the size BuildRow gave them instead of being resized by the column.
  column->SetChildControlHeight(false);
  column->SetChildControlWidth(false);
  // The content starts with no height and takes it from its rows, which gives the scroll view its
  // range.
  content.AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(viewport.GetComponent<platform::RectTransform>());
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  inspector->ListContentPanel = content.transform();
  // The template row hangs under the list rather than the content, so the column neither lays it
  // out nor counts it as a child. Without it ItemRenderer stays unset, and the panel counts
  // messages but makes no rows.
  if (auto* row = platform::Templates::Get(kMessageInspectorRowKey).Instantiate<MessageInspectorListItem>(list.transform())) {
    row->gameObject()->SetActive(false);
    inspector->ItemRenderer = row;
  }

  // This comes to 300; with a width of 780 the description spans -90 to 690, clear of the list on
  // its left.
  const float detailsX = kRow.x / 2 + 40;
  inspector->MessageDetails = Label(root, "MessageDetails", {detailsX, 0}, {kPanel.x - kRow.x - 100, kPanel.y - 140},
                                    platform::TextAnchor::UpperLeft);
  const auto copy = [&](const char* name, float x, const char* caption, void (MessageInspectorController::*action)() const) {
    GameObject& button = NotesTemplatesDetail::ButtonObject(root, name, {detailsX + x, -kPanel.y / 2 + 40}, {220, 48}, caption);
    // The pointer and the action are captured by value because the click comes long after this
    // function's locals are gone.
    button.AddComponent<platform::Button>()->onClick.AddPersistentListener([inspector, action] { (inspector->*action)(); });
  };
  // The offsets put the buttons at 60, 300 and 540, which leaves gaps of 20 between widths of 220.
  copy("CopyFormatted", -240, "Copy description", &MessageInspectorController::CopyFormattedMessageToClipBoard);
  copy("CopyJson", 0, "Copy text", &MessageInspectorController::CopyJSONMessageToClipboard);
  copy("CopyBytes", 240, "Copy hex", &MessageInspectorController::CopyMessageBytesToClipBoard);
}

}  // namespace

void RegisterMessageInspectorTemplates() {
  // BuildPanel looks the row's template up by key, so the row is registered before the panel.
  platform::Templates::Register(kMessageInspectorRowKey, BuildRow);
  platform::Templates::Register(kMessageInspectorKey, BuildPanel);
}

#pragma once
// The parts both chat panels are built of, whichever window kind they carry: the panel root
// with its switcher, the log's group, the splitter, the log's filter bar, the role-list popup
// anchor and the expand button. A panel builds its windows and its sizing parts itself.

#include "client/chat/ChatRowTypes.h"
#include "client/chat/ChatViewSwitcherBase.h"
#include "client/ui/InputMasks.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectTransform.h"

namespace ChatPanelDetail {

// The panel's root under the canvas, twice a window's height, with its switcher and the
// switcher's canvas group.
template <typename Switcher>
Switcher& BuildPanelRoot(platform::GameObject& canvasRoot, const char* name, platform::Vector2 size) {
  platform::GameObject& panel = platform::GameObject::Create(name, *canvasRoot.transform());
  panel.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x, size.y * 2});
  // The window's ground, under the lines: the chat's own framed purple.
  TemplateParts::Frame(*panel.AddComponent<platform::Image>(), UiPalette::ChatPanel);
  auto* switcher = panel.AddComponent<Switcher>();
  switcher->panelCanvas = panel.AddComponent<platform::CanvasGroup>();
  return *switcher;
}

// The group the log window lives in, which the switcher shows and hides.
template <typename Window>
platform::Transform& BuildLogGroup(ChatViewSwitcherBase<Window>& switcher, platform::Vector2 size) {
  platform::GameObject& logGroup = platform::GameObject::Create("ChatLogGroup", *switcher.gameObject()->transform());
  logGroup.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  switcher.chatLogCanvasGroup = logGroup.AddComponent<platform::CanvasGroup>();
  switcher.chatLogLayoutElement = logGroup.AddComponent<platform::LayoutElement>();
  return *logGroup.transform();
}

template <typename Window>
void BuildSplitter(ChatViewSwitcherBase<Window>& switcher, platform::Vector2 size) {
  platform::GameObject& splitter = platform::GameObject::Create("ChatSplitter", *switcher.gameObject()->transform());
  splitter.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x, 4});
  splitter.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.25f});
  switcher.ChatSplitterGO = &splitter;
}

// The log's filter bar: the players' drop-down and the limit toggle, filtering `log`.
template <typename Filter, typename Window>
void BuildFilterBar(ChatViewSwitcherBase<Window>& switcher, Window& log, platform::Vector2 size) {
  platform::GameObject& bar = platform::GameObject::Create("ChatLogFilter", *switcher.gameObject()->transform());
  bar.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x, 48});
  auto* filter = bar.AddComponent<Filter>();
  filter->chatController = &log;
  platform::GameObject& dropdown = platform::GameObject::Create("FilterDropdown", *bar.transform());
  dropdown.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x - 120, 44});
  filter->filterDropdown = dropdown.AddComponent<platform::Dropdown>();
  platform::GameObject& toggle = platform::GameObject::Create("FilterToggle", *bar.transform());
  toggle.AddComponent<platform::RectTransform>()->SetSizeDelta({44, 44});
  filter->filterToggle = toggle.AddComponent<ToggleCustomClick>();
  switcher.ChatFilterGO = &bar;
}

// The role-list popup sits beside the open log, clear of its lines.
template <typename Window>
void BuildRoleListPopupAnchor(ChatViewSwitcherBase<Window>& switcher, platform::Vector2 size) {
  platform::GameObject& anchor =
      platform::GameObject::Create("ChatLogRoleListPopupAnchor", *switcher.gameObject()->transform());
  switcher.ChatLogRoleListPopupAnchor = anchor.AddComponent<platform::RectTransform>();
  switcher.ChatLogRoleListPopupAnchor->SetAnchoredPosition({size.x / 2 + 8, 0});
  switcher.ChatLogRoleListPopupAnchor->SetPivot({0, 0.5f});
}

// A rect of `size` hanging from a corner of its parent ({0, 1} top left, {1, 1} top right, ...),
// `at` away from it.
inline platform::RectTransform& AtCorner(platform::GameObject& object, platform::Vector2 corner, platform::Vector2 at,
                                         platform::Vector2 size) {
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetAnchorMin(corner);
  rect->SetAnchorMax(corner);
  rect->SetPivot(corner);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

// The button that opens and closes the log, in the chat window's top right corner, so it moves
// and resizes with the window.
template <typename Window>
platform::GameObject& BuildExpandButton(ChatViewSwitcherBase<Window>& switcher, Window& chat) {
  platform::GameObject& expand = platform::GameObject::Create("ChatLogExpandButton", *chat.gameObject()->transform());
  AtCorner(expand, {1, 1}, {-4, -4}, {48, 48});
  auto* image = expand.AddComponent<platform::Image>();
  switcher.buttonImage = image;
  switcher.ExpandButtonGO = &expand;
  switcher.ChatLogExpand = "Chat/LogExpand";
  switcher.ChatLogCollapse = "Chat/LogCollapse";
  image->SetSprite(platform::Sprite::Create(switcher.ChatLogExpand, {48, 48}));
  return expand;
}

}  // namespace ChatPanelDetail

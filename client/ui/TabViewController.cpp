/*
 * Switches pages by driving the canvas group of each view, with the list index as the only link
 * between a toggle and its view. Start wires the toggles, fills viewCanvases_ in index order and
 * ends in ShowTab, which later toggle changes reach too. HideTab leans on that same toggle path to
 * swap the views.
 */
#include "client/ui/TabViewController.h"

#include <algorithm>
#include <string>

#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

void TabViewController::Start() {
  // Only indexes present in both lists are wired: with 4 toggles and 3 views, the loop covers 0 to
  // 2.
  const size_t count = std::min(ToggleButtons.size(), Views.size());
  for (size_t i = 0; i < count; ++i) {
    const auto index = static_cast<int32_t>(i);
    if (ToggleCustomClick* toggle = ToggleButtons[i].Get()) {
      KeepSubscription(toggle->onValueChanged.Subscribe([this, index](bool) { ShowTab(index); }));
      KeepSubscription(toggle->OnToggleClicked.Subscribe([this](ToggleCustomClick& t) { OnToggleClick(t); }));
    }
    platform::GameObject* view = Views[i].Get();
    if (!view) {
      platform::PlatformLog(platform::LogLevel::Warning,
                            "TabViewController on " + name() + " has no view for tab " + std::to_string(i));
      // The empty entry keeps viewCanvases_ aligned with the tab indexes; without it each later
      // view would answer to the tab before its own. ShowTab skips empty entries.
      viewCanvases_.emplace_back();
      continue;
    }
    platform::CanvasGroup* group = view->GetOrAddComponent<platform::CanvasGroup>();
    viewCanvases_.emplace_back(group);
    // Later switches touch only the canvas group, so a view that starts inactive has to be
    // activated here or it would never appear.
    view->SetActive(true);
    CanvasGroupExtensions::DisableRenderingAndInteraction(*group);
  }
  ShowTab(DefaultPanel);
}

void TabViewController::ShowTab(int32_t viewIndex) {
  if (!TabExists(viewIndex)) return;
  m_selectedTab = viewIndex;
  for (size_t i = 0; i < viewCanvases_.size(); ++i)
    if (platform::CanvasGroup* group = viewCanvases_[i].Get())
      CanvasGroupExtensions::SetIsRenderingAndInteractable(*group, static_cast<int32_t>(i) == viewIndex);
  OnTabActivated.Raise(viewIndex);
}

void TabViewController::HideTab(int32_t viewIndex) {
  if (!TabExists(viewIndex)) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "TabViewController.HideTab: viewIndex does not exist: " + std::to_string(viewIndex));
    return;
  }
  if (ToggleCustomClick* toggle = ToggleButtons[static_cast<size_t>(viewIndex)].Get())
    toggle->gameObject()->SetActive(false);
  // Of three tabs, hiding default 0 makes it 1, and hiding default 2 makes it 1 because 3 does not
  // exist. A lone tab keeps its index.
  if (viewIndex == DefaultPanel) {
    if (TabExists(viewIndex + 1))
      DefaultPanel = viewIndex + 1;
    else if (viewIndex > 0)
      DefaultPanel = viewIndex - 1;
  }
  if (viewIndex != m_selectedTab) return;
  int32_t neighbour = -1;
  if (TabExists(viewIndex + 1))
    neighbour = viewIndex + 1;
  else if (viewIndex >= 1)
    neighbour = viewIndex - 1;
  if (neighbour < 0) return;
  // m_selectedTab and the canvases are not written here; they change in ShowTab, called by the
  // handler that Start put on this toggle.
  if (ToggleCustomClick* toggle = ToggleButtons[static_cast<size_t>(neighbour)].Get()) toggle->SetIsOn(true);
  OnTabActivated.Raise(neighbour);
}

void TabViewController::OnToggleClick(ToggleCustomClick&) { PlayClickSound(); }

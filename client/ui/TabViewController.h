#pragma once
// The tab strip of the multi-page popups: a row of toggles, each paired by index with one view.
// One view is shown and interactable at a time; the others stay active but hidden through their
// canvas groups, so their layout and state survive a switch. Every switch is reported through
// OnTabActivated. A tab can be taken away, the selection moving to a neighbour.
//
// Every change of a toggle shows its tab, on or off, so a toggle group switching from tab a to
// tab b reports a, then b; the view left showing is b's.

#include <cstdint>
#include <vector>

#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class TabViewController : public UIController {
 public:
  platform::Event<int32_t> OnTabActivated;
  // The tab shown when the strip starts; moves when that tab is taken away.
  int32_t DefaultPanel = 0;
  std::vector<platform::Ref<ToggleCustomClick>> ToggleButtons;
  std::vector<platform::Ref<platform::GameObject>> Views;

  void Start() override;
  // Nothing for an index that names no tab.
  void ShowTab(int32_t viewIndex);
  // Hides the tab's toggle; when it is the tab shown, the next tab (or else the one before)
  // is switched on and reported.
  void HideTab(int32_t viewIndex);
  bool TabExists(int32_t viewIndex) const { return viewIndex >= 0 && viewIndex < static_cast<int32_t>(ToggleButtons.size()); }
  void OnToggleClick(ToggleCustomClick& toggle);
  int32_t SelectedTab() const { return m_selectedTab; }

 private:
  std::vector<platform::Ref<platform::CanvasGroup>> viewCanvases_;
  int32_t m_selectedTab = 0;
};

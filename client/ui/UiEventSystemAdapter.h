#pragma once
// The foundation's view of the UI event system, answered by the toolkit's current event system
// (none: no selection, and selecting does nothing). The client installs it once at start.

#include "foundation/text/RichTextUtils.h"

class UiEventSystemAdapter final : public IUiEventSystem {
 public:
  platform::GameObject* currentSelectedGameObject() const override;
  void SetSelectedGameObject(platform::GameObject* selected) override;

  // Installs the process-wide adapter as the foundation's event system; Uninstall removes it.
  static void Install();
  static void Uninstall();
};

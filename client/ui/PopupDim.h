#pragma once
// The dimmed ground under a canvas's popups: a full-canvas image behind the canvas's panels,
// shown while one of its popups is open. Open means built and active: a popup canvas holds
// hosts whose popups are fresh copies of a hidden template, so the dim shows while some host
// has an active child. It is a raycast target, so a click beside an open popup lands on the dim
// and reaches nothing under it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class PopupDim final : public platform::Component {
 public:
  // Adds the dim to the canvas root `root`, behind everything on it.
  static PopupDim& AddTo(platform::GameObject& root);

  void LateUpdate() override { Refresh(); }
  // Shows the dim when a popup is open, hides it when none is.
  void Refresh();
  bool shown() const { return dim && dim->enabled(); }

  platform::Ref<platform::Image> dim;
};

#pragma once
// The dimmed ground under a canvas's popups: a full-canvas image behind the canvas's panels,
// shown while one of its popups is open. Open means built, active and not faded out: a popup
// canvas holds hosts whose popups are fresh copies of a hidden template, and a host may keep a
// view it hides through a canvas group instead, so the dim shows while some host has an active
// child that is not fully transparent. It is a raycast target, so a click beside an open popup
// lands on the dim and reaches nothing under it; for a menu that has no close of its own on such
// a click, the dim can close it (closesOnClick). A canvas of editors a player opens to write in
// (the will, the notes) holds its views right on its root, built once and hidden through their
// canvas groups: there the dim shows while one of those views is (viewsOnRoot).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

class PopupDim final : public platform::Component {
 public:
  // Adds the dim to the canvas root `root`, behind everything on it.
  static PopupDim& AddTo(platform::GameObject& root, bool closesOnClick = false, bool viewsOnRoot = false);

  void LateUpdate() override { Refresh(); }
  // Shows the dim when a popup is open, hides it when none is.
  void Refresh();
  bool shown() const { return dim && dim->enabled(); }
  // Closes (destroys) every open popup of the canvas, as a click on the dim does when it
  // closes the canvas's menus.
  void CloseOpenPopups();

  platform::Ref<platform::Image> dim;
  bool closesOnClick = false;
  bool viewsOnRoot = false;

 private:
  // Calls `visit` with each open popup of the canvas until it returns false.
  template <class Visit>
  void ForEachOpen(Visit&& visit);
};

// Sits on the dim's image and passes a click on it to the dim.
class PopupDimClickCatcher final : public platform::Component, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData&) override;
  platform::Ref<PopupDim> owner;
};

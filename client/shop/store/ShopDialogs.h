#pragma once
// The self-closing OK dialog of the shop's result popups, drawn over the canvas its opener is
// drawn on: a dialog's copy starts at the scene root, where no canvas would draw it.

#include <string>

#include "client/ui/DialogController.h"
#include "client/ui/UIController.h"
#include "platform/ui/Canvas.h"

inline DialogController* ShowShopDialog(UIController& owner, std::string title, std::string message, DialogDetails::IconType icon) {
  DialogController* dialog = title.empty() ? owner.ShowDialog(std::move(message), icon, DialogDetails::Preset::OK)
                                           : owner.ShowDialog(std::move(title), std::move(message), icon, DialogDetails::Preset::OK);
  if (!dialog) return nullptr;
  dialog->AutoClose();
  if (auto* canvas = owner.GetComponentInParent<platform::Canvas>()) {
    dialog->transform()->SetParent(canvas->transform(), false);
    dialog->transform()->SetAsLastSibling();
  }
  return dialog;
}

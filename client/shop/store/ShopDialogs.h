#pragma once
// The self-closing OK dialog of the shop's result popups, drawn over the screen its opener is
// drawn on.

#include <string>

#include "client/ui/DialogController.h"
#include "client/ui/UIController.h"

inline DialogController* ShowShopDialog(UIController& owner, std::string title, std::string message, DialogDetails::IconType icon) {
  DialogController* dialog = title.empty() ? owner.ShowDialog(std::move(message), icon, DialogDetails::Preset::OK)
                                           : owner.ShowDialog(std::move(title), std::move(message), icon, DialogDetails::Preset::OK);
  if (!dialog) return nullptr;
  dialog->AutoClose();
  return dialog;
}

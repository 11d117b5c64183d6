#pragma once
// The graveyard list as the role panels' controller drives it: it sets the list up, shows,
// hides and toggles it, and sizes the shared area by the rows it holds. The HUD's graveyard
// derives from it; a canvas without one leaves the controller's reference empty.

#include <cstddef>

#include "client/ui/UIController.h"

class IGraveyardPanelSeam : public UIController {
 public:
  virtual void SetupGY() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Toggle() = 0;
  virtual bool IsShowing() const = 0;
  // The rows the list holds, the divider's left out.
  virtual size_t GraveyardItemCount() const = 0;
};

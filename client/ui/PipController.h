#pragma once
// The row of pips that shows the uses of an ability left.

#include <cstdint>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

// The pips in display order; each carries an animator with the integer parameter "State". The
// row only ever empties: SetCurrentPips(n) puts every pip from the last down to index n in the
// used state (0) and leaves the ones below n as they are.
class PipController final : public UIController {
 public:
  std::vector<platform::Ref<platform::Image>> pips;
  platform::Ref<platform::Image> pipFilledTemplate;
  platform::Ref<platform::Image> pipEmptyTemplate;

  void SetCurrentPips(int32_t current);
};

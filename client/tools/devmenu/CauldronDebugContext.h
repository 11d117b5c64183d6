#pragma once
// The developer menu's page of the cauldron's reward tester: one row per item type, each
// showing an item of that type (id 1) on the open cauldron scene's reward stage.

#include "client/tools/devmenu/FlexMenu.h"

namespace FlexMenu {

class CauldronDebugContext : public FlexMenuContext {
 public:
  void Initialize(FlexEvents& events) override;
};

}  // namespace FlexMenu

#include "client/tools/devmenu/CauldronDebugContext.h"

#include <string>

#include "client/ui/seams/CauldronDebugSeam.h"

namespace FlexMenu {

void CauldronDebugContext::Initialize(FlexEvents& events) {
  Label = "Cauldron Reward Tester";
  FlexMenuContext::Initialize(events);
  AddEntry("Close", [this] { Close(); });
  for (const std::string& option : ICauldronDebugSeam::Current().ItemTypeOptions()) {
    // The row reads "{number} - {name}": its number is the type.
    const int32_t type = std::stoi(option.substr(0, option.find(' ')));
    AddEntry(option, [type] { ICauldronDebugSeam::Current().TestReward(type, 1); });
  }
}

}  // namespace FlexMenu

/*
 * Turns a page's clicks and navigation calls into events on the shared hub; until Initialize has
 * set the hub, navigation does nothing.
 */
#include "client/tools/devmenu/FlexMenu.h"

namespace FlexMenu {

// The page's own actions run first, so what they change in labels or `Hidden` is in place when its
// rows are made.
void FlexMenuContext::OnClick() {
  Activate.Raise();
  Push(this);
}

FlexMenuEntry& FlexMenuContext::AddEntry(std::string label, std::function<void()> action) {
  auto entry = std::make_unique<FlexMenuEntry>();
  entry->SetLabel(std::move(label)).SetAction(std::move(action));
  return AddEntry(std::move(entry));
}

void FlexMenuContext::Push(IFlexMenuContext* context) {
  if (flexEvents != nullptr) flexEvents->Push.Raise(context);
}
void FlexMenuContext::GoBack() {
  if (flexEvents != nullptr) flexEvents->GoBack.Raise();
}
void FlexMenuContext::Close() {
  if (flexEvents != nullptr) flexEvents->Close.Raise();
}
void FlexMenuContext::Invalidate() {
  if (flexEvents != nullptr) flexEvents->Invalidate.Raise();
}

}  // namespace FlexMenu

/*
 * Sizes the chat area to suit the current view and keeps the expand button's tooltip in step with
 * its hotkey. The base class switches views and calls ValidateScale after each switch; a resize of
 * the rect calls it too.
 */
#include "client/chat/ChatViewSwitcher.h"

#include "client/chat/ChatController.h"
#include "client/ui/InputMasks.h"
#include "client/ui/Tooltips.h"

namespace {

// The gap the chat leaves above the log in the log view.
constexpr float kChatLogViewGap = 20;

}  // namespace

void ChatViewSwitcher::Start() {
  ChatViewSwitcherBase::Start();
  if (InputService* input = IInputMaskExtentions::GetInputService()) {
    subscriptions_ += input->RecentlyChangedHotKey.OnChanged.Subscribe([this](InputService::HotKeyType) { UpdateHotkeyTooltip(); });
  }
  // Fills the tooltip at start, without waiting for a key to change.
  UpdateHotkeyTooltip();
}

void ChatViewSwitcher::ValidateScale() {
  if (!ChatRect || !OuterRect) return;
  const float outer = OuterRect->rect().height;
  // With an outer height of 600, the log view gives the chat 580 and the chat-only view 300.
  const float height = currentChatWindowView == ChatWindowType::ChatLog ? outer - kChatLogViewGap : outer / 2;
  ChatRect->SetSizeDelta({ChatRect->sizeDelta().x, height});
}

void ChatViewSwitcher::UpdateHotkeyTooltip() {
  if (!tooltipTrigger) return;
  InputService* input = IInputMaskExtentions::GetInputService();
  const std::string key = input ? input->GetKeyLabel(hotkeyType, true) : std::string();
  tooltipTrigger->LookupKey.clear();
  tooltipTrigger->NonLocalizedString = l10n("GUI_TOOLTIP_CHAT_LOG") + "\n<size=80%>" + "(Shft+Ctrl+" + key + ")";
}

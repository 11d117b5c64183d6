#pragma once
// The non-pooled chat panel's two views: the chat alone, or the chat with its log beside it.
// The shared switcher opens and closes the log and follows the toggles and phases; this one
// sizes the chat area for each view, and the expand button's tooltip names its hotkey and
// follows rebinding.

#include <string>

#include "client/chat/ChatViewSwitcherBase.h"
#include "client/shell/input/InputService.h"
#include "platform/ui/RectTransform.h"

class ChatController;
class TooltipTrigger;

class ChatViewSwitcher : public ChatViewSwitcherBase<ChatController>, public platform::IRectTransformDimensionsHandler {
 public:
  platform::RectTransform* OuterRect = nullptr;
  // The hotkey of the expand button, named in its tooltip.
  InputService::HotKeyType hotkeyType = InputService::HotKeyType::CHAT_LOG;
  TooltipTrigger* tooltipTrigger = nullptr;

  void Start() override;
  void OnRectTransformDimensionsChange() override { ValidateScale(); }

  void ValidateScale() override;
  void HandleOnClickExpand() { ClickToggleView(); }
  void HandleGameInfoChanged(const GameInfo& info) { FollowGamePhase(info); }
  void UpdateHotkeyTooltip();
};

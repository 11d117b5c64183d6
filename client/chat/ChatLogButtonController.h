#pragma once

#include "client/ui/UIController.h"

namespace platform {
class GameObject;
}

// Shows the chat-log button only in the play and results phases.
class ChatLogButtonController : public UIController {
 public:
  platform::GameObject* ChatLogButtonGO = nullptr;
  void Start() override { SetChatLogActiveState(); }
  void SetChatLogActiveState();
};

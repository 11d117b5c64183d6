#pragma once
// In a custom or party lobby, the chat announces the host: "you are host" when the local player
// is, otherwise a line that names the host through a player mention. The line goes into the
// local chat only (the chat shows it, the chat log does not list it); nothing is sent.
//
// Each host is announced once per controller: a line is due on the first moment the chat is
// ready in the lobby and then whenever the host position changes, never during the countdown.

#include <cstdint>
#include <string>

#include "client/ui/UIController.h"

class HostMessageController final : public UIController {
 public:
  int32_t _hostId = -1;  // the host position last taken

  void Start() override;
  void ValidateHostMessage();
  void SendHostMessageToChat(const std::string& hostMsg);
};

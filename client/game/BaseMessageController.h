#pragma once
// The base of every HUD message display: it follows the HUD message service and keeps a
// first-in first-out queue of the messages it is to show. An interrupting message empties the
// queue and ends the current one. What a display does with the queue each frame is its own.

#include <deque>
#include <string>

#include "client/game/HudMessageService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class BaseMessageController : public platform::Component {
 public:
  // The display's text label.
  std::string MessageText;
  std::deque<HudMessage> MessageQueue;
  HudMessage currentMessage_;
  float messageTimeRemaining_ = 0.0f;
  bool isRunning_ = false;
  bool IsInitialized = false;

  // An interrupting message empties the queue and ends the current one; then it is queued.
  virtual void HandleOnMessageSent(const HudMessage& message);
  virtual void ClearAll();

  void Start() override;
  void OnDestroy() override;

 private:
  platform::SubscriptionSet hudSubscriptions_;
};

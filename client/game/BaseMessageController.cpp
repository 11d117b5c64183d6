/*
 * Feeds a display's queue from the HUD message service, from Start until OnDestroy drops both
 * subscriptions together.
 */
#include "client/game/BaseMessageController.h"

#include "client/game/GameServices.h"

void BaseMessageController::Start() {
  HudMessageService& service = GameServices::Instance().HudMessage();
  // HandleOnMessageSent and ClearAll are virtual, so a derived display's overrides receive these
  // events.
  hudSubscriptions_ += service.OnHudMessageSent.Subscribe([this](const HudMessage& m) { HandleOnMessageSent(m); });
  hudSubscriptions_ += service.Clear.Subscribe([this] { ClearAll(); });
  IsInitialized = true;
}

void BaseMessageController::OnDestroy() { hudSubscriptions_.Clear(); }

void BaseMessageController::HandleOnMessageSent(const HudMessage& message) {
  if (message.Interrupt) {
    MessageQueue.clear();
    messageTimeRemaining_ = 0.0f;
  }
  MessageQueue.push_back(message);
}

void BaseMessageController::ClearAll() {
  MessageQueue.clear();
  messageTimeRemaining_ = 0.0f;
}

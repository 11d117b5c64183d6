/*
 * Plays queued HUD messages as a two-state machine: idle until the queue holds something, then
 * running until the last message's time is used up. System messages go out through the HUD message
 * service, while Update takes queued ones off the front and sets text, look and countdown.
 * isRunning_, currentMessage_ and messageTimeRemaining_ carry the state from one Update to the
 * next.
 */
#include "client/game/MessageDrawerController.h"

#include <limits>
#include <string>

#include "client/game/GameServices.h"
#include "client/game/UiHelpers.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/Sounds.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"

MessageDrawerController::MessageDrawerController() {
  playSound = [](std::string_view path) { PlayUISound(path); };
}

void MessageDrawerController::Start() {
  BaseMessageController::Start();
  systemMessages_ = Service::Home().ChatService().OnSystemMessageReceived.Subscribe(
      [this](const HomeChatService::SystemMessagePayload& m) { HandleOnSystemMessage(m); });
}

void MessageDrawerController::OnDestroy() {
  BaseMessageController::OnDestroy();
  // The handler holds this since Start, so the subscription must end before the controller does.
  systemMessages_.Reset();
}

void MessageDrawerController::HandleOnSystemMessage(const HomeChatService::SystemMessagePayload& message) {
  const std::string& status = message.Status;
  if (status == "0") return;
  // The length test comes first, so an empty status is never indexed and "12" is not taken for
  // type 1. "3" gives '3' - '0' = 3, which is cast to the type.
  if (status.size() == 1 && status[0] >= '1' && status[0] <= '4') {
    GameServices::Instance().HudMessage().ShowMessage(message.Message, kSystemMessageSeconds, true, true,
                                                      static_cast<HudMessageType>(status[0] - '0'));
    return;
  }
  platform::PlatformLog(platform::LogLevel::Warning, "Unrecognized HudMessageType: " + status);
}

void MessageDrawerController::HandleOnMessageSent(const HudMessage& message) {
  if (message.MessageType == HudMessageType::Normal) return;
  BaseMessageController::HandleOnMessageSent(message);
}

void MessageDrawerController::Update() {
  if (!isRunning_) {
    if (!MessageQueue.empty()) {
      Drawer.Show();
      isRunning_ = true;
    }
    // Opening takes this whole Update; the first message is taken on a later one.
    return;
  }
  // denorm_min is the smallest positive float, so the test means "above zero". With 0.010 s left
  // and a frame of 0.016 s the rest becomes -0.006, and the next message is taken in this same
  // Update. The overshoot is not deducted from that message's duration.
  if (messageTimeRemaining_ > std::numeric_limits<float>::denorm_min())
    messageTimeRemaining_ -= static_cast<float>(platform::Time::deltaTime());
  if (messageTimeRemaining_ > std::numeric_limits<float>::denorm_min()) return;
  if (!MessageQueue.empty()) {
    currentMessage_ = MessageQueue.front();
    MessageQueue.pop_front();
    MessageText = currentMessage_.Text;
    ApplyLook(currentMessage_.MessageType);
    messageTimeRemaining_ = currentMessage_.Duration;
    return;
  }
  isRunning_ = false;
  // A retained message leaves the drawer open although the machine is idle again.
  if (!currentMessage_.RetainUntilNextMessage) Close();
}

void MessageDrawerController::ApplyLook(HudMessageType type) {
  switch (type) {
    case HudMessageType::Critical:
      PanelBackgroundImage.color = platform::Color{1, 0, 0, 1};
      // Calling an empty std::function throws, hence the test before each sound.
      if (playSound) playSound(Sounds::ERROR);
      return;
    case HudMessageType::Warning:
      PanelBackgroundImage.color = ExtensionMethods::ParseColor(std::string("#ff9900"));
      if (playSound) playSound(Sounds::ERROR);
      return;
    case HudMessageType::Success:
      PanelBackgroundImage.color = ExtensionMethods::ParseColor(std::string("#009900FF"));
      if (playSound) playSound(Sounds::DING);
      return;
    case HudMessageType::Info:
      PanelBackgroundImage.color = platform::Color{0, 0, 1, 1};
      if (playSound) playSound(Sounds::DING);
      return;
    default:
      // Any other type still shows for its duration, in yellow and without a sound.
      PanelBackgroundImage.color = platform::Color{1, 0.92156863f, 0.015686275f, 1};
      platform::PlatformLog(platform::LogLevel::Warning,
                            "Unrecognized HudMessageType: " + std::to_string(static_cast<int>(type)));
      return;
  }
}

void MessageDrawerController::Close() {
  if (Drawer.shown) Drawer.Hide();
}

void MessageDrawerController::HandleOnCloseButtonClick() {
  if (playSound) playSound(Sounds::CLICK1);
  // With no time left, the next Update does not wait out the rest of the duration.
  messageTimeRemaining_ = 0.0f;
  Close();
}

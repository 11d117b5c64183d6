/*
 * Runs the banner as a small state machine stepped once per frame: idle, waking, showing a
 * message, and closing. The base class fills the queue, and Step is what empties it. The build
 * function at the end makes the object tree and hands the controller its references; the picture
 * starts hidden.
 */
#include "client/hud/HudMessageController.h"

#include <limits>

#include "platform/core/GameObject.h"

void HudMessageController::Start() {
  BaseMessageController::Start();
  ShowText({});
  if (Content) Content->SetActive(false);
}

void HudMessageController::HandleOnMessageSent(const HudMessage& message) {
  // Filtered before the base handler runs, so other kinds never reach this banner's queue.
  if (message.MessageType != HudMessageType::Normal) return;
  BaseMessageController::HandleOnMessageSent(message);
}

void HudMessageController::ShowText(const std::string& text) {
  MessageText = text;
  if (messageLabel) messageLabel->SetText(text);
}

void HudMessageController::Step(float deltaSeconds) {
  constexpr float kNone = std::numeric_limits<float>::denorm_min();
  if (!isRunning_) {
    if (MessageQueue.empty()) return;
    if (Content) Content->SetActive(true);
    isRunning_ = true;
    return;
  }
  // Time left over is not carried on. A message of 1.0 s at 0.4 s per frame goes 0.6, 0.2, -0.2,
  // and the frame after that takes the next message.
  if (messageTimeRemaining_ > kNone) {
    messageTimeRemaining_ -= deltaSeconds;
    return;
  }
  if (!MessageQueue.empty()) {
    currentMessage_ = MessageQueue.front();
    MessageQueue.pop_front();
    ShowText(currentMessage_.Text);
    if (platform::Image* image = MessageImage.Get()) {
      const bool hasSprite = !currentMessage_.MessageSprite.empty();
      if (hasSprite) image->SetSprite(platform::Sprite::Create(currentMessage_.MessageSprite, {64, 64}));
      // A message without a sprite hides the picture, so the previous message's image does not
      // stay beside the new text.
      image->gameObject()->SetActive(hasSprite);
    }
    messageTimeRemaining_ = currentMessage_.Duration;
    return;
  }
  isRunning_ = false;
  // A retained message keeps its text and the open banner while the machine goes idle; the next
  // message wakes it as usual.
  if (!currentMessage_.RetainUntilNextMessage) {
    ShowText({});
    if (Content) Content->SetActive(false);
  }
}

void BuildHudMessageBanner(platform::GameObject& parent) {
  platform::GameObject& object = platform::GameObject::Create("HudMessageBanner", *parent.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({900, 90});
  auto* banner = object.AddComponent<HudMessageController>();
  platform::GameObject& content = platform::GameObject::Create("Content", *object.transform());
  content.AddComponent<platform::RectTransform>()->SetSizeDelta({900, 90});
  content.AddComponent<platform::Image>()->SetColor({0.10f, 0.10f, 0.14f, 0.9f});
  banner->Content = &content;
  platform::GameObject& label = platform::GameObject::Create("MessageText", *content.transform());
  label.AddComponent<platform::RectTransform>()->SetSizeDelta({760, 80});
  banner->messageLabel = label.AddComponent<platform::TextLabel>();
  platform::GameObject& picture = platform::GameObject::Create("MessageImage", *content.transform());
  auto* rect = picture.AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition({-400, 0});
  rect->SetSizeDelta({64, 64});
  banner->MessageImage = picture.AddComponent<platform::Image>();
  picture.SetActive(false);
}

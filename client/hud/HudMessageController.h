#pragma once
// The game scene's banner: it shows the HUD messages of kind Normal one after another, each for
// its own duration (the other kinds belong to the application's message drawer). The queue and
// the service subscription are the base's; the banner wakes on the frame after a message
// arrives, takes it on the next, and hides once the queue runs dry unless the last message is
// to stay until the next one.

#include "client/game/BaseMessageController.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class HudMessageController final : public BaseMessageController {
 public:
  // The banner body that is shown and hidden, the label showing MessageText, the picture.
  platform::Ref<platform::GameObject> Content;
  platform::Ref<platform::TextLabel> messageLabel;
  platform::Ref<platform::Image> MessageImage;

  void Start() override;
  void Update() override { Step(static_cast<float>(platform::Time::deltaTime())); }
  void HandleOnMessageSent(const HudMessage& message) override;

  // One frame of the banner, `deltaSeconds` long.
  void Step(float deltaSeconds);
  bool IsShown() const { return Content && Content->activeSelf(); }

 private:
  void ShowText(const std::string& text);
};

// Builds a banner under `parent` (the top-bar feedback canvas).
void BuildHudMessageBanner(platform::GameObject& parent);

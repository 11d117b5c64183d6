#pragma once
// A notification element of its own beside the banner: a text, a spiral tinted with the
// record's colour, and glow, effect and ring decorations. It hides its decorations and its
// label for good once a full-screen overlay is up (they would show through the overlay), and
// removes itself after an exit animation. Nothing in the client's code makes one; its template
// is there for whatever wants to stack one on a canvas.

#include <cstdint>
#include <string>

#include "client/ui/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"
#include "rules/records/Timers.h"

class BaseCinematicOverlayController;

struct StackableNotificationData {
  enum class Type : int32_t { NONE = 0, NORMAL = 1 };
  Type type = Type::NONE;
  platform::Color imageTintColor = platform::Color::White();
  std::string text;
  Timer durationTimer;
};

class HudStackableNotification final : public UIController {
 public:
  static constexpr const char* TemplateKey = "Hud/StackableNotification";

  platform::Ref<platform::TextLabel> textLabel;
  platform::Ref<platform::Image> spiralImage;
  platform::Ref<platform::GameObject> GlowGO;
  platform::Ref<platform::GameObject> FXGO;
  platform::Ref<platform::GameObject> FX_2GO;
  platform::Ref<platform::GameObject> TextLabelGO;
  platform::Ref<platform::GameObject> SpiralGO;
  platform::Ref<platform::GameObject> RingGO;
  bool isRemoving = false;
  float removeTimeTotal = 1;
  float removeIn = 0;

  // Kept for whoever made the element; the element itself does not run it.
  const Timer& timer() const { return timer_; }
  void set_timer(const Timer& timer) { timer_ = timer; }

  void Start() override;
  void Update() override { Step(static_cast<float>(platform::Time::deltaTime())); }

  void Initialize(const StackableNotificationData& data);
  void HideUI();
  void HandleFullScreenUIAdded(BaseCinematicOverlayController*) { HideUI(); }
  void DestroyWithAnimation();
  // One frame of the exit: the element's object goes once the animation's time is up.
  void Step(float deltaSeconds);

 private:
  Timer timer_;
};

// Registers the notification's template (TemplateKey).
void RegisterStackableNotificationTemplates();

#pragma once
// Tells the local player they were killed in the night: a red flash over the whole screen and a
// blood animation, once per change of the role card to dead at night. Dying by day, or leaving,
// is only remembered.

#include "client/ui/UIController.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "rules/roles/RoleCardData.h"

class YouDiedElementsController final : public UIController {
 public:
  static constexpr float kBloodAnimSeconds = 10;

  platform::Ref<platform::GameObject> BloodAnimGO;
  platform::Ref<platform::Animator> YouDiedBloodAnim;
  platform::Ref<platform::GameObject> ScrimPanel;
  platform::Ref<platform::Image> scrimImage;
  platform::Color scrimDefaultColor;
  float scrimDefaultAlpha = 0;

  void Start() override;
  void OnDestroy() override;

  void HandleRoleCardChanged(const RoleCardData& data);
  void DisplayAttackedScreen();
  void ResetScrim();

 private:
  platform::Routine FlashScreen(platform::Color color);
  platform::Routine DoFlash(float alpha, float duration);
  platform::Routine DeactivateBloodAnim();

  DEAD_STATUS _deadStatus = DEAD_STATUS::NONE;
  platform::Subscription subscription_;
};

/*
 * Watches the role card and, when its dead status changes to DEAD at night, starts two independent
 * routines: one fades the scrim in and out, the other hides the blood animation after its wait.
 * Start has to run first, because it saves the scrim color that ResetScrim puts back after the
 * flash and makes the subscription that drives the rest.
 */
#include "client/cinematics/overlays/YouDiedElementsController.h"

#include <algorithm>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void YouDiedElementsController::Start() {
  // An image assigned beforehand is kept; otherwise it is looked up on the panel.
  if (ScrimPanel && !scrimImage) scrimImage = ScrimPanel->GetComponent<platform::Image>();
  if (scrimImage) {
    scrimDefaultColor = scrimImage->color();
    scrimDefaultAlpha = scrimDefaultColor.a;
  }
  if (GameObservations* store = GameServices::Instance().Sim().info())
    subscription_ = store->roleCardObservation.OnDataChanged.Subscribe([this](const std::shared_ptr<RoleCardData>& data) {
      if (data) HandleRoleCardChanged(*data);
    });
}

void YouDiedElementsController::OnDestroy() { subscription_.Reset(); }

void YouDiedElementsController::HandleRoleCardChanged(const RoleCardData& data) {
  if (data.deadStatus == _deadStatus) return;
  // Stored before the night test, so a death first seen by day does not flash when the same status
  // arrives again at night.
  _deadStatus = data.deadStatus;
  if (Gamewise::IsNight() && data.deadStatus == DEAD_STATUS::DEAD) DisplayAttackedScreen();
}

void YouDiedElementsController::DisplayAttackedScreen() {
  StartRoutine(FlashScreen(ExtensionMethods::ParseColor(std::string("#FF000000"))));
  if (BloodAnimGO) BloodAnimGO->SetActive(true);
  if (YouDiedBloodAnim) YouDiedBloodAnim->SetTrigger("Start");
  StartRoutine(DeactivateBloodAnim());
}

platform::Routine YouDiedElementsController::FlashScreen(platform::Color color) {
  if (scrimImage) scrimImage->SetColor(color);
  if (ScrimPanel) ScrimPanel->SetActive(true);
  co_await DoFlash(0.8f, 0.1f);
  co_await DoFlash(0, 0.8f);
  ResetScrim();
}

// Fades only the alpha, from whatever the image has now. Going from 0.8 to 0 over 0.8 seconds,
// after 0.2 seconds remaining is 0.6, t is 0.25 and the alpha is 0.6.
platform::Routine YouDiedElementsController::DoFlash(float alpha, float duration) {
  if (!scrimImage) co_return;
  const platform::Color start = scrimImage->color();
  const platform::Color end = start.WithAlpha(alpha);
  float remaining = duration;
  bool first = true;
  while (first || remaining > 0) {
    // The first pass takes no time off, so the fade begins exactly at the start color.
    if (!first) remaining -= static_cast<float>(platform::Time::deltaTime());
    first = false;
    const float t = std::clamp(duration > 0 ? 1 - remaining / duration : 1.0f, 0.0f, 1.0f);
    // Tested again on each pass because the image may have gone while the routine waited for a
    // frame.
    if (scrimImage)
      scrimImage->SetColor({start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                            start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t});
    if (remaining <= 0) break;
    co_await platform::NextFrame{};
  }
}

void YouDiedElementsController::ResetScrim() {
  if (ScrimPanel) ScrimPanel->SetActive(false);
  if (scrimImage) scrimImage->SetColor(scrimDefaultColor.WithAlpha(scrimDefaultAlpha));
}

platform::Routine YouDiedElementsController::DeactivateBloodAnim() {
  co_await platform::WaitSeconds{kBloodAnimSeconds};
  if (BloodAnimGO) BloodAnimGO->SetActive(false);
}

/*
 * Connects the HUD timer service's events to the timer panel, and keeps a mask's padding in line
 * with its fraction. A set event fills the label, the icon and both countdowns from one HudTimer.
 * Each reference is tested before use, so a panel lacking some of its elements still updates the
 * others.
 */
#include "client/hud/HudTimerPanelController.h"

#include "client/game/HudMessageService.h"
#include "client/hud/HudGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void HudTimerPanelController::Start() {
  if (platform::GameObject* panel = TimerPanel.Get()) panel->SetActive(true);
  HudTimerService& timers = HudGame().HudTimer();
  subs_ += timers.OnHudTimerSet.Subscribe([this](const HudTimer& timer) { HandleOnHudTimerSet(timer); });
  subs_ += timers.OnHudTimerHide.Subscribe([this] { HandleOnHudTimerHide(); });
  // The panel stays hidden until the first timer is set.
  if (platform::GameObject* panel = TimerPanel.Get()) panel->SetActive(false);
}

bool HudTimerPanelController::IsShown() const {
  const platform::GameObject* panel = TimerPanel.Get();
  return panel && panel->activeSelf();
}

void HudTimerPanelController::HandleOnHudTimerSet(const HudTimer& timer) {
  if (platform::GameObject* panel = TimerPanel.Get()) panel->SetActive(true);
  if (platform::TextLabel* label = TimerTypeLabel.Get()) label->SetText(timer.TimerTypeText);
  if (platform::Image* icon = CurrentTimerPanelIcon.Get()) {
    const auto found = TimerPanelIcons.find(timer.TypeOfTimer);
    // A missing entry and an entry with a null sprite both count as no icon. The icon object is
    // then hidden, so the previous timer's sprite does not stay on screen.
    const bool hasIcon = found != TimerPanelIcons.end() && found->second;
    if (hasIcon) icon->SetSprite(found->second);
    icon->gameObject()->SetActive(hasIcon);
  }
  SetTime(timer.Duration);
}

void HudTimerPanelController::SetTime(float seconds) {
  // Both countdowns get the same seconds, which keeps the image and the text in agreement.
  if (::ProgressTimer* progress = ProgressTimer.Get()) progress->SetSeconds(seconds);
  if (::TextTimer* text = TextTimer.Get()) text->SetSeconds(seconds);
}

void HudTimerPanelController::HandleOnHudTimerHide() {
  if (platform::GameObject* panel = TimerPanel.Get()) panel->SetActive(false);
}

void HudTimerMask::SetActive() {
  // Without an active sprite the image keeps its present look.
  if (platform::Image* image = fillImage.Get(); image && activeSprite) image->SetSprite(activeSprite);
}

void HudTimerMask::SetInactive() {
  if (platform::Image* image = fillImage.Get(); image && inactiveSprite) image->SetSprite(inactiveSprite);
}

void HudTimerMask::SetPercentage(float percent) {
  // A fraction, 0.5 for half, stored as given without clamping.
  percentFull = percent;
  ValidateMask();
}

void HudTimerMask::ValidateMask() {
  platform::GameObject* object = gameObject();
  if (object == nullptr) return;
  auto* clip = object->GetComponent<platform::RectClip>();
  auto* rect = object->GetComponent<platform::RectTransform>();
  if (clip == nullptr || rect == nullptr) return;
  // The padding is computed from the rect's width at this moment, so a later change of width needs
  // another call.
  clip->SetPadding(HudTimerMaskRules::Insets(rect->rect().width, percentFull, leftToRight, invertPercentage));
}

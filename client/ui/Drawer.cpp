/*
 * Slides a panel between a closed and an open position by moving its anchored position frame by
 * frame. Awake fixes both positions, Show and Hide stop the running routines and start a Slide
 * from wherever the panel stands, and HideInstantly jumps without one.
 */
#include "client/ui/Drawer.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/RectTransform.h"

void Drawer::Awake() {
  rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  if (!rectTransform) {
    platform::PlatformLog(platform::LogLevel::Warning, "Drawer on " + name() + " is not on a UI object.");
    return;
  }
  // Both places are taken once, here. A right-hand drawer at x 1000 and 300 wide opens at x 700;
  // an unsupported side leaves the two equal, so its slide goes nowhere.
  closedPosition = openPosition = rectTransform->anchoredPosition();
  const platform::Vector2 size = rectTransform->sizeDelta();
  switch (DrawerSide) {
    case Side::Left: openPosition.x += size.x; break;
    case Side::Right: openPosition.x -= size.x; break;
    case Side::Top: openPosition.y -= size.y; break;
    case Side::Bottom: openPosition.y += size.y; break;
    default:
      platform::PlatformLog(platform::LogLevel::Warning,
                            "Unsupported Drawer Side " + std::to_string(static_cast<int32_t>(DrawerSide)));
  }
}

platform::Vector2 Drawer::Current() const { return rectTransform ? rectTransform->anchoredPosition() : closedPosition; }

void Drawer::Show() {
  shown = true;
  // This also cancels a pending delayed hide, so a drawer shown again stays open.
  StopAllRoutines();
  gameObject()->SetActive(true);
  StartRoutine(Slide(Current(), openPosition, false));
}

void Drawer::Hide() {
  shown = false;
  StopAllRoutines();
  if (!gameObject()->activeInHierarchy()) {
    // Nothing on screen to slide: it is closed already as far as the player can tell.
    if (rectTransform) rectTransform->SetAnchoredPosition(closedPosition);
    return;
  }
  StartRoutine(Slide(Current(), closedPosition, true));
}

void Drawer::Hide(float delay) {
  // IsShown stays true until the delay has passed and Hide runs.
  if (gameObject()->activeInHierarchy()) StartRoutine(HideAfter(delay));
}

platform::Routine Drawer::HideAfter(float delay) {
  co_await platform::WaitSeconds{delay};
  Hide();
}

void Drawer::HideInstantly() {
  shown = false;
  if (rectTransform) rectTransform->SetAnchoredPosition(closedPosition);
  if (InactivateWhenHid) gameObject()->SetActive(false);
}

// The positions are passed by value because the routine outlives the call that started it.
platform::Routine Drawer::Slide(platform::Vector2 from, platform::Vector2 to, bool closing) {
  const float elapsedBefore = timeElapsed;
  timeElapsed = 0;
  duration = elapsedBefore >= SlideTime ? SlideTime : SlideTime - elapsedBefore;
  while (timeElapsed < SlideTime) {
    co_await platform::NextFrame{};
    timeElapsed += static_cast<float>(platform::Time::deltaTime());
    // The clamp makes the last step land exactly on the target: 1.02 seconds into a 1 second slide
    // gives 1, not 1.02.
    const float t = duration > 0 ? std::clamp(timeElapsed / duration, 0.0f, 1.0f) : 1.0f;
    if (rectTransform) rectTransform->SetAnchoredPosition(from + (to - from) * t);
  }
  // The object is switched off only after the closing slide, so the movement stays visible.
  if (closing && InactivateWhenHid) gameObject()->SetActive(false);
}

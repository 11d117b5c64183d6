/*
 * Each fade call stores a start alpha, a target and a time, and Update moves the group's alpha
 * along a straight line between them. A call made during a fade starts from the alpha shown at
 * that moment.
 */
#include "client/ui/CanvasGroupFader.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

bool CanvasGroupFader::TakeGroup() {
  group = GetComponent<platform::CanvasGroup>();
  if (group) return true;
  platform::PlatformLog(platform::LogLevel::Warning, "CanvasGroupFader on " + name() + " has no canvas group.");
  return false;
}

void CanvasGroupFader::BeginFade(float duration, float target) {
  if (!TakeGroup()) return;
  fadeDuration = fadeTimeRemaining = duration;
  fadeFrom = group->alpha();
  fadeTo = target;
}

void CanvasGroupFader::Jump(float target) {
  if (!TakeGroup()) return;
  fadeTo = target;
  fadeTimeRemaining = 0;
  group->SetAlpha(target);
}

void CanvasGroupFader::Update() {
  platform::CanvasGroup* g = group.Get();
  if (fadeTimeRemaining > 0) {
    // Uses the time left before this frame's share is taken off: with a duration of 1 and 0.25
    // left, progress is 0.75, so a fade from 1 to 0 shows 0.25.
    const float progress = fadeDuration > 0 ? std::clamp((fadeDuration - fadeTimeRemaining) / fadeDuration, 0.0f, 1.0f) : 1.0f;
    if (g) g->SetAlpha(fadeFrom + progress * (fadeTo - fadeFrom));
    fadeTimeRemaining -= static_cast<float>(platform::Time::deltaTime());
  } else if (g && g->alpha() != fadeTo) {
    // With no fade running, an alpha set from elsewhere is also brought back to the last target.
    g->SetAlpha(fadeTo);
  }
}

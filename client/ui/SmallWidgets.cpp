/*
 * Animates and fills small screen elements. ScaleLerp records its scale on Awake, returns to it on
 * each enabling and then runs a frame loop until disabling stops it; the other elements simply
 * copy the given data into their label, animator or image where one is assigned.
 */
#include "client/ui/SmallWidgets.h"

#include <algorithm>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

void ScaleLerp::OnEnable() {
  transform()->SetLocalScale(originalScale);
  StartRoutine(Grow());
}

platform::Routine ScaleLerp::Grow() {
  while (true) {
    // Waiting first lets the original scale stand for the frame of enabling.
    co_await platform::NextFrame{};
    // A fraction above 1 would overshoot the target. From 0 towards 1, frames of 0.1 s give 0.1,
    // then 0.19.
    const float f = std::clamp(static_cast<float>(platform::Time::deltaTime()), 0.0f, 1.0f);
    const platform::Vector3 s = transform()->localScale();
    transform()->SetLocalScale(s + (maxScale - s) * f);
  }
}

void PowerLevelElement::SetData(int32_t currentPowerLevel, int32_t maxPowerLevel) {
  if (platform::TextLabel* label = _abilityCounterText.Get())
    label->SetText(std::to_string(currentPowerLevel) + " / " + std::to_string(maxPowerLevel));
  if (platform::Animator* animator = _countAnimator.Get()) animator->SetInteger("Count", currentPowerLevel);
  if (currentPowerLevel != 0) Service::Home().AudioService().PlaySound(_sfxFile, false, 1, 1);
}

void PowerLevelElement::Show() { SceneObjectExtensions::SetActiveIfNot(*gameObject()); }
void PowerLevelElement::Hide() { SceneObjectExtensions::SetInactiveIfNot(*gameObject()); }

void LobbyIconItem::SetData(std::shared_ptr<platform::Sprite> sprite, int32_t iconIdx) {
  if (platform::Image* i = image.Get()) i->SetSprite(std::move(sprite));
  iconId = iconIdx;
}

/*
 * Switches UI groups and scene objects between shown and hidden. The group functions all go
 * through Apply, which writes alpha, raycast blocking and interactability together, so no setting
 * is left over from an earlier state. Toggle keeps no state of its own and reads the current one
 * back from the group.
 */
#include "foundation/extensions/EngineExtensions.h"

#include <string>

#include "platform/core/PlatformLog.h"

namespace {

void Apply(platform::CanvasGroup& group, float alpha, bool blocksRaycasts, bool interactable) {
  group.SetAlpha(alpha);
  group.SetBlocksRaycasts(blocksRaycasts);
  group.SetInteractable(interactable);
}

}  // namespace

void CanvasGroupExtensions::EnableRenderingAndInteraction(platform::CanvasGroup& group) { Apply(group, 1, true, true); }

void CanvasGroupExtensions::EnableRenderingButBlockInteraction(platform::CanvasGroup& group) {
  Apply(group, 1, false, false);
}

void CanvasGroupExtensions::DisableRenderingAndInteraction(platform::CanvasGroup& group) { Apply(group, 0, false, false); }

void CanvasGroupExtensions::SetIsRenderingAndInteractable(platform::CanvasGroup& group, bool show) {
  Apply(group, show ? 1.0f : 0.0f, show, show);
}

void CanvasGroupHelper::Toggle() {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (!group) {
    platform::PlatformLog(platform::LogLevel::Warning, "CanvasGroupHelper on " + name() + " has no canvas group to toggle.");
    return;
  }
  // Alpha and interactability are not consulted. Both branches write the flag tested here, so
  // repeated calls alternate.
  if (group->blocksRaycasts())
    CanvasGroupExtensions::DisableRenderingAndInteraction(*group);
  else
    CanvasGroupExtensions::EnableRenderingAndInteraction(*group);
}

void SceneObjectExtensions::SetActiveIfNot(platform::GameObject& object) {
  if (!object.activeSelf()) object.SetActive(true);
}

void SceneObjectExtensions::SetInactiveIfNot(platform::GameObject& object) {
  if (object.activeSelf()) object.SetActive(false);
}

void HideInReleaseBuilds::Start() {
  // A component without an owning object has nothing to switch off.
  if (gameObject()) gameObject()->SetActive(false);
}

#pragma once
// Small operations on engine objects that screens, cinematics and scene controllers share:
// showing and hiding a UI group without deactivating its object, a component that flips its
// group, switching an object on or off only on a real change, the named boolean parameters of
// an animation state machine, and a marker that hides its object.
// Main thread only.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"

// The three settings are written in the order alpha, blocks pointer hits, interactable.
class CanvasGroupExtensions {
 public:
  CanvasGroupExtensions() = delete;

  // Shown, hit by pointers, controls working.
  static void EnableRenderingAndInteraction(platform::CanvasGroup& group);
  // Shown, but pointer hits pass through and its controls are off (a screen whose buttons are
  // disabled while something plays over it).
  static void EnableRenderingButBlockInteraction(platform::CanvasGroup& group);
  // Invisible, not hit, controls off.
  static void DisableRenderingAndInteraction(platform::CanvasGroup& group);
  static void SetIsRenderingAndInteractable(platform::CanvasGroup& group, bool show);
};

// Flips its group between shown and hidden; UI controls call Toggle. The group is assigned when
// the object is built.
class CanvasGroupHelper final : public platform::Component {
 public:
  platform::Ref<platform::CanvasGroup> canvasGroup;

  // Hides a group that blocks pointer hits and fully shows any other (so a group shown with
  // EnableRenderingButBlockInteraction counts as hidden). Without a group it logs a warning.
  void Toggle();
};

class SceneObjectExtensions {
 public:
  SceneObjectExtensions() = delete;

  // Only the object's own flag is consulted, so activation callbacks run only on a change.
  static void SetActiveIfNot(platform::GameObject& object);
  static void SetInactiveIfNot(platform::GameObject& object);
};

// An animation state machine as these helpers see it.
template <typename T>
concept BoolParameterAnimator = requires(T& animator, std::string_view name, bool value) {
  animator.SetBool(name, value);
};

class AnimatorExtensions {
 public:
  AnimatorExtensions() = delete;

  template <BoolParameterAnimator TAnimator>
  static void SetBoolOn(TAnimator& animator, std::string_view name) {
    animator.SetBool(name, true);
  }
  template <BoolParameterAnimator TAnimator>
  static void SetBoolOff(TAnimator& animator, std::string_view name) {
    animator.SetBool(name, false);
  }
};

// Development-only objects carry this: the object switches itself off when it starts, in
// every build of the client.
class HideInReleaseBuilds final : public platform::Component {
 public:
  void Start() override;
};

#pragma once
// Selectable: the base of every control the pointer and the keyboard act on (buttons, and the
// toggles, sliders and dropdowns built on it). It tracks the pointer and selection state, shows
// it through a transition on its target graphic, and finds its neighbours for navigation.
//
// Look states: Disabled when not interactable (its own flag, enabled and active, and every
// canvas group above allowing interaction), else Pressed while the pointer that went down on it
// is held inside it, else Highlighted while hovered, else Selected while it is the event
// system's selection, else Normal. A press selects the control unless its navigation mode is
// None.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  float colorMultiplier = 1;  // 1..5
  float fadeDuration = 0.1f;  // seconds

  static ColorBlock defaultColorBlock() { return {}; }
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
  friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
  friend bool operator==(const AnimationTriggers&, const AnimationTriggers&) = default;
};

class Selectable;

struct Navigation {
  enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
  Mode mode = Mode::Automatic;
  bool wrapAround = false;
  // The neighbours of Explicit mode.
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

  static Navigation defaultNavigation() { return {}; }
};

// What an Animation transition drives: the animator of the control's object implements it.
class IAnimationTriggerTarget {
 public:
  virtual ~IAnimationTriggerTarget() = default;
  virtual void SetTrigger(const std::string& name) = 0;
  virtual void ResetTrigger(const std::string& name) = 0;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Its own flag, enabled and active, and every canvas group above it allowing interaction.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g);
  // The target graphic as an image (sprite swap), or null.
  Image* image() const { return dynamic_cast<Image*>(targetGraphic()); }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& s);
  const AnimationTriggers& animationTriggers() const { return triggers_; }
  void SetAnimationTriggers(const AnimationTriggers& t);
  const Navigation& navigation() const { return navigation_; }
  void SetNavigation(const Navigation& n) { navigation_ = n; }

  SelectionState currentSelectionState() const;
  bool IsHighlighted() const { return isPointerInside_; }
  bool IsPressed() const { return IsInteractable() && isPointerDown_ && isPointerInside_; }

  // Navigation neighbours: explicit ones, or the nearest interactable selectable in that
  // direction (Automatic, and Horizontal/Vertical along their axis); null when none.
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // The nearest enabled interactable selectable in a screen direction from this one.
  Selectable* FindSelectable(Vector2 direction) const;

  // Makes the control the event system's selection.
  virtual void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  // Every enabled selectable, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();
  // Re-shows every selectable whose interactable state changed by means it cannot see (a
  // canvas group above it); the frame pass calls it.
  static void RefreshAll();

 protected:
  Selectable() = default;
  // Shows a state; `instant` skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant);

 private:
  Selectable* Neighbour(Ref<Selectable> Navigation::*explicitOne, Vector2 direction, bool horizontalAxis) const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  SpriteState spriteState_;
  AnimationTriggers triggers_;
  Navigation navigation_;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  bool lastInteractable_ = true;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace platform

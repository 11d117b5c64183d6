#pragma once
// FWK_Button: a button whose choice stays visibly chosen after the tap (filter tabs, target and
// vote buttons, settings categories). It carries its own look machinery (tint, sprite swap or
// animation triggers for Normal, Highlighted, Pressed, Selected, Disabled) and adds a sticky
// selection, an optional group that keeps one member selected, a guard against clicking a
// selected button again, and a short lock-out after every click that lifts itself on the real
// clock, so it runs out also while the game's time scale is 0.
//
// It is not a toolkit selectable: it takes no part in keyboard navigation.
//
// FWK_ButtonGroup holds the members of one group as weak handles, and a member leaves its group
// when it is destroyed, so a destroyed member is never reached.

#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class FWK_ButtonGroup;

class FWK_Button : public platform::Component,
                   public platform::IPointerClickHandler,
                   public platform::IPointerEnterHandler,
                   public platform::IPointerExitHandler,
                   public platform::IPointerDownHandler {
 public:
  enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
  using FWK_ButtonClickedEvent = platform::UiEvent<>;

  FWK_Button();
  ~FWK_Button() override;

  // ---- looks: a setter stores a differing value and shows the evaluated state with a fade
  Transition transition() const { return m_Transition; }
  void SetTransition(Transition value);
  const platform::ColorBlock& colors() const { return m_Colors; }
  void SetColors(const platform::ColorBlock& value);
  const platform::SpriteState& spriteState() const { return m_SpriteState; }
  void SetSpriteState(const platform::SpriteState& value);
  const platform::AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
  void SetAnimationTriggers(const platform::AnimationTriggers& value);
  platform::Graphic* targetGraphic() const { return m_TargetGraphic.Get(); }
  void SetTargetGraphic(platform::Graphic* value);
  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value);
  // The target graphic when it is an image; setting it stores the graphic without a refresh.
  platform::Image* image() const { return dynamic_cast<platform::Image*>(targetGraphic()); }
  void SetImage(platform::Image* value) { m_TargetGraphic = value; }
  // The animator on the button's own object, looked up on each use.
  platform::Animator* animator() const;

  bool selected() const { return hasSelection; }
  FWK_ButtonClickedEvent& onClick() { return *m_OnClick; }
  void SetOnClick(std::shared_ptr<FWK_ButtonClickedEvent> event) {
    if (event) m_OnClick = std::move(event);
  }

  bool IsInteractable() const { return m_Interactable; }
  bool IsActive() const { return isActiveAndEnabled(); }

  // Flips the selection, tells the group and starts the re-enable timer (no interactable check,
  // no lock, no onClick). Callers that want it selected test `selected()` first.
  void Select();
  // Clears the selection and shows the state at once; no group notice, no onClick.
  void Deselect();
  void EnableButton();
  void DisableButton();
  // A click by code: any pointer button, every other guard of a click.
  void ForceButtonClick();

  void OnPointerClick(platform::PointerEventData& eventData) override;
  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void OnPointerDown(platform::PointerEventData& eventData) override;

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // The look shown last (Normal until one is shown).
  SelectionState shownState() const { return shown_; }

  // ---- editor data and state
  bool m_stickySelectionAnimation = false;
  int32_t m_CurrentIndex = -1;
  bool isPointerInside = false;
  bool isPointerDown = false;
  bool hasSelection = false;
  // The group this button tells when it is selected; set before registering with the group.
  platform::Ref<FWK_ButtonGroup> buttonGroup;
  float autoClickDelay = 0.2f;
  bool allowDeselect = false;
  bool delayedReactivation = false;
  double timeToReactivate = 0;  // seconds of real time since start

  virtual void DoStateTransition(SelectionState state, bool instant);
  virtual void InstantClearState();

 protected:
  SelectionState currentSelectionState() const;

 private:
  friend class FWK_ButtonGroup;
  void Click();
  void SelectFWKButton();
  // Disabled, Pressed, Highlighted or Normal: the look of a button that just lost its selection.
  void ShowUnselected();
  void TriggerAnimation(const std::string& name);
  // The five trigger names in state order.
  std::array<const std::string*, 5> Triggers() const;
  void Refresh() { DoStateTransition(currentSelectionState(), false); }

  Transition m_Transition = Transition::ColorTint;
  platform::ColorBlock m_Colors;
  platform::SpriteState m_SpriteState;
  platform::AnimationTriggers m_AnimationTriggers;
  bool m_Interactable = true;
  platform::Ref<platform::Graphic> m_TargetGraphic;
  std::shared_ptr<FWK_ButtonClickedEvent> m_OnClick = std::make_shared<FWK_ButtonClickedEvent>();
  SelectionState shown_ = SelectionState::Normal;
};

class FWK_ButtonGroup : public platform::Component {
 public:
  // Appends (no duplicate check); the owner sets the button's buttonGroup first.
  void RegisterButtonWithGroup(FWK_Button& button);
  // Removes the first occurrence.
  void UnregisterButtonWithGroup(FWK_Button& button);
  // Unselects every other member, then raises OnSelected with the button (also when the button
  // has just been unselected; handlers read its `selected()`).
  void OnButtonSelected(FWK_Button& selectedButton);
  // Writes this group into every listed button (what validating a template does).
  void ValidateMembers();

  // The live members, in list order.
  std::vector<FWK_Button*> members() const;

  platform::Event<FWK_Button&> OnSelected;

 private:
  std::vector<platform::Ref<FWK_Button>> buttonGroup_;
};

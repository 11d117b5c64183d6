#pragma once
// Toggle and ToggleGroup.
//
// A toggle is a selectable with an on state: a click or a submit flips it, `graphic` (the
// check mark) shows while it is on, and onValueChanged(bool) reports every change that was not
// made "without notify". onClick reports every click or submit that reached the toggle while it
// was active and interactable (whether or not the state changed, as a group may refuse), so a
// screen can answer the press itself, with a sound, apart from the value.
//
// A group keeps at most one of its toggles on, and exactly one unless allowSwitchOff. Switching
// a member on switches the others off; the order of the events of one switch is fixed: first
// onValueChanged(false) of the member switched off, then onValueChanged(true) of the member
// switched on, so a listener of the new choice always sees the old one already off. A click on
// the one member that is on, in a group that does not allow switching off, changes nothing and
// raises nothing.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition : int32_t { None = 0, Fade = 1 };

  UiEvent<bool> onValueChanged;
  // A press by the player (pointer click or submit), after the value changed; never raised by
  // SetIsOn.
  UiEvent<> onClick;

  bool isOn() const { return isOn_; }
  // Sets the state (the group may refuse switching off) and raises onValueChanged on a change.
  void SetIsOn(bool value) { Set(value, true); }
  // The same without raising onValueChanged, here or on the members the group switches off.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  // Moves the toggle into a group (null: none). A toggle that is on switches the group's others off.
  void SetGroup(ToggleGroup* group);

  // The graphic shown while on.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleTransition toggleTransition() const { return transition_; }
  void SetToggleTransition(ToggleTransition t) { transition_ = t; }

  // A left click flips the toggle. Virtual so that a toggle with its own click event can run
  // this first and then raise its own.
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // What a click does: flips the toggle when it is active and interactable, then raises
  // onClick.
  void InternalToggle();

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition transition_ = ToggleTransition::Fade;
};

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  // Called by a toggle switched on: switches every other member off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Without switch-off, a group with members and none on gets its first member on; a group
  // with several on keeps only the first of them on.
  void EnsureValidState();
  bool AnyTogglesOn() const;
  // The members that are on, in registration order.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> toggles_;  // members unregister when disabled or destroyed
  bool allowSwitchOff_ = false;
};

}  // namespace platform
